#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/TypeRegistry.h"

namespace engine {

class Diagnostics;

/// The asset store: content files under one root, by resource path without extension ("Configs/AdsConfig" is
/// `assets/Configs/AdsConfig.json`). A file names its type and lists its fields; it may include another file and
/// override some of its fields (`"include": "Templates/Button"`). Loading is strict: an unknown type or field, a
/// dangling reference or a missing included file is an error naming the file and the place in it.
/// Each path is read once and then served from the cache; a missing path is cached as missing. Files may refer to
/// other assets by path (`AssetRef`): those load while the file is read, and a file that leads back to itself through
/// such references is an error.
class Assets {
public:
    Assets(std::filesystem::path root, TypeRegistry& types);
    ~Assets();

    const std::filesystem::path& Root() const { return _root; }
    TypeRegistry& Types() const { return _types; }

    /// The asset at `path` if it is a `T`; null when there is none. Errors in the file throw `AssetError`.
    template <class T>
    T* Load(std::string_view path) {
        return dynamic_cast<T*>(LoadAsset(path));
    }
    /// Every asset that is a `T` in the folder and below, in path order.
    template <class T>
    std::vector<T*> LoadAll(std::string_view folder) {
        std::vector<T*> found;
        for (Asset* asset : LoadFolder(folder)) {
            if (T* typed = dynamic_cast<T*>(asset)) {
                found.push_back(typed);
            }
        }
        return found;
    }

    /// Reads raw text under the root (shaders, SVG icons); throws when missing.
    std::string ReadText(std::string_view relativePath) const;
    bool Exists(std::string_view relativePath) const;

    Asset* LoadAsset(std::string_view path);
    std::vector<Asset*> LoadFolder(std::string_view folder);

private:
    std::filesystem::path FileOf(std::string_view path) const;
    /// How messages name a file: the root's own folder name and the path below it ("assets/Configs/Ads.json").
    std::string SourceOf(std::string_view relativePath) const;
    std::unique_ptr<Asset> Build(const std::string& path);

    std::filesystem::path _root;
    TypeRegistry& _types;
    std::unordered_map<std::string, std::unique_ptr<Asset>> _cache;  // null entries: looked for, not there
    std::unordered_map<std::string, std::vector<Asset*>> _folders;
    std::vector<std::string> _building;  // the files being read, outermost first
};

}  // namespace engine
