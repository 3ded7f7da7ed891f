/*
 * Makes new object trees, either from a live object or from a template. Both ways first build the
 * objects and fresh components while the root is pending, then fill each component by recording
 * the source's described fields and replaying them into the new one, and finally hand the roots to
 * `Activate` for injection and awakening. The order matters: references can be aimed only once
 * every object exists, and no `Awake` should run before fields and dependencies are in place.
 */
#include <unordered_map>

#include "engine/assets/Assets.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/container/Container.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/FieldCopy.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneTemplate.h"

namespace engine {

namespace {

// A null component, which stands for a reference to the object itself, gives -1.
int IndexOf(const SceneObject& object, const Component* component) {
    const auto& components = object.Components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (components[i].get() == component) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

Component* ComponentAt(const SceneObject& object, int index) {
    const auto& components = object.Components();
    // The sign is checked before the cast, since -1 would turn into a huge index.
    return index >= 0 && static_cast<std::size_t>(index) < components.size()
               ? components[static_cast<std::size_t>(index)].get()
               : nullptr;
}

}  // namespace

SceneObject& Scene::Instantiate(SceneObject& original, Transform* parent, Container& container) {
    const TypeRegistry& types = _services.types;
    std::unordered_map<const SceneObject*, SceneObject*> copies;
    std::vector<std::pair<SceneObject*, SceneObject*>> pairs;

    // First the objects and their components, so that references can find every copy.
    auto build = [&](auto& self, SceneObject& from, Transform* under, bool root) -> SceneObject& {
        // Only the root is made pending; everything below it is inactive through its parent, so
        // attaching components awakes none of them yet.
        SceneObject& copy = Make(from.Name(), under, root);
        // If the original is switched off, so is the copy: `Activate` then injects it but does not
        // awake it.
        copy._activeSelf = from._activeSelf;
        copy._layer = from._layer;
        Transform& t = copy.GetTransform();
        const Transform& source = from.GetTransform();
        t.SetLocalPosition(source.LocalPosition());
        t.SetLocalRotation(source.LocalRotation());
        t.SetLocalScale(source.LocalScale());
        for (const auto& component : from.Components()) {
            std::unique_ptr<Component> made = types.Create<Component>(types.NameOf(typeid(*component)));
            made->_enabled = component->_enabled;
            copy.Attach(std::move(made));
        }
        copies.emplace(&from, &copy);
        pairs.emplace_back(&from, &copy);
        const std::vector<Transform*> children = from.GetTransform().Children();
        for (Transform* child : children) {
            if (!child->Object().Destroying()) {
                self(self, child->Object(), &t, false);
            }
        }
        return copy;
    };
    SceneObject& root = build(build, original, parent, true);

    // Then the fields. A reference into the copied tree moves to the copy; one that points outside stays.
    for (auto [from, copy] : pairs) {
        // Components were attached in the source's order, so index `i` names the same component on
        // both sides.
        for (std::size_t i = 0; i < from->Components().size(); ++i) {
            FieldNode fields;
            FieldRecorder recorder(fields, types, [](const std::string&, IReference& ref, FieldNode& node) {
                node.refObject = ref.TargetObject();
                // The component is kept as an index because the same index finds its counterpart
                // on the copy: a reference to component 2 of a child becomes one to component 2 of
                // that child's copy.
                node.refComponent = ref.TargetObject() ? IndexOf(*ref.TargetObject(), ref.TargetComponent()) : -1;
            });
            from->Components()[i]->Describe(recorder);
            FieldReplayer replayer(
                fields, types,
                [&](const std::string&, const FieldNode& node, IReference& ref) {
                    const auto* target = static_cast<const SceneObject*>(node.refObject);
                    if (!target) {
                        // An empty source reference clears the field, whatever the new component's
                        // constructor put there.
                        ref.Assign(nullptr, nullptr);
                        return;
                    }
                    auto found = copies.find(target);
                    const SceneObject& object = found != copies.end() ? *found->second : *target;
                    // For a reference to the object itself the index is -1 and the component null,
                    // which a slot for a scene object requires.
                    ref.Assign(const_cast<SceneObject*>(&object),  // NOLINT: handles point at mutable objects
                               ComponentAt(object, node.refComponent));
                },
                &_services.assets);
            copy->Components()[i]->Describe(replayer);
        }
    }
    Activate({&root}, container);
    return root;
}

std::vector<SceneObject*> Scene::Build(const SceneTemplate& source, Transform* parent) {
    source.Prepare(_services.assets);
    const TypeRegistry& types = _services.types;
    std::unordered_map<const TemplateObject*, SceneObject*> made;
    std::vector<std::pair<const TemplateObject*, SceneObject*>> pairs;
    auto build = [&](auto& self, const TemplateObject& from, Transform* under, bool root) -> SceneObject& {
        SceneObject& object = Make(from.name, under, root);
        object._activeSelf = from.active;
        object._layer = from.layer;
        object.GetTransform().SetLocalPosition(from.position);
        object.GetTransform().SetLocalEuler(from.euler);
        object.GetTransform().SetLocalScale(from.scale);
        for (const auto& prototype : from.components) {
            object.Attach(types.Create<Component>(types.NameOf(typeid(*prototype))));
        }
        made.emplace(&from, &object);
        pairs.emplace_back(&from, &object);
        for (const auto& child : from.children) {
            self(self, *child, &object.GetTransform(), false);
        }
        return object;
    };
    std::vector<SceneObject*> roots;
    for (const auto& root : source.Resolved()) {
        roots.push_back(&build(build, *root, parent, true));
    }
    for (auto [from, object] : pairs) {
        for (std::size_t i = 0; i < from->components.size(); ++i) {
            Component& prototype = *from->components[i];
            FieldNode fields;
            FieldRecorder recorder(fields, types, [&](const std::string& path, IReference&, FieldNode& node) {
                // The prototype's own reference fields are not read: targets come from the
                // template, looked up by prototype and field path, such as `slots/target` for
                // `target` inside `slots`. A field without a target leaves `refObject` null.
                if (const SceneTemplate::Target* target = source.ReferenceOf(&prototype, path)) {
                    node.refObject = target->object;
                    node.refComponent = target->component;
                }
            });
            prototype.Describe(recorder);
            FieldReplayer replayer(
                fields, types,
                [&](const std::string&, const FieldNode& node, IReference& ref) {
                    // A null target, or one outside the objects just made, is not in the map and
                    // clears the field; copying a live object instead keeps an outside target.
                    auto found = made.find(static_cast<const TemplateObject*>(node.refObject));
                    if (found == made.end()) {
                        ref.Assign(nullptr, nullptr);
                        return;
                    }
                    ref.Assign(found->second, ComponentAt(*found->second, node.refComponent));
                },
                &_services.assets);
            object->Components()[i]->Describe(replayer);
        }
    }
    // The roots are still pending, so the caller must pass them to `Activate` or destroy them.
    return roots;
}

SceneObject& Scene::Instantiate(const SceneTemplate& source, Transform* parent, Container& container) {
    std::vector<SceneObject*> roots = Build(source, parent);
    if (roots.size() != 1) {
        // Reached with no root as well as with several. The objects made so far never awoke, so
        // their components end without `OnDestroy`.
        for (SceneObject* root : roots) {
            root->Destroy();
        }
        throw std::invalid_argument(source.Path() + " is not a template of one object");
    }
    Activate(roots, container);
    return *roots.front();
}

}  // namespace engine
