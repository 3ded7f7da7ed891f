/*
 * Packs small images left to right on shelves in one square texture. Add only reserves a place and
 * copies the pixels, with no GL call; Upload later sends the queued copies. Clear empties texture,
 * queue and shelves together, so places handed out earlier no longer hold.
 */
#include "engine/render/TextureAtlas.h"

#include <algorithm>
#include <vector>

namespace engine::render {

TextureAtlas::TextureAtlas() : _texture(MakeTexture()) {
    glBindTexture(GL_TEXTURE_2D, _texture.Get());
    // Zeroed texels keep the gaps transparent, so linear filtering at an image's edge blends with
    // nothing.
    const std::vector<glm::u8vec4> clear(static_cast<std::size_t>(Size) * Size, glm::u8vec4(0));
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, Size, Size, 0, GL_RGBA, GL_UNSIGNED_BYTE, clear.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

std::optional<glm::ivec4> TextureAtlas::Add(glm::ivec2 size, std::span<const glm::u8vec4> pixels) {
    constexpr int Gap = 2;
    // Refused before the cursor moves, so a hopeless size does not close the current shelf.
    if (size.x <= 0 || size.y <= 0 || size.x + Gap > Size || size.y + Gap > Size) {
        return std::nullopt;
    }
    // After a first image of 10 by 20, the next goes to x = 13; a new shelf would start at y = 23.
    if (_cursor.x + size.x + Gap > Size) {
        _cursor = {1, _cursor.y + _shelfHeight + Gap};
        _shelfHeight = 0;
    }
    if (_cursor.y + size.y + Gap > Size) {
        return std::nullopt;
    }
    const glm::ivec4 place{_cursor.x, _cursor.y, size.x, size.y};
    // Upload reads size.x * size.y texels from this copy, so `pixels` must hold that many.
    _pending.push_back({place, {pixels.begin(), pixels.end()}});
    _cursor.x += size.x + Gap;
    _shelfHeight = std::max(_shelfHeight, size.y);
    return place;
}

void TextureAtlas::Upload() {
    if (_pending.empty()) {
        return;
    }
    glBindTexture(GL_TEXTURE_2D, _texture.Get());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (const Pending& image : _pending) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, image.place.x, image.place.y, image.place.z, image.place.w, GL_RGBA,
                        GL_UNSIGNED_BYTE, image.pixels.data());
    }
    _pending.clear();
}

void TextureAtlas::Clear() {
    const std::vector<glm::u8vec4> clear(static_cast<std::size_t>(Size) * Size, glm::u8vec4(0));
    glBindTexture(GL_TEXTURE_2D, _texture.Get());
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, Size, Size, GL_RGBA, GL_UNSIGNED_BYTE, clear.data());
    _pending.clear();
    _cursor = {1, 1};
    _shelfHeight = 0;
    ++_generation;
}

}  // namespace engine::render
