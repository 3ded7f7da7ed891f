#pragma once

#include <memory>

#include "core/widgets/BuiltLayoutWindow.h"
#include "core/widgets/RootLayouts.h"
#include "engine/container/Inject.h"
#include "game/tutorial/rating/RateUsTrigger.h"
#include "screens/rating/RateUsLayout.h"
#include "screens/windows/CommonUIService.h"

namespace screens::rating {

/// The rating popup: a fresh layout of style "Default" under the pop-up root at each opening, gone at each closing
/// or hiding. Its close button and each of its stars close it.
class RateUsPopupFactory : public core::widgets::BuiltLayoutWindow<RateUsLayout> {
public:
    ENGINE_INJECT(RateUsPopupFactory(core::widgets::PopupRootLayout& popupRootLayout,
                                     core::layouts::ILayoutBuilderService& layoutBuilderService))
        : BuiltLayoutWindow(popupRootLayout, layoutBuilderService) {}
};

/// Opens the rating popup on the first layer, for the tutorial's rating lesson.
class RateUsWindowOpener : public game::tutorial::rating::IRateUsWindow {
public:
    ENGINE_INJECT(RateUsWindowOpener(windows::CommonUIService& commonUIService)) : _commonUIService(commonUIService) {}

    void OpenRateUs() override {
        _commonUIService.OpenWindow<RateUsPopupFactory>(std::make_shared<core::windows::WindowContext>(), 0);
    }

private:
    windows::CommonUIService& _commonUIService;
};

}  // namespace screens::rating
