#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <tuple>

#include <glm/glm.hpp>

#include "engine/render/TextureAtlas.h"

namespace engine::render {

/// An icon in the atlas, with the margin its outline added around the asked size.
struct IconImage {
    glm::ivec4 place{0};
    int margin = 0;
};

/// Rasterises SVG icons (and PNG sprites) at the pixel size they are drawn at, so they stay crisp at any screen
/// density, and gives them an ink outline by dilating their alpha. Each size and outline is made once; each file is
/// found and read once, as the same icon is often made at several sizes.
class Icons {
public:
    Icons(std::filesystem::path assetRoot, TextureAtlas& atlas);

    /// Null when the atlas is full. Throws naming the image when it is missing or unreadable.
    const IconImage* Get(const std::string& image, glm::ivec2 size, float outline, glm::vec4 outlineColour);
    void Forget() { _images.clear(); }

private:
    struct File {
        std::filesystem::path path;
        std::string bytes;
    };

    std::filesystem::path Resolve(const std::string& image) const;
    const File& FileOf(const std::string& image);

    std::filesystem::path _assetRoot;
    TextureAtlas& _atlas;
    std::map<std::string, File> _files;
    std::map<std::tuple<std::string, int, int, float, std::uint32_t>, IconImage> _images;
};

}  // namespace engine::render
