/*
 * Feeds boxes from the scene into the navigation mesh: an area adds its top face as a quad, an
 * obstacle gives its world bounds. Both register with the scene's Navigation while enabled, and it
 * reads them when it gathers its input. Registering only marks the last gathering as stale; no
 * mesh is built here.
 */
#include "engine/navigation/NavGeometry.h"

#include "engine/assets/GlmFields.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Shapes.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void NavArea::AddTo(navigation::NavMeshInput& input) const {
    const glm::mat4& toWorld = Object().GetTransform().LocalToWorld();
    const glm::vec3 half = _size * 0.5F;
    // With the default size and an identity transform the corners lie at x and z of plus or minus
    // 5 and y 0. A tilted object tilts the quad.
    auto corner = [&](float x, float z) {
        return glm::vec3(toWorld * glm::vec4(_center + glm::vec3(x * half.x, half.y, z * half.z), 1.0F));
    };
    input.AddQuad(corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1));
}

void NavArea::Describe(Fields& fields) {
    fields("center", _center);
    fields("size", _size);
}

void NavArea::OnEnable() {
    if (!_navigation) {
        Navigation& navigation = Object().GetScene().Services().navigation;
        navigation.Add(*this);
        _navigation = &navigation;
    }
}

void NavArea::OnDisable() {
    if (Navigation* navigation = _navigation.Get()) {
        navigation->Remove(*this);
    }
    _navigation = nullptr;
}

// Navigation stores raw pointers, so the area must leave the list before it dies. After an earlier
// OnDisable this does nothing.
NavArea::~NavArea() { NavArea::OnDisable(); }

// A box 1 by 1 on the ground, turned 45 degrees about y, covers about 1.41 by 1.41.
Bounds NavObstacle::WorldBounds() const {
    return physics::OrientedBox::FromLocal(Object().GetTransform().LocalToWorld(), _center, _size).WorldBounds();
}

void NavObstacle::Describe(Fields& fields) {
    fields("center", _center);
    fields("size", _size);
}

void NavObstacle::OnEnable() {
    if (!_navigation) {
        Navigation& navigation = Object().GetScene().Services().navigation;
        navigation.Add(*this);
        _navigation = &navigation;
    }
}

void NavObstacle::OnDisable() {
    if (Navigation* navigation = _navigation.Get()) {
        navigation->Remove(*this);
    }
    _navigation = nullptr;
}

NavObstacle::~NavObstacle() { NavObstacle::OnDisable(); }

}  // namespace engine
