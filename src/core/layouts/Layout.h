#pragma once

#include <vector>

#include "core/layouts/ObjectInterfaces.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace core::layouts {

/// The base of every element of the interface: a component that knows its parent layout and its child layouts and
/// is destroyed with them as one. When it first comes to life it adopts the layouts on its direct child objects;
/// those further down belong to their nearer layout. Children go last-appended first, then `OnStartDestroy` is
/// raised and the layout leaves its parent's list; a `Deactivate` layout is then switched off instead of destroyed.
class Layout : public engine::Component, public virtual ILayout {
public:
    Layout() = default;

    void AppendChildElement(ILayout& child) override;
    void RemoveElement(ILayout& child) override;
    ILayout* GetChildElementLayout(int index) const override;
    std::vector<ILayout*> GetAllChildrenElements() const override;
    void ShowChildElements() override;
    void HideChildElements() override;
    void SetParent(ILayout* parent) override { _parent = parent; }
    ILayout* Parent() const override { return _parent.Get(); }

    engine::Transform& GetTransform() const override { return Component::GetTransform(); }
    engine::SceneObject& GetSceneObject() const override { return Object(); }
    engine::Event<IDestroyable&>& Destroyed() override { return _destroyed; }
    engine::Event<>& OnStartDestroy() override { return _onStartDestroy; }
    void Destroy() override;
    void SetDestroyType(DestroyType type) override { _destroyType = type; }
    DestroyType GetDestroyType() const { return _destroyType; }
    void SetSceneObjectActive(bool active) override { Object().SetActive(active); }
    const std::shared_ptr<engine::Life>& GetLife() const override { return Owner::GetLife(); }

    void Awake() override;
    void OnDestroy() override;

private:
    /// Drops entries whose layout is gone, so that the list holds only live children.
    void Prune();

    engine::Event<IDestroyable&> _destroyed;
    engine::Event<> _onStartDestroy;
    std::vector<engine::Ref<ILayout>> _elements;
    DestroyType _destroyType = DestroyType::Destroy;
    engine::Ref<ILayout> _parent;
};

}  // namespace core::layouts
