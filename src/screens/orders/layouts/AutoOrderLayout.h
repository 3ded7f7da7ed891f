#pragma once

#include <string>

#include "core/widgets/ButtonLayout.h"
#include "engine/ui/Graphic.h"
#include "game/parameters/Parameters.h"
#include "screens/orders/layouts/ResourceLayouts.h"

namespace screens::orders::layouts {

/// The automatic order panel: its caption, and either whether automatic orders are switched on or the countdown
/// to the next one. The status follows the switch by itself.
class AutoOrderLayout : public core::layouts::Layout {
public:
    /// Green and red in the forms the interface's rich text reads.
    static constexpr const char* StatusON = "<color=#3DAA2E>ON</color>";
    static constexpr const char* StatusOFF = "<color=#E5474B>OFF</color>";
    static constexpr const char* StatusPrefix = "Status: ";

    /// The countdown, without the status.
    void WaitingView();
    /// The status, without the countdown.
    void NotUnlockedView();
    void SetDeliveryBanner();
    void SetTime(double leftTime, double passTime);

    void Describe(engine::Fields& f) override;
    void Inject(engine::Container& container) override;

private:
    void SetCaption();
    void WriteStatus();

    std::string _autoOrderText = "AUTO ORDER";
    glm::vec4 _colorBgAutoOrder{1.0F};
    engine::Ref<engine::ui::Graphic> _captionBack;
    engine::Ref<engine::ui::Text> _captionText;
    engine::Ref<engine::ui::Text> StatusText;
    engine::Ref<core::layouts::Layout> _deliveryContainer;
    engine::Ref<core::widgets::ButtonLayout> _buttonReject;
    engine::Ref<TimeLayout> _timeLayout;
    game::parameters::AutoOrdersEnabled* _autoOrdersEnabledParam = nullptr;
};

}  // namespace screens::orders::layouts
