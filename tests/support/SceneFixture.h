#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <utility>

#include "engine/animation/Animation.h"
#include "engine/assets/Assets.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/container/Container.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/render/Cameras.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "support/ManualClock.h"

namespace testing_support {

/// The engine's services around the project scene, without a window, over a folder of the test data. Services no
/// test here touches (input, sound, interface) are opaque placeholders; so are animation, navigation and physics
/// unless the fixture is a world, which runs them for real and expects no error to be logged.
class SceneFixture : public ::testing::Test {
protected:
    enum class Kind { Scene, World };

    explicit SceneFixture(std::filesystem::path content = std::filesystem::path(VENDANGE_TEST_DATA) / "scene",
                          Kind kind = Kind::Scene)
        : time(clock),
          routines(time, diagnostics),
          tweens(time, diagnostics),
          assets(std::move(content), types),
          scenes(Later()),
          services{diagnostics,
                   time,
                   random,
                   routines,
                   tweens,
                   types,
                   assets,
                   scenes,
                   Unused<engine::Input>(),
                   kind == Kind::World ? _physics.emplace(diagnostics) : Unused<engine::Physics>(),
                   kind == Kind::World ? _navigation.emplace(time, diagnostics) : Unused<engine::Navigation>(),
                   kind == Kind::World ? _animation.emplace(time, diagnostics) : Unused<engine::Animation>(),
                   Unused<engine::Audio>(),
                   Unused<engine::UiSystem>(),
                   platform,
                   application,
                   cameras} {
        scenes.SetProjectContainer(&container);
    }

    ~SceneFixture() override {
        scenes.Shutdown();
        if (_physics) {
            EXPECT_EQ(diagnostics.ErrorCount(), 0);
        }
    }

    /// The services as they will be once built: the scenes keep the reference and use it only later.
    engine::EngineServices& Later() { return services; }

    engine::Scene& Project() { return scenes.ProjectScene(); }

    /// One frame in the order of the engine's loop, without input.
    void Frame(double delta = 1.0 / 60) {
        time.Advance(delta);
        scenes.StepLoading();
        scenes.RunStarts();
        scenes.RunUpdates();
        routines.Update();
        tweens.Update();
        if (_physics) {
            _animation->Step();
            _navigation->Step();
            _physics->Step();
        }
        scenes.RunLateUpdates();
        scenes.CollectDestroyed();
    }

    ManualClock clock{0};
    engine::Diagnostics diagnostics;
    engine::Time time;
    engine::Random random;
    engine::Routines routines;
    engine::Tweens tweens;
    engine::TypeRegistry types;
    engine::Assets assets;
    engine::PlatformSeams platform;
    engine::ApplicationEvents application;
    engine::render::Cameras cameras;
    std::optional<engine::Physics> _physics;
    std::optional<engine::Navigation> _navigation;
    std::optional<engine::Animation> _animation;

private:
    alignas(std::max_align_t) unsigned char _unused[64]{};

protected:
    engine::Container container{nullptr, engine::ContainerOptions{.name = "project"}};
    engine::Scenes scenes;  // holds the services by reference; none is used before the first object is made
    engine::EngineServices services;

private:
    template <class T>
    T& Unused() {
        return *reinterpret_cast<T*>(_unused);
    }
};

/// A scene whose objects move, animate and collide: the world services run each frame, over all of the test data.
class WorldFixture : public SceneFixture {
protected:
    WorldFixture() : SceneFixture(VENDANGE_TEST_DATA, Kind::World) {}

    engine::Scene& World() { return Project(); }

    engine::Physics& physics = *_physics;
    engine::Navigation& navigation = *_navigation;
    engine::Animation& animation = *_animation;
};

}  // namespace testing_support
