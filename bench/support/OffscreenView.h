#pragma once

#include <memory>

#include "app/Game.h"
#include "engine/render/GameView.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Engine.h"
#include "support/LateGame.h"

namespace bench {

/// The late game drawn as its window would draw it, through the game's own view, on a renderer of its own with no
/// window, at the session's screen size. Its first frame is drawn on making, so that the static world is built
/// before anything is timed.
class OffscreenView {
public:
    explicit OffscreenView(LateGame& late)
        : _renderer(engine::render::Renderer::CreateOffscreen(
              engine::render::SettingsFor(late.Game().GetEngine().Services(), late.Session().ScreenSize()))),
          _view(*_renderer, late.Game().GetEngine().Services()) {
        Draw();
        _rebuildsBefore = _renderer->LastStats().staticRebuilds;
    }

    /// Draws a frame and waits until it has been drawn to the end.
    void Draw() {
        _view.Draw();
        _renderer->Finish();
    }
    engine::render::Renderer& Renderer() { return *_renderer; }
    /// How often the static world was built again since the first frame.
    int StaticRebuilds() const { return _renderer->LastStats().staticRebuilds - _rebuildsBefore; }

private:
    std::unique_ptr<engine::render::Renderer> _renderer;
    engine::render::GameView _view;
    int _rebuildsBefore = 0;
};

}  // namespace bench
