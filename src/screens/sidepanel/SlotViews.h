#pragma once

#include <string>

#include "core/KeyHolder.h"
#include "core/layouts/Layout.h"
#include "core/widgets/ButtonLayout.h"
#include "core/widgets/ProgressBars.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/tutorial/highlight/FocusUiObject.h"
#include "screens/sidepanel/SlotContainers.h"

namespace game::tutorial {
class FTUEContainer;
}

namespace screens::sidepanel {

/// A slot's picture in the panel: the icon, and the key of the slot it shows.
class SlotView : public core::layouts::Layout, public ISlotViewHandle {
public:
    std::string SlotKey() const { return _keyHolder.GetKey(); }
    void UpdateIcon(const std::string& icon);

    void Describe(engine::Fields& f) override;

protected:
    void TakeSlot(const SlotContainer& slot, const SlotSprites& sprites);
    static void SetBackground(engine::ui::Image* background, const SlotSprites& sprites);

private:
    engine::Ref<engine::ui::Image> _iconImage;
    core::KeyHolder _keyHolder;
};

/// A tappable slot; its button is also the tutorial's target under the slot's key.
class ButtonSlotView : public SlotView {
public:
    void Inject(ButtonSlotContainer& slot);
    void InjectFtue(game::tutorial::FTUEContainer* ftueContainer);

    core::widgets::ButtonLayout* Button() const { return _buttonLayout.Get(); }
    void Describe(engine::Fields& f) override;

private:
    engine::Ref<core::widgets::ButtonLayout> _buttonLayout;
    engine::Ref<game::tutorial::highlight::FocusUiObject> _focusUiObject;
    engine::Ref<engine::ui::Image> _bgImage;
    engine::Ref<engine::ui::Text> _caption;
};

/// A slot whose bar shows the share of its time left: full at the start, empty at the end.
class TimeSlotView : public SlotView {
public:
    void Inject(TimeSlotContainer& slot);
    void UpdateProgressView(double value, double maxValue);
    void Dispose() override;

    float Progress() const { return _progressView ? _progressView->Value() : 0; }
    void Describe(engine::Fields& f) override;

private:
    void OnUpdate(double leftTime, double passTime);

    engine::Ref<core::widgets::ProgressView> _progressView;
    engine::Ref<engine::ui::Image> _bgImage;
    ITimeSlotModel* _timeSlotModel = nullptr;
};

/// A tappable slot that shows its time left as text: "01:02:05", "02:05", "42s".
class ButtonTimeSlotView : public SlotView {
public:
    void Inject(ButtonTimeSlotContainer& slot);
    void UpdateProgressView(double value);
    void Dispose() override;

    void Describe(engine::Fields& f) override;

private:
    void OnUpdate(double leftTime, double passTime);

    engine::Ref<engine::ui::Text> _timeText;
    engine::Ref<core::widgets::ButtonLayout> _buttonLayout;
    ButtonTimeSlotContainer* _slotContainer = nullptr;
};

}  // namespace screens::sidepanel
