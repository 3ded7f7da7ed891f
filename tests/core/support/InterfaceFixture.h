#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/RegisterTypes.h"
#include "core/layouts/Layout.h"
#include "engine/EngineTypes.h"
#include "engine/assets/Assets.h"
#include "engine/container/Container.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneTemplate.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/UiSystem.h"

namespace core::test {

/// A whole engine stepped by hand, with the interface's and the framework's types known, a container serving its
/// project scene, over the layout test content.
class InterfaceFixture : public ::testing::Test {
protected:
    InterfaceFixture() {
        engine::RegisterEngineTypes(engine.Services().types);
        core::RegisterTypes(engine.Services().types);
        engine.Services().ui.SetScreenSize({540, 960});
        engine.Services().ui.SetFontMetrics(nullptr);
    }
    ~InterfaceFixture() override { EXPECT_EQ(engine.Services().diagnostics.ErrorCount(), 0); }

    void Frame(double delta = 1.0 / 60) { engine.Step(delta); }
    void Frames(double seconds, double delta = 1.0 / 60) {
        for (double t = 0; t < seconds - 1e-9; t += delta) {
            Frame(delta);
        }
    }

    /// A template of the test content built at the scene root.
    engine::SceneObject& Build(const std::string& path, engine::Transform* parent = nullptr) {
        auto* source = data.Load<engine::SceneTemplate>(path);
        EXPECT_NE(source, nullptr) << path;
        return scene.Instantiate(*source, parent, container);
    }

    /// A plain layout on a new object, awake.
    layouts::Layout& MakeLayout(const std::string& name, engine::Transform* parent = nullptr) {
        return scene.CreateObject(name, parent).AddComponent<layouts::Layout>();
    }

    engine::Engine engine{engine::EngineOptions{std::string(VENDANGE_TEST_DATA) + "/layouts"}, engine::PlatformSeams{}};
    engine::Scene& scene = engine.Services().scenes.ProjectScene();
    engine::Container container{nullptr, engine::ContainerOptions{.name = "interface", .scene = &scene}};
    engine::Assets& data = engine.Services().assets;
};

}  // namespace core::test
