#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/widgets/ButtonVariants.h"
#include "engine/runtime/Tweens.h"
#include "screens/orders/carousel/ControlLayout.h"

namespace screens::orders::carousel {

/// The strip of customer icons on an offer card, beside the carousel's arrows: a tap on an icon picks that offer,
/// the selected icon stands at its full size and the others shrink, and a rejected offer's icon takes no tap.
class CharacterSwitcherLayout : public ControlLayout {
public:
    static constexpr float ShrinkUnits = 15.0F;
    static constexpr double SelectDuration = 0.25;

    /// Throws `std::out_of_range` for an index past the icons.
    void SetSprite(std::string sprite, int index);
    /// Icon i gets `sprites[i]` as far as both lists go; other icons keep their picture.
    void SetSprites(const std::vector<std::string>& sprites);
    /// Throws `std::out_of_range` for an index past the icons.
    void SetEnabledIconByIndex(bool isEnable, int index);
    /// Every icon calls `onClick` with its index; each call adds one more listener per icon.
    void AddButtonClickIcon(const std::function<void(int)>& onClick);
    /// Grows icon `index` to its full size and shrinks the others, each from wherever it stands now, and gives the
    /// selected icon its selected look; an index of no icon shrinks them all.
    void Select(int index) override;
    void Dispose() override;

    std::size_t IconCount() const { return _buttonsIcon.size(); }
    core::widgets::ButtonWithImage* Icon(std::size_t index) const { return _buttonsIcon.at(index).Get(); }

    void Describe(engine::Fields& f) override;

private:
    core::widgets::ButtonWithImage& IconAt(int index) const;

    std::vector<engine::Ref<core::widgets::ButtonWithImage>> _buttonsIcon;
};

}  // namespace screens::orders::carousel
