/*
 * Builds one game's services, links them and runs them frame by frame. `Impl` owns the services,
 * and `EngineServices` is a bundle of references into it, so the bundle must not be used once the
 * `Engine` is gone. `Step` drives a frame in a fixed order, so that later stages work on what
 * earlier ones left. HTTP answers, input routing and interface layout run under
 * `Diagnostics::Guard`: an exception there is reported and the rest of the frame still runs.
 */
#include "engine/runtime/Engine.h"

#include "engine/animation/Animation.h"
#include "engine/assets/Assets.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/audio/Audio.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/platform/IHttp.h"
#include "engine/platform/IPreferences.h"
#include "engine/platform/IScreen.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Cameras.h"
#include "engine/render/FontMetrics.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/UiSystem.h"

namespace engine {

/// A wall clock for games made without one (tests of the scene alone): it stands still at 2030-01-01.
class StillClock : public IWallClock {
public:
    UnixMillis UtcNow() const override { return 1'893'456'000'000; }
    int LocalOffsetMinutes() const override { return 0; }
};

/// The services in the order they are built; destroyed in reverse, so scenes go before what they use.
struct Engine::Impl {
    explicit Impl(const EngineOptions& options, PlatformSeams& seams)
        : time(seams.wallClock ? *seams.wallClock : stillClock),
          random(options.seed),
          routines(time, diagnostics),
          tweens(time, diagnostics),
          assets(options.assets, types),
          physics(diagnostics),
          navigation(time, diagnostics),
          animation(time, diagnostics),
          audio(options.assets, options.audible ? Audio::Mode::Device : Audio::Mode::Silent,
                [this](std::string_view line) { diagnostics.Warning(line); }),
          ui(input, diagnostics),
          fonts(options.assets, diagnostics),
          services{diagnostics, time,       random,    routines, tweens, types, assets,      scenes, input,
                   physics,     navigation, animation, audio,    ui,     seams, application, cameras},
          scenes(services) {}

    // Declared ahead of `time`, which is built on it when the platform gives no wall clock.
    StillClock stillClock;
    Diagnostics diagnostics;
    Time time;
    Random random;
    Routines routines;
    Tweens tweens;
    TypeRegistry types;
    Assets assets;
    Input input;
    Physics physics;
    Navigation navigation;
    Animation animation;
    Audio audio;
    UiSystem ui;
    FontMetrics fonts;
    ApplicationEvents application;
    render::Cameras cameras;
    EngineServices services;  // refers to `scenes`, built right after it
    Scenes scenes;
};

// `_options` and `_seams` are declared before `_impl`, so they are filled before `Impl` takes
// references to them and are still there while it is destroyed.
Engine::Engine(EngineOptions options, PlatformSeams seams)
    : _options(std::move(options)), _seams(std::move(seams)), _impl(std::make_unique<Impl>(_options, _seams)) {
    _impl->ui.SetFontMetrics(&_impl->fonts);
    _impl->ui.SetAssets(&_impl->assets);
    if (_seams.screen) {
        _impl->ui.SetScreenSize(glm::vec2(_seams.screen->PixelSize()));
    }
}

// Scenes shut down while the services are all still alive; the members are destroyed after this
// body.
Engine::~Engine() { _impl->scenes.Shutdown(); }

EngineServices& Engine::Services() { return _impl->services; }

void Engine::Step(double realDelta) {
    Impl& e = *_impl;
    Scenes& scenes = e.scenes;

    e.time.Advance(realDelta);
    if (_seams.http) {
        e.diagnostics.Guard("HTTP answers", [&] { _seams.http->Poll(); });
    }
    if (_seams.screen) {
        // Read again each frame, ahead of input routing and layout, so a changed screen size
        // counts in the same frame.
        e.ui.SetScreenSize(glm::vec2(_seams.screen->PixelSize()));
    }
    e.input.BeginFrame();

    scenes.StepLoading();
    scenes.RunStarts();
    e.diagnostics.Guard("input routing", [&] { e.ui.RouteInput(); });

    scenes.RunUpdates();
    e.routines.Update();
    e.tweens.Update();
    e.animation.Step();
    e.navigation.Step();
    e.physics.Step();

    scenes.RunLateUpdates();
    // World canvases are laid out through this frame's camera, whether or not the frame is drawn.
    if (render::Camera* camera = render::FindMainCamera(scenes)) {
        // The viewport is set before `ViewProjection` is read. With no main camera the interface
        // is given no new matrix this frame.
        if (_seams.screen) {
            camera->SetViewport(glm::vec2(_seams.screen->PixelSize()));
        }
        e.ui.SetViewProjection(camera->ViewProjection());
    }
    e.diagnostics.Guard("interface layout", [&] { e.ui.Layout(); });

    scenes.CollectDestroyed();
    if (_seams.preferences) {
        // Committed last, so writes made anywhere earlier in the frame, even while destroyed
        // objects are collected, go in together.
        _seams.preferences->Commit();
    }
}

}  // namespace engine
