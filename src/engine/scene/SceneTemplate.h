#pragma once

#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldCopy.h"

namespace engine {

class Assets;

/// Changes that a template makes to a template it uses: the object at `path` (relative to the used template's root,
/// "." for the root) takes the values given, and its first component of each named type the fields given.
struct TemplateOverride {
    std::string path;
    std::string place;
    std::optional<std::string> name;
    std::optional<bool> active;
    std::optional<int> layer;
    std::optional<glm::vec3> position;
    std::optional<glm::vec3> euler;
    std::optional<glm::vec3> scale;
    std::vector<std::pair<std::string, FieldNode>> components;
};

/// One object of a template. Its components are prototypes that are never attached: building the template copies
/// them. An object may instead name another template (`templatePath`), which is built in its place and changed by
/// `overrides`; components and children listed beside it are added to that template's root.
struct TemplateObject {
    std::string id;
    std::string name;
    bool active = true;
    int layer = 0;
    glm::vec3 position{0.0F};
    glm::vec3 euler{0.0F};
    glm::vec3 scale{1.0F};
    /// The file gave a transform; an object naming a template then stands there rather than where that template's
    /// root stands.
    bool hasTransform = false;
    std::vector<std::unique_ptr<Component>> components;
    std::vector<std::unique_ptr<TemplateObject>> children;
    std::string templatePath;
    std::vector<TemplateOverride> overrides;
    std::string place;  // where it stands in its file, for messages
    /// What an instance of a template sets on the template's root itself; what it leaves out the template decides.
    struct Given {
        std::optional<bool> active;
        std::optional<int> layer;
        std::optional<glm::vec3> position;
        std::optional<glm::vec3> euler;
        std::optional<glm::vec3> scale;
    } given;
};

/// A tree of objects kept as content (a button, a window, a building) and built into a scene on request:
///
///     {"type": "SceneTemplate", "name": "Window", "components": [{"type": "Panel", "color": "#fff"}],
///      "children": [{"id": "ok", "template": "Templates/Button", "overrides": {"Label": {"components":
///                    {"Text": {"text": "OK"}}}}}]}
///
/// A reference field holds "#id" (an object of this file with that id) or a path from the root ("." is the root;
/// "Body/Wheel"); a component reference takes the first component of its type on that object. Templates used inside
/// are read when the template is first built (or `Prepare`d); a missing one, an unknown type or field, an override
/// that matches nothing or a dangling reference is an `AssetError` naming the file and the place.
class SceneTemplate : public Asset {
public:
    struct Target {
        const TemplateObject* object = nullptr;
        int component = -1;
    };

    void Describe(Fields& f) override;

    /// Reads the templates this one uses and resolves every reference; done once.
    void Prepare(Assets& assets) const;
    /// The objects to build, after `Prepare`.
    const std::vector<std::unique_ptr<TemplateObject>>& Resolved() const { return _resolved; }
    /// Where the reference field `field` (a slash path of member names) of a resolved prototype points.
    const Target* ReferenceOf(const Component* prototype, const std::string& field) const;

protected:
    /// A plain template is one object whose members stand at the top of the file; a scene file lists several.
    virtual void ReadRoots(Fields& f);
    void ReadObject(Fields& f, TemplateObject& object, const std::string& place);
    bool _multipleRoots = false;
    std::vector<std::unique_ptr<TemplateObject>> _roots;

private:
    struct TextReference {
        const Component* component;
        std::string field;
        std::string text;
        std::string place;
    };
    /// What resolving keeps track of: the texts still to resolve, and this file's objects by id.
    struct Resolving {
        struct Text {
            const Component* component;
            std::string field;
            std::string text;
            std::string place;
        };
        std::vector<Text> texts;
        std::unordered_map<std::string, const TemplateObject*> ids;
    };

    std::string Where(const std::string& place) const;
    void ReadOverrides(Fields& f, TemplateObject& object);
    std::unique_ptr<TemplateObject> Resolve(const TemplateObject& raw, Assets& assets, Resolving& state) const;
    const TemplateObject* FindByText(const std::string& text, const Resolving& state) const;

    std::vector<TextReference> _texts;
    mutable std::vector<std::unique_ptr<TemplateObject>> _resolved;
    mutable std::map<std::pair<const Component*, std::string>, Target> _references;
    mutable bool _prepared = false;
    mutable bool _preparing = false;
};

/// A scene as content: its root objects, and the object whose `IInstaller` components (in component order) fill
/// the scene's container: `{"type": "SceneFile", "context": "Context", "objects": [...]}`. Paths in its references
/// begin with a root's name.
class SceneFile : public SceneTemplate {
public:
    SceneFile() { _multipleRoots = true; }
    /// The path or "#id" of the object that carries the installers; empty for none.
    const std::string& ContextObject() const { return _context; }

protected:
    void ReadRoots(Fields& f) override;

private:
    std::string _context;
};

}  // namespace engine
