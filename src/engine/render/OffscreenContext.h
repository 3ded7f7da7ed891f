#pragma once

#include <memory>

namespace engine::render {

/// A graphics context with no window and no display server, for screenshots in play scripts, tests and tools. It
/// draws only into framebuffer objects, which is all the renderer needs. Current on the calling thread from
/// construction to destruction.
class OffscreenContext {
public:
    /// Throws `std::runtime_error` saying what is missing when no such context can be had.
    OffscreenContext();
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace engine::render
