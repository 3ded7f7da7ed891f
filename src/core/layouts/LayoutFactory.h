#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/layouts/ObjectPool.h"
#include "core/layouts/Style.h"
#include "core/startup/AssetProvider.h"
#include "core/startup/ICreator.h"
#include "engine/runtime/Diagnostics.h"

namespace core::layouts {

/// Makes layouts: a copy of a given template, or the template that a style names for a layout type. Styles are
/// read from every style asset at construction and keyed by the exact type of their template's layout, so a request
/// for a type never finds a subclass's template. A style with a pool size gets a pool filled at once; a pooled
/// copy goes back to its pool when its root layout is destroyed, and comes out again with the child layouts its
/// template gave it.
class LayoutFactory {
public:
    static constexpr const char* PathToStylesConfigs = "Configs/Layout Styles Configs";

    ENGINE_INJECT(LayoutFactory(startup::ICreator& creator, IPoolService& poolService,
                                startup::AssetProvider& assetProvider, engine::Diagnostics& diagnostics));

    /// A copy of the template, injected from the factory's container; its root layout of type `T`.
    template <class T>
    T* Create(const engine::SceneTemplate& source) {
        return dynamic_cast<T*>(CreateCopy(source));
    }
    /// A layout of exactly type `T` in the named style, or null when the type has no such style.
    template <class T>
    T* Create(const std::string& style) {
        return dynamic_cast<T*>(Create(typeid(T), style));
    }
    ILayout* Create(std::type_index type, const std::string& style);
    ILayout* CreateCopy(const engine::SceneTemplate& source);

    /// The pool of a style, or null when it has none.
    ObjectPool* PoolOf(std::type_index type, const std::string& style) const;
    const std::vector<LayoutStylesConfig*>& Configs() const { return _configs; }

private:
    /// What a pooled copy's template put under its root, to put back when the copy is used again.
    struct PooledCopy {
        struct Entry {
            engine::Ref<ILayout> child;
            engine::Ref<ILayout> parent;
            bool active = true;
        };
        std::vector<Entry> entries;
        bool handedOut = false;
    };

    void RegisterStyles();
    void MakePools();
    void Hook(ObjectPool& pool, engine::SceneObject& copy);
    void Restore(engine::SceneObject& copy);
    engine::SceneObject& Instantiate(const engine::SceneTemplate& source);
    static ILayout* RootLayoutOf(engine::SceneObject& object, std::type_index type);

    startup::ICreator& _creator;
    IPoolService& _poolService;
    startup::AssetProvider& _assetProvider;
    engine::Diagnostics& _diagnostics;
    std::unordered_map<std::type_index, std::unordered_map<std::string, Style*>> _layoutContainer;
    std::unordered_map<std::type_index, std::unordered_map<std::string, std::unique_ptr<ObjectPool>>> _pooledLayouts;
    std::vector<LayoutStylesConfig*> _configs;
    std::unordered_map<std::int32_t, PooledCopy> _pooledCopies;
};

}  // namespace core::layouts
