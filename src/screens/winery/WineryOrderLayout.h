/*
 * Declares an order card whose caption texts and colours are fields with defaults, which Describe
 * exposes by name beside the widget references. Construct keeps a pointer to the resource configs,
 * and the two state setters redraw the card from these fields.
 */
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "core/layouts/Layout.h"
#include "core/widgets/ButtonLayout.h"
#include "core/widgets/ProgressBars.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "game/orders/IOrder.h"
#include "game/wallet/ResourceConfigsContainer.h"
#include "screens/orders/layouts/ResourceLayouts.h"

namespace screens::winery {

/// The orders panel's card of a barrel delivery to the bar: offered, it reads "WINE BAR ORDER" with the barrels
/// wanted and an accept button; accepted, it reads "ORDER QUEUE" and shows the loading bar instead.
class WineryOrderLayout : public core::layouts::Layout {
public:
    // Keeps only the address, so the configs must outlive the card.
    void Construct(game::wallet::ResourceConfigsContainer& resources) { _resources = &resources; }

    // Reads the order during the call and keeps no reference to it.
    void SetAvailable(game::orders::IOrder& order);
    void SetAccepted(game::orders::IOrder& order);

    // Null when the reference is empty, so callers must test it; the same holds for OrderProgress.
    core::widgets::ButtonLayout* ButtonAccept() const { return _buttonAccept.Get(); }
    core::widgets::ProgressBarView* OrderProgress() const { return _orderProgress.Get(); }

    void Describe(engine::Fields& f) override;
    void Inject(engine::Container& container) override;

private:
    void SetCaption(const glm::vec4& top, const glm::vec4& bottom, const std::string& text, const glm::vec4& colour);

    // Caption set of the offered state: text, gradient top and bottom, text colour.
    std::string _wineLibraryOrderText = "WINE BAR ORDER";
    glm::vec4 _colorBgDeliveryOrder{0.79F, 0.28F, 0.48F, 1.0F};
    glm::vec4 _colorBgDeliveryOrderBottom{0.59F, 0.15F, 0.33F, 1.0F};
    glm::vec4 _textColorWineLibratyOrder{1.0F};
    // Caption set of the accepted state, in the same order.
    std::string _queuninOrderText = "ORDER QUEUE";
    glm::vec4 _colorQueuningOrder{0.38F, 0.8F, 1.0F, 1.0F};
    glm::vec4 _colorQueuningOrderBottom{0.17F, 0.56F, 0.9F, 1.0F};
    glm::vec4 _textColorQueueOrder{1.0F};
    engine::Ref<engine::ui::Panel> _bgCaption;
    engine::Ref<engine::ui::Text> _captionText;
    engine::Ref<orders::layouts::ResourceLayout> _required;
    engine::Ref<engine::ui::Text> _requiredText;
    engine::Ref<core::widgets::ButtonLayout> _buttonAccept;
    engine::Ref<core::widgets::ButtonLayout> _buttonReject;
    engine::Ref<core::widgets::ProgressBarView> _orderProgress;
    // Null until Construct runs; SetAvailable tests it before looking up the resource.
    game::wallet::ResourceConfigsContainer* _resources = nullptr;
};

}  // namespace screens::winery
