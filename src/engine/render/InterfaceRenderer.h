#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/type_precision.hpp>

#include "engine/render/Gl.h"
#include "engine/render/Glyphs.h"
#include "engine/render/Icons.h"
#include "engine/render/TextureAtlas.h"
#include "engine/ui/DrawList.h"

namespace engine::render {

/// Draws the interface's draw list over the resolved world: panels, icons and text in one shader and, as long as
/// the atlas and the clip stay the same, in one batch. Colours are premultiplied on the way in. Every glyph and icon
/// the list needs is made before the first draw, so that the atlas takes the frame's new images in one upload. Text
/// and images under a scale animation are drawn from what was made at their size at rest, their quads scaled, so
/// that a window growing in makes its glyphs and icons once rather than at a new size each frame.
class InterfaceRenderer {
public:
    /// Draws a view command's camera into the given rectangle (pixels from the bottom left, as the library counts).
    using DrawView = std::function<void(const ui::ViewCommand&, glm::ivec4 rect)>;

    InterfaceRenderer(const std::filesystem::path& shaders, std::filesystem::path assetRoot,
                      std::vector<std::filesystem::path> fontFolders);

    /// Draws into the bound framebuffer of `screen` pixels.
    void Draw(const ui::DrawList& list, glm::ivec2 screen, const DrawView& drawView);
    int LastDrawCalls() const { return _drawCalls; }

private:
    struct Vertex {
        glm::vec2 position;
        glm::vec2 local;
        glm::vec4 shape;
        glm::vec4 extra;
        glm::u8vec4 fill;
        glm::u8vec4 border;
    };

    /// Puts the list's glyphs and icons into the atlas; false when the atlas filled up before the end.
    bool Prepare(const ui::DrawList& list);
    /// What `make` makes in the atlas; when it does not fit and `mayClear`, the batch so far is drawn, the atlas
    /// cleared and `make` asked again.
    template <class Make>
    auto MadeOrAfterClearing(bool mayClear, Make make);
    const IconImage* IconFor(const ui::ImageCommand& image, bool mayClear);
    const Glyph* GlyphFor(const std::string& font, int size, int outline, char32_t codepoint, bool mayClear);
    void ClearAtlas();
    void Panel(const ui::PanelCommand& panel, float alpha);
    void Image(const ui::ImageCommand& image, float alpha);
    /// Draws the text command at `first` and the pieces after it that follow on from it, the pieces of one line;
    /// returns the index after the last of them.
    std::size_t Text(const std::vector<ui::DrawList::Command>& commands, std::size_t first);
    /// One text command of a line of pieces, its characters `_codepoints[begin, end)`.
    struct TextPiece {
        const ui::TextCommand* text = nullptr;
        float alpha = 1;
        int size = 1;     // of the glyphs made, in pixels
        int outline = 0;  // likewise
        float scale = 1;  // what a scale animation adds to them
        glm::vec2 origin{0.0F};
        std::size_t begin = 0;
        std::size_t end = 0;
        bool stopped = false;  // a glyph found no room in the atlas
    };
    /// Gathers into `_pieces` the text command at `first` and those after it that follow on from it; returns the
    /// index after the last of them.
    std::size_t GatherPieces(const std::vector<ui::DrawList::Command>& commands, std::size_t first);
    /// A textured quad; `place` in atlas texels.
    void Sprite(glm::vec2 topLeft, glm::vec2 size, glm::ivec4 place, glm::vec4 tint);
    struct QuadSpec {
        glm::vec2 min{0.0F};
        glm::vec2 max{0.0F};
        glm::vec2 centre{0.0F};
        glm::vec4 shape{0.0F};
        float borderWidth = 0;
        bool textured = false;
        glm::vec2 uvMin{0.0F};
        glm::vec2 uvMax{0.0F};
        glm::vec4 top{1.0F};
        glm::vec4 bottom{1.0F};
        glm::vec4 border{0.0F};
    };
    void Quad(const QuadSpec& quad);
    void SetClip(const std::vector<ui::PixelRect>& clips, glm::ivec2 screen);
    void Flush();
    void Begin(glm::ivec2 screen);

    GlProgram _program;
    GlBuffer _buffer;
    GlVertexArray _array;
    TextureAtlas _atlas;
    Glyphs _glyphs;
    Icons _icons;
    std::vector<Vertex> _vertices;
    int _drawCalls = 0;
    /// Where the last text command left the pen, and its last character, for a piece that follows on.
    float _penEnd = 0;
    char32_t _penLast = 0;
    /// The pieces of the line being drawn, their characters one after another and where each stands; kept from
    /// line to line.
    std::vector<TextPiece> _pieces;
    std::u32string _codepoints;
    std::vector<float> _glyphXs;
};

}  // namespace engine::render
