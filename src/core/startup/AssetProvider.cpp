/*
 * Derives a resource path from a project path: "Assets/Resources/UI/Shop.json" gives "UI/Shop".
 */
#include "core/startup/AssetProvider.h"

namespace core::startup {

std::string ObjectReference::PrefabPathInResources() const {
    constexpr std::string_view marker = "Resources/";
    constexpr std::string_view extension = ".json";
    const std::size_t start = objectPath.find(marker);
    if (start == std::string::npos) {
        return {};
    }
    std::string path = objectPath.substr(start + marker.size());
    if (const std::size_t next = path.find(marker); next != std::string::npos) {
        path.resize(next);
    }
    // Cuts at the first match, wherever it stands, so whatever follows the extension is dropped
    // too.
    if (const std::size_t dot = path.find(extension); dot != std::string::npos) {
        path.resize(dot);
    }
    return path;
}

}  // namespace core::startup
