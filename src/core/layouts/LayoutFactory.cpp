/*
 * Reads the style assets into a lookup table and fills pools at construction, then serves requests
 * by exact layout type and style name. A request takes a copy from the style's pool when there is
 * one and instantiates the template otherwise. Pooled copies are hooked so that destroying the
 * root layout returns the copy to its pool, and the child links recorded at that point are put
 * back before the copy is used again.
 */
#include "core/layouts/LayoutFactory.h"

#include <stdexcept>

#include "engine/scene/Scene.h"

namespace core::layouts {

namespace {

std::string NameOfTemplate(const engine::SceneTemplate& source) {
    if (!source.Resolved().empty() && !source.Resolved().front()->name.empty()) {
        return source.Resolved().front()->name;
    }
    return source.Name();
}

// Callers dereference `style.Layout()` right after this, so a template without a layout on its
// root has to stop here, with the style and asset named.
const engine::SceneTemplate& TemplateOf(Style& style, const std::string& asset) {
    const engine::SceneTemplate* source = style._layout.Template();
    if (source == nullptr || style.Layout() == nullptr) {
        throw std::runtime_error("style " + style.name + " of " + asset + " names no template with a layout");
    }
    return *source;
}

}  // namespace

LayoutFactory::LayoutFactory(startup::ICreator& creator, IPoolService& poolService,
                             startup::AssetProvider& assetProvider, engine::Diagnostics& diagnostics)
    : _creator(creator), _poolService(poolService), _assetProvider(assetProvider), _diagnostics(diagnostics) {
    _configs = _assetProvider.GetAssets<LayoutStylesConfig>(PathToStylesConfigs);
    // Registration comes first because it rejects repeated styles; `MakePools` can then store each
    // pool without replacing one whose hooks already refer to it.
    RegisterStyles();
    MakePools();
}

void LayoutFactory::RegisterStyles() {
    for (LayoutStylesConfig* config : _configs) {
        try {
            for (Style& style : config->Styles()) {
                const engine::SceneTemplate& source = TemplateOf(style, config->Name());
                const std::type_index type = typeid(*style.Layout());
                auto& styles = _layoutContainer[type];
                // Names need to be unique only within one layout type, but across all config
                // assets: two types may both have a style of the same name.
                auto found = styles.find(style.name);
                if (found != styles.end()) {
                    throw std::runtime_error("Error! Style repeats!:\nStyleFile: " + config->Name() +
                                             " StyleName: " + style.name + " Template: " + NameOfTemplate(source) +
                                             "\n" + NameOfTemplate(*found->second->_layout.Template()));
                }
                // The table points into the config's own style list, so that list must not be
                // resized while the factory is in use.
                styles.emplace(style.name, &style);
            }
        } catch (const std::exception& error) {
            _diagnostics.Log(error.what());
            _diagnostics.Log(config->Name());
            throw;
        }
    }
}

void LayoutFactory::MakePools() {
    for (LayoutStylesConfig* config : _configs) {
        try {
            for (Style& style : config->Styles()) {
                if (style.poolSize <= 0) {
                    continue;
                }
                const engine::SceneTemplate& source = TemplateOf(style, config->Name());
                const std::type_index type = typeid(*style.Layout());
                auto pool = _poolService.CreateAndInitialize(source, NameOfTemplate(source), style.poolSize);
                // Moving the `unique_ptr` into the map below leaves the pool itself in place, so
                // this reference stays good for the hooks that capture it.
                ObjectPool& made = *pool;
                // Every copy is hooked, those made later when the free ones run out included.
                for (engine::Transform* copy : made.ObjectParent().Children()) {
                    Hook(made, copy->Object());
                }
                // The pool filled itself before this callback could be set. With a pool size of 3,
                // the loop above hooks three copies, and a fourth made on demand is hooked here.
                made.SetOnNewCopy([this, &made](engine::SceneObject& copy) { Hook(made, copy); });
                _pooledLayouts[type][style.name] = std::move(pool);
            }
        } catch (const std::exception& error) {
            _diagnostics.Log(error.what());
            _diagnostics.Log(config->Name());
            throw;
        }
    }
}

// Prepares one copy for reuse: records each layout below the root with its parent and active flag,
// and subscribes the root's destruction to the pool's release.
void LayoutFactory::Hook(ObjectPool& pool, engine::SceneObject& copy) {
    auto* root = copy.GetComponent<ILayout>();
    if (root == nullptr) {
        return;
    }
    PooledCopy& record = _pooledCopies[copy.InstanceId()];
    copy.VisitDepthFirst(true, [&](engine::SceneObject& object) {
        auto* layout = object.GetComponent<ILayout>();
        if (layout == nullptr || &object == &copy) {
            return true;
        }
        // Child layouts are taken down along with the root. Switching them off instead of
        // destroying them keeps them available for `Restore`.
        layout->SetDestroyType(DestroyType::Deactivate);
        ILayout* parent = nullptr;
        // Finds the nearest ancestor with a layout, skipping plain objects: for root, plain panel,
        // button, the button's recorded parent is the root.
        for (engine::Transform* up = object.GetTransform().Parent(); up != nullptr && parent == nullptr;
             up = up->Parent()) {
            parent = up->Object().GetComponent<ILayout>();
        }
        record.entries.push_back({layout, parent, object.ActiveSelf()});
        return true;
    });
    // Only the root goes back, and only to the pool that made it.
    root->SetDestroyType(DestroyType::Deactivate);
    // The handler holds a checked reference, so it does nothing if the object is already gone;
    // `Release` would throw on null.
    engine::Ref<engine::SceneObject> object(&copy);
    root->OnStartDestroy().Subscribe(copy, [&pool, object] {
        if (object) {
            pool.Release(object.Get());
        }
    });
}

// Undoes what the last teardown did to the child layouts: each regains its template's active flag
// and its place in its parent's list, which it left when it was taken down.
void LayoutFactory::Restore(engine::SceneObject& copy) {
    auto found = _pooledCopies.find(copy.InstanceId());
    if (found == _pooledCopies.end()) {
        return;
    }
    PooledCopy& record = found->second;
    // Skipped on the first use, when the layouts adopt their children themselves on coming to
    // life.
    if (record.handedOut) {
        for (const PooledCopy::Entry& entry : record.entries) {
            if (ILayout* child = entry.child.Get()) {
                child->SetSceneObjectActive(entry.active);
                if (ILayout* parent = entry.parent.Get()) {
                    parent->AppendChildElement(*child);
                }
            }
        }
    }
    record.handedOut = true;
}

// An object may carry several layouts, so the exact type picks the right one; a subclass does not
// match.
ILayout* LayoutFactory::RootLayoutOf(engine::SceneObject& object, std::type_index type) {
    for (ILayout* layout : object.GetComponents<ILayout>()) {
        if (std::type_index(typeid(*layout)) == type) {
            return layout;
        }
    }
    return nullptr;
}

ILayout* LayoutFactory::Create(std::type_index type, const std::string& style) {
    auto styles = _layoutContainer.find(type);
    if (styles == _layoutContainer.end()) {
        return nullptr;
    }
    auto found = styles->second.find(style);
    if (found == styles->second.end()) {
        return nullptr;
    }
    if (ObjectPool* pool = PoolOf(type, style)) {
        engine::SceneObject& copy = pool->GetSceneObject();
        // Must run before the layout is handed out, or a reused copy would come without its
        // children.
        Restore(copy);
        return RootLayoutOf(copy, type);
    }
    return RootLayoutOf(Instantiate(*found->second->_layout.Template()), type);
}

// Bypasses the pools, even when a style with the same template has one.
ILayout* LayoutFactory::CreateCopy(const engine::SceneTemplate& source) {
    return Instantiate(source).GetComponent<ILayout>();
}

engine::SceneObject& LayoutFactory::Instantiate(const engine::SceneTemplate& source) {
    return _creator.InstantiatePrefab(source, nullptr);
}

ObjectPool* LayoutFactory::PoolOf(std::type_index type, const std::string& style) const {
    auto pools = _pooledLayouts.find(type);
    if (pools == _pooledLayouts.end()) {
        return nullptr;
    }
    auto found = pools->second.find(style);
    return found == pools->second.end() ? nullptr : found->second.get();
}

}  // namespace core::layouts
