#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "engine/assets/Fields.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

namespace detail {

/// The `IReference` view of one `Ref<T>` field.
template <class T>
class RefSlot final : public IReference {
public:
    explicit RefSlot(Ref<T>& ref) : _ref(ref) {}

    SceneObject* TargetObject() const override {
        if constexpr (std::is_same_v<std::remove_cv_t<T>, SceneObject>) {
            return _ref.Get();
        } else {
            T* target = _ref.Get();
            return target ? &static_cast<Component*>(target)->Object() : nullptr;
        }
    }

    Component* TargetComponent() const override {
        if constexpr (std::is_same_v<std::remove_cv_t<T>, SceneObject>) {
            return nullptr;
        } else {
            return _ref.Get();
        }
    }

    bool Assign(SceneObject* object, Component* component) override {
        _ref = nullptr;
        if constexpr (std::is_same_v<std::remove_cv_t<T>, SceneObject>) {
            if (component) {
                return false;
            }
            _ref = object;
            return object != nullptr;
        } else {
            static_assert(std::is_base_of_v<Component, T>, "a reference field names a scene object or a component");
            if (component) {
                _ref = dynamic_cast<T*>(component);
            } else if (object) {
                _ref = FirstOf(*object);
            }
            return _ref.Get() != nullptr;
        }
    }

    bool NamesObject() const override { return std::is_same_v<std::remove_cv_t<T>, SceneObject>; }

    std::string TypeName() const override { return TypeNameOf(typeid(T)); }

private:
    static T* FirstOf(SceneObject& object);

    Ref<T>& _ref;
};

}  // namespace detail

/// A reference field: copies of an object tree aim it at the copy of its target when the target was copied too;
/// templates name its target by an id or a path.
template <class T>
void Field(Fields& f, std::string_view name, Ref<T>& v) {
    detail::RefSlot<T> slot(v);
    f.Reference(name, slot);
}

}  // namespace engine

// `RefSlot::FirstOf` looks into a scene object, so it is defined where the object is: every user of a reference
// field gets that definition through this include.
#include "engine/scene/SceneObject.h"
