/*
 * Draws a frame into framebuffers of its own and hands it out by blitting to the window or reading
 * it back. Render draws the world first, into a multisampled target if there is one, resolves that
 * into the final target and draws the interface over it. While the interface is drawn, its view
 * commands call back into DrawView, which puts further worlds inside their rectangles. Present,
 * ReadPixels and Screenshot all take the final target, so they show whatever Render last left
 * there. Every GL call needs the context current on the calling thread.
 */
#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>

#include "engine/render/Gl.h"
#include "engine/render/InterfaceRenderer.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/WorldRenderer.h"

namespace engine::render {

/// The multisampled world target and the single-sampled one it resolves into, which the interface draws on.
struct Renderer::Targets {
    // The three world members stay unfilled when _samples is 0 or 1; Render then draws the world
    // straight into final.
    GlFramebuffer world;
    GlRenderbuffer worldColour;
    GlRenderbuffer worldDepth;
    GlFramebuffer final;
    GlRenderbuffer finalColour;
    GlRenderbuffer finalDepth;
};

namespace {

// With 0 samples this makes ordinary single-sampled storage, so both kinds of target come from
// here.
GlRenderbuffer Storage(int samples, GLenum format, glm::ivec2 size) {
    GLuint name = 0;
    glGenRenderbuffers(1, &name);
    glBindRenderbuffer(GL_RENDERBUFFER, name);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    return GlRenderbuffer(name);
}

// Colour and depth must have the same number of samples, or the completeness check fails. Depth
// and stencil share one buffer and are attached together. The new framebuffer is left bound.
GlFramebuffer Framebuffer(GLuint colour, GLuint depth) {
    GLuint name = 0;
    glGenFramebuffers(1, &name);
    glBindFramebuffer(GL_FRAMEBUFFER, name);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error("the frame's framebuffer is incomplete");
    }
    return GlFramebuffer(name);
}

bool SoftwareDevice(const std::string& device) {
    return device.find("llvmpipe") != std::string::npos || device.find("softpipe") != std::string::npos ||
           device.find("SwiftShader") != std::string::npos;
}

}  // namespace

Renderer::Renderer(RendererSettings settings) : Renderer(std::move(settings), nullptr) {}

std::unique_ptr<Renderer> Renderer::CreateOffscreen(RendererSettings settings) {
    auto context = std::make_unique<OffscreenContext>();
    // The constructor taking a context is private, out of reach of make_unique, hence the plain
    // new.
    return std::unique_ptr<Renderer>(new Renderer(std::move(settings), std::move(context)));
}

Renderer::Renderer(RendererSettings settings, std::unique_ptr<OffscreenContext> context)
    : _context(std::move(context)), _settings(std::move(settings)) {
    const auto* device = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // glGetString returns null without a current context, so this is tested before anything else
    // is asked of GL.
    if (device == nullptr) {
        throw std::runtime_error("no OpenGL ES context is current");
    }
    _device = device;
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // A negative setting means choose here: none on a software device, where the extra samples
    // cost processor time, and 4 elsewhere. The device's limit then applies to either choice, so 8
    // asked of a device that allows 4 becomes 4.
    _samples = _settings.samples >= 0 ? _settings.samples : (SoftwareDevice(_device) ? 0 : 4);
    _samples = std::min(_samples, static_cast<int>(maxSamples));
    const std::filesystem::path shaders = _settings.assets / "Shaders";
    _world = std::make_unique<WorldRenderer>(shaders, _settings.models);
    _interface = std::make_unique<InterfaceRenderer>(shaders, _settings.assets, _settings.fontFolders);
    // No targets exist yet, so this call makes them whatever the size.
    Resize(_settings.size);
}

// GL objects have to go while their context still exists. _context is a member, so it is destroyed
// after this body has run.
Renderer::~Renderer() {
    _targets.reset();
    _interface.reset();
    _world.reset();
}

void Renderer::Resize(glm::ivec2 size) {
    // A side of zero, as a minimised window may report, becomes 1 so that the targets can still be
    // made.
    size = glm::max(size, glm::ivec2(1));
    if (_targets && size == _size) {
        return;
    }
    _size = size;
    MakeTargets();
}

void Renderer::MakeTargets() {
    // Drops the previous set before asking for new storage, so two full sets are not held at once.
    _targets = std::make_unique<Targets>();
    _targets->finalColour = Storage(0, GL_RGBA8, _size);
    _targets->finalDepth = Storage(0, GL_DEPTH24_STENCIL8, _size);
    _targets->final = Framebuffer(_targets->finalColour.Get(), _targets->finalDepth.Get());
    if (_samples > 1) {
        _targets->worldColour = Storage(_samples, GL_RGBA8, _size);
        _targets->worldDepth = Storage(_samples, GL_DEPTH24_STENCIL8, _size);
        _targets->world = Framebuffer(_targets->worldColour.Get(), _targets->worldDepth.Get());
    }
}

void Renderer::Render(const WorldFrame& world, const ui::DrawList& interface, const ViewSource& views) {
    const GLuint worldTarget = _samples > 1 ? _targets->world.Get() : _targets->final.Get();
    glBindFramebuffer(GL_FRAMEBUFFER, worldTarget);
    glViewport(0, 0, _size.x, _size.y);
    // glClear obeys the scissor box and the depth mask; left over from earlier drawing, they would
    // leave parts uncleared.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(world.background.x, world.background.y, world.background.z, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    _world->Draw(world);
    if (_samples > 1) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, worldTarget);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _targets->final.Get());
        // Blitting from a multisampled buffer averages its samples. OpenGL ES requires the same
        // rectangle and colour format on both sides for this, which MakeTargets provides. Depth is
        // not copied.
        glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _targets->final.Get());
    // Runs in the middle of the interface's drawing, so a view lands between the commands around
    // it. A missing views function or a null frame leaves the rectangle as it was.
    _interface->Draw(interface, _size, [&](const ui::ViewCommand& view, glm::ivec4 rect) {
        const WorldFrame* frame = views ? views(view.cameraObject, glm::vec2(rect.z, rect.w)) : nullptr;
        if (frame != nullptr) {
            DrawView(*frame, rect);
        }
    });
}

// Clears depth but not colour, so what the interface has already drawn remains as the view's
// background. The scissor is needed as well as the viewport, because glClear ignores the viewport.
// Scissor and depth tests are switched off again for the interface drawing that follows.
void Renderer::DrawView(const WorldFrame& frame, glm::ivec4 rect) {
    glViewport(rect.x, rect.y, rect.z, rect.w);
    glEnable(GL_SCISSOR_TEST);
    glScissor(rect.x, rect.y, rect.z, rect.w);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glDisable(GL_BLEND);
    _world->Draw(frame, false);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
}

void Renderer::Finish() { glFinish(); }

void Renderer::Present() {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _targets->final.Get());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Copies pixel for pixel without scaling, so the window's framebuffer is expected to have the
    // size last given to Resize.
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// OpenGL returns rows from the bottom up, so they are read into one buffer and copied in reverse
// into another.
std::vector<std::uint8_t> Renderer::ReadPixels() {
    const auto row = static_cast<std::size_t>(_size.x) * 4;
    std::vector<std::uint8_t> flipped(row * static_cast<std::size_t>(_size.y));
    std::vector<std::uint8_t> pixels(flipped.size());
    glBindFramebuffer(GL_FRAMEBUFFER, _targets->final.Get());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
    for (int y = 0; y < _size.y; ++y) {
        // At a height of 960, output row 0 comes from row 959.
        std::copy_n(flipped.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(_size.y - 1 - y)), row,
                    pixels.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(y)));
    }
    // Blending can leave partial alpha in the target; the picture is made opaque.
    for (std::size_t i = 3; i < pixels.size(); i += 4) {
        pixels[i] = 255;
    }
    return pixels;
}

void Renderer::Screenshot(const std::filesystem::path& path) {
    std::vector<std::uint8_t> pixels = ReadPixels();
    // The surface borrows the memory of pixels, which must outlive it.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), _size.x, _size.y, 32, _size.x * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        throw std::runtime_error(path.string() + ": the screenshot cannot be made: " + SDL_GetError());
    }
    const int result = IMG_SavePNG(surface, path.string().c_str());
    // Freed before the result is looked at, so the failing path releases it too.
    SDL_FreeSurface(surface);
    if (result != 0) {
        throw std::runtime_error(path.string() + ": the screenshot cannot be written: " + IMG_GetError());
    }
}

Renderer::Stats Renderer::LastStats() const {
    const WorldRenderer::Stats& world = _world->LastStats();
    // Filled by position, so the order must match the fields of Stats.
    return {world.drawCalls, _interface->LastDrawCalls(), world.triangles, world.staticRebuilds};
}

}  // namespace engine::render
