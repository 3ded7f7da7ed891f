#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/TextureAtlas.h"

struct _TTF_Font;

namespace engine::render {

/// A glyph in the atlas: where it is, and where its box sits from the pen on the baseline.
struct Glyph {
    glm::ivec4 place{0};  // texels in the atlas
    glm::vec2 offset{0.0F};
    float advance = 0;
};

/// One font at one size as the pen moves through it: each glyph's advance, read once, and the kerning between two.
class PenMetrics {
public:
    explicit PenMetrics(_TTF_Font* font) : _font(font) {}
    float Advance(char32_t codepoint);
    float Kerning(char32_t previous, char32_t codepoint) const;

private:
    _TTF_Font* _font;
    std::map<char32_t, float> _advances;
};

/// Renders the glyphs of the interface's text into the shared atlas, each once per font, pixel size and outline
/// width. Fonts are named by path: under the asset root first, then by file name in the font folders (the
/// system's, where the packaged font lives). A font that cannot be found or read is an error naming it. Each font
/// file is read once, and its faces at every size read from memory rather than from the disk glyph by glyph.
class Glyphs {
public:
    Glyphs(std::filesystem::path assetRoot, std::vector<std::filesystem::path> fontFolders, TextureAtlas& atlas);
    ~Glyphs();
    Glyphs(const Glyphs&) = delete;
    Glyphs& operator=(const Glyphs&) = delete;

    /// Null when the atlas is full: clear it, `Forget`, and ask again.
    const Glyph* Get(const std::string& font, int size, int outline, char32_t codepoint);
    /// How the pen moves at this size, without making any glyph's picture.
    PenMetrics& PenAt(const std::string& font, int size);
    void Forget() { _glyphs.clear(); }

private:
    using FontKey = std::tuple<std::string, int, int>;
    _TTF_Font* Font(const std::string& font, int size, int outline);
    const std::string& FontFile(const std::string& font);
    std::filesystem::path Resolve(const std::string& font) const;

    std::filesystem::path _assetRoot;
    std::vector<std::filesystem::path> _fontFolders;
    TextureAtlas& _atlas;
    std::map<std::string, std::string> _files;  // outlives the faces read from it
    std::map<FontKey, _TTF_Font*> _fonts;
    std::map<std::tuple<std::string, int, int, char32_t>, Glyph> _glyphs;
    std::map<std::pair<std::string, int>, PenMetrics> _pens;
};

/// A glyph's box and advance at its font's size, in pixels; a code point the font lacks is measured, and drawn, as a
/// question mark.
struct GlyphMetrics {
    char32_t codepoint = 0;
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
    int advance = 0;
};
GlyphMetrics MeasureGlyph(_TTF_Font* font, char32_t codepoint);

/// Decodes UTF-8, replacing what is malformed with U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace engine::render
