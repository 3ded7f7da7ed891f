/*
 * Keeps each object's local pose and its place in the tree, and derives world values from them on
 * demand. Setters store a local value, count the change and mark the cached matrices below as
 * dirty; `LocalToWorld` rebuilds a dirty matrix from the parent's when asked. World setters
 * convert into the parent's space and go through the local ones. Tree edits work on the parent's
 * child list, or on the scene's root list for an object without a parent, and are counted up the
 * chain.
 */
#include "engine/scene/Transform.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <glm/gtc/matrix_transform.hpp>
#include <stdexcept>

#include "engine/runtime/SameBits.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/ScenePath.h"

namespace engine {

namespace {

// Brings an angle into 0 up to but not including 360: 450 gives 90, and -90 gives 270. The last
// test is for tiny negative angles such as -0.000001, where adding 360 rounds to exactly 360.
float Wrap(float degrees) {
    float wrapped = std::fmod(degrees, 360.0F);
    if (wrapped < 0.0F) {
        wrapped += 360.0F;
    }
    return wrapped >= 360.0F ? 0.0F : wrapped;
}

// A zero divisor gives 0 for that axis instead of infinity or NaN: (6, 4, 5) by (2, 0, 5) is (3,
// 0, 1).
glm::vec3 SafeDivide(glm::vec3 a, glm::vec3 b) {
    glm::vec3 result;
    for (int i = 0; i < 3; ++i) {
        result[i] = b[i] == 0.0F ? 0.0F : a[i] / b[i];
    }
    return result;
}

}  // namespace

namespace {

// The turn about an axis as `glm::angleAxis` gives it. Most parts turn about one axis only, and no turn at all
// (a positive zero: a negative one keeps its sign in the result) is the identity without the trigonometry.
glm::quat Turn(float radians, glm::vec3 axis) {
    if (std::bit_cast<std::uint32_t>(radians) == 0) {
        return {1.0F, 0.0F, 0.0F, 0.0F};
    }
    return glm::angleAxis(radians, axis);
}

}  // namespace

// A value set again as it was leaves the world matrices below as they are: animations pose every part every frame.
void Transform::SetLocalPosition(glm::vec3 position) {
    if (SameBits(position, _position)) {
        return;
    }
    _position = position;
    ++_changes;
    Invalidate();
}

void Transform::SetLocalRotation(glm::quat rotation) {
    // Normalised before the comparison, because the held rotation is normalised too; a raw value
    // could differ from it and still mean the same turn.
    const glm::quat normalized = glm::normalize(rotation);
    if (SameBits(normalized, _rotation)) {
        return;
    }
    _rotation = normalized;
    ++_changes;
    Invalidate();
}

void Transform::SetLocalEuler(glm::vec3 degrees) {
    // Other code may replace `_rotation` without clearing `_euler`, so the angles count as current
    // only while the rotation they gave is still the one held.
    if (_euler && SameBits(_euler->degrees, degrees) && SameBits(_euler->rotation, _rotation)) {
        return;  // the rotation they give is the one held
    }
    const glm::vec3 r = glm::radians(degrees);
    const glm::quat qx = Turn(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = Turn(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = Turn(r.z, glm::vec3(0, 0, 1));
    SetLocalRotation(qy * qx * qz);
    _euler = Euler{degrees, _rotation};
    // Counted in addition to the change in `SetLocalRotation`, so one call can add two. Compare
    // `Changes` for equality; don't read it as a number of calls.
    ++_changes;
}

// Angles are worked out from the rotation, so they can differ from those set while giving the same
// turn: (120, 0, 0) comes back as about (60, 180, 180).
glm::vec3 Transform::LocalEuler() const {
    // The rotation is Ry * Rx * Rz; m[column][row].
    const glm::mat3 m = glm::mat3_cast(_rotation);
    // Rounding can push the element slightly past 1, where `asin` would give NaN.
    const float sx = std::clamp(-m[2][1], -1.0F, 1.0F);
    float x = std::asin(sx);
    float y = 0;
    float z = 0;
    if (std::abs(sx) < 0.99999F) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // With x near 90 or -90 degrees, y and z turn about the same line and can't be told apart,
        // so z stays 0 and y takes both: (90, 50, 20) reads as about (90, 30, 0).
        y = std::atan2(-m[0][2], m[0][0]);
    }
    const glm::vec3 degrees = glm::degrees(glm::vec3(x, y, z));
    return {Wrap(degrees.x), Wrap(degrees.y), Wrap(degrees.z)};
}

void Transform::SetLocalScale(glm::vec3 scale) {
    if (SameBits(scale, _scale)) {
        return;
    }
    _scale = scale;
    ++_changes;
    Invalidate();
}

const glm::mat4& Transform::LocalToWorld() const {
    if (_dirty) {
        glm::mat4 local = glm::translate(glm::mat4(1.0F), _position) * glm::mat4_cast(_rotation);
        local = glm::scale(local, _scale);
        // Asking the parent first also cleans the ancestors, so a clean transform never sits below
        // a dirty one. `Invalidate` relies on that.
        _world = _parent ? _parent->LocalToWorld() * local : local;
        _dirty = false;
    }
    return _world;
}

glm::mat4 Transform::WorldToLocal() const { return glm::inverse(LocalToWorld()); }

glm::vec3 Transform::Position() const { return glm::vec3(LocalToWorld()[3]); }

glm::quat Transform::Rotation() const { return _parent ? _parent->Rotation() * _rotation : _rotation; }

// Multiplies scales axis by axis and ignores rotations between the levels, so it is only
// approximate for a turned child under an unevenly scaled parent.
glm::vec3 Transform::LossyScale() const { return _parent ? _parent->LossyScale() * _scale : _scale; }

void Transform::SetPosition(glm::vec3 position) {
    SetLocalPosition(_parent ? glm::vec3(_parent->WorldToLocal() * glm::vec4(position, 1.0F)) : position);
}

void Transform::SetRotation(glm::quat rotation) {
    SetLocalRotation(_parent ? glm::inverse(_parent->Rotation()) * rotation : rotation);
}

glm::vec3 Transform::Forward() const { return glm::normalize(Rotation() * glm::vec3(0, 0, 1)); }

glm::vec3 Transform::Right() const { return glm::normalize(Rotation() * glm::vec3(1, 0, 0)); }

glm::vec3 Transform::Up() const { return glm::normalize(Rotation() * glm::vec3(0, 1, 0)); }

void Transform::SetParent(Transform* parent, bool keepWorld) {
    if (parent == _parent) {
        return;
    }
    // Both checks come before any change, so a refused move leaves the tree as it was. A null
    // parent skips them.
    for (const Transform* t = parent; t; t = t->_parent) {
        if (t == this) {
            throw std::invalid_argument("cannot move " + ScenePath(_object) + " under itself or its own descendant");
        }
    }
    if (parent && &parent->_object.GetScene() != &_object.GetScene()) {
        throw std::invalid_argument("cannot move " + ScenePath(_object) + " under an object of another scene");
    }
    // Read before the move, as these follow `_parent`, which is about to change.
    const glm::vec3 worldPosition = Position();
    const glm::quat worldRotation = Rotation();
    const glm::vec3 worldScale = LossyScale();

    std::vector<Transform*>& from = _parent ? _parent->_children : _object.GetScene().RootList();
    std::erase(from, this);
    if (_parent) {
        // The old ancestors are counted while `_parent` still leads to them; the call after the
        // move counts this object and the new ones.
        _parent->NoteTreeChange();
    }
    _parent = parent;
    (parent ? parent->_children : _object.GetScene().RootList()).push_back(this);
    NoteTreeChange();

    if (keepWorld && parent) {
        // Written directly, not through the setters, so the whole move counts as one change. Under
        // an unturned, unscaled parent at x = 10, a world x of 12 becomes a local 2.
        _position = glm::vec3(parent->WorldToLocal() * glm::vec4(worldPosition, 1.0F));
        _rotation = glm::normalize(glm::inverse(parent->Rotation()) * worldRotation);
        _scale = SafeDivide(worldScale, parent->LossyScale());
    } else if (keepWorld) {
        _position = worldPosition;
        _rotation = worldRotation;
        _scale = worldScale;
    }
    ++_changes;
    Invalidate();
    _object.GetScene().Refresh(_object);
}

int Transform::SiblingIndex() const {
    const std::vector<Transform*>& siblings = _parent ? _parent->_children : _object.GetScene().RootList();
    const auto found = std::find(siblings.begin(), siblings.end(), this);
    return static_cast<int>(found - siblings.begin());
}

// The index is the final place, because the object is taken out before clamping. Moving A to 2 in
// A B C D gives B C A D; a negative index puts it first, one too large puts it last.
void Transform::SetSiblingIndex(int index) {
    std::vector<Transform*>& siblings = _parent ? _parent->_children : _object.GetScene().RootList();
    std::erase(siblings, this);
    const auto at = static_cast<std::ptrdiff_t>(std::clamp(index, 0, static_cast<int>(siblings.size())));
    siblings.insert(siblings.begin() + at, this);
    NoteTreeChange();  // a path now finds the first of equal names anew
}

// Empty parts are skipped, so "/Body//Wheel" equals "Body/Wheel", and an empty path gives this
// transform. Only the first child of a given name is followed; there is no return to a later
// namesake if the rest of the path fails.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (name.empty()) {
            continue;
        }
        const auto found = std::find_if(current->_children.begin(), current->_children.end(),
                                        [&](const Transform* child) { return child->_object.Name() == name; });
        if (found == current->_children.end()) {
            return nullptr;
        }
        current = *found;
    }
    return const_cast<Transform*>(current);  // NOLINT: the tree is reached through a const root
}

void Transform::NoteTreeChange() {
    for (Transform* t = this; t; t = t->_parent) {
        ++t->_treeChanges;
    }
}

// Stopping at a dirty transform keeps repeated changes cheap: the subtree is walked once, then not
// again until a world matrix in it has been rebuilt.
void Transform::Invalidate() const {
    if (_dirty) {
        return;  // below a dirty transform everything is dirty already
    }
    _dirty = true;
    for (const Transform* child : _children) {
        child->Invalidate();
    }
}

}  // namespace engine
