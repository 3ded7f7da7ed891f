/*
 * Measures text with faces opened on first use and kept by name and size. Line and Width both go
 * through Open, which hands back a kept face, opens a new one or returns null; on null they pass
 * the same arguments to the fallback metrics. The library starts in the constructor, and the faces
 * are closed before it stops.
 */
#include "engine/render/FontMetrics.h"

#include <SDL_ttf.h>

#include "engine/render/Glyphs.h"
#include "engine/runtime/Diagnostics.h"

namespace engine {

FontMetrics::FontMetrics(std::filesystem::path assetRoot, Diagnostics& diagnostics)
    : _root(std::move(assetRoot)), _diagnostics(diagnostics) {
    _initialised = TTF_Init() == 0;
    if (!_initialised) {
        _diagnostics.Error(std::string("fonts: cannot start the font library: ") + TTF_GetError());
    }
}

FontMetrics::~FontMetrics() {
    for (auto& [key, font] : _fonts) {
        if (font) {
            TTF_CloseFont(font);
        }
    }
    // TTF_Init and TTF_Quit are counted in pairs, so a start that failed must not be matched by a
    // quit.
    if (_initialised) {
        TTF_Quit();
    }
}

std::filesystem::path FontMetrics::Resolve(const std::string& font) const {
    for (const char* extension : {"", ".otf", ".ttf"}) {
        std::filesystem::path file = _root / (font + extension);
        if (std::filesystem::is_regular_file(file)) {
            return file;
        }
    }
    return {};
}

TTF_Font* FontMetrics::Open(const std::string& font, int size) {
    // A failure is remembered by name alone, so one size that fails sends later requests at every
    // size to the fallback without trying the disk again.
    if (!_initialised || _missing.contains(font)) {
        return nullptr;
    }
    auto key = std::make_pair(font, size);
    auto found = _fonts.find(key);
    if (found != _fonts.end()) {
        return found->second;
    }
    const std::filesystem::path file = Resolve(font);
    TTF_Font* opened = file.empty() ? nullptr : TTF_OpenFont(file.string().c_str(), size);
    if (!opened) {
        _missing.insert(font);
        _diagnostics.Error("fonts: cannot open \"" + font + "\"" +
                           (file.empty() ? "" : std::string(": ") + TTF_GetError()));
        return nullptr;
    }
    TTF_SetFontHinting(opened, TTF_HINTING_LIGHT);  // as the glyphs are drawn, so widths agree
    _fonts.emplace(key, opened);
    return opened;
}

ui::LineMetrics FontMetrics::Line(const std::string& font, int size) {
    TTF_Font* opened = Open(font, size);
    if (!opened) {
        return _fallback.Line(font, size);
    }
    // The library gives the descent as a negative number below the baseline, so -5 becomes a depth
    // of 5.
    return {static_cast<float>(TTF_FontAscent(opened)), static_cast<float>(-TTF_FontDescent(opened)),
            static_cast<float>(TTF_FontLineSkip(opened))};
}

float FontMetrics::Width(const std::string& font, int size, std::string_view text) {
    TTF_Font* opened = Open(font, size);
    if (!opened) {
        return _fallback.Width(font, size, text);
    }
    // As the renderer sets the pen: each glyph's advance, a missing one's as a question mark's, and the kerning
    // between neighbours.
    int width = 0;
    // Zero stands for no neighbour yet, so the first glyph gets no kerning: "AV" adds up A's
    // advance, the pair's kerning and V's advance.
    char32_t previous = 0;
    for (char32_t c : render::DecodeUtf8(text)) {
        if (previous != 0) {
            width += TTF_GetFontKerningSizeGlyphs32(opened, previous, c);
        }
        width += render::MeasureGlyph(opened, c).advance;
        previous = c;
    }
    return static_cast<float>(width);
}

}  // namespace engine
