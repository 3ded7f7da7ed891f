#pragma once

#include "engine/runtime/Engine.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

namespace core::storage {

/// Relays what the operating system says of the application to whoever listens.
class ILifecycle {
public:
    virtual ~ILifecycle() = default;
    virtual engine::Event<bool>& OnApplicationFocus() = 0;
    virtual engine::Event<bool>& OnApplicationPause() = 0;
    virtual engine::Event<>& OnApplicationQuit() = 0;
};

/// The relay, as a component on an object of its own in the project-wide scene.
class Lifecycle : public engine::Component, public ILifecycle {
public:
    void Awake() override {
        engine::ApplicationEvents& application = Object().GetScene().Services().application;
        application.focus.Subscribe(*this, [this](bool focus) { _focus.Raise(focus); });
        application.pause.Subscribe(*this, [this](bool paused) { _pause.Raise(paused); });
        application.quit.Subscribe(*this, [this] { _quit.Raise(); });
    }

    engine::Event<bool>& OnApplicationFocus() override { return _focus; }
    engine::Event<bool>& OnApplicationPause() override { return _pause; }
    engine::Event<>& OnApplicationQuit() override { return _quit; }

private:
    engine::Event<bool> _focus;
    engine::Event<bool> _pause;
    engine::Event<> _quit;
};

}  // namespace core::storage
