#include <gtest/gtest.h>

#include <random>

#include <glm/gtc/matrix_transform.hpp>

#include "OffscreenRenderer.h"
#include "Shapes.h"
#include "engine/render/Camera.h"
#include "engine/render/Facing.h"
#include "engine/render/Gl.h"
#include "engine/render/Model.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shaders.h"

namespace engine::render {
namespace {

constexpr int Size = 200;

std::unique_ptr<Renderer> MakeRenderer() { return testing_support::MakeOffscreenRenderer(Size); }

CameraView EstateCamera(bool orthographic) {
    CameraView camera;
    camera.lens.orthographic = orthographic;
    camera.lens.fieldOfView = 20;
    camera.lens.orthographicSize = 12;
    camera.lens.nearClip = 40;
    camera.lens.farClip = 200;
    camera.viewport = {Size, Size};
    camera.cameraToWorld = OrbitPose({0, 0, 0}, 30, 46, 90);
    return camera;
}

/// Triangles about the origin, each with its own colour; `transform` places them in the world. Half of them are
/// seen almost edge on (their plane passing within a few hundredths, or within the margin, of the way to the eye),
/// and some are a fraction of a pixel wide.
std::vector<MeshVertex> Triangles(const CameraView& camera, const glm::mat4& transform, int count) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> unit(-1.0F, 1.0F);
    const glm::mat4 inverse = glm::inverse(transform);
    std::vector<MeshVertex> vertices;
    for (int t = 0; t < count; ++t) {
        const glm::vec3 world{unit(random) * 10, unit(random) * 5, unit(random) * 10};
        glm::vec3 p0 = glm::vec3(inverse * glm::vec4(world, 1));
        glm::vec3 a{unit(random), unit(random), unit(random)};
        glm::vec3 b{unit(random), unit(random), unit(random)};
        if (t % 4 < 2) {
            // b nearly along the way to the eye, so the plane of a and b almost holds it.
            const glm::vec3 eye =
                glm::normalize(camera.lens.orthographic ? glm::vec3(inverse * glm::vec4(-camera.Forward(), 0))
                                                        : glm::vec3(inverse * glm::vec4(camera.Position(), 1)) - p0);
            const float lean = t % 4 == 0 ? 0.0005F : 0.1F;
            b = eye * glm::length(b) + glm::cross(a, eye) * lean * unit(random);
        }
        const float scale = t % 5 == 0 ? 0.2F : (t % 7 == 0 ? 0.03F : 3.0F);
        for (const glm::vec3& p : {p0, p0 + a * scale, p0 + b * scale}) {
            MeshVertex v;
            v.position = p;
            v.colour = {static_cast<std::uint8_t>(t & 255), static_cast<std::uint8_t>((t >> 8) & 255), 255, 255};
            vertices.push_back(v);
        }
    }
    return vertices;
}

/// Draws the triangles with back faces culled, all of them or those the indices name, and reads the pixels back.
class CulledTarget {
public:
    CulledTarget() {
        _program = MakeProgram(R"(layout(location = 0) in vec3 position;
layout(location = 2) in vec4 colour;
uniform mat4 transform;
out vec4 tint;
void main() {
    tint = colour;
    gl_Position = transform * vec4(position, 1.0);
})",
                               R"(in vec4 tint;
out vec4 fragment;
void main() { fragment = tint; })");
        GLuint name = 0;
        glGenRenderbuffers(1, &name);
        _colour = GlRenderbuffer(name);
        glBindRenderbuffer(GL_RENDERBUFFER, name);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, Size, Size);
        glGenFramebuffers(1, &name);
        _framebuffer = GlFramebuffer(name);
        glBindFramebuffer(GL_FRAMEBUFFER, name);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _colour.Get());
        _vertices = MakeBuffer();
        _indices = MakeBuffer();
        _array = MakeVertexArray();
    }

    std::vector<std::uint8_t> Draw(const std::vector<MeshVertex>& vertices, const glm::mat4& transform,
                                   const std::vector<std::uint32_t>* indices) {
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Get());
        glViewport(0, 0, Size, Size);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_BLEND);
        glDisable(GL_SCISSOR_TEST);
        glEnable(GL_CULL_FACE);
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        glUseProgram(_program.Get());
        glUniformMatrix4fv(glGetUniformLocation(_program.Get(), "transform"), 1, GL_FALSE, &transform[0][0]);
        glBindVertexArray(_array.Get());
        glBindBuffer(GL_ARRAY_BUFFER, _vertices.Get());
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)), vertices.data(),
                     GL_STATIC_DRAW);
        BindMeshAttributes(_vertices.Get());
        if (indices == nullptr) {
            glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
        } else {
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.Get());
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices->size() * sizeof(std::uint32_t)),
                         indices->data(), GL_STATIC_DRAW);
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices->size()), GL_UNSIGNED_INT, nullptr);
        }
        glBindVertexArray(0);
        glDisable(GL_CULL_FACE);
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(Size) * Size * 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, Size, Size, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    }

private:
    GlProgram _program;
    GlRenderbuffer _colour;
    GlFramebuffer _framebuffer;
    GlBuffer _vertices;
    GlBuffer _indices;
    GlVertexArray _array;
};

// The triangles picked as maybe facing the camera draw, back faces culled, exactly the pixels all of them draw, for
// either lens and for models turned, stretched or mirrored; and the ones facing away are really dropped.
TEST(Facing, ThePickedTrianglesDrawWhatAllOfThemDraw) {
    auto renderer = MakeRenderer();
    if (!renderer) {
        GTEST_SKIP() << "no surfaceless EGL here";
    }
    CulledTarget target;
    const glm::mat4 turned = glm::rotate(glm::translate(glm::mat4(1.0F), {2, 0, -3}), 1.1F, {0.3F, 1, 0.2F});
    const struct {
        const char* name;
        bool orthographic;
        glm::mat4 transform;
    } cases[] = {
        {"perspective, in place", false, glm::mat4(1.0F)},
        {"orthographic, in place", true, glm::mat4(1.0F)},
        {"perspective, turned", false, turned},
        {"perspective, stretched", false, glm::scale(turned, {3.0F, 0.5F, 1.0F})},
        {"perspective, mirrored", false, glm::scale(turned, {-1.0F, 1.0F, 1.0F})},
        {"orthographic, mirrored and stretched", true, glm::scale(turned, {1.0F, -2.0F, 0.7F})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CameraView camera = EstateCamera(c.orthographic);
        const glm::mat4 viewProjection = camera.ViewProjection();
        const std::vector<MeshVertex> vertices = Triangles(camera, c.transform, 3000);
        std::vector<std::uint32_t> picked;
        AppendFacing(vertices, 0, static_cast<int>(vertices.size()),
                     {LocalViewOf(ViewPoint(viewProjection), c.transform, BackFaceMargin)}, 0, picked);
        EXPECT_LT(picked.size(), vertices.size() * 4 / 5);
        EXPECT_GT(picked.size(), vertices.size() / 2);
        const glm::mat4 transform = viewProjection * c.transform;
        EXPECT_TRUE(target.Draw(vertices, transform, nullptr) == target.Draw(vertices, transform, &picked));
    }
}

// Every copy of a part is asked: a triangle is kept when one of them may see it; a copy scaled to nothing keeps all.
TEST(Facing, KeepsWhatAnyCopySeesAndAllForACopyThatCannotBeTurnedBack) {
    const CameraView camera = EstateCamera(false);
    const glm::vec4 view = ViewPoint(camera.ViewProjection());
    // One triangle facing +z, seen from the eye's side at one place and from behind at the other.
    std::vector<MeshVertex> vertices(3);
    vertices[1].position = {1, 0, 0};
    vertices[2].position = {0, 1, 0};
    const glm::vec3 eye = camera.Position();
    const glm::mat4 front = glm::translate(glm::mat4(1.0F), eye - glm::vec3(0, 0, 20));
    const glm::mat4 behind = glm::translate(glm::mat4(1.0F), eye + glm::vec3(0, 0, 20));
    const auto picked = [&](const std::vector<glm::mat4>& copies) {
        std::vector<LocalView> views;
        for (const glm::mat4& copy : copies) {
            views.push_back(LocalViewOf(view, copy, BackFaceMargin));
        }
        std::vector<std::uint32_t> out;
        AppendFacing(vertices, 0, 3, views, 40, out);
        return out;
    };
    const std::vector<std::uint32_t> kept{40, 41, 42};
    EXPECT_EQ(picked({front}), kept);
    EXPECT_TRUE(picked({behind}).empty());
    EXPECT_EQ(picked({behind, front}), kept);
    EXPECT_EQ(picked({behind, glm::scale(front, {0, 0, 0})}), kept);
    EXPECT_TRUE(picked({glm::scale(front, {-1, 1, 1})}).empty());  // mirrored, it winds the other way
}

// The static set's triangles are picked for the camera that sees them: when the camera goes round, the frame is
// the one a fresh renderer draws from there.
TEST(Facing, TheStaticSetIsPickedAgainWhenTheCameraMoves) {
    using testing_support::MakeShape;
    Model field;
    field.shapes.push_back(MakeShape("flat", {60, 0, 60}, "8DC056"));
    Model block;
    block.shapes.push_back(MakeShape("box", {4, 6, 4}, "D0A060"));
    block.shapes.push_back(MakeShape("box", {5, 1, 5}, "B03020", {0, 6, 0}));
    WorldFrame frame;
    frame.camera = EstateCamera(false);
    frame.items = {{&field, glm::mat4(1.0F), true, {}}, {&block, glm::mat4(1.0F), true, {}}};
    glm::mat4 mover(1.0F);
    mover[3] = glm::vec4(8, 0, 8, 1);
    frame.items.push_back({&block, mover, false, {}});
    const std::vector<glm::mat4> poses{OrbitPose({0, 0, 0}, 210, 46, 90), OrbitPose({0, 0, 0}, 120, 20, 90),
                                       OrbitPose({0, 0, 0}, 30, 46, 90)};

    auto renderer = MakeRenderer();
    if (!renderer) {
        GTEST_SKIP() << "no surfaceless EGL here";
    }
    renderer->Render(frame, {});
    const std::vector<std::uint8_t> first = renderer->ReadPixels();
    std::vector<std::vector<std::uint8_t>> frames;
    for (const glm::mat4& pose : poses) {
        frame.camera.cameraToWorld = pose;
        renderer->Render(frame, {});
        frames.push_back(renderer->ReadPixels());
    }
    renderer.reset();
    EXPECT_FALSE(frames[0] == first);
    EXPECT_TRUE(frames[2] == first);
    for (std::size_t step = 0; step < poses.size(); ++step) {
        SCOPED_TRACE(step);
        auto fresh = MakeRenderer();
        frame.camera.cameraToWorld = poses[step];
        fresh->Render(frame, {});
        EXPECT_TRUE(frames[step] == fresh->ReadPixels());
    }
}

}  // namespace
}  // namespace engine::render
