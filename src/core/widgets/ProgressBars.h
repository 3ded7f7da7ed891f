#pragma once

#include <string>

#include "core/formatting/DoubleExtensions.h"
#include "core/layouts/Layout.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace core::widgets {

enum class TextType : std::int32_t { Slash = 0, Percentage = 1 };

/// The fraction of `value` in `valueMax`: a bar with nothing to fill is empty rather than infinite.
double Fraction(double value, double valueMax);

/// A fill shown through a mask whose right edge follows the value: 0.5 shows half the width. Values are not
/// clamped, so an overfull bar draws past its end.
class ProgressView : public layouts::Layout {
public:
    float Value() const { return _value; }
    void SetValue(float value);
    void SetSprite(std::string picture);
    void Describe(engine::Fields& f) override;

private:
    float _FillValue = 0;
    engine::Ref<engine::ui::RectTransform> _fillerMask;
    engine::Ref<engine::ui::Image> fill;
    float _value = 0;
};

/// Two fills in one bar: an inner one over an outer one.
class DoubleProgressView : public layouts::Layout {
public:
    float ValueInner() const { return _innerValue; }
    float ValueOuter() const { return _outerValue; }
    void SetValueInner(float value);
    void SetValueOuter(float value);
    void SetSprite(std::string picture);
    void Describe(engine::Fields& f) override;

private:
    float _innerValue = 0;
    float _outerValue = 0;
    engine::Ref<engine::ui::RectTransform> _fillerMaskIn;
    engine::Ref<engine::ui::RectTransform> _fillerMaskOut;
    engine::Ref<engine::ui::Image> fill;
};

/// The text of a bar: "1.5K/3K" or "33%".
class ProgressText : public layouts::Layout {
public:
    void SetProgressText(double current, double max, TextType textType);
    void Describe(engine::Fields& f) override { f("Text", Text); }
    void Inject(engine::Container& container) override;

    engine::Ref<engine::ui::Text> Text;

private:
    formatting::DoubleExtensions _ownFormat;
    const formatting::DoubleExtensions* _format = &_ownFormat;
};

class ProgressBarView : public layouts::Layout {
public:
    void SetProgressValue(double valueMax, double value, TextType type);
    void SetProgressValue(double valueMax, double value);
    void Describe(engine::Fields& f) override {
        f("ProgressText", ProgressText);
        f("ProgressView", ProgressView);
    }

    engine::Ref<widgets::ProgressText> ProgressText;
    engine::Ref<widgets::ProgressView> ProgressView;
};

class DoubleProgressBarView : public layouts::Layout {
public:
    void SetProgressValueInner(float valueMax, float value, TextType type);
    void SetProgressValueOuter(float valueMax, float value, TextType type);
    void Describe(engine::Fields& f) override {
        f("ProgressText", ProgressText);
        f("ProgressView", ProgressView);
    }

    engine::Ref<widgets::ProgressText> ProgressText;
    engine::Ref<DoubleProgressView> ProgressView;
};

}  // namespace core::widgets
