/*
 * Turns a value and its maximum into a mask width and a caption. The bar views compute the
 * fraction and pass it to their progress view, which moves the right anchor of a mask; the text
 * component formats the same pair of numbers by itself. References left unset are skipped, so a
 * bar may have a fill, a caption or both.
 */
#include "core/widgets/ProgressBars.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/container/Container.h"

namespace core::widgets {

namespace {

// More than enough fills the track, and no more: the fill never runs past the track's end.
void SetMask(const engine::Ref<engine::ui::RectTransform>& mask, float value) {
    if (mask) {
        mask->SetAnchorMax({std::clamp(value, 0.0F, 1.0F), 1.0F});
    }
}

}  // namespace

double Fraction(double value, double valueMax) {
    // The result is tested rather than the divisor: 5 / 0 is infinite and 0 / 0 is not a number,
    // and both become 0, while 3 / 12 gives 0.25.
    const double fraction = value / valueMax;
    return std::isfinite(fraction) ? fraction : 0.0;
}

void ProgressView::SetValue(float value) {
    // The value is stored as given and only the mask is limited: after 1.4, `Value` returns 1.4
    // while the fill stops at the full width.
    _value = value;
    SetMask(_fillerMask, value);
}

void ProgressView::SetSprite(std::string picture) {
    if (fill) {
        fill->SetSprite(std::move(picture));
    }
}

void ProgressView::Describe(engine::Fields& f) {
    f("_FillValue", _FillValue);
    f("_fillerMask", _fillerMask);
    f("fill", fill);
}

void DoubleProgressView::SetValueInner(float value) {
    _innerValue = value;
    SetMask(_fillerMaskIn, value);
}

void DoubleProgressView::SetValueOuter(float value) {
    _outerValue = value;
    SetMask(_fillerMaskOut, value);
}

void DoubleProgressView::SetSprite(std::string picture) {
    if (fill) {
        fill->SetSprite(std::move(picture));
    }
}

void DoubleProgressView::Describe(engine::Fields& f) {
    f("_innerValue", _innerValue);
    f("_outerValue", _outerValue);
    f("_fillerMaskIn", _fillerMaskIn);
    f("_fillerMaskOut", _fillerMaskOut);
    f("fill", fill);
}

// The text is built before the target is checked, so an unknown type throws even when there is no
// text to set. As a percentage, 1 of 4 is 0.25 * 100, shown as 25%.
void ProgressText::SetProgressText(double current, double max, TextType textType) {
    std::string text;
    switch (textType) {
        case TextType::Slash:
            text = _format->FormatBigNum(current, 1) + "/" + _format->FormatBigNum(max, 1);
            break;
        case TextType::Percentage:
            text = _format->FormatToInt(Fraction(current, max) * 100) + "%";
            break;
        default:
            throw std::out_of_range("textType");
    }
    if (Text) {
        Text->SetText(std::move(text));
    }
}

void ProgressText::Inject(engine::Container& container) {
    // Without a shared formatter the pointer keeps its default, the component's own one, so it is
    // never null. A shared one is only borrowed and must outlive this component.
    if (const auto* format = container.TryResolve<formatting::DoubleExtensions>()) {
        _format = format;
    }
}

void ProgressBarView::SetProgressValue(double valueMax, double value, TextType type) {
    SetProgressValue(valueMax, value);
    if (ProgressText) {
        // The order flips here: the bar takes the maximum first, the text takes the current amount
        // first.
        ProgressText->SetProgressText(value, valueMax, type);
    }
}

void ProgressBarView::SetProgressValue(double valueMax, double value) {
    if (ProgressView) {
        // The division is done in double and only the fraction is narrowed, so amounts too large
        // for a float still give a usable fill.
        ProgressView->SetValue(static_cast<float>(Fraction(value, valueMax)));
    }
}

// The inner fill leaves the caption alone, so the type is ignored; the caption follows the outer
// value.
void DoubleProgressBarView::SetProgressValueInner(float valueMax, float value, TextType /*type*/) {
    if (ProgressView) {
        ProgressView->SetValueInner(static_cast<float>(Fraction(value, valueMax)));
    }
}

void DoubleProgressBarView::SetProgressValueOuter(float valueMax, float value, TextType type) {
    if (ProgressText) {
        ProgressText->SetProgressText(value, valueMax, type);
    }
    if (ProgressView) {
        ProgressView->SetValueOuter(static_cast<float>(Fraction(value, valueMax)));
    }
}

}  // namespace core::widgets
