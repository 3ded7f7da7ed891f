#pragma once

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/ui/UiKinds.h"

namespace engine {
class UiSystem;
}

namespace engine::ui {

enum class RenderMode : std::int32_t { ScreenOverlay = 0, WorldSpace = 1 };

/// The root of a tree of interface elements. On the screen it spans the whole screen, scaled so that its
/// reference width (720 units) matches the screen's width: a portrait layout reads the same at any resolution. On a
/// screen wider than the reference (a tablet), the reference height matches the screen's height instead, so that a
/// layout drawn for a phone's height still fits, with room to spare at the sides.
/// In the world it stands where its object stands and is projected through the interface's camera; its size is
/// its own rectangle's, in units that its object's scale turns into world units. Canvases draw in sort order,
/// those in the world behind those on the screen. A canvas under another canvas is part of that one's tree.
class Canvas : public Component {
public:
    static constexpr std::uint32_t Kind = kinds::Canvas;
    Canvas() { AddKinds(Kind); }

    RenderMode Mode() const { return _mode; }
    void SetMode(RenderMode mode) { _mode = mode; }
    int SortOrder() const { return _sortOrder; }
    void SetSortOrder(int order) { _sortOrder = order; }
    float ReferenceWidth() const { return _referenceWidth; }
    void SetReferenceWidth(float width) { _referenceWidth = width; }
    float ReferenceHeight() const { return _referenceHeight; }
    /// Pixels per unit on a screen of this size.
    float ScaleFor(glm::vec2 screen) const;

    void Describe(Fields& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    UiSystem* System() const;

    RenderMode _mode = RenderMode::ScreenOverlay;
    std::int32_t _sortOrder = 0;
    float _referenceWidth = 720;
    float _referenceHeight = 1280;
};

/// Fades and switches a whole branch of the interface: its opacity multiplies down the tree, `interactable` off
/// makes every control below it ignore presses, `blocksRaycasts` off lets touches pass through it to whatever lies
/// behind (the branch then does not count as interface).
class CanvasGroup : public Component {
public:
    static constexpr std::uint32_t Kind = kinds::CanvasGroup;
    CanvasGroup() { AddKinds(Kind); }

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

    void Describe(Fields& fields) override;

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
};

/// Whether every enabled canvas group from this object up lets its controls take presses.
bool GroupsInteractable(const SceneObject& object);

}  // namespace engine::ui
