/*
 * Provides a base for engine tests that need a running world. The constructor wires the services
 * together, tests build objects in `World()` and move time on with `Frame`, and the destructor
 * shuts the scenes down and fails the test if an error was logged.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/animation/Animation.h"
#include "engine/assets/Assets.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/container/Container.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"

namespace engine::test {

/// A scene with real animation, navigation and physics services and no window. The services the world never
/// touches (input, sound, interface) are opaque placeholders. `Frame` runs a frame in the engine's order.
class WorldFixture : public ::testing::Test {
protected:
    // Wall time stands still at 0; the engine's time moves only by the delta passed to `Frame`.
    struct Clock : IWallClock {
        UnixMillis UtcNow() const override { return 0; }
        int LocalOffsetMinutes() const override { return 0; }
    };

    template <class T>
    static T& Unused(void* storage) {
        // No `T` lives in this storage. The reference only fills a slot in the services, and
        // nothing may be called through it.
        return *static_cast<T*>(storage);
    }

    WorldFixture()
        : time(clock),
          routines(time, diagnostics),
          tweens(time, diagnostics),
          physics(diagnostics),
          navigation(time, diagnostics),
          animation(time, diagnostics),
          scenes(Later()),
          services{diagnostics,
                   time,
                   random,
                   routines,
                   tweens,
                   types,
                   assets,
                   scenes,
                   Unused<Input>(_unused),
                   physics,
                   navigation,
                   animation,
                   Unused<Audio>(_unused),
                   Unused<UiSystem>(_unused),
                   platform,
                   application} {
        scenes.SetProjectContainer(&container);
    }

    // `scenes` is built before `services` but needs a reference to it. Until `services` has been
    // built, that reference may be stored but not read through.
    EngineServices& Later() { return services; }

    ~WorldFixture() override {
        // Shuts down while the members are still alive, and before the count is read, so errors
        // logged during shutdown fail the test too.
        scenes.Shutdown();
        EXPECT_EQ(diagnostics.ErrorCount(), 0);
    }

    Scene& World() { return scenes.ProjectScene(); }

    void Frame(double delta = 1.0 / 60) {
        // Time moves first, so that the steps after it see the new delta. Destroyed objects are
        // collected last, once the late updates have run.
        time.Advance(delta);
        scenes.StepLoading();
        scenes.RunStarts();
        scenes.RunUpdates();
        routines.Update();
        tweens.Update();
        animation.Step();
        navigation.Step();
        physics.Step();
        scenes.RunLateUpdates();
        scenes.CollectDestroyed();
    }

    // Members are built in this order, whatever the constructor's list says. Each one must follow
    // those its constructor uses, as `time` follows `clock` and `assets` follows `types`.
    Clock clock;
    Diagnostics diagnostics;
    Time time;
    Random random;
    Routines routines;
    Tweens tweens;
    TypeRegistry types;
    Assets assets{std::filesystem::path(VENDANGE_TEST_DATA), types};
    PlatformSeams platform;
    ApplicationEvents application;
    Physics physics;
    Navigation navigation;
    Animation animation;
    alignas(std::max_align_t) unsigned char _unused[64]{};
    Container container{nullptr, ContainerOptions{.name = "project"}};
    Scenes scenes;
    EngineServices services;
};

}  // namespace engine::test
