/*
 * Makes a named image into outlined texels in a shared atlas and remembers where they went under
 * the inputs that shaped them. On a miss, Get takes the file's bytes from FileOf, has Rasterise
 * turn them into pixels of the asked size, grows the outline from their alpha, lays the icon over
 * it and hands the result to the atlas. The file bytes stay for the object's life, while the
 * finished images last until Forget, which has to go with any clearing of the atlas because they
 * hold places in it.
 */
#include "engine/render/Icons.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/assets/FileBytes.h"

namespace engine::render {

namespace {

// Red lands in the top byte and alpha in the lowest: (1, 0.5, 0, 1) gives 0xFF8000FF. Colours that
// round to the same bytes share one cache key.
std::uint32_t Pack(glm::vec4 c) {
    const glm::uvec4 b = glm::uvec4(glm::round(glm::clamp(c, 0.0F, 1.0F) * 255.0F));
    return b.x << 24 | b.y << 16 | b.z << 8 | b.w;
}

// The surface returned has exactly the asked size and bytes in the order R, G, B, A; the caller
// frees it.
SDL_Surface* Rasterise(const std::filesystem::path& path, const std::string& data, glm::ivec2 size) {
    SDL_RWops* stream = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
    SDL_Surface* surface =
        path.extension() == ".svg" ? IMG_LoadSizedSVG_RW(stream, size.x, size.y) : IMG_Load_RW(stream, 0);
    // Neither loader closes the stream (the 0 tells IMG_Load_RW to leave it), so it is closed
    // here, ahead of the check that may throw.
    SDL_RWclose(stream);
    if (surface == nullptr) {
        throw std::runtime_error(path.string() + ": the image cannot be read: " + IMG_GetError());
    }
    if (surface->w != size.x || surface->h != size.y) {
        SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32);
        // Without this the blit would blend over the empty surface and multiply the colour by its
        // alpha, which Get does again later.
        SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
        SDL_BlitScaled(surface, nullptr, scaled, nullptr);
        SDL_FreeSurface(surface);
        surface = scaled;
    }
    if (surface->format->format == SDL_PIXELFORMAT_RGBA32) {
        return surface;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    return rgba;
}

}  // namespace

Icons::Icons(std::filesystem::path assetRoot, TextureAtlas& atlas) : _assetRoot(std::move(assetRoot)), _atlas(atlas) {}

std::filesystem::path Icons::Resolve(const std::string& image) const {
    const std::filesystem::path base = _assetRoot / image;
    if (base.has_extension() && std::filesystem::is_regular_file(base)) {
        return base;
    }
    // The extension is added, not swapped, so "a.b" is tried as "a.b.svg"; an SVG wins over a PNG
    // of the same name.
    for (const char* extension : {".svg", ".png"}) {
        std::filesystem::path candidate = base;
        candidate += extension;
        if (std::filesystem::is_regular_file(candidate)) {
            return candidate;
        }
    }
    throw std::runtime_error("no image \"" + image + "\" under the assets");
}

const Icons::File& Icons::FileOf(const std::string& image) {
    auto found = _files.find(image);
    if (found == _files.end()) {
        File file;
        file.path = Resolve(image);
        file.bytes = ReadFileBytes(file.path);
        // Nodes of a std::map do not move, so the reference returned outlasts later insertions. A
        // file that cannot be found throws before this and leaves no entry.
        found = _files.emplace(image, std::move(file)).first;
    }
    return found->second;
}

const IconImage* Icons::Get(const std::string& image, glm::ivec2 size, float outline, glm::vec4 outlineColour) {
    // Clamped before the key is made, so that a size of 0 shares the entry of size 1.
    size = glm::max(size, glm::ivec2(1));
    const auto key = std::make_tuple(image, size.x, size.y, outline, Pack(outlineColour));
    if (auto found = _images.find(key); found != _images.end()) {
        return &found->second;
    }
    const File& file = FileOf(image);
    SDL_Surface* surface = Rasterise(file.path, file.bytes, size);
    // Room for the outline and its fading rim: an outline of 1.5 gives 3 texels on each side, none
    // gives 0.
    const int margin = outline > 0 ? static_cast<int>(std::ceil(outline)) + 1 : 0;
    const glm::ivec2 full = size + 2 * margin;
    std::vector<glm::vec4> icon(static_cast<std::size_t>(full.x) * static_cast<std::size_t>(full.y), glm::vec4(0));
    std::vector<float> alpha(icon.size(), 0.0F);
    for (int y = 0; y < size.y; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < size.x; ++x) {
            const glm::vec4 c = glm::vec4(row[x * 4], row[x * 4 + 1], row[x * 4 + 2], row[x * 4 + 3]) / 255.0F;
            const auto at = static_cast<std::size_t>((y + margin) * full.x + x + margin);
            // The file's colour is straight; it is premultiplied here for the compositing below.
            icon[at] = {glm::vec3(c) * c.w, c.w};
            alpha[at] = c.w;
        }
    }
    SDL_FreeSurface(surface);

    // The outline is the alpha dilated by a disc of the outline's radius, its rim antialiased: each offset's reach,
    // worked out once for the icon, the offsets out of reach left out.
    struct Offset {
        int i;
        int j;
        float reach;
    };
    std::vector<Offset> disc;
    for (int j = -margin; j <= margin && outline > 0; ++j) {
        for (int i = -margin; i <= margin; ++i) {
            // With an outline of 2, an offset at distance 2 has full reach, (1, 2) at about 2.24
            // has 0.76, and one at distance 3 has none.
            const float reach = std::clamp(outline + 1.0F - std::hypot(float(i), float(j)), 0.0F, 1.0F);
            if (reach > 0) {
                disc.push_back({i, j, reach});
            }
        }
    }
    // A maximum does not depend on the order it is taken in: offset by offset, a row at a time, over the texels
    // whose neighbour at that offset lies inside the icon.
    std::vector<float> ink(icon.size(), 0.0F);
    for (const Offset& offset : disc) {
        // For a width of 10 and an offset of -3, x runs from 3 to 9 and reads 0 to 6, so no read
        // leaves the row.
        const int x0 = std::max(0, -offset.i);
        const int x1 = std::min(full.x, full.x - offset.i);
        for (int y = std::max(0, -offset.j); y < std::min(full.y, full.y - offset.j); ++y) {
            float* out = ink.data() + static_cast<std::ptrdiff_t>(y) * full.x;
            const float* in = alpha.data() + static_cast<std::ptrdiff_t>(y + offset.j) * full.x;
            for (int x = x0; x < x1; ++x) {
                out[x] = std::max(out[x], in[x + offset.i] * offset.reach);
            }
        }
    }
    std::vector<glm::u8vec4> texels(icon.size());
    for (int y = 0; y < full.y; ++y) {
        for (int x = 0; x < full.x; ++x) {
            const glm::vec4 under = glm::vec4(glm::vec3(outlineColour) * outlineColour.w, outlineColour.w) *
                                    ink[static_cast<std::size_t>(y * full.x + x)];
            const glm::vec4 top = icon[static_cast<std::size_t>(y * full.x + x)];
            // The offset (0, 0) has full reach, so ink is at least the icon's own alpha and no gap
            // opens under its soft edge. Half-covered white, all channels 0.5, over full opaque
            // black ink becomes 0.5 grey with alpha 1.
            const glm::vec4 c = top + under * (1.0F - top.w);
            texels[static_cast<std::size_t>(y * full.x + x)] =
                glm::u8vec4(glm::round(glm::clamp(c, 0.0F, 1.0F) * 255.0F));
        }
    }
    const auto place = _atlas.Add(full, texels);
    // Nothing is remembered on failure, so the same request can succeed once the atlas has been
    // cleared.
    if (!place) {
        return nullptr;
    }
    return &_images.emplace(key, IconImage{*place, margin}).first->second;
}

}  // namespace engine::render
