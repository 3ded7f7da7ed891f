#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class SceneObject;

/// Where an object stands: local position, rotation and scale under its parent, and the children in sibling order.
/// World values are derived and cached until something above changes. Rectangles of the interface (anchors, size,
/// pivot) live in `ui::RectTransform`, a component, not here.
class Transform {
public:
    explicit Transform(SceneObject& object) : _object(object) {}

    SceneObject& Object() const { return _object; }

    glm::vec3 LocalPosition() const { return _position; }
    glm::quat LocalRotation() const { return _rotation; }
    glm::vec3 LocalScale() const { return _scale; }
    void SetLocalPosition(glm::vec3 position);
    void SetLocalRotation(glm::quat rotation);
    /// Euler angles in degrees, applied z, then x, then y.
    void SetLocalEuler(glm::vec3 degrees);
    glm::vec3 LocalEuler() const;
    void SetLocalScale(glm::vec3 scale);
    /// Counts the changes of the local values, so that a caller that set them can tell they are still its own.
    std::uint64_t Changes() const { return _changes; }
    /// Counts the objects and components that came to or went from this object or any below it, and the renamings
    /// there, so that a caller that looked through the tree below can tell it is still the tree it looked through.
    std::uint64_t TreeChanges() const { return _treeChanges; }
    /// Counts one change to the tree here and on every transform above.
    void NoteTreeChange();

    glm::vec3 Position() const;
    glm::quat Rotation() const;
    glm::vec3 LossyScale() const;
    void SetPosition(glm::vec3 position);
    void SetRotation(glm::quat rotation);
    const glm::mat4& LocalToWorld() const;
    glm::mat4 WorldToLocal() const;
    glm::vec3 Forward() const;
    glm::vec3 Right() const;
    glm::vec3 Up() const;

    Transform* Parent() const { return _parent; }
    /// Moves this object under `parent` (null: the scene root). With `keepWorld` its world pose stays; otherwise its
    /// local values stay.
    void SetParent(Transform* parent, bool keepWorld = true);
    const std::vector<Transform*>& Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Transform& Child(int index) const { return *_children.at(static_cast<std::size_t>(index)); }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    /// A descendant by a slash path of names ("Body/Wheel"), or null.
    Transform* Find(std::string_view path) const;

private:
    friend class Scene;
    void Invalidate() const;

    SceneObject& _object;
    glm::vec3 _position{0.0F};
    glm::quat _rotation{1.0F, 0.0F, 0.0F, 0.0F};
    glm::vec3 _scale{1.0F};
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    mutable glm::mat4 _world{1.0F};
    mutable bool _dirty = true;
    /// The Euler angles last set and the rotation they gave, so that the same angles set again (as an animation does
    /// each frame) cost no trigonometry while the rotation is still theirs.
    struct Euler {
        glm::vec3 degrees;
        glm::quat rotation;
    };
    std::optional<Euler> _euler;
    std::uint64_t _changes = 0;
    std::uint64_t _treeChanges = 0;
};

}  // namespace engine
