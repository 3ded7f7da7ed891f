#pragma once

#include <string>

#include "core/layouts/Layout.h"
#include "core/widgets/ButtonLayout.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Tweens.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace screens::rating {

/// One star of the rating popup: a button with a lit and an unlit picture.
class StarLayout : public core::layouts::Layout {
public:
    static constexpr float PunchStrength = 0.15F;
    static constexpr double PunchSeconds = 0.25;

    void Describe(engine::Fields& f) override;

    core::widgets::ButtonLayout* StarButton() const { return _starButton.Get(); }
    engine::ui::Image* StarImage() const { return _starImage.Get(); }
    /// A short elastic pulse of the star's size.
    void Punch();
    void SwitchActivateButton(bool on);
    bool Lit() const;

private:
    engine::Ref<core::widgets::ButtonLayout> _starButton;
    engine::Ref<engine::ui::Image> _starImage;
    std::string _activeSprite;
    std::string _unactiveSprite;
};

/// The finger that swings between the fourth and the fifth star for as long as the popup is open, saying which star
/// it has reached. It stands a fixed offset below and left of the star it points at, so that its tip rests under it.
class RateUsPointerLayout : public core::layouts::Layout {
public:
    static constexpr double MoveDuration = 0.7;
    static constexpr float HorizontalOffset = 120;
    static constexpr float VerticalOffset = 120;

    void Describe(engine::Fields& f) override;
    void Start() override;

    void MoveToFiveStars();
    void MoveToFourStars();

    engine::Event<int> OnReachedStar;

private:
    void MoveTo(const engine::ui::RectTransform* star, int reached);

    engine::Ref<engine::ui::RectTransform> _fourStars;
    engine::Ref<engine::ui::RectTransform> _fiveStars;
    engine::TweenHandle _move;
};

}  // namespace screens::rating
