#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Model.h"

namespace preview {

/// Reads model files for the preview until the game's asset store serves them: `<root>/<path>.json`, an object
/// whose `$type` is `Model`. Strict like the store: an unknown member or a value of the wrong kind is an error
/// naming the file and the place.
class ModelFiles {
public:
    explicit ModelFiles(std::filesystem::path root) : _root(std::move(root)) {}

    const engine::render::Model* Load(std::string_view path);

private:
    std::filesystem::path _root;
    std::map<std::string, std::unique_ptr<engine::render::Model>, std::less<>> _models;
};

}  // namespace preview
