/*
 * Turns code points into pictures in the atlas and into pen movements. Get looks in its cache
 * first, then measures on the plain face, draws on the outlined one and stores the result; PenAt
 * gives advances and kerning without drawing. Both take their faces from Font, which reads from
 * file bytes kept in memory. Glyph entries last until Forget, faces and file bytes until the
 * destructor.
 */
#include "engine/render/Glyphs.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <stdexcept>

#include "engine/assets/FileBytes.h"

namespace engine::render {

namespace {

/// Premultiplied RGBA texels of a white rendered surface. The blended renderer gives 32-bit pixels with alpha in
/// the top byte, read as they are; any other format is converted first.
std::vector<glm::u8vec4> WhiteTexels(SDL_Surface* rendered) {
    const bool direct = rendered->format->format == SDL_PIXELFORMAT_ARGB8888;
    SDL_Surface* surface = direct ? rendered : SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    std::vector<glm::u8vec4> texels(static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h));
    for (int y = 0; y < surface->h; ++y) {
        // Rows start `pitch` bytes apart, which may be more than the width in pixels, so the row
        // address is worked out in bytes.
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) +
                                                                 y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            const auto a = static_cast<std::uint8_t>(row[x] >> 24);
            // White multiplied by its alpha is the alpha itself, so the four channels are equal.
            texels[static_cast<std::size_t>(y * surface->w + x)] = {a, a, a, a};
        }
    }
    // Only the converted copy is freed here; the surface passed in stays the caller's.
    if (!direct) {
        SDL_FreeSurface(surface);
    }
    return texels;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte's top bits give the sequence's length. Zero marks a byte that cannot start
        // one, such as a stray continuation byte.
        const int length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
        if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The mask strips the length bits: for two bytes 0x7F >> 2 is 0x1F. So C3 A9 gives 3, then
        // 3 << 6 | 0x29, which is U+00E9.
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        bool ok = true;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            ok = ok && (next >> 6) == 2;
            c = (c << 6) | (next & 0x3F);
        }
        out.push_back(ok ? c : 0xFFFD);
        // After a bad sequence only the lead is skipped, so the next byte is read afresh: C3 41
        // gives U+FFFD and then "A", not a lost letter.
        i += ok ? static_cast<std::size_t>(length) : 1;
    }
    return out;
}

Glyphs::Glyphs(std::filesystem::path assetRoot, std::vector<std::filesystem::path> fontFolders, TextureAtlas& atlas)
    : _assetRoot(std::move(assetRoot)), _fontFolders(std::move(fontFolders)), _atlas(atlas) {
    if (TTF_Init() != 0) {
        throw std::runtime_error(std::string("text cannot be drawn: ") + TTF_GetError());
    }
}

// The faces go first: they need the library still running and the bytes in `_files`, which are
// destroyed only after this body.
Glyphs::~Glyphs() {
    for (auto& [key, font] : _fonts) {
        TTF_CloseFont(font);
    }
    TTF_Quit();
}

std::filesystem::path Glyphs::Resolve(const std::string& font) const {
    const std::filesystem::path inAssets = _assetRoot / font;
    if (std::filesystem::is_regular_file(inAssets)) {
        return inAssets;
    }
    const std::filesystem::path name = std::filesystem::path(font).filename();
    for (const std::filesystem::path& folder : _fontFolders) {
        if (std::filesystem::is_regular_file(folder / name)) {
            return folder / name;
        }
    }
    throw std::runtime_error("no font \"" + font + "\" under the assets or in the font folders");
}

// The reference stays good as more files are added, since a map does not move its entries. The
// open faces rely on that, because they read these bytes in place.
const std::string& Glyphs::FontFile(const std::string& font) {
    auto found = _files.find(font);
    if (found == _files.end()) {
        found = _files.emplace(font, ReadFileBytes(Resolve(font))).first;
    }
    return found->second;
}

_TTF_Font* Glyphs::Font(const std::string& font, int size, int outline) {
    auto& slot = _fonts[{font, size, outline}];
    // A slot left null by a throw below is tried again on the next call. The 1 passed on opening
    // makes the face close its memory stream with itself.
    if (slot == nullptr) {
        const std::string& file = FontFile(font);
        slot = TTF_OpenFontRW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1, size);
        if (slot == nullptr) {
            throw std::runtime_error("font \"" + font + "\" does not open: " + TTF_GetError());
        }
        TTF_SetFontHinting(slot, TTF_HINTING_LIGHT);
        TTF_SetFontOutline(slot, outline);
    }
    return slot;
}

const Glyph* Glyphs::Get(const std::string& font, int size, int outline, char32_t codepoint) {
    // The key keeps the code point asked for, although `codepoint` may become a question mark
    // below; a missing character is then found in the cache next time.
    const auto key = std::make_tuple(font, size, outline, codepoint);
    if (auto found = _glyphs.find(key); found != _glyphs.end()) {
        return &found->second;
    }
    TTF_Font* plain = Font(font, size, 0);
    TTF_Font* drawn = outline > 0 ? Font(font, size, outline) : plain;
    const GlyphMetrics metrics = MeasureGlyph(plain, codepoint);
    codepoint = metrics.codepoint;
    // Advance and offset come from the plain face, so an outline does not spread the text. With
    // minX -2, ascent 20 and outline 1 the offset is (-3, -21); a positive minX counts as 0.
    Glyph glyph;
    glyph.advance = static_cast<float>(metrics.advance);
    // The surface puts the pen at the left edge (further right by a negative bearing) and the baseline at the
    // ascent, both moved in by the outline's width.
    glyph.offset = {-static_cast<float>(std::max(0, -metrics.minX) + outline),
                    -static_cast<float>(TTF_FontAscent(plain) + outline)};
    // A space, or a glyph that does not render, is stored with an empty place and still moves the
    // pen.
    if (codepoint != U' ') {
        SDL_Surface* rendered = TTF_RenderGlyph32_Blended(drawn, codepoint, SDL_Color{255, 255, 255, 255});
        if (rendered != nullptr) {
            const std::vector<glm::u8vec4> texels = WhiteTexels(rendered);
            const auto place = _atlas.Add({rendered->w, rendered->h}, texels);
            SDL_FreeSurface(rendered);
            // Nothing is stored when the atlas has no room, so the same request draws the glyph
            // anew once there is some.
            if (!place) {
                return nullptr;
            }
            glyph.place = *place;
        }
    }
    return &_glyphs.emplace(key, glyph).first->second;
}

// The pen holds a face owned by `_fonts`, which stays open until the destructor, so pens survive
// Forget.
PenMetrics& Glyphs::PenAt(const std::string& font, int size) {
    const auto key = std::make_pair(font, size);
    if (auto found = _pens.find(key); found != _pens.end()) {
        return found->second;
    }
    return _pens.emplace(key, PenMetrics(Font(font, size, 0))).first->second;
}

float PenMetrics::Advance(char32_t codepoint) {
    if (auto found = _advances.find(codepoint); found != _advances.end()) {
        return found->second;
    }
    const float advance = static_cast<float>(MeasureGlyph(_font, codepoint).advance);
    return _advances.emplace(codepoint, advance).first->second;
}

float PenMetrics::Kerning(char32_t previous, char32_t codepoint) const {
    return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(_font, previous, codepoint));
}

// The returned code point is the one to draw, which may differ from the one asked for; callers
// that render must use it.
GlyphMetrics MeasureGlyph(TTF_Font* font, char32_t codepoint) {
    GlyphMetrics metrics;
    metrics.codepoint = codepoint;
    if (TTF_GlyphMetrics32(font, codepoint, &metrics.minX, &metrics.maxX, &metrics.minY, &metrics.maxY,
                           &metrics.advance) != 0) {
        metrics.codepoint = U'?';
        TTF_GlyphMetrics32(font, metrics.codepoint, &metrics.minX, &metrics.maxX, &metrics.minY, &metrics.maxY,
                           &metrics.advance);
    }
    return metrics;
}

}  // namespace engine::render
