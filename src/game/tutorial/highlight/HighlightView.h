#pragma once

#include <memory>
#include <optional>

#include "engine/runtime/Tweens.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "game/tutorial/highlight/IHighlighter.h"

namespace engine::render {
class Camera;
}

namespace game::tutorial::highlight {

/// The tutorial's overlay: a dark layer with a hole over an interface target, or no darkening at all over a world
/// target, a cut-out (with the target's picture) or a marker on the target and a pulsing finger that glides to it.
/// It follows its target every frame, after all other per-frame work; the finger moves only then, never when it is
/// bound. Touches in the hole reach the target; over a world target the overlay
/// takes no touch at all, so that the tap reaches the world.
class HighlightView : public engine::Component {
public:
    static constexpr float InterfaceAlpha = 163.0F / 255.0F;
    static constexpr float FingerSpeed = 5;

    HighlightView() : Component(engine::Frames::LateUpdate) {}

    void Describe(engine::Fields& f) override;
    void Inject(engine::Container& container) override;
    void LateUpdate() override;
    void OnDestroy() override { Dispose(); }

    /// Points at an interface element.
    void Bind(engine::ui::RectTransform& target);
    /// Points at a world object through the main camera.
    void BindWorldObject(IFocusable& focusable);
    void SetActive(bool active);
    void Dispose();
    void Break() {
        SetActive(false);
        Dispose();
    }

    /// Where the finger stands, in pixels from the bottom left (y up).
    glm::vec2 FingerPoint() const;
    bool Bound() const { return _bindImage || _bindWorldTarget; }
    /// What the overlay points at now; null when it points at nothing.
    engine::SceneObject* Target() const;

    void SetParts(engine::ui::RectTransform& finger, engine::ui::Image& hole, engine::ui::Image& marker,
                  engine::ui::CutOut& background);
    void SetCamera(engine::render::Camera* camera) { _camera = camera; }
    void SetTweens(engine::Tweens* tweens, engine::Time* time) {
        _tweens = tweens;
        _time = time;
    }

private:
    /// An interface target: the hole and the frame follow its rectangle.
    struct BindImage {
        engine::Ref<engine::ui::RectTransform> target;
        engine::TweenHandle tweener;
    };
    /// A world target: the marker follows its screen point.
    struct BindWorldTarget {
        engine::Ref<engine::Component> focusable;
        IFocusable* target = nullptr;
        engine::TweenHandle tweener;
    };

    void StartPulse(engine::TweenHandle& tweener, double duration);
    /// Shows the overlay on its new binding.
    void Activate();
    /// Places an element of the overlay centred on a screen point (pixels, y up), in the overlay's units.
    void Place(engine::ui::RectTransform& element, glm::vec2 screenUp, glm::vec2 pixelSize) const;
    /// The cut-out over an interface target: its pivot, its place, its size less two units and its scale.
    void PlaceHole(engine::ui::RectTransform& hole, const engine::ui::RectTransform& target) const;
    /// Puts the cut-out or the marker on the target; returns the point the finger heads for, if the target is
    /// there to follow.
    std::optional<glm::vec2> FollowTarget();
    /// The finger's one step a frame, clamp(frame time x 5, 0, 1) of the way to the point.
    void MoveFinger(glm::vec2 screenUp);
    engine::ui::RectTransform& Root() const;

    engine::Ref<engine::ui::RectTransform> _finger;
    engine::Ref<engine::ui::Image> _holde;
    engine::Ref<engine::ui::Image> _holeRaw;
    engine::Ref<engine::ui::CutOut> _background;
    std::unique_ptr<BindImage> _bindImage;
    std::unique_ptr<BindWorldTarget> _bindWorldTarget;
    engine::render::Camera* _camera = nullptr;
    engine::Tweens* _tweens = nullptr;
    engine::Time* _time = nullptr;
};

}  // namespace game::tutorial::highlight
