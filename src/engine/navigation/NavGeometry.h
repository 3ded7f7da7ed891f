#pragma once

#include <glm/glm.hpp>

#include "engine/physics/Bounds.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

class Navigation;

namespace navigation {
struct NavMeshInput;
}

/// Ground that agents may walk on: the top face of a box of `size` around `center` in the object's local space (a
/// flat quad when the height is zero). Roads, yards and paths of a scene carry one each; the navigation mesh is
/// built from those that are switched on and rebuilt when one is added, removed or moved.
class NavArea : public Component {
public:
    glm::vec3 Center() const { return _center; }
    glm::vec3 Size() const { return _size; }
    void SetCenter(glm::vec3 center) { _center = center; }
    void SetSize(glm::vec3 size) { _size = size; }

    void AddTo(navigation::NavMeshInput& input) const;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    ~NavArea() override;

private:
    glm::vec3 _center{0.0F};
    glm::vec3 _size{10.0F, 0.0F, 10.0F};
    Ref<Navigation> _navigation;
};

/// A box that agents walk around: carved out of the walkable ground, with the agents' radius kept clear around it.
/// Carving uses the box's extent along the world axes. Moving or resizing it re-carves the mesh at the next step.
class NavObstacle : public Component {
public:
    glm::vec3 Center() const { return _center; }
    glm::vec3 Size() const { return _size; }
    void SetCenter(glm::vec3 center) { _center = center; }
    void SetSize(glm::vec3 size) { _size = size; }

    Bounds WorldBounds() const;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    ~NavObstacle() override;

private:
    glm::vec3 _center{0.0F};
    glm::vec3 _size{1.0F};
    Ref<Navigation> _navigation;
};

}  // namespace engine
