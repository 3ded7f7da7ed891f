#pragma once

#include <cstdint>
#include <optional>
#include <variant>

#include <glm/glm.hpp>

#include "engine/physics/Bounds.h"
#include "engine/physics/Ray.h"
#include "engine/physics/Shapes.h"
#include "engine/physics/TriggerTracker.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

class Physics;

/// A collider's shape as it stands in the world this frame.
using WorldShape = std::variant<physics::OrientedBox, physics::Sphere>;

/// A solid or trigger volume on a scene object, seen by rays and by triggers. Its layer is its object's layer. Any
/// collider may move: at each physics step, every one that moved or changed is tried against every trigger. A collider
/// takes part while it is enabled and its object active; switching either off, or destroying the object, takes it out
/// of the world at once and ends every trigger contact it had (both sides hear the exit), so no trigger keeps a mover
/// that left.
class Collider : public Component {
public:
    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool trigger) { _isTrigger = trigger; }
    int Layer() const;

    virtual WorldShape Shape() const = 0;
    Bounds WorldBounds() const;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    ~Collider() override;

protected:
    /// To be called whenever a field that `Shape` reads changes, so that the physics step works the shape out again.
    void Reshaped() { ++_revision; }

private:
    friend class Physics;
    void Leave(bool notify);

    bool _isTrigger = false;
    Ref<Physics> _physics;  // set while the collider is in the world
    physics::BodyId _body = 0;
    std::uint64_t _revision = 0;  // the shape's own fields, counted as they change
};

/// A box of `size` around `center`, both in the object's local space.
class BoxCollider : public Collider {
public:
    glm::vec3 Center() const { return _center; }
    glm::vec3 Size() const { return _size; }
    void SetCenter(glm::vec3 center) {
        _center = center;
        Reshaped();
    }
    void SetSize(glm::vec3 size) {
        _size = size;
        Reshaped();
    }

    WorldShape Shape() const override;
    void Describe(Fields& fields) override;

private:
    glm::vec3 _center{0.0F};
    glm::vec3 _size{1.0F};
};

/// A ball around `center` in the object's local space; its radius grows with the object's largest scale.
class SphereCollider : public Collider {
public:
    glm::vec3 Center() const { return _center; }
    float Radius() const { return _radius; }
    void SetCenter(glm::vec3 center) {
        _center = center;
        Reshaped();
    }
    void SetRadius(float radius) {
        _radius = radius;
        Reshaped();
    }

    WorldShape Shape() const override;
    void Describe(Fields& fields) override;

private:
    glm::vec3 _center{0.0F};
    float _radius = 0.5F;
};

}  // namespace engine
