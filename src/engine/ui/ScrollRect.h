#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PointerEvents.h"

namespace engine::ui {

class RectTransform;

/// A view onto content larger than itself: a drag moves the content, never past its edges, and with inertia it
/// glides on after release and slows down. The view is its own rectangle (or a viewport set on it), the content
/// the viewport's first child unless set. Positions are normalised: horizontally 0 shows the left edge, 1 the
/// right; vertically 1 shows the top, 0 the bottom.
class ScrollRect : public Component, public IDragHandler {
public:
    ScrollRect() : Component(Frames::Update) {}

    void SetContent(RectTransform* content) { _content = content; }
    RectTransform* Content();
    void SetViewport(RectTransform* viewport) { _viewport = viewport; }
    void SetAxes(bool horizontal, bool vertical) {
        _horizontal = horizontal;
        _vertical = vertical;
    }
    void SetInertia(bool inertia) { _inertia = inertia; }
    glm::vec2 Velocity() const { return _velocity; }
    void StopMovement() { _velocity = glm::vec2(0.0F); }

    /// As of the last layout and of moves since.
    glm::vec2 NormalizedPosition();
    void SetNormalizedPosition(glm::vec2 position);
    void SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, NormalizedPosition().y}); }
    void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({NormalizedPosition().x, y}); }

    void OnBeginDrag(const PointerData& data) override;
    void OnDrag(const PointerData& data) override;
    void OnEndDrag(const PointerData& data) override;
    void Update() override;
    void Describe(Fields& fields) override;

private:
    RectTransform* View();
    /// Moves the content by `pixels` (y up) as far as its edges allow; returns how far it went.
    glm::vec2 Move(glm::vec2 pixels);
    double Delta() const;

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    bool _horizontal = false;
    bool _vertical = true;
    bool _inertia = true;
    float _decelerationRate = 0.135F;
    bool _dragging = false;
    glm::vec2 _velocity{0.0F};
};

}  // namespace engine::ui
