/*
 * Keeps a top-down map of the ground with the sun's shadow in red and the footprint seen from
 * straight above in green. Rasterise draws both into a framebuffer and reads them back into
 * `_coverage`; Soften blurs a part of that copy and uploads it to `_texture`. Build does this for
 * the whole map and sets the centre and half size that the other methods depend on, so it must
 * come before Redraw, which renews only the part the given boxes reach.
 */
#include "engine/render/GroundShadows.h"

#include <algorithm>
#include <array>
#include <vector>

#include <glm/gtc/type_precision.hpp>

namespace engine::render {

namespace {

// Points towards the sun, with y up. Projections divides by y, so it must not be zero.
constexpr glm::vec3 Sun{-0.52F, 0.80F, 0.70F};

/// A box blur of one channel of a `width` by `height` image along its rows, written transposed (`height` by `width`),
/// so that passes alternate between the two axes; edges repeat their last pixel. Rows go a band at a time, side by
/// side, so that each column of the band is written as one run of pixels rather than a pixel a row apart: the same
/// sums, without a cache miss on every write.
void BlurTransposed(const std::vector<glm::u8vec4>& from, std::vector<glm::u8vec4>& to, int width, int height,
                    int channel, int radius) {
    constexpr int Band = 16;
    const int span = 2 * radius + 1;
    for (int y0 = 0; y0 < height; y0 += Band) {
        const int rows = std::min(Band, height - y0);
        std::array<const glm::u8vec4*, Band> band{};
        std::array<int, Band> sums{};
        for (int b = 0; b < rows; ++b) {
            band[b] = &from[static_cast<std::size_t>(y0 + b) * static_cast<std::size_t>(width)];
            // Fills the window for x = 0. Positions left of the image count the first pixel again,
            // so the divisor is the same along the whole row.
            for (int i = -radius; i <= radius; ++i) {
                sums[b] += band[b][std::clamp(i, 0, width - 1)][channel];
            }
        }
        for (int x = 0; x < width; ++x) {
            glm::u8vec4* column =
                &to[static_cast<std::size_t>(x) * static_cast<std::size_t>(height) + static_cast<std::size_t>(y0)];
            // The sum moves on after each write: the pixel entering on the right is added, the one
            // leaving on the left taken off. With radius 1 the row 10, 20, 30 has sums 40, 60, 80
            // and gives 13, 20, 26, rounded down.
            const int entering = std::min(x + radius + 1, width - 1);
            const int leaving = std::max(x - radius, 0);
            for (int b = 0; b < rows; ++b) {
                column[b][channel] = static_cast<std::uint8_t>(sums[b] / span);
                sums[b] += band[b][entering][channel] - band[b][leaving][channel];
            }
        }
    }
}

/// The drawn coverage softened: the sun's shadow a little, the footprint widely. Each pass blurs along one axis,
/// so a texel depends on the coverage up to `Reach` texels away along each axis.
constexpr int SunRadius = 1;
constexpr int FootprintRadius = 5;
// Must be even: each pass transposes the image, so only an even number brings it back to its first
// orientation, and half of them fall on each axis.
constexpr int Passes = 4;
// Two of the four passes run along each axis, 5 texels each, which makes 10. The sun's narrower
// blur stays within that.
constexpr int Reach = FootprintRadius * Passes / 2;

void Blur(std::vector<glm::u8vec4>& pixels, int width, int height) {
    std::vector<glm::u8vec4> scratch(pixels.size());
    for (int pass = 0; pass < Passes; ++pass) {
        BlurTransposed(pixels, scratch, width, height, 0, SunRadius);
        BlurTransposed(pixels, scratch, width, height, 1, FootprintRadius);
        pixels.swap(scratch);
        // The image now lies on its side, so the next pass runs along the other axis.
        std::swap(width, height);
    }
}

}  // namespace

GroundShadows::GroundShadows(GlProgram program) : _program(std::move(program)) {
    _target = MakeTexture();
    glBindTexture(GL_TEXTURE_2D, _target.Get());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, Resolution, Resolution, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    _framebuffer = GlFramebuffer(framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _target.Get(), 0);

    _texture = MakeTexture();
    glBindTexture(GL_TEXTURE_2D, _texture.Get());
    // One clear texel stands in until Build gives the texture its full size, so sampling before
    // then finds no shadow.
    const glm::u8vec4 clear{0};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &clear);
    // The default minifying filter wants mipmaps, and with this single level the texture would not
    // be complete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// World x and z become the map's x and y: with centre.x 10 and half 50, x = 35 lands at 0.5. Depth
// comes out as 0 for every point, so no height is clipped away.
std::array<glm::mat4, 2> GroundShadows::Projections() const {
    glm::mat4 top(0.0F);
    top[0][0] = 1.0F / _half;
    top[2][1] = 1.0F / _half;
    top[3][0] = -_centre.x / _half;
    top[3][1] = -_centre.y / _half;
    top[3][3] = 1.0F;
    glm::mat4 alongSun(1.0F);
    // Slides each point along the sun's ray down to y = 0 before the view from above: a height of
    // 2 moves it by +1.3 in x and -1.75 in z.
    alongSun[1] = glm::vec4(-Sun.x / Sun.y, 0.0F, -Sun.z / Sun.y, 0.0F);
    return {top * alongSun, top};
}

// The framebuffer, the viewport and the disabled depth test, culling and blending are left as set
// here, so later drawing must set its own.
void GroundShadows::Rasterise(glm::ivec4 rect, const DrawSolids& draw) {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Get());
    glViewport(0, 0, Resolution, Resolution);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    // The scissor holds both the clear and the drawing to the rectangle, so the rest of the target
    // keeps what it had.
    glEnable(GL_SCISSOR_TEST);
    glScissor(rect.x, rect.y, rect.z, rect.w);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glUseProgram(_program.Get());
    const GLint projection = glGetUniformLocation(_program.Get(), "projection");
    const std::array<glm::mat4, 2> projections = Projections();
    for (int pass = 0; pass < 2; ++pass) {
        // Each pass writes one channel, so the second projection does not overwrite what the first
        // drew.
        glColorMask(pass == 0, pass == 1, GL_FALSE, GL_FALSE);
        glUniformMatrix4fv(projection, 1, GL_FALSE, &projections[static_cast<std::size_t>(pass)][0][0]);
        // The rectangle has just been cleared, so the callback must draw every solid that reaches
        // it, not only those that changed. The program and projection are already set.
        draw(rect);
    }
    // The mask also limits clears, so leaving it narrowed would affect later frames' other
    // drawing.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_SCISSOR_TEST);
    std::vector<glm::u8vec4> drawn(static_cast<std::size_t>(rect.z) * static_cast<std::size_t>(rect.w));
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(rect.x, rect.y, rect.z, rect.w, GL_RGBA, GL_UNSIGNED_BYTE, drawn.data());
    // The pixels come back tightly packed, `rect.z` to a row, and go row by row to their place in
    // the full-size copy.
    for (int y = 0; y < rect.w; ++y) {
        std::copy_n(drawn.begin() + static_cast<std::ptrdiff_t>(y) * rect.z, rect.z,
                    _coverage.begin() + static_cast<std::ptrdiff_t>(rect.y + y) * Resolution + rect.x);
    }
}

void GroundShadows::Soften(glm::ivec4 rect) {
    // What the blur reads for the rectangle, cut out with its margin: inside the margin the sums come out as over
    // the whole texture, whose edges the cut-out shares wherever the margin reaches them.
    const glm::ivec2 from = glm::max(glm::ivec2(rect.x, rect.y) - Reach, glm::ivec2(0));
    const glm::ivec2 to = glm::min(glm::ivec2(rect.x + rect.z, rect.y + rect.w) + Reach, glm::ivec2(Resolution));
    const glm::ivec2 size = to - from;
    std::vector<glm::u8vec4> pixels(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y));
    for (int y = 0; y < size.y; ++y) {
        std::copy_n(_coverage.begin() + static_cast<std::ptrdiff_t>(from.y + y) * Resolution + from.x, size.x,
                    pixels.begin() + static_cast<std::ptrdiff_t>(y) * size.x);
    }
    // Near a cut edge inside the map the result is wrong, because the blur repeats the edge pixel
    // there instead of reading on. Those texels lie in the margin and are left out of the copy
    // below.
    Blur(pixels, size.x, size.y);
    std::vector<glm::u8vec4> inner(static_cast<std::size_t>(rect.z) * static_cast<std::size_t>(rect.w));
    for (int y = 0; y < rect.w; ++y) {
        std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(rect.y - from.y + y) * size.x + (rect.x - from.x),
                    rect.z, inner.begin() + static_cast<std::ptrdiff_t>(y) * rect.z);
    }
    glBindTexture(GL_TEXTURE_2D, _texture.Get());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexSubImage2D(GL_TEXTURE_2D, 0, rect.x, rect.y, rect.z, rect.w, GL_RGBA, GL_UNSIGNED_BYTE, inner.data());
}

void GroundShadows::Build(glm::vec2 centre, float half, const DrawSolids& draw) {
    _centre = centre;
    // At least 1, so the divisions by `_half` hold for a zero or negative size. Covers applies the
    // same floor, or a small size would never match.
    _half = std::max(half, 1.0F);
    _coverage.assign(static_cast<std::size_t>(Resolution) * Resolution, glm::u8vec4(0));
    glBindTexture(GL_TEXTURE_2D, _texture.Get());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, Resolution, Resolution, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    const glm::ivec4 whole{0, 0, Resolution, Resolution};
    Rasterise(whole, draw);
    Soften(whole);
    // The centre and the scale from world units to the texture: with half 50 the scale is 0.01, so
    // a point 25 to the right of the centre is at 0.25 from the middle, or 0.75 across.
    _area = {_centre.x, _centre.y, 1.0F / (2.0F * _half), 1.0F / (2.0F * _half)};
}

// The comparison is exact, so even a slight move of the centre counts as not covered.
bool GroundShadows::Covers(glm::vec2 centre, float half) const {
    return !_coverage.empty() && centre == _centre && std::max(half, 1.0F) == _half;
}

std::pair<glm::ivec2, glm::ivec2> GroundShadows::TexelsOf(const Bounds& box) const {
    if (box.Empty()) {
        // Equal ends make an empty range, which Reaches and Redraw both pass over.
        return {glm::ivec2(0), glm::ivec2(0)};
    }
    const std::array<glm::mat4, 2> projections = Projections();
    Bounds reach;
    // The three bits of the number choose min or max for x, y and z: corner 5 is max x, min y, max
    // z. Both projections are added, so the range holds the shadow and the footprint.
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 point{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                              corner & 4 ? box.max.z : box.min.z};
        for (const glm::mat4& projection : projections) {
            const glm::vec2 ndc = glm::vec2(projection * glm::vec4(point, 1.0F));
            reach.Add(glm::vec3((ndc * 0.5F + 0.5F) * static_cast<float>(Resolution), 0.0F));
        }
    }
    // Widened by two texels and cut to the map: 40.3 to 52.1 becomes 38 to 55. A box wholly beyond
    // one side ends with both ends on that edge, which is an empty range.
    return {glm::clamp(glm::ivec2(glm::floor(glm::vec2(reach.min))) - 2, 0, Resolution),
            glm::clamp(glm::ivec2(glm::ceil(glm::vec2(reach.max))) + 2, 0, Resolution)};
}

// Ranges leave out their far end, so a box that starts at texel 64 does not reach a rectangle
// ending at 64.
bool GroundShadows::Reaches(const Bounds& box, glm::ivec4 rect) const {
    const auto [from, to] = TexelsOf(box);
    return from.x < to.x && from.y < to.y && from.x < rect.x + rect.z && rect.x < to.x && from.y < rect.y + rect.w &&
           rect.y < to.y;
}

// A solid that moved needs its old bounds in `touched` as well as its new ones, or its former
// shadow stays wherever the rectangle does not reach.
void GroundShadows::Redraw(const std::vector<Bounds>& touched, const DrawSolids& draw) {
    // The texels the boxes' shadows and footprints can reach.
    glm::ivec2 from(Resolution);
    // The range starts inside out, so the first box that reaches the map sets it, and if none does
    // the test below ends the call. Boxes far apart are joined in one rectangle with everything
    // between them.
    glm::ivec2 to(0);
    for (const Bounds& box : touched) {
        const auto [boxFrom, boxTo] = TexelsOf(box);
        if (boxFrom.x < boxTo.x && boxFrom.y < boxTo.y) {
            from = glm::min(from, boxFrom);
            to = glm::max(to, boxTo);
        }
    }
    if (from.x >= to.x || from.y >= to.y) {
        return;
    }
    Rasterise({from, to - from}, draw);
    // Every texel whose blur reads a redrawn one.
    const glm::ivec2 softFrom = glm::max(from - Reach, glm::ivec2(0));
    // Redrawing texels 100 to 140 changes the blur from 90 to 150, and Soften in turn reads 80 to
    // 160, taking the texels outside the redrawn part from the kept coverage.
    const glm::ivec2 softTo = glm::min(to + Reach, glm::ivec2(Resolution));
    Soften({softFrom, softTo - softFrom});
}

}  // namespace engine::render
