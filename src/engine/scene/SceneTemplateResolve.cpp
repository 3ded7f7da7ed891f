/*
 * Turns the raw trees of a file into the trees to build and a table of where their references
 * point. `Prepare` runs `Resolve` on each root, which copies prototypes, pulls in used templates
 * and applies overrides, while ids and reference texts gather in one shared `Resolving`. Texts are
 * looked up only once all trees stand, so a reference may name an object that comes later in the
 * file. The targets in `_references` point into `_resolved`, so the two are cleared together.
 */
#include <unordered_map>

#include "engine/assets/Assets.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneTemplate.h"

namespace engine {

namespace {

/// Copies one prototype. `record` says where the source's references point, `replay` keeps where the copy's do.
std::unique_ptr<Component> NewLike(const Component& source, const TypeRegistry& types) {
    return types.Create<Component>(types.NameOf(typeid(source)));
}

// The values travel through a `FieldNode`: the first `Describe` fills it from the source, the
// second writes it into the copy. A component thus needs no copying code beyond its `Describe`.
void CopyPrototype(Component& source, Component& copy, Assets& assets, const FieldRecorder::OnReference& record,
                   const FieldReplayer::OnReference& replay) {
    const TypeRegistry& types = assets.Types();
    FieldNode fields;
    FieldRecorder recorder(fields, types, record);
    source.Describe(recorder);
    FieldReplayer replayer(fields, types, replay, &assets);
    copy.Describe(replayer);
}

// Follows one name per round: "Body/Wheel" looks for the child "Body", then for "Wheel" below it.
// Empty parts and "." are skipped, so "." returns `from` itself. Among children of the same name
// the first wins, and a name that matches none gives null.
const TemplateObject* FindPath(const TemplateObject& from, std::string_view path) {
    const TemplateObject* current = &from;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (name.empty() || name == ".") {
            continue;
        }
        const TemplateObject* next = nullptr;
        for (const auto& child : current->children) {
            if (child->name == name) {
                next = child.get();
                break;
            }
        }
        if (!next) {
            return nullptr;
        }
        current = next;
    }
    return current;
}

}  // namespace

// Gives null for a field that has no target. The prototype must be one from `Resolved`, as the raw
// ones are not keys of the table.
const SceneTemplate::Target* SceneTemplate::ReferenceOf(const Component* prototype, const std::string& field) const {
    auto found = _references.find({prototype, field});
    return found == _references.end() ? nullptr : &found->second;
}

void SceneTemplate::Prepare(Assets& assets) const {
    if (_prepared) {
        return;
    }
    // If the used templates lead back to this one, `Prepare` is entered again before the first
    // call has ended. The flag turns that endless recursion into an error.
    if (_preparing) {
        throw AssetError(Where("") + ": the template uses itself");
    }
    _preparing = true;
    // The destructor lowers the flag on return and on a throw alike, so a failed attempt isn't
    // taken for a cycle the next time.
    struct Reset {
        const SceneTemplate& t;
        ~Reset() { t._preparing = false; }
    } reset{*this};
    try {
        Resolving state;
        _resolved.clear();
        _references.clear();
        for (const auto& root : _roots) {
            _resolved.push_back(Resolve(*root, assets, state));
        }
        const TypeRegistry& types = assets.Types();
        for (const Resolving::Text& text : state.texts) {
            const TemplateObject* target = FindByText(text.text, state);
            if (!target) {
                throw AssetError(Where(text.place) + ": no object \"" + text.text + "\"");
            }
            // Ask the field itself what it can point at.
            bool fits = false;
            int component = -1;
            FieldNode scratch;
            FieldRecorder probe(scratch, types, [&](const std::string& path, IReference& ref, FieldNode&) {
                // The probe reports the component's reference fields, and just the one this text
                // was written for matters.
                if (path != text.field) {
                    return;
                }
                if (ref.NamesObject()) {
                    // A reference to an object needs no component, so the index stays -1.
                    fits = true;
                    return;
                }
                // Tries the target's components in order and stops at the first one the field
                // accepts. If it refuses the first and takes the second, `component` is 1.
                for (std::size_t i = 0; i < target->components.size() && !fits; ++i) {
                    if (ref.Assign(nullptr, target->components[i].get())) {
                        fits = true;
                        component = static_cast<int>(i);
                    }
                }
                if (!fits) {
                    throw AssetError(Where(text.place) + ": \"" + text.text + "\" has no " + ref.TypeName());
                }
                // Undoes the trial assignment, so the prototype holds no pointer into the tree;
                // the target is kept in `_references` instead.
                ref.Assign(nullptr, nullptr);
            });
            const_cast<Component*>(text.component)->Describe(probe);  // NOLINT: prototypes are the template's own
            // Still false here means that no reference field of the component has this path.
            if (!fits) {
                throw AssetError(Where(text.place) + ": not a reference field");
            }
            _references[{text.component, text.field}] = Target{target, component};
        }
    } catch (...) {
        // A failure leaves no half-built result behind, and `_prepared` stays false, so a later
        // call starts from the beginning.
        _resolved.clear();
        _references.clear();
        throw;
    }
    _prepared = true;
}

std::unique_ptr<TemplateObject> SceneTemplate::Resolve(const TemplateObject& raw, Assets& assets,
                                                       Resolving& state) const {
    const TypeRegistry& types = assets.Types();
    std::unique_ptr<TemplateObject> node;
    if (!raw.templatePath.empty()) {
        const auto* used = assets.Load<SceneTemplate>(raw.templatePath);
        if (!used) {
            throw AssetError(Where(raw.place) + ": no template \"" + raw.templatePath + "\"");
        }
        // The used template must be resolved first, since its finished tree and its reference
        // table are what gets copied below.
        used->Prepare(assets);
        if (used->Resolved().size() != 1) {
            throw AssetError(Where(raw.place) + ": \"" + raw.templatePath + "\" is not a template of one object");
        }
        // A deep copy of the used template, its internal references aimed at the copies.
        std::unordered_map<const TemplateObject*, const TemplateObject*> copies;
        std::vector<std::pair<const TemplateObject*, TemplateObject*>> pairs;
        // Copies the objects without their components. A reference may point anywhere in the tree,
        // so `copies` has to know every object before the first component is copied.
        auto copyTree = [&](auto& self, const TemplateObject& from) -> std::unique_ptr<TemplateObject> {
            auto to = std::make_unique<TemplateObject>();
            to->name = from.name;
            to->active = from.active;
            to->layer = from.layer;
            to->position = from.position;
            to->euler = from.euler;
            to->scale = from.scale;
            to->place = from.place;
            copies.emplace(&from, to.get());
            pairs.emplace_back(&from, to.get());
            for (const auto& child : from.children) {
                to->children.push_back(self(self, *child));
            }
            return to;
        };
        node = copyTree(copyTree, *used->Resolved().front());
        for (auto [from, to] : pairs) {
            for (const auto& prototype : from->components) {
                std::unique_ptr<Component> copy = NewLike(*prototype, types);
                CopyPrototype(
                    *prototype, *copy, assets,
                    [&](const std::string& path, IReference&, FieldNode& field) {
                        // Carries the target through the recorded field; the second callback swaps
                        // the object for its copy. The component index can stay as it is, because
                        // components are copied in the same order.
                        if (const Target* target = used->ReferenceOf(prototype.get(), path)) {
                            field.refObject = target->object;
                            field.refComponent = target->component;
                        }
                    },
                    [&](const std::string& path, const FieldNode& field, IReference&) {
                        if (field.refObject) {
                            _references[{copy.get(), path}] = Target{
                                copies.at(static_cast<const TemplateObject*>(field.refObject)), field.refComponent};
                        }
                    });
                to->components.push_back(std::move(copy));
            }
        }
        for (const TemplateOverride& change : raw.overrides) {
            // Overrides apply one after another to the same copy, so a path is matched against the
            // names that earlier overrides have left.
            auto* target = const_cast<TemplateObject*>(FindPath(*node, change.path));  // NOLINT: our own copy
            if (!target) {
                throw AssetError(Where(change.place) + ": \"" + raw.templatePath + "\" has no object \"" + change.path +
                                 "\"");
            }
            target->name = change.name.value_or(target->name);
            target->active = change.active.value_or(target->active);
            target->layer = change.layer.value_or(target->layer);
            target->position = change.position.value_or(target->position);
            target->euler = change.euler.value_or(target->euler);
            target->scale = change.scale.value_or(target->scale);
            for (const auto& [type, values] : change.components) {
                Component* component = nullptr;
                for (const auto& candidate : target->components) {
                    // The type name must match exactly; a component of a derived type isn't taken.
                    if (types.NameOf(typeid(*candidate)) == type) {
                        component = candidate.get();
                        break;
                    }
                }
                if (!component) {
                    throw AssetError(Where(change.place) + ": \"" + change.path + "\" has no " + type);
                }
                FieldReplayer replayer(
                    values, types,
                    [&](const std::string& path, const FieldNode& field, IReference&) {
                        // The new value replaces the target copied from the used template, so that
                        // one is dropped even when the new text is empty. Any other text joins
                        // this file's list and is looked up among this file's objects, not from
                        // the used template's root.
                        _references.erase({component, path});
                        if (!field.refText.empty()) {
                            state.texts.push_back(
                                {component, path, field.refText, change.place + "/" + type + "/" + path});
                        }
                    },
                    &assets);
                component->Describe(replayer);
            }
        }
        if (!raw.name.empty()) {
            node->name = raw.name;
        }
        // The instance's own settings win over the template's root, overrides included.
        node->active = raw.given.active.value_or(node->active);
        // With layer 2 on the template's root, 3 in an override of "." and 5 given beside the
        // template's path, the result is 5; without the 5 it is 3.
        node->layer = raw.given.layer.value_or(node->layer);
        node->position = raw.given.position.value_or(node->position);
        node->euler = raw.given.euler.value_or(node->euler);
        node->scale = raw.given.scale.value_or(node->scale);
    } else {
        node = std::make_unique<TemplateObject>();
        node->name = raw.name;
        node->active = raw.active;
        node->layer = raw.layer;
        node->position = raw.position;
        node->euler = raw.euler;
        node->scale = raw.scale;
    }
    node->place = raw.place;
    // Just the ids written in this file are entered, so a used template may contain the same ids.
    // For an object that names a template, the id leads to the copy of that template's root.
    if (!raw.id.empty() && !state.ids.emplace(raw.id, node.get()).second) {
        throw AssetError(Where(raw.place) + ": the id \"" + raw.id + "\" is used twice");
    }
    // These components go behind those of a used template, which keeps the component indices
    // already stored in `_references` valid.
    for (const auto& prototype : raw.components) {
        auto copy = NewLike(*prototype, types);
        CopyPrototype(*prototype, *copy, assets, {}, {});
        for (const TextReference& text : _texts) {
            if (text.component == prototype.get()) {
                // The text was recorded for the raw prototype; it is queued again for the copy,
                // which is the one that gets built.
                state.texts.push_back({copy.get(), text.field, text.text, text.place});
            }
        }
        node->components.push_back(std::move(copy));
    }
    for (const auto& child : raw.children) {
        node->children.push_back(Resolve(*child, assets, state));
    }
    return node;
}

const TemplateObject* SceneTemplate::FindByText(const std::string& text, const Resolving& state) const {
    if (text.starts_with('#')) {
        auto found = state.ids.find(text.substr(1));
        return found == state.ids.end() ? nullptr : found->second;
    }
    // In a plain template the path starts below the single root, whose own name is not part of it.
    if (!_multipleRoots) {
        return _resolved.empty() ? nullptr : FindPath(*_resolved.front(), text);
    }
    std::string_view path = text;
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (const auto& root : _resolved) {
        if (root->name == first) {
            // In a scene file the first part picks the root: "Line1/Loaders" finds the root
            // "Line1", then searches it for "Loaders". A name alone means the root itself.
            return slash == std::string_view::npos ? root.get() : FindPath(*root, path.substr(slash + 1));
        }
    }
    return nullptr;
}

}  // namespace engine
