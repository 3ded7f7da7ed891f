/*
 * Supplies one window factory per booster popup, all with the same AdsOfferLayout and differing in
 * the style they pass to the base. Opening runs through OpenShop, which also gives the layout the
 * action that OnStatus uses to close the window.
 */
#pragma once

#include "core/layouts/ILayoutBuilderService.h"
#include "core/widgets/RootLayouts.h"
#include "engine/container/Inject.h"
#include "screens/boosters/AdsOfferLayout.h"
#include "screens/windows/HidingWindowFactory.h"

namespace screens::boosters {

/// A booster's offer popup over the pop-up root, built at its first opening and reused; it closes itself when the
/// offer it shows has ended.
class BoosterPopupFactory : public windows::AnimationWindowFactory<AdsOfferLayout> {
public:
    BoosterPopupFactory(const char* style, core::layouts::ILayoutBuilderService& layoutBuilder,
                        core::widgets::PopupRootLayout& popupRoot)
        : AnimationWindowFactory(style, layoutBuilder, popupRoot) {}

    // The base opens first, because the layout may not be built before that. The close action
    // captures this factory, which must therefore outlive the layout's use of it. IsOpen keeps a
    // late status change from closing a window twice.
    void OpenShop(std::shared_ptr<core::windows::WindowContext> context) override {
        AnimationWindowFactory::OpenShop(std::move(context));
        if (AdsOfferLayout* layout = Layout()) {
            layout->SetCloseAction([this] {
                if (IsOpen()) {
                    Close();
                }
            });
        }
    }
};

// Each popup has to be a distinct class, since windows are opened by type in BoosterWindowTable.
#define SCREENS_BOOSTER_POPUP(Name, StyleName)                                  \
    class Name : public BoosterPopupFactory {                                   \
    public:                                                                     \
        static constexpr const char* Style = StyleName;                         \
        ENGINE_INJECT(Name(core::layouts::ILayoutBuilderService& layoutBuilder, \
                           core::widgets::PopupRootLayout& popupRoot))          \
            : BoosterPopupFactory(Style, layoutBuilder, popupRoot) {}           \
    };

// The second argument is the style; configurations refer to the class name instead.
SCREENS_BOOSTER_POPUP(WineCarPopupFactory, "Wine car")
SCREENS_BOOSTER_POPUP(SpeedUpPopupFactory, "Speed Up")
SCREENS_BOOSTER_POPUP(VIPInvestorPopupFactory, "VIP investor")
SCREENS_BOOSTER_POPUP(SalePopupFactory, "Sale")

#undef SCREENS_BOOSTER_POPUP

}  // namespace screens::boosters
