/*
 * Drives two kinds of bar from a slider and a text. ProductionBarView starts one endless tween in
 * Start and rewrites the revenue text whenever a loop ends, which is how data set in between comes
 * to show. TimeBarView has no clock: its owner pushes times through SetData or SetTime, and both
 * send the slider through Fraction.
 */
#include "game/production/ProductionBarViews.h"

#include <algorithm>
#include <cmath>

#include "core/formatting/DoubleExtensions.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/RefField.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace game::production {

void ProductionBarView::Describe(engine::Fields& f) {
    f("textCoinRevard", textCoinRevard);
    f("slider", _slider);
    f("data", _data);
}

std::string ProductionBarView::RevenueText(double revenue, const core::formatting::DoubleExtensions& format) {
    return format.FormatFixed(revenue, 2);
}

// The format pointer begins at the point format and Inject replaces it, so it can be dereferenced
// even before injection.
void ProductionBarView::ShowRevenue() {
    if (textCoinRevard) {
        textCoinRevard->SetText(RevenueText(_data.revenue, *_format));
    }
}

void ProductionBarView::Start() {
    ShowRevenue();
    // Ends the tween of an earlier Start, so that two of them do not move the same slider.
    _sliderTweener.Kill();
    if (!_slider) {
        return;
    }
    // The setter below keeps this reference, so the slider has to outlive the tween.
    engine::ui::Slider& slider = *_slider;
    _sliderTweener = Object().GetScene().Services().tweens.Value(*this, slider.Value(), 1.0F, _data.time,
                                                                 [&slider](float value) { slider.SetValue(value); });
    _sliderTweener.SetEase(engine::Ease::Linear).SetLoops(-1).OnLoop([this] { ShowRevenue(); });
}

void TimeBarView::Describe(engine::Fields& f) {
    f("textTime", textTime);
    f("slider", _slider);
    f("icon", icon);
}

void TimeBarView::Start() {
    auto* rect = Object().GetComponent<engine::ui::RectTransform>();
    if (!rect) {
        return;
    }
    // The laid-out size is read before the width is overwritten, because it is the target the bar
    // grows back to.
    const glm::vec2 size = rect->SizeDelta();
    rect->SetSizeDelta({-15.0F, size.y});
    engine::ui::SizeDelta(Object().GetScene().Services().tweens, *rect, size, GrowSeconds);
}

float TimeBarView::Fraction(double currentTime, double maxTime) {
    const auto fraction = static_cast<float>(currentTime / maxTime);
    // 30 of 120 gives 0.25 and 150 of 120 is held at 1. The NaN test comes first because clamp
    // would let NaN through.
    return std::isnan(fraction) ? 0.0F : std::clamp(fraction, 0.0F, 1.0F);  // 0 of 0: nothing gone
}

void TimeBarView::SetData(double currentTime, double maxTime, const std::string& sprite) {
    if (textTime) {
        textTime->SetText(core::formatting::DoubleExtensions::FormatToHHMMSS(currentTime) + " / " +
                          core::formatting::DoubleExtensions::FormatToHHMMSS(maxTime));
    }
    if (_slider) {
        _slider->SetValue(Fraction(currentTime, maxTime));
    }
    SetIcon(sprite);
}

void TimeBarView::SetTime(double currentTime, double maxTime) {
    if (textTime) {
        // The text counts down while the slider fills: 30 of 120 shows the 90 seconds left and a
        // quarter of the bar. SetData writes both times instead.
        textTime->SetText(core::formatting::DoubleExtensions::FormatToHHMMSS(maxTime - currentTime));
    }
    if (_slider) {
        _slider->SetValue(Fraction(currentTime, maxTime));
    }
}

void TimeBarView::SetIcon(const std::string& sprite) {
    if (icon) {
        icon->SetSprite(sprite);
    }
}

}  // namespace game::production
