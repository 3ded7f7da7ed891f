#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/container/Container.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"

namespace engine::test {

/// The engine services a scene needs, without a window, with content from the test data's scene folder. Services
/// the scene never touches (physics, drawing, sound and the like) are opaque placeholders.
class SceneFixture : public ::testing::Test {
protected:
    struct Clock : IWallClock {
        UnixMillis UtcNow() const override { return 0; }
        int LocalOffsetMinutes() const override { return 0; }
    };

    template <class T>
    static T& Unused(void* storage) {
        return *static_cast<T*>(storage);
    }

    SceneFixture()
        : time(clock),
          routines(time, diagnostics),
          tweens(time, diagnostics),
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
                   Unused<Physics>(_unused),
                   Unused<Navigation>(_unused),
                   Unused<Animation>(_unused),
                   Unused<Audio>(_unused),
                   Unused<UiSystem>(_unused),
                   platform,
                   application} {
        scenes.SetProjectContainer(&container);
    }

    /// The services as they will be once built: the scenes keep the reference and use it only later.
    EngineServices& Later() { return services; }

    ~SceneFixture() override { scenes.Shutdown(); }

    Scene& Project() { return scenes.ProjectScene(); }

    /// One frame in the order of the engine's loop, without input.
    void Frame() {
        time.Advance(1.0 / 60);
        scenes.StepLoading();
        scenes.RunStarts();
        scenes.RunUpdates();
        routines.Update();
        tweens.Update();
        scenes.RunLateUpdates();
        scenes.CollectDestroyed();
    }

    Clock clock;
    Diagnostics diagnostics;
    Time time;
    Random random;
    Routines routines;
    Tweens tweens;
    TypeRegistry types;
    Assets assets{std::filesystem::path(VENDANGE_TEST_DATA) / "scene", types};
    PlatformSeams platform;
    ApplicationEvents application;
    alignas(std::max_align_t) unsigned char _unused[64]{};
    Container container{nullptr, ContainerOptions{.name = "project"}};
    Scenes scenes;  // holds the services by reference; none is used before the first object is made
    EngineServices services;
};

}  // namespace engine::test
