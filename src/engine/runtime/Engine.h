#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/runtime/Diagnostics.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Routines.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/Tweens.h"

namespace engine {

class Assets;
class TypeRegistry;
class Scenes;
class Input;
class Physics;
class Navigation;
class Animation;
class Audio;
class IPreferences;
class IHttp;
class IScreen;
class IAdvertsDriver;
class UiSystem;
namespace render {
class Cameras;
}

/// What the platform hands a game: its clock, its preferences store, its network, its screen. The window build and
/// the play-script tool each supply their own; tests supply fakes.
struct PlatformSeams {
    IWallClock* wallClock = nullptr;
    IPreferences* preferences = nullptr;
    IHttp* http = nullptr;
    IScreen* screen = nullptr;
    /// Opens an address in the system's browser or store; through SDL in the game, recorded in tests.
    std::function<void(const std::string&)> openUrl;
    /// How the advert stand-in answers; null: it waits for the player.
    IAdvertsDriver* adverts = nullptr;
};

/// What the operating system says of the application: focus gained or lost, paused or resumed, quitting.
struct ApplicationEvents {
    /// Frames a second the game asks for; the window build sleeps to keep to it, as far as the display allows.
    int targetFrameRate = 60;
    Event<bool> focus;
    Event<bool> pause;
    Event<> quit;
};

/// The engine services of one running game. Scene objects reach them through their scene; services receive the
/// ones they need through the container, which binds each of these as a given instance.
struct EngineServices {
    Diagnostics& diagnostics;
    Time& time;
    Random& random;
    Routines& routines;
    Tweens& tweens;
    TypeRegistry& types;
    Assets& assets;
    Scenes& scenes;
    Input& input;
    Physics& physics;
    Navigation& navigation;
    Animation& animation;
    Audio& audio;
    UiSystem& ui;
    PlatformSeams& platform;
    ApplicationEvents& application;
    render::Cameras& cameras;
};

struct EngineOptions {
    std::filesystem::path assets;
    std::uint64_t seed = 1;
    /// Whether sound goes to the device; tests and play scripts stay silent.
    bool audible = false;
};

/// One game: owns the engine services and steps them a frame at a time. Stepping never depends on drawing: the
/// window build draws after `Step`, the play-script tool only when asked for a screenshot. Order of a frame:
///  1. time advances; HTTP answers and input are taken in;
///  2. new components start (`Start`), then input is routed (interface first, then the world);
///  3. `Update` of every scene, in load order; then routines, tweens, animators, navigation, physics triggers;
///  4. `LateUpdate`; then interface layout;
///  5. objects destroyed during the frame are collected;
///  6. the preferences written during the frame are committed as one transaction.
/// A whole game can be built, torn down and built again in one process.
class Engine {
public:
    Engine(EngineOptions options, PlatformSeams seams);
    ~Engine();

    EngineServices& Services();
    const EngineOptions& Options() const { return _options; }

    void Step(double realDelta);

private:
    struct Impl;
    EngineOptions _options;
    PlatformSeams _seams;
    std::unique_ptr<Impl> _impl;
};

}  // namespace engine
