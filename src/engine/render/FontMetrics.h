#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "engine/ui/IFontMetrics.h"

struct _TTF_Font;

namespace engine {

class Diagnostics;

/// Font measures read from the font files, on the CPU alone: no window or GL is needed, so the game and its
/// play scripts break text at the same places. A font is a path under the asset root
/// ("Fonts/Dosis-ExtraBold.otf"; the extension may be left off), with the glyphs' hinting, opened once for each size
/// asked. A font that cannot be opened is reported once and measured with fixed advances, so the interface still lays
/// out.
class FontMetrics : public ui::IFontMetrics {
public:
    FontMetrics(std::filesystem::path assetRoot, Diagnostics& diagnostics);
    ~FontMetrics() override;
    FontMetrics(const FontMetrics&) = delete;
    FontMetrics& operator=(const FontMetrics&) = delete;

    ui::LineMetrics Line(const std::string& font, int size) override;
    float Width(const std::string& font, int size, std::string_view text) override;

    /// The file a font path names, or empty when there is none.
    std::filesystem::path Resolve(const std::string& font) const;

private:
    _TTF_Font* Open(const std::string& font, int size);

    std::filesystem::path _root;
    Diagnostics& _diagnostics;
    bool _initialised = false;
    std::map<std::pair<std::string, int>, _TTF_Font*> _fonts;
    std::set<std::string> _missing;
    ui::FixedFontMetrics _fallback;
};

}  // namespace engine
