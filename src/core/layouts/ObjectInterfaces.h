#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/runtime/Event.h"
#include "engine/runtime/Owner.h"
#include "engine/scene/SceneObject.h"

namespace core::layouts {

/// What `Destroy` does to a layout's object: destroys it, or only switches it off so that it can be used again.
enum class DestroyType : std::int32_t { Destroy = 0, Deactivate = 1 };

/// A scene object's place in the world, for code that knows it only by an interface.
class ITransformable {
public:
    virtual ~ITransformable() = default;
    virtual engine::Transform& GetTransform() const = 0;
    virtual engine::SceneObject& GetSceneObject() const = 0;
};

/// Something that can be taken down as a unit and says so: `OnStartDestroy` when its own destruction begins,
/// `Destroyed` when the engine has removed its object.
class IDestroyable {
public:
    virtual ~IDestroyable() = default;
    virtual engine::Event<IDestroyable&>& Destroyed() = 0;
    virtual engine::Event<>& OnStartDestroy() = 0;
    virtual void Destroy() = 0;
    virtual void SetDestroyType(DestroyType type) = 0;
};

class IActivatable {
public:
    virtual ~IActivatable() = default;
    virtual void SetSceneObjectActive(bool active) = 0;
};

/// An element of the interface with a parent layout and child layouts. Holders keep `engine::Ref<ILayout>`, which
/// reads as empty once the layout's object is gone.
class ILayout : public ITransformable, public IDestroyable, public IActivatable {
public:
    virtual void AppendChildElement(ILayout& child) = 0;
    virtual void RemoveElement(ILayout& child) = 0;
    virtual ILayout* GetChildElementLayout(int index) const = 0;
    virtual std::vector<ILayout*> GetAllChildrenElements() const = 0;
    virtual void ShowChildElements() = 0;
    virtual void HideChildElements() = 0;
    virtual void SetParent(ILayout* parent) = 0;
    virtual ILayout* Parent() const = 0;
    /// The life that checked handles read.
    virtual const std::shared_ptr<engine::Life>& GetLife() const = 0;
};

}  // namespace core::layouts
