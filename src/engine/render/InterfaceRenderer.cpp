/*
 * Turns a draw list into textured and shaped quads, gathered in one vertex batch that is drawn
 * when state it depends on is about to change. Draw first runs Prepare, which makes the images the
 * list needs, then walks the commands in order; panels, images and text all end in Quad, while
 * clips and views call Flush first. Prepare and the drawing methods must derive sizes and outlines
 * through the same helpers, or the images made ahead would not be the ones asked for. The atlas
 * and the glyph and icon caches that point into it are always cleared together, through
 * ClearAtlas.
 */
#include "engine/render/InterfaceRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Shaders.h"

namespace engine::render {

namespace {

glm::u8vec4 Byte(glm::vec4 c) { return glm::u8vec4(glm::round(glm::clamp(c, 0.0F, 1.0F) * 255.0F)); }

// Scales the alpha alone and leaves the colour straight, not premultiplied.
glm::vec4 Faded(glm::vec4 c, float alpha) { return {glm::vec3(c), c.w * alpha}; }

// Under a scale animation, glyphs and icons are those made at the size at rest, their quads scaled.
bool Scaled(const ui::ImageCommand& image) { return image.restSize.x > 0 && image.restSize.y > 0; }

bool Scaled(const ui::TextCommand& text) { return text.restSize > 0; }

// Rounded to whole pixels, since this is the size the icon is made at and cached under.
glm::ivec2 IconSize(const ui::ImageCommand& image) {
    const glm::vec2 size = Scaled(image) ? image.restSize : glm::vec2(image.rect.width, image.rect.height);
    return {static_cast<int>(std::lround(size.x)), static_cast<int>(std::lround(size.y))};
}

float IconOutline(const ui::ImageCommand& image) { return Scaled(image) ? image.restOutline : image.outline; }

// At least one pixel, however small the text; 13.6 becomes 14.
int TextSize(const ui::TextCommand& text) {
    return std::max(1, static_cast<int>(std::lround(Scaled(text) ? text.restSize : text.size)));
}

int TextOutline(const ui::TextCommand& text) {
    return std::max(0, static_cast<int>(std::lround(Scaled(text) ? text.restOutline : text.outline)));
}

// Rectangles that do not meet give a zero size rather than a negative one: spans 0 to 10 and 20 to
// 30 give x 20 and width 0.
ui::PixelRect Intersect(const ui::PixelRect& a, const ui::PixelRect& b) {
    const float x0 = std::max(a.x, b.x);
    const float y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width);
    const float y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0F, x1 - x0), std::max(0.0F, y1 - y0)};
}

// The vertex array records the buffer bound to GL_ARRAY_BUFFER at this call, so both must be bound
// beforehand. The offset travels as a pointer because the call takes it in that form.
void Attribute(GLuint index, int size, GLenum type, bool normalised, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, type, normalised ? GL_TRUE : GL_FALSE, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

}  // namespace

// Needs a current GL context. The atlas is declared before the glyphs and icons, so it exists when
// they are given a reference to it. The asset root serves both and is therefore not moved into the
// first.
InterfaceRenderer::InterfaceRenderer(const std::filesystem::path& shaders, std::filesystem::path assetRoot,
                                     std::vector<std::filesystem::path> fontFolders)
    : _program(LoadProgram(shaders, "Interface")),
      _buffer(MakeBuffer()),
      _array(MakeVertexArray()),
      _glyphs(assetRoot, std::move(fontFolders), _atlas),
      _icons(assetRoot, _atlas) {
    glBindVertexArray(_array.Get());
    glBindBuffer(GL_ARRAY_BUFFER, _buffer.Get());
    Attribute(0, 2, GL_FLOAT, false, sizeof(Vertex), offsetof(Vertex, position));
    Attribute(1, 2, GL_FLOAT, false, sizeof(Vertex), offsetof(Vertex, local));
    Attribute(2, 4, GL_FLOAT, false, sizeof(Vertex), offsetof(Vertex, shape));
    Attribute(3, 4, GL_FLOAT, false, sizeof(Vertex), offsetof(Vertex, extra));
    // Normalised, so that the shader reads the bytes 0 to 255 as 0 to 1.
    Attribute(4, 4, GL_UNSIGNED_BYTE, true, sizeof(Vertex), offsetof(Vertex, fill));
    Attribute(5, 4, GL_UNSIGNED_BYTE, true, sizeof(Vertex), offsetof(Vertex, border));
    glBindVertexArray(0);
}

// Sets all the state a batch relies on except the scissor, which is SetClip's. It is called again
// after each view, since the callback draws with state of its own.
void InterfaceRenderer::Begin(glm::ivec2 screen) {
    glViewport(0, 0, screen.x, screen.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // The source factor is one because colours reach the blend already multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(_program.Get());
    glUniform2f(glGetUniformLocation(_program.Get(), "screen"), static_cast<float>(screen.x),
                static_cast<float>(screen.y));
    glUniform1i(glGetUniformLocation(_program.Get(), "atlas"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _atlas.Texture());
    glBindVertexArray(_array.Get());
}

void InterfaceRenderer::Draw(const ui::DrawList& list, glm::ivec2 screen, const DrawView& drawView) {
    _drawCalls = 0;
    // An atlas that fills up on the way is cleared and the list prepared again from its start: what it needs may
    // fit once what earlier frames needed is gone. Whatever still does not fit is made as it is drawn.
    if (!Prepare(list)) {
        ClearAtlas();
        Prepare(list);
    }
    // Sends what Prepare made before anything is drawn; Flush uploads again for images made later.
    _atlas.Upload();
    std::vector<ui::PixelRect> clips;
    Begin(screen);
    SetClip(clips, screen);
    for (std::size_t i = 0; i < list.commands.size(); ++i) {
        const ui::DrawList::Command& command = list.commands[i];
        if (const auto* panel = std::get_if<ui::PanelCommand>(&command.what)) {
            Panel(*panel, command.alpha);
        } else if (const auto* image = std::get_if<ui::ImageCommand>(&command.what)) {
            Image(*image, command.alpha);
        } else if (std::holds_alternative<ui::TextCommand>(command.what)) {
            // Text returns the index after the line's last piece, and the loop adds one itself.
            i = Text(list.commands, i) - 1;
        } else if (const auto* push = std::get_if<ui::PushClip>(&command.what)) {
            // The quads gathered so far belong under the old clip and must be drawn before the
            // scissor changes.
            Flush();
            // Each entry is already cut by those around it, so the top of the stack alone is the
            // clip in force.
            clips.push_back(clips.empty() ? push->rect : Intersect(clips.back(), push->rect));
            SetClip(clips, screen);
        } else if (std::holds_alternative<ui::PopClip>(command.what)) {
            Flush();
            // A pop without a matching push is ignored.
            if (!clips.empty()) {
                clips.pop_back();
            }
            SetClip(clips, screen);
        } else if (const auto* view = std::get_if<ui::ViewCommand>(&command.what)) {
            // What was gathered lies beneath the view, so it has to be drawn first.
            Flush();
            const ui::PixelRect& r = view->rect;
            // The list counts y downwards and GL upwards: on a screen 600 high, a view at y 100
            // with height 200 starts at 600 - 300 = 300.
            const glm::ivec4 rect{static_cast<int>(std::lround(r.x)),
                                  screen.y - static_cast<int>(std::lround(r.y + r.height)),
                                  static_cast<int>(std::lround(r.width)), static_cast<int>(std::lround(r.height))};
            if (drawView && rect.z > 0 && rect.w > 0) {
                drawView(*view, rect);
            }
            Begin(screen);
            SetClip(clips, screen);
        }
    }
    Flush();
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
}

// Stops at the first image that finds no room and never clears the atlas itself, which would throw
// away what it has just made; Draw decides about that.
bool InterfaceRenderer::Prepare(const ui::DrawList& list) {
    for (std::size_t i = 0; i < list.commands.size(); ++i) {
        const ui::DrawList::Command& command = list.commands[i];
        if (const auto* image = std::get_if<ui::ImageCommand>(&command.what)) {
            if (IconFor(*image, false) == nullptr) {
                return false;
            }
        } else if (std::holds_alternative<ui::TextCommand>(command.what)) {
            // In the order `Text` asks for them: the outlines' glyphs of the line's pieces, then their fills'.
            const std::size_t end = GatherPieces(list.commands, i);
            // Two layers suffice here where Text has three, because its two outline passes use the
            // same glyphs.
            for (int layer = 0; layer < 2; ++layer) {
                for (const TextPiece& piece : _pieces) {
                    if (layer == 0 && piece.outline == 0) {
                        continue;
                    }
                    const int width = layer == 0 ? piece.outline : 0;
                    for (std::size_t g = piece.begin; g < piece.end; ++g) {
                        if (GlyphFor(piece.text->font, piece.size, width, _codepoints[g], false) == nullptr) {
                            return false;
                        }
                    }
                }
            }
            i = end - 1;
        }
    }
    return true;
}

// The pieces point into the given commands, which must stay unchanged while they are in use. A
// further call replaces both the pieces and the characters.
std::size_t InterfaceRenderer::GatherPieces(const std::vector<ui::DrawList::Command>& commands, std::size_t first) {
    _pieces.clear();
    _codepoints.clear();
    std::size_t end = first;
    while (end < commands.size()) {
        const auto* text = std::get_if<ui::TextCommand>(&commands[end].what);
        // The first command is taken whether or not it follows on; later ones must, and a command
        // of another kind ends the line.
        if (text == nullptr || (end > first && !text->follows)) {
            break;
        }
        const std::size_t begin = _codepoints.size();
        _codepoints += DecodeUtf8(text->text);
        // Under a scale animation every step from the pen is scaled by what the animation adds, and the origin is
        // not rounded to a pixel, so that the text moves smoothly with the rest of its window; at rest the scale
        // is 1.
        const bool scaled = Scaled(*text);
        // A text at size 18 that rests at 24 gets the scale 0.75. Characters are kept as indices,
        // since the string may reallocate as pieces are added.
        _pieces.push_back({text, commands[end].alpha, TextSize(*text), TextOutline(*text),
                           scaled ? text->size / text->restSize : 1.0F,
                           scaled ? text->origin : glm::round(text->origin), begin, _codepoints.size()});
        ++end;
    }
    return end;
}

// Cached glyphs and icons hold places in the atlas, so keeping them past the clear would draw
// whatever is put there next. Pointers to them obtained earlier must not be used afterwards.
void InterfaceRenderer::ClearAtlas() {
    _atlas.Clear();
    _glyphs.Forget();
    _icons.Forget();
}

template <class Make>
auto InterfaceRenderer::MadeOrAfterClearing(bool mayClear, Make make) {
    auto* made = make();
    if (made == nullptr && mayClear) {
        // Quads already gathered refer to the present texels, so they are drawn before those are
        // given up. There is one retry; an image that does not fit the emptied atlas either comes
        // back null.
        Flush();
        ClearAtlas();
        made = make();
        _atlas.Upload();
    }
    return made;
}

const IconImage* InterfaceRenderer::IconFor(const ui::ImageCommand& image, bool mayClear) {
    return MadeOrAfterClearing(
        mayClear, [&] { return _icons.Get(image.image, IconSize(image), IconOutline(image), image.outlineColour); });
}

const Glyph* InterfaceRenderer::GlyphFor(const std::string& font, int size, int outline, char32_t codepoint,
                                         bool mayClear) {
    return MadeOrAfterClearing(mayClear, [&] { return _glyphs.Get(font, size, outline, codepoint); });
}

void InterfaceRenderer::SetClip(const std::vector<ui::PixelRect>& clips, glm::ivec2 screen) {
    if (clips.empty()) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const ui::PixelRect& r = clips.back();
    glEnable(GL_SCISSOR_TEST);
    // Rounded outwards so that partly covered pixels stay visible: x 10.4 with width 20.2 spans 10
    // to 31, 21 pixels.
    const int x0 = static_cast<int>(std::floor(r.x));
    const int x1 = static_cast<int>(std::ceil(r.x + r.width));
    const int y0 = static_cast<int>(std::floor(r.y));
    const int y1 = static_cast<int>(std::ceil(r.y + r.height));
    // The scissor counts from the bottom, so the lower edge y1 gives the origin. GL rejects a
    // negative size, hence the limits at 0.
    glScissor(x0, screen.y - y1, std::max(0, x1 - x0), std::max(0, y1 - y0));
}

// Relies on the program, texture and vertex array that Begin bound. An empty batch costs no draw
// call.
void InterfaceRenderer::Flush() {
    if (_vertices.empty()) {
        return;
    }
    // Images made since the last upload must be in the texture before the quads that show them are
    // drawn.
    _atlas.Upload();
    glBindBuffer(GL_ARRAY_BUFFER, _buffer.Get());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertices.size() * sizeof(Vertex)), _vertices.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(_vertices.size()));
    ++_drawCalls;
    _vertices.clear();
}

// Appends two triangles, six vertices, without drawing. The shape and border are the same at all
// corners, while the position about the centre and the texture coordinates vary across the quad.
void InterfaceRenderer::Quad(const QuadSpec& q) {
    const glm::vec4 extra{q.borderWidth, q.textured ? 1.0F : 0.0F, 0, 0};
    auto corner = [&](float fx, float fy) {
        const glm::vec2 p = glm::mix(q.min, q.max, glm::vec2(fx, fy));
        const glm::vec2 uv = glm::mix(q.uvMin, q.uvMax, glm::vec2(fx, fy));
        return Vertex{p,
                      p - q.centre,
                      q.shape,
                      {extra.x, extra.y, uv.x, uv.y},
                      Byte(fy < 0.5F ? q.top : q.bottom),
                      Byte(q.border)};
    };
    const Vertex a = corner(0, 0);
    const Vertex b = corner(1, 0);
    const Vertex c = corner(1, 1);
    const Vertex d = corner(0, 1);
    _vertices.insert(_vertices.end(), {a, b, c, a, c, d});
}

void InterfaceRenderer::Panel(const ui::PanelCommand& panel, float alpha) {
    const ui::PixelRect& r = panel.rect;
    const glm::vec2 half{r.width / 2, r.height / 2};
    // Limited to half the shorter side, so that corners cannot overlap: a panel of 40 by 20 with
    // radius 15 gets 10.
    const float radius = std::min(panel.radius, std::min(half.x, half.y));
    // A smoothed edge fades over a band beyond the rectangle; a hard one, which the shader knows by a negative
    // softness, fills the quad itself.
    const float grow = panel.hardEdges ? 0.0F : panel.softness + 1;
    QuadSpec q;
    q.centre = {r.x + half.x, r.y + half.y};
    q.min = q.centre - half - grow;
    q.max = q.centre + half + grow;
    q.shape = {half, radius, panel.hardEdges ? -1.0F : std::max(panel.softness, 0.0F)};
    q.borderWidth = panel.borderWidth;
    q.top = Faded(panel.top, alpha);
    q.bottom = Faded(panel.bottom, alpha);
    q.border = Faded(panel.border, alpha);
    Quad(q);
}

void InterfaceRenderer::Sprite(glm::vec2 topLeft, glm::vec2 size, glm::ivec4 place, glm::vec4 tint) {
    QuadSpec q;
    q.min = topLeft;
    q.max = topLeft + size;
    q.centre = topLeft + size / 2.0F;
    q.textured = true;
    // Texels become fractions of the atlas; place holds x, y, width and height, so the far corner
    // is their sum.
    q.uvMin = glm::vec2(place.x, place.y) / static_cast<float>(TextureAtlas::Size);
    q.uvMax = glm::vec2(place.x + place.z, place.y + place.w) / static_cast<float>(TextureAtlas::Size);
    q.top = tint;
    q.bottom = tint;
    Quad(q);
}

void InterfaceRenderer::Image(const ui::ImageCommand& image, float alpha) {
    // May draw the batch and clear the atlas, so it comes before this image's quad is added.
    const IconImage* icon = IconFor(image, true);
    if (icon == nullptr) {
        return;
    }
    const glm::vec2 made(icon->place.z, icon->place.w);
    if (Scaled(image)) {
        // The margin was made at the size at rest and shrinks with the icon: at rest 32 and drawn
        // at 16, a margin of 3 moves the corner by 1.5 pixels.
        const glm::vec2 scale = glm::vec2(image.rect.width, image.rect.height) / image.restSize;
        const glm::vec2 topLeft = glm::vec2(image.rect.x, image.rect.y) - static_cast<float>(icon->margin) * scale;
        Sprite(topLeft, made * scale, icon->place, Faded(image.tint, alpha));
        return;
    }
    // On a whole pixel, and drawn at the size it was made, each texel falls on one pixel and stays
    // sharp.
    const glm::vec2 topLeft = glm::round(glm::vec2(image.rect.x, image.rect.y)) - static_cast<float>(icon->margin);
    Sprite(topLeft, made, icon->place, Faded(image.tint, alpha));
}

std::size_t InterfaceRenderer::Text(const std::vector<ui::DrawList::Command>& commands, std::size_t first) {
    const std::size_t end = GatherPieces(commands, first);
    // Where each glyph stands, the same for every layer: the pen moves by the advances the layout measured, scaled
    // to the drawn size, from where the piece before left it; at rest each glyph is then set on a whole pixel.
    std::vector<float>& xs = _glyphXs;
    xs.clear();
    for (const TextPiece& piece : _pieces) {
        const ui::TextCommand& text = *piece.text;
        const int measured =
            text.layoutSize > 0 ? std::max(1, static_cast<int>(std::lround(text.layoutSize))) : piece.size;
        // A layout measured at 20 and drawn at 30 makes each advance 1.5 times as long, which
        // keeps the line's proportions as laid out. Without a layout size, the glyphs' own size
        // and the animation's scale serve.
        const float step = text.layoutSize > 0 ? text.size / static_cast<float>(measured) : piece.scale;
        PenMetrics& metrics = _glyphs.PenAt(text.font, measured);
        float pen = text.follows ? _penEnd : piece.origin.x;
        // Zero stands for no character before, so a fresh line starts without kerning; a piece
        // that follows on is kerned against the last character of the previous one.
        char32_t previous = text.follows ? _penLast : 0;
        for (std::size_t g = piece.begin; g < piece.end; ++g) {
            const char32_t c = _codepoints[g];
            if (previous != 0) {
                pen += metrics.Kerning(previous, c) * step;
            }
            // The stored position is rounded but the pen is not, so errors do not add up: with
            // advances of 7.4 the glyphs stand at 0, 7 and 15.
            xs.push_back(Scaled(text) ? pen : std::round(pen));
            pen += metrics.Advance(c) * step;
            previous = c;
        }
        _penEnd = pen;
        _penLast = previous;
    }
    // The outlines first, twice, the second a little lower for a lip under the letters; then the fills. Each layer
    // is drawn across all the pieces of the line before the next, as one piece of one colour would be, so that no
    // piece's outline lies over the letters of the piece before it. A piece whose glyph finds no room in the atlas
    // draws no more.
    for (int layer = 0; layer < 3; ++layer) {
        for (TextPiece& piece : _pieces) {
            if (piece.stopped || (layer < 2 && piece.outline == 0)) {
                continue;
            }
            const ui::TextCommand& text = *piece.text;
            const int width = layer < 2 ? piece.outline : 0;
            const glm::vec4 colour = Faded(layer < 2 ? text.outlineColour : text.colour, piece.alpha);
            // Integer division: an outline of 3 lowers the second pass by 1 pixel, an outline of 1
            // by none.
            const float y = piece.origin.y + (layer == 1 ? static_cast<float>(piece.outline / 2) * piece.scale : 0.0F);
            for (std::size_t g = piece.begin; g < piece.end; ++g) {
                // This may clear the atlas midway, which is why positions were worked out
                // beforehand and the glyph is used at once rather than kept.
                const Glyph* glyph = GlyphFor(text.font, piece.size, width, _codepoints[g], true);
                if (glyph == nullptr) {
                    // Holds for the remaining layers too, not just this one.
                    piece.stopped = true;
                    break;
                }
                // A glyph of no width, which has nothing to show, still took its advance above.
                if (glyph->place.z > 0) {
                    Sprite(glm::vec2(xs[g], y) + glyph->offset * piece.scale,
                           glm::vec2(glyph->place.z, glyph->place.w) * piece.scale, glyph->place, colour);
                }
            }
        }
    }
    return end;
}

}  // namespace engine::render
