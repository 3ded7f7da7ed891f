/*
 * Reads template and scene files into trees of `TemplateObject`, with one prototype for each
 * component entry. `Describe` drops the earlier result and calls `ReadRoots`, which differs
 * between a plain template and a scene file; both pass their objects to `ReadObject`, which
 * recurses into the children. Nothing is looked up here: the texts of reference fields gather in
 * `_texts`, and a used template is kept as a path with its overrides, until `Prepare` resolves
 * them.
 */
#include "engine/scene/SceneTemplate.h"

#include <algorithm>
#include <unordered_map>

#include "engine/assets/Assets.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateFields.h"

namespace engine {

namespace {

std::optional<glm::vec3> ReadVector(Fields& f, std::string_view name, const std::string& place) {
    std::vector<float> values;
    Field(f, name, values);
    // An empty list counts as not given, so the value already in use stays. Two or four numbers
    // are an error.
    if (values.empty()) {
        return std::nullopt;
    }
    if (values.size() != 3) {
        throw AssetError(place + "/" + std::string(name) + ": expected three numbers");
    }
    return glm::vec3(values[0], values[1], values[2]);
}

const TypeRegistry& TypesOf(const Fields& f, const std::string& place) {
    if (!f.Types()) {
        throw AssetError(place + ": no type registry to build components");
    }
    return *f.Types();
}

}  // namespace

std::string SceneTemplate::Where(const std::string& place) const {
    // The root's own place is empty and shows as a slash: for the path "Templates/Button" the
    // result is "Templates/Button: /".
    return (Path().empty() ? std::string() : Path() + ": ") + (place.empty() ? std::string("/") : place);
}

// ---- Reading -------------------------------------------------------------------------------------------------------

void SceneTemplate::Describe(Fields& f) {
    if (!f.Reading()) {
        return;  // templates are content: read, never written
    }
    // The entries of `_texts` point at prototypes that `_roots` owns, so both are emptied
    // together.
    _roots.clear();
    _texts.clear();
    ReadRoots(f);
}

void SceneTemplate::ReadRoots(Fields& f) {
    auto root = std::make_unique<TemplateObject>();
    // The asset's name is set first and serves as the default; a "name" in the file replaces it in
    // `ReadObject`.
    root->name = Name();
    ReadObject(f, *root, "");
    _roots.push_back(std::move(root));
}

void SceneFile::ReadRoots(Fields& f) {
    f("context", _context);
    const int count = f.BeginArray("objects", 0);
    for (int i = 0; i < count; ++i) {
        if (f.BeginObject(std::to_string(i))) {
            auto root = std::make_unique<TemplateObject>();
            // Places grow with the nesting: the first child of the second root stands at
            // "/objects/1/children/0".
            ReadObject(f, *root, "/objects/" + std::to_string(i));
            _roots.push_back(std::move(root));
            f.EndObject();
        }
    }
    if (count >= 0) {
        f.EndArray();
    }
}

void SceneTemplate::ReadObject(Fields& f, TemplateObject& object, const std::string& place) {
    object.place = place;
    const std::vector<std::string> keys = f.Keys();
    auto has = [&](std::string_view key) { return std::find(keys.begin(), keys.end(), key) != keys.end(); };
    f("id", object.id);
    f("name", object.name);
    f("active", object.active);
    f("layer", object.layer);
    // `active` starts as true, so its value alone can't tell whether the file gave it. `given` is
    // filled just when the key is present, and `Resolve` lets such a value win over the root of a
    // used template.
    if (has("active")) {
        object.given.active = object.active;
    }
    if (has("layer")) {
        object.given.layer = object.layer;
    }
    if (f.BeginObject("transform")) {
        const std::string at = place + "/transform";
        object.given.position = ReadVector(f, "position", at);
        object.given.euler = ReadVector(f, "rotation", at);
        object.given.scale = ReadVector(f, "scale", at);
        // What the file leaves out keeps the default of the object, such as a scale of 1.
        object.position = object.given.position.value_or(object.position);
        object.euler = object.given.euler.value_or(object.euler);
        object.scale = object.given.scale.value_or(object.scale);
        f.EndObject();
    }
    f("template", object.templatePath);
    // Overrides are read just for an object that names a template, since they change the copy of
    // that template.
    if (!object.templatePath.empty()) {
        ReadOverrides(f, object);
    }
    const int components = f.BeginArray("components", 0);
    for (int i = 0; i < components; ++i) {
        const std::string at = place + "/components/" + std::to_string(i);
        if (!f.BeginObject(std::to_string(i))) {
            continue;
        }
        std::string type;
        f.TypeName(type);
        const TypeRegistry& types = TypesOf(f, at);
        if (!types.Knows<Component>(type)) {
            throw AssetError(Where(at) + ": unknown component type \"" + type + "\"");
        }
        std::unique_ptr<Component> prototype = types.Create<Component>(type);
        // This address ties each reference text to its prototype. It stays valid when the
        // `unique_ptr` moves into the object below, because the component itself does not move.
        const Component* key = prototype.get();
        TemplateFieldReader reader(f, [&](const std::string& field, std::string text) {
            // For a field `target` in the first component of a plain template's root, the place is
            // "/components/0/target".
            _texts.push_back(TextReference{key, field, std::move(text), at + "/" + field});
        });
        prototype->Describe(reader);
        object.components.push_back(std::move(prototype));
        f.EndObject();
    }
    if (components >= 0) {
        f.EndArray();
    }
    const int children = f.BeginArray("children", 0);
    for (int i = 0; i < children; ++i) {
        if (f.BeginObject(std::to_string(i))) {
            auto child = std::make_unique<TemplateObject>();
            ReadObject(f, *child, place + "/children/" + std::to_string(i));
            object.children.push_back(std::move(child));
            f.EndObject();
        }
    }
    if (children >= 0) {
        f.EndArray();
    }
}

void SceneTemplate::ReadOverrides(Fields& f, TemplateObject& object) {
    if (!f.BeginObject("overrides")) {
        return;
    }
    // The keys of "overrides" are themselves the paths of the objects to change.
    for (const std::string& path : f.Keys()) {
        const std::string at = object.place + "/overrides/" + path;
        if (!f.BeginObject(path)) {
            continue;
        }
        TemplateOverride change;
        change.path = path;
        change.place = at;
        std::vector<std::string> keys = f.Keys();
        auto has = [&](std::string_view key) { return std::find(keys.begin(), keys.end(), key) != keys.end(); };
        // `emplace` creates a value to read into, so it must run just for keys that are present.
        // Otherwise a missing name would become an empty one and rename the target.
        if (has("name")) {
            f("name", change.name.emplace());
        }
        if (has("active")) {
            f("active", change.active.emplace());
        }
        if (has("layer")) {
            f("layer", change.layer.emplace());
        }
        if (f.BeginObject("transform")) {
            change.position = ReadVector(f, "position", at + "/transform");
            change.euler = ReadVector(f, "rotation", at + "/transform");
            change.scale = ReadVector(f, "scale", at + "/transform");
            f.EndObject();
        }
        if (f.BeginObject("components")) {
            for (const std::string& type : f.Keys()) {
                const std::string place = at + "/components/" + type;
                const TypeRegistry& types = TypesOf(f, place);
                if (!types.Knows<Component>(type)) {
                    throw AssetError(Where(place) + ": unknown component type \"" + type + "\"");
                }
                if (!f.BeginObject(type)) {
                    continue;
                }
                // The override is read against a fresh component of the type, which tells each field's kind.
                std::unique_ptr<Component> scratch = types.Create<Component>(type);
                FieldNode values;
                try {
                    OverrideFieldReader reader(f, values);
                    scratch->Describe(reader);
                    reader.Finish();
                } catch (const AssetError& error) {
                    // Puts the file and the place in front of the reader's message, which is
                    // thrown without them.
                    throw AssetError(Where(place) + "/" + error.what());
                }
                // Just the field values are kept, under the type name; the scratch component ends
                // with this round.
                change.components.emplace_back(type, std::move(values));
                f.EndObject();
            }
            f.EndObject();
        }
        object.overrides.push_back(std::move(change));
        f.EndObject();
    }
    f.EndObject();
}

}  // namespace engine
