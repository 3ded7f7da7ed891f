#include "engine/render/GroundShadows.h"

#include <algorithm>
#include <array>
#include <vector>

#include <glm/gtc/type_precision.hpp>

namespace engine::render {

namespace {

constexpr glm::vec3 Sun{-0.52F, 0.80F, 0.70F};

/// A box blur of one channel along rows, written transposed, so that passes alternate between the two axes. Rows go
/// a band at a time, side by side, so that each column of the band is written as one run of pixels rather than a
/// pixel a row apart: the same sums, without a cache miss on every write.
void BlurTransposed(const std::vector<glm::u8vec4>& from, std::vector<glm::u8vec4>& to, int n, int channel,
                    int radius) {
    constexpr int Band = 16;
    const int width = 2 * radius + 1;
    for (int y0 = 0; y0 < n; y0 += Band) {
        const int rows = std::min(Band, n - y0);
        std::array<const glm::u8vec4*, Band> band{};
        std::array<int, Band> sums{};
        for (int b = 0; b < rows; ++b) {
            band[b] = &from[static_cast<std::size_t>(y0 + b) * static_cast<std::size_t>(n)];
            for (int i = -radius; i <= radius; ++i) {
                sums[b] += band[b][std::clamp(i, 0, n - 1)][channel];
            }
        }
        for (int x = 0; x < n; ++x) {
            glm::u8vec4* column =
                &to[static_cast<std::size_t>(x) * static_cast<std::size_t>(n) + static_cast<std::size_t>(y0)];
            const int entering = std::min(x + radius + 1, n - 1);
            const int leaving = std::max(x - radius, 0);
            for (int b = 0; b < rows; ++b) {
                column[b][channel] = static_cast<std::uint8_t>(sums[b] / width);
                sums[b] += band[b][entering][channel] - band[b][leaving][channel];
            }
        }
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
    const glm::u8vec4 clear{0};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &clear);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void GroundShadows::Build(glm::vec2 centre, float half, const std::function<void()>& draw) {
    half = std::max(half, 1.0F);
    glm::mat4 top(0.0F);
    top[0][0] = 1.0F / half;
    top[2][1] = 1.0F / half;
    top[3][0] = -centre.x / half;
    top[3][1] = -centre.y / half;
    top[3][3] = 1.0F;
    glm::mat4 alongSun(1.0F);
    alongSun[1] = glm::vec4(-Sun.x / Sun.y, 0.0F, -Sun.z / Sun.y, 0.0F);

    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Get());
    glViewport(0, 0, Resolution, Resolution);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glUseProgram(_program.Get());
    const GLint projection = glGetUniformLocation(_program.Get(), "projection");
    for (int pass = 0; pass < 2; ++pass) {
        glColorMask(pass == 0, pass == 1, GL_FALSE, GL_FALSE);
        const glm::mat4 m = pass == 0 ? top * alongSun : top;
        glUniformMatrix4fv(projection, 1, GL_FALSE, &m[0][0]);
        draw();
    }
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);

    const auto count = static_cast<std::size_t>(Resolution) * Resolution;
    std::vector<glm::u8vec4> pixels(count);
    std::vector<glm::u8vec4> scratch(count);
    glReadPixels(0, 0, Resolution, Resolution, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    for (int pass = 0; pass < 4; ++pass) {
        BlurTransposed(pixels, scratch, Resolution, 0, 1);
        BlurTransposed(pixels, scratch, Resolution, 1, 5);
        pixels.swap(scratch);
    }
    glBindTexture(GL_TEXTURE_2D, _texture.Get());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, Resolution, Resolution, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    _area = {centre.x, centre.y, 1.0F / (2.0F * half), 1.0F / (2.0F * half)};
}

}  // namespace engine::render
