#pragma once

#include <memory>

#include "engine/render/Renderer.h"
#include "engine/render/WorldFrame.h"

namespace engine {
struct EngineServices;
}

namespace engine::render {

class Camera;

/// Draws what a game shows: the world of every loaded scene through the main camera (the first enabled camera of
/// the active scene, else of any scene), then the interface's draw list. The window build calls it after each
/// step; the play-script tool only for a screenshot.
class GameView {
public:
    GameView(Renderer& renderer, EngineServices& services) : _renderer(renderer), _services(services) {}

    void Draw();
    /// The camera the world is seen through this frame; null while no scene has one.
    Camera* MainCamera() const;

private:
    Renderer& _renderer;
    EngineServices& _services;
    WorldFrame _frame;
};

/// Renderer settings for a game's assets, its models found through the asset store.
RendererSettings SettingsFor(EngineServices& services, glm::ivec2 size);

}  // namespace engine::render
