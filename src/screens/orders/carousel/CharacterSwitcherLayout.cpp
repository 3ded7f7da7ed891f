/*
 * Drives the row of customer icons that controls a carousel: sets their pictures, reports taps
 * with the icon's index, and marks the selected icon by its size and selected state. Setters that
 * take an index go through one checked lookup, while loops over the whole row skip empty
 * references.
 */
#include "screens/orders/carousel/CharacterSwitcherLayout.h"

#include <stdexcept>

#include "engine/runtime/Engine.h"
#include "engine/scene/RefField.h"
#include "engine/scene/Scene.h"
#include "engine/scene/ScenePath.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace screens::orders::carousel {

core::widgets::ButtonWithImage& CharacterSwitcherLayout::IconAt(int index) const {
    // Both an index outside the row and an empty reference inside it end in the exception.
    if (index < 0 || index >= static_cast<int>(_buttonsIcon.size()) || !_buttonsIcon[index]) {
        throw std::out_of_range("no customer icon " + std::to_string(index) + " on " + engine::ScenePath(Object()));
    }
    return *_buttonsIcon[static_cast<std::size_t>(index)];
}

void CharacterSwitcherLayout::SetSprite(std::string sprite, int index) { IconAt(index).SetIcon(std::move(sprite)); }

void CharacterSwitcherLayout::SetSprites(const std::vector<std::string>& sprites) {
    // The shorter list decides: with 5 sprites and 3 icons, only icons 0 to 2 are set and the rest
    // of the sprites are ignored.
    const std::size_t count = std::min(sprites.size(), _buttonsIcon.size());
    for (std::size_t i = 0; i < count; ++i) {
        SetSprite(sprites[i], static_cast<int>(i));
    }
}

void CharacterSwitcherLayout::SetEnabledIconByIndex(bool isEnable, int index) {
    IconAt(index).SetInteractable(isEnable);
}

void CharacterSwitcherLayout::AddButtonClickIcon(const std::function<void(int)>& onClick) {
    // An empty std::function would throw when a tap called it, so it is never attached.
    if (!onClick) {
        return;
    }
    for (std::size_t i = 0; i < _buttonsIcon.size(); ++i) {
        if (_buttonsIcon[i]) {
            // Each listener keeps its own copy of the index, since the loop counter is gone by the
            // time of a tap.
            const int index = static_cast<int>(i);
            _buttonsIcon[i]->AddOnClickListener(*this, [onClick, index] { onClick(index); });
        }
    }
}

// An index that matches no icon shrinks them all. ClampPosition gives such a value, -1, for a
// carousel with no items.
void CharacterSwitcherLayout::Select(int index) {
    engine::Tweens& tweens = Object().GetScene().Services().tweens;
    for (std::size_t i = 0; i < _buttonsIcon.size(); ++i) {
        if (!_buttonsIcon[i]) {
            continue;
        }
        auto* rect = _buttonsIcon[i]->Object().GetComponent<engine::ui::RectTransform>();
        if (rect == nullptr) {
            continue;
        }
        const bool selected = static_cast<int>(i) == index;
        _buttonsIcon[i]->SetSelected(selected);
        // The selected icon goes to a size delta of zero and the others to a negative one, reached
        // gradually over SelectDuration.
        const glm::vec2 to = selected ? glm::vec2(0.0F) : glm::vec2(-ShrinkUnits);
        engine::ui::SizeDelta(tweens, *rect, to, SelectDuration);
    }
}

void CharacterSwitcherLayout::Dispose() {
    ControlLayout::Dispose();
    for (const auto& icon : _buttonsIcon) {
        if (icon) {
            icon->RemoveAllListeners();
        }
    }
}

void CharacterSwitcherLayout::Describe(engine::Fields& f) {
    ControlLayout::Describe(f);
    f("_buttonsIcon", _buttonsIcon);
}

}  // namespace screens::orders::carousel
