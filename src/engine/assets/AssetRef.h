#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/assets/Assets.h"

namespace engine {

/// A reference from one asset to another that many share (a growth function, a resource), stored as the target's
/// resource path. Reading resolves the path through the reader's asset store, strictly: a path that leads nowhere,
/// or to an asset of another type, is an error. An empty path is an empty reference.
template <class T>
class AssetRef {
public:
    AssetRef() = default;
    explicit AssetRef(T* asset) : _asset(asset), _path(asset ? asset->Path() : std::string()) {}

    T* Get() const { return _asset; }
    T* operator->() const { return _asset; }
    T& operator*() const { return *_asset; }
    explicit operator bool() const { return _asset != nullptr; }
    const std::string& Path() const { return _path; }

private:
    template <class U>
    friend void Field(Fields& f, std::string_view name, AssetRef<U>& ref);

    T* _asset = nullptr;
    std::string _path;
};

template <class T>
void Field(Fields& f, std::string_view name, AssetRef<T>& ref) {
    std::string path = ref._path;
    f.Value(name, path);
    if (!f.Reading()) {
        return;
    }
    if (path.empty()) {
        ref = AssetRef<T>();
        return;
    }
    if (!f.AssetStore()) {
        throw std::runtime_error(std::string(name) + ": no asset store to resolve \"" + path + "\"");
    }
    T* asset = f.AssetStore()->template Load<T>(path);
    if (!asset) {
        throw std::runtime_error(std::string(name) + ": no asset of the expected type at \"" + path + "\"");
    }
    ref._asset = asset;
    ref._path = path;
}

}  // namespace engine
