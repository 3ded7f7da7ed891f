/*
 * Fills the slot views built from templates and keeps them in step with their slots. Inject
 * connects a view to its container: taps go to the controller, pictures and key are copied in, and
 * the timed kinds subscribe to their model's updates. Those updates then redraw a bar or a text
 * until Dispose ends the subscription. Widget references may be empty, and each use checks for
 * that, so a template can leave a part out.
 */
#include "screens/sidepanel/SlotViews.h"

#include "core/formatting/DoubleExtensions.h"
#include "engine/scene/RefField.h"
#include "game/tutorial/FTUEContainer.h"

namespace screens::sidepanel {

void SlotView::Describe(engine::Fields& f) { f("iconImage", _iconImage); }

void SlotView::UpdateIcon(const std::string& icon) {
    if (engine::ui::Image* image = _iconImage.Get()) {
        image->SetSprite(icon);
    }
}

// Until this runs the view has no key of its slot, so the panel cannot find it by that key.
void SlotView::TakeSlot(const SlotContainer& slot, const SlotSprites& sprites) {
    UpdateIcon(sprites.Sprite);
    _keyHolder = slot.KeyHolder();
}

// An empty name keeps the template's background. UpdateIcon has no such check and passes an empty
// icon name on.
void SlotView::SetBackground(engine::ui::Image* background, const SlotSprites& sprites) {
    if (background != nullptr && !sprites.BgSprite.empty()) {
        background->SetSprite(sprites.BgSprite);
    }
}

void ButtonSlotView::Describe(engine::Fields& f) {
    // The base call keeps the icon among the described fields; an override without it would drop
    // iconImage.
    SlotView::Describe(f);
    f("buttonLayout", _buttonLayout);
    f("_focusUiObject", _focusUiObject);
    f("_bgImage", _bgImage);
    f("caption", _caption);
}

void ButtonSlotView::Inject(ButtonSlotContainer& slot) {
    if (core::widgets::ButtonLayout* button = _buttonLayout.Get()) {
        // The listener keeps a plain pointer to a controller inside the container, so it may be
        // called only while the slot lives.
        IButtonSlotController* controller = &slot.ButtonSlotController();
        button->AddOnClickListener(*this, [controller] { controller->OnClick(); });
    }
    const SlotSprites& sprites = slot.SlotModel().GetSlotSprites();
    TakeSlot(slot, sprites);
    SetBackground(_bgImage.Get(), sprites);
    if (engine::ui::Text* caption = _caption.Get(); caption != nullptr && !sprites.Caption.empty()) {
        caption->SetText(sprites.Caption);
    }
}

void ButtonSlotView::InjectFtue(game::tutorial::FTUEContainer* ftueContainer) {
    game::tutorial::highlight::FocusUiObject* focus = _focusUiObject.Get();
    if (focus == nullptr) {
        return;
    }
    // The key comes from TakeSlot, so Inject must have run. It is set even when there is no
    // container to construct the focus object with.
    focus->SetKey(SlotKey());
    if (ftueContainer != nullptr) {
        focus->Construct(*ftueContainer);
    }
}

void TimeSlotView::Describe(engine::Fields& f) {
    SlotView::Describe(f);
    f("progressView", _progressView);
    f("_bgImage", _bgImage);
}

void TimeSlotView::Inject(TimeSlotContainer& slot) {
    // Kept for the duration each update needs and for unsubscribing later.
    _timeSlotModel = &slot.Model();
    _timeSlotModel->OnUpdate().Subscribe(*this, &TimeSlotView::OnUpdate);
    TakeSlot(slot, _timeSlotModel->GetSlotSprites());
    SetBackground(_bgImage.Get(), _timeSlotModel->GetSlotSprites());
}

void TimeSlotView::OnUpdate(double leftTime, double /*passTime*/) {
    if (_timeSlotModel != nullptr) {
        UpdateProgressView(leftTime, _timeSlotModel->Duration());
    }
}

void TimeSlotView::UpdateProgressView(double value, double maxValue) {
    if (core::widgets::ProgressView* progress = _progressView.Get()) {
        // The bar takes a share, not seconds: 30 left of 120 shows as 0.25.
        progress->SetValue(static_cast<float>(core::widgets::Fraction(value, maxValue)));
    }
}

// Must run while the slot's model still exists, since it unsubscribes through the stored pointer.
// Clearing the pointer makes a second call do nothing.
void TimeSlotView::Dispose() {
    if (_timeSlotModel != nullptr) {
        _timeSlotModel->OnUpdate().Unsubscribe(*this, &TimeSlotView::OnUpdate);
        _timeSlotModel = nullptr;
    }
}

void ButtonTimeSlotView::Describe(engine::Fields& f) {
    SlotView::Describe(f);
    f("_timeText", _timeText);
    f("buttonLayout", _buttonLayout);
}

void ButtonTimeSlotView::Inject(ButtonTimeSlotContainer& slot) {
    _slotContainer = &slot;
    slot.ButtonTimeSlotModel().OnUpdate().Subscribe(*this, &ButtonTimeSlotView::OnUpdate);
    if (core::widgets::ButtonLayout* button = _buttonLayout.Get()) {
        IButtonSlotController* controller = &slot.Controller();
        button->AddOnClickListener(*this, [controller] { controller->OnClick(); });
    }
    // This kind takes only the icon and the key; a background or caption in the sprites is not
    // applied.
    TakeSlot(slot, slot.ButtonTimeSlotModel().GetSlotSprites());
}

void ButtonTimeSlotView::OnUpdate(double leftTime, double /*passTime*/) { UpdateProgressView(leftTime); }

// 3725 seconds shows as "01:02:05" and 42 as "42s". A slot with no duration gets no updates, so
// its template's text stays.
void ButtonTimeSlotView::UpdateProgressView(double value) {
    if (engine::ui::Text* text = _timeText.Get()) {
        text->SetText(core::formatting::DoubleExtensions::FormatToHHMMSS(value));
    }
}

void ButtonTimeSlotView::Dispose() {
    if (_slotContainer != nullptr) {
        _slotContainer->ButtonTimeSlotModel().OnUpdate().Unsubscribe(*this, &ButtonTimeSlotView::OnUpdate);
        _slotContainer = nullptr;
    }
}

}  // namespace screens::sidepanel
