#pragma once

#include <filesystem>
#include <string_view>

#include "engine/assets/Assets.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/render/Model.h"

namespace preview {

/// Model files for the preview and the drawing benchmark, through the game's own asset store and type names.
class ModelFiles {
public:
    explicit ModelFiles(std::filesystem::path root);

    const engine::render::Model* Load(std::string_view path) { return _assets.Load<engine::render::Model>(path); }

private:
    engine::TypeRegistry _types;
    engine::Assets _assets;
};

}  // namespace preview
