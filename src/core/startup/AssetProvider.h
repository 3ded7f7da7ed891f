#pragma once

#include <map>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/container/Inject.h"

namespace core::startup {

/// Assets by resource path, loaded once per type and path and then served from a cache that is never emptied. A
/// path that holds nothing gives nothing, and that nothing is cached too.
class AssetProvider {
public:
    ENGINE_INJECT(AssetProvider(engine::Assets& assets)) : _assets(assets) {}

    /// The first `T` at the path; null when there is none.
    template <class T>
    T* GetAsset(std::string_view path) {
        std::vector<engine::Asset*>& cached = Cached(typeid(T), path, [&] {
            T* asset = _assets.Load<T>(path);
            return asset ? std::vector<engine::Asset*>{asset} : std::vector<engine::Asset*>{};
        });
        return cached.empty() ? nullptr : dynamic_cast<T*>(cached.front());
    }

    /// Every `T` under the path.
    template <class T>
    std::vector<T*> GetAssets(std::string_view path) {
        std::vector<engine::Asset*>& cached = Cached(typeid(T), path, [&] {
            std::vector<engine::Asset*> found;
            for (T* asset : _assets.LoadAll<T>(path)) {
                found.push_back(asset);
            }
            return found;
        });
        std::vector<T*> typed;
        for (engine::Asset* asset : cached) {
            typed.push_back(dynamic_cast<T*>(asset));
        }
        return typed;
    }

private:
    template <class Load>
    std::vector<engine::Asset*>& Cached(std::type_index type, std::string_view path, Load load) {
        auto& byPath = _cashedAssets[type];
        auto found = byPath.find(path);
        if (found == byPath.end()) {
            found = byPath.emplace(std::string(path), load()).first;
        }
        return found->second;
    }

    engine::Assets& _assets;
    std::map<std::type_index, std::map<std::string, std::vector<engine::Asset*>, std::less<>>> _cashedAssets;
};

/// A stored reference to an asset by its project path.
class ObjectReference {
public:
    std::string objectPath;

    const std::string& ObjectPath() const { return objectPath; }
    void SetObjectPath(std::string path) { objectPath = std::move(path); }

    /// The path below the first "Resources/" (up to the next one), without the template file's extension; empty
    /// when the path holds no "Resources/".
    std::string PrefabPathInResources() const;

    void Describe(engine::Fields& f) { f("objectPath", objectPath); }
};

}  // namespace core::startup
