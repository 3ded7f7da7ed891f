#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Mesh.h"
#include "engine/render/WorldFrame.h"
#include "engine/ui/DrawList.h"

namespace engine::render {

class OffscreenContext;
class WorldRenderer;
class InterfaceRenderer;

struct RendererSettings {
    glm::ivec2 size{540, 960};
    /// Multisampling of the world: -1 lets the renderer choose (none on a software renderer, 4 elsewhere).
    int samples = -1;
    /// The asset root: shaders under `Shaders/`, icons and fonts by their paths.
    std::filesystem::path assets;
    /// Where fonts are found by file name when the assets do not hold them.
    std::vector<std::filesystem::path> fontFolders{"/usr/share/fonts/opentype/dosis",
                                                   "/usr/share/fonts/truetype/dosis"};
    /// Finds the models that others nest.
    ModelLookup models;
};

/// Finds the world a view command shows: the camera object's frame, or null when it is gone.
using ViewSource = std::function<const WorldFrame*(std::int32_t cameraObject, glm::vec2 viewport)>;

/// Draws frames with OpenGL ES 3.0: the world (multisampled where that is cheap), resolved, then the interface on
/// top at full resolution. It draws into its own framebuffer, so the window build shows it with `Present` and
/// the play-script tool reads it back with `Screenshot` with no window at all.
class Renderer {
public:
    /// Uses the context current on this thread (the window's).
    explicit Renderer(RendererSettings settings);
    /// Makes its own context with no window or display server. Throws when there is none to be had.
    static std::unique_ptr<Renderer> CreateOffscreen(RendererSettings settings);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    void Resize(glm::ivec2 size);
    glm::ivec2 Size() const { return _size; }
    int Samples() const { return _samples; }
    /// The graphics library's name for the device ("llvmpipe (LLVM 15.0.6, 256 bits)").
    const std::string& Device() const { return _device; }

    /// Draws one whole frame.
    void Render(const WorldFrame& world, const ui::DrawList& interface, const ViewSource& views = {});
    /// Waits until the frame has been drawn, for timing.
    void Finish();
    /// Copies the last frame to the window's framebuffer; swapping is the window's business.
    void Present();
    /// Writes the last frame as a PNG. Throws naming the path when it cannot be written.
    void Screenshot(const std::filesystem::path& path);
    /// The last frame's pixels, top row first, RGBA.
    std::vector<std::uint8_t> ReadPixels();

    struct Stats {
        int worldDrawCalls = 0;
        int interfaceDrawCalls = 0;
        std::int64_t triangles = 0;
        int staticRebuilds = 0;
    };
    Stats LastStats() const;

private:
    Renderer(RendererSettings settings, std::unique_ptr<OffscreenContext> context);
    void MakeTargets();
    void DrawView(const WorldFrame& frame, glm::ivec4 rect);

    std::unique_ptr<OffscreenContext> _context;  // first made, last gone
    RendererSettings _settings;
    glm::ivec2 _size{0};
    int _samples = 0;
    std::string _device;
    std::unique_ptr<WorldRenderer> _world;
    std::unique_ptr<InterfaceRenderer> _interface;
    struct Targets;
    std::unique_ptr<Targets> _targets;
};

}  // namespace engine::render
