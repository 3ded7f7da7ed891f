#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/type_precision.hpp>

#include "engine/render/Gl.h"

namespace engine::render {

/// One texture that holds every glyph and icon the interface draws, so that most of a frame's interface is one
/// batch. Images are packed on shelves; when the atlas is full the caller clears it and packs again what it
/// still needs. Pixels are premultiplied RGBA. What is added waits in memory until `Upload`, so that a frame's new
/// images reach the texture before anything samples it that frame: changing a texture that queued draws still read
/// makes the driver finish those draws first.
class TextureAtlas {
public:
    static constexpr int Size = 2048;

    TextureAtlas();

    /// Where the image will be, in texels, once uploaded; nothing when it does not fit any more.
    std::optional<glm::ivec4> Add(glm::ivec2 size, std::span<const glm::u8vec4> pixels);
    /// Copies what was added since the last upload into the texture.
    void Upload();
    void Clear();
    GLuint Texture() const { return _texture.Get(); }
    /// Bumped by `Clear`, so caches of places can tell theirs are stale.
    std::uint32_t Generation() const { return _generation; }

private:
    struct Pending {
        glm::ivec4 place;
        std::vector<glm::u8vec4> pixels;
    };

    GlTexture _texture;
    std::vector<Pending> _pending;
    glm::ivec2 _cursor{1, 1};
    int _shelfHeight = 0;
    std::uint32_t _generation = 0;
};

}  // namespace engine::render
