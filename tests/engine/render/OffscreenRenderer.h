#pragma once

#include <memory>
#include <stdexcept>
#include <string_view>

#include "engine/render/Renderer.h"

namespace testing_support {

/// A renderer of its own context, `size` pixels square, on the project's assets with no multisampling; null where
/// the machine has no offscreen graphics context (the test is then skipped).
inline std::unique_ptr<engine::render::Renderer> MakeOffscreenRenderer(int size) {
    engine::render::RendererSettings settings;
    settings.size = {size, size};
    settings.samples = 0;
    settings.assets = VENDANGE_TEST_ASSETS;
    try {
        return engine::render::Renderer::CreateOffscreen(settings);
    } catch (const std::runtime_error& error) {
        if (std::string_view(error.what()).starts_with("no offscreen graphics context")) {
            return nullptr;
        }
        throw;
    }
}

}  // namespace testing_support
