/*
 * Joins colliders to the physics world while they are enabled and turns their local fields into
 * world shapes. OnEnable keeps the id that Physics hands out, and disabling, destruction and the
 * destructor go through Leave, which gives it back once. Shape is worked out from the object's
 * matrix at each call.
 */
#include "engine/physics/Collider.h"

#include <algorithm>

#include "engine/assets/GlmFields.h"
#include "engine/physics/Physics.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace engine {

int Collider::Layer() const { return Object().Layer(); }

Bounds Collider::WorldBounds() const {
    return std::visit([](const auto& shape) { return shape.WorldBounds(); }, Shape());
}

void Collider::Describe(Fields& fields) {
    fields("isTrigger", _isTrigger);
    Reshaped();  // fields may have been written
}

void Collider::OnEnable() {
    if (!_physics) {
        Physics& physics = Object().GetScene().Services().physics;
        _body = physics.Add(*this);
        _physics = &physics;
    }
}

void Collider::OnDisable() { Leave(true); }

void Collider::OnDestroy() { Leave(true); }

// The derived part is gone by now, so `Shape` can no longer be asked and no callback is told.
Collider::~Collider() { Leave(false); }

// The fields are cleared before `Remove`, whose exit callbacks may lead back here: a second call
// then finds no world and does nothing.
void Collider::Leave(bool notify) {
    Physics* physics = _physics.Get();
    const physics::BodyId body = _body;
    _physics = nullptr;
    _body = 0;
    if (physics) {
        physics->Remove(body, notify);
    }
}

WorldShape BoxCollider::Shape() const {
    return physics::OrientedBox::FromLocal(Object().GetTransform().LocalToWorld(), _center, _size);
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("center", _center);
    fields("size", _size);
}

WorldShape SphereCollider::Shape() const {
    const glm::mat4& toWorld = Object().GetTransform().LocalToWorld();
    // Matrix columns of lengths 1, 2 and 3 give a scale of 3, so a radius of 0.5 becomes 1.5.
    float scale = 0;
    for (int i = 0; i < 3; ++i) {
        scale = std::max(scale, glm::length(glm::vec3(toWorld[i])));
    }
    return physics::Sphere{glm::vec3(toWorld * glm::vec4(_center, 1.0F)), std::abs(_radius) * scale};
}

void SphereCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("center", _center);
    fields("radius", _radius);
}

}  // namespace engine
