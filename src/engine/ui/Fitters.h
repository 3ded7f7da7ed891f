#pragma once

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/ui/UiKinds.h"

namespace engine::ui {

class RectTransform;

enum class FitMode : std::int32_t { Unconstrained, PreferredSize };

/// Sizes its element to what the element would like (its layout group's content, its text), on the axes asked:
/// a list grows with its entries, a label with its words.
class ContentSizeFitter : public Component {
public:
    static constexpr std::uint32_t Kind = kinds::ContentSizeFitter;
    ContentSizeFitter() { AddKinds(Kind); }

    void SetFit(FitMode horizontal, FitMode vertical) {
        _horizontal = horizontal;
        _vertical = vertical;
    }
    /// Resizes the element inside a parent of `parentSize` units.
    void Apply(RectTransform& rect, glm::vec2 parentSize);
    void Describe(Fields& fields) override;

private:
    FitMode _horizontal = FitMode::Unconstrained;
    FitMode _vertical = FitMode::Unconstrained;
};

enum class AspectMode : std::int32_t { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

/// Keeps its element at a ratio of width to height: one side follows the other, or the element fits inside (or
/// covers) its parent.
class AspectRatioFitter : public Component {
public:
    static constexpr std::uint32_t Kind = kinds::AspectRatioFitter;
    AspectRatioFitter() { AddKinds(Kind); }

    AspectMode Mode() const { return _mode; }
    void SetMode(AspectMode mode) { _mode = mode; }
    float Ratio() const { return _ratio; }
    void SetRatio(float ratio) { _ratio = ratio; }
    void Apply(RectTransform& rect, glm::vec2 parentSize);
    void Describe(Fields& fields) override;

private:
    AspectMode _mode = AspectMode::None;
    float _ratio = 1;
};

}  // namespace engine::ui
