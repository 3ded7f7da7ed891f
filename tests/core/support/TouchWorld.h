/*
 * Builds a small playable world for tests of touch, camera and tapping, and offers helpers that
 * act as fingers on its screen. The constructor creates the scene objects, binds them and the
 * engine's services into a container, starts it and then fetches the services under test. Helpers
 * push pointer events into the engine's input, and `Frame` steps the engine. Tests then read the
 * result from the target's position, from ground points under pixels, or from `tapped`.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/RegisterTypes.h"
#include "core/camera/CameraConfig.h"
#include "core/camera/CameraService.h"
#include "core/camera/VirtualCamera.h"
#include "core/input/DisableCameraService.h"
#include "core/input/ICameraDisabler.h"
#include "core/input/IRaycastService.h"
#include "core/input/IRaycastable.h"
#include "core/input/RaycastInstaller.h"
#include "core/input/RaycastService.h"
#include "core/input/Raycaster.h"
#include "core/input/TouchInputBehavior.h"
#include "core/input/TouchInputConfig.h"
#include "core/input/TouchInputService.h"
#include "engine/EngineTypes.h"
#include "engine/assets/Json.h"
#include "engine/container/Container.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace core::test {

/// Something that can be tapped in the world.
class Tappable : public engine::Component, public input::IRaycastable {};

/// A game on a fixed clock with a portrait screen of 540 x 960 pixels and the world camera wired as a scene wires
/// it: touch input, the camera service over its rig, and tap routing. The ground is a wide slab whose top is y = 0;
/// a tappable building stands on it ahead of the camera; the camera's bounds box is 3 units across (x) and 4 deep (z).
/// The rig follows without smoothing, so the camera stands where the service put the target in the same frame.
class TouchWorld : public ::testing::Test {
protected:
    // Always gives the same moment and no offset, so nothing depends on when or where the tests
    // run. Stepping the engine does not move it.
    struct Clock : engine::IWallClock {
        engine::UnixMillis UtcNow() const override { return 1'893'456'000'000; }
        int LocalOffsetMinutes() const override { return 0; }
    };

    static constexpr glm::vec2 Screen{540.0F, 960.0F};

    // A derived fixture can pass other camera settings here; they must be in place before the
    // container starts, as the camera service is built from them.
    explicit TouchWorld(std::string cameraJson = R"({"damping": 0, "sizeBounds": [3, 30, 4]})") {
        engine::json::Read(cameraJson, cameraConfig, {.strict = true});
        engine::EngineServices& s = engine.Services();
        s.ui.SetScreenSize(Screen);
        s.diagnostics.SetLogEnabled(false);

        engine::Scene& scene = World();
        behaviour = &scene.CreateObject("TouchInput").AddComponent<input::TouchInputBehavior>();
        target = &scene.CreateObject("CameraTarget");
        target->GetTransform().SetPosition({1.5F, 2, -1});  // the service puts it back on the origin
        engine::SceneObject& boundsObject = scene.CreateObject("CameraBounds");
        // The box surrounds the camera's area, so it is kept off the layer that taps look at and
        // made a trigger; it marks limits and is not something to hit.
        boundsObject.SetLayer(engine::Physics::IgnoreRaycastLayer);
        bounds = &boundsObject.AddComponent<engine::BoxCollider>();
        bounds->SetTrigger(true);
        engine::SceneObject& cameraObject = scene.CreateObject("Camera");
        camera = &cameraObject.AddComponent<engine::render::Camera>();
        camera->lens.fieldOfView = 30;
        camera->SetViewport(Screen);
        rig = &cameraObject.AddComponent<camera::VirtualCamera>();
        rig->SetCamera(camera);
        rig->SetFollow(target);

        engine::SceneObject& ground = scene.CreateObject("Ground");
        // The slab is 1 high, so its centre goes at -0.5 to bring the top to y = 0, the plane
        // `GroundUnder` works with.
        ground.GetTransform().SetPosition({0, -0.5F, 0});
        ground.AddComponent<engine::BoxCollider>().SetSize({200, 1, 200});
        building = &scene.CreateObject("Building");
        building->GetTransform().SetPosition({0.5F, 0.5F, -1.5F});
        building->AddComponent<engine::BoxCollider>();
        building->AddComponent<Tappable>();

        container.Bind<engine::Input>().FromInstance(s.input);
        container.Bind<engine::UiSystem>().FromInstance(s.ui);
        container.Bind<engine::Time>().FromInstance(s.time);
        container.Bind<engine::Tweens>().FromInstance(s.tweens);
        container.Bind<engine::Physics>().FromInstance(s.physics);
        container.Bind<engine::Diagnostics>().FromInstance(s.diagnostics);
        container.Bind<input::TouchInputConfig>().FromInstance(touchConfig);
        container.Bind<input::TouchInputBehavior>().FromInstance(*behaviour);
        // Nothing in the constructor needs to ask for this service first: `NonLazy` has it created
        // when the container starts.
        container.Bind<input::TouchInputService>().NonLazy();
        container.Bind<engine::render::Camera>().FromInstance(*camera);
        container.Bind<camera::VirtualCamera>().FromInstance(*rig);
        // Bound with an id because the type alone, a plain scene object or box collider, does not
        // say which one is meant.
        container.Bind<engine::SceneObject>().WithId("CameraTarget").FromInstance(*target);
        container.Bind<engine::BoxCollider>().WithId("CameraBounds").FromInstance(*bounds);
        container.Bind<camera::CameraConfig>().FromInstance(cameraConfig);
        container.Bind<camera::CameraService>().NonLazy();
        container.Bind<engine::Audio>().FromInstance(s.audio);
        container.Bind<engine::Random>().FromInstance(s.random);
        // The types are registered before the sound configuration is loaded, and that is loaded
        // before the installer, which takes a reference to it. All bindings have to be in by
        // `Start`.
        engine::RegisterEngineTypes(s.types);
        core::RegisterTypes(s.types);
        sounds = s.assets.Load<widgets::SoundConfig>("Configs/SoundConfig");
        input::RaycastInstaller raycasts(*sounds);
        container.Install(raycasts);
        container.Start();

        touch = &container.Resolve<input::TouchInputService>();
        cameraService = &container.Resolve<camera::CameraService>();
        raycastService = &container.Resolve<input::IRaycastService>();
        raycaster = &container.Resolve<input::Raycaster>();
        cameraDisabler = &container.Resolve<input::ICameraDisabler>();
        // Keeps each hit in order, so a test can check both what was tapped and how often. `hits`
        // owns the registration.
        raycastService->AddOnRaycastHitListener(hits, [this](engine::SceneObject& hit) { tapped.push_back(&hit); });
        // One step lets the services place the target and the camera before a test measures
        // anything.
        Frame();
    }

    // Runs while the engine member is still alive, and turns any error reported during a test into
    // a failure of that test.
    ~TouchWorld() override { EXPECT_EQ(engine.Services().diagnostics.ErrorCount(), 0); }

    engine::Scene& World() { return engine.Services().scenes.ProjectScene(); }
    engine::Input& Input() { return engine.Services().input; }

    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) {
            engine.Step(1.0 / 60);
        }
    }
    // Only pushes the event; step a frame afterwards for the engine to act on it. Different
    // `finger` numbers make separate touches.
    void Press(glm::vec2 at, int finger = 0) { Input().Push({engine::PointerEvent::Kind::Down, finger, at}); }
    void MoveTo(glm::vec2 at, int finger = 0) { Input().Push({engine::PointerEvent::Kind::Move, finger, at}); }
    void Release(glm::vec2 at, int finger = 0) { Input().Push({engine::PointerEvent::Kind::Up, finger, at}); }

    /// Presses, moves in steps of `step` pixels a frame towards `to`, and lifts there, a frame each.
    void Drag(glm::vec2 from, glm::vec2 to, float step = 10, int finger = 0) {
        Press(from, finger);
        Frame();
        const float length = glm::length(to - from);
        // From (0, 0) to (25, 0) with step 10, the moves go to 10 and 20 here and to 25 after the
        // loop. With equal ends the length is 0 and the loop is skipped, so there is no division
        // by zero. `step` must be above zero for the loop to end.
        for (float done = step; done < length; done += step) {
            MoveTo(from + (to - from) * (done / length), finger);
            Frame();
        }
        MoveTo(to, finger);
        Frame();
        Release(to, finger);
        Frame(2);
    }
    void Tap(glm::vec2 at) {
        Press(at);
        Frame();
        // Lifts at the very point of the press, with no move between, so that it counts as a tap
        // and not as a drag.
        Release(at);
        Frame(2);
    }

    /// Where the camera's ray through a pixel meets the ground plane.
    glm::vec3 GroundUnder(glm::vec2 pixel) const {
        const engine::render::Ray ray = camera->ScreenPointToRay(pixel);
        // Solves for the distance at which the ray's height is 0: from height 10 with a direction
        // of -0.5 in y, it is -10 / -0.5 = 20 along the ray. The ray must slope down towards the
        // ground; a level one would divide by zero.
        return ray.At(-ray.origin.y / ray.direction.y);
    }
    glm::vec2 ScreenOf(glm::vec3 world) const { return glm::vec2(camera->WorldToScreenPoint(world)); }
    glm::vec3 TargetPosition() const { return target->GetTransform().Position(); }

    /// A strip of interface over the bottom 225 pixels of the screen.
    void AddInterfaceStrip() {
        engine::SceneObject& canvas = World().CreateObject("Canvas");
        canvas.AddComponent<engine::ui::RectTransform>();
        canvas.AddComponent<engine::ui::Canvas>();
        engine::SceneObject& strip = World().CreateObject("Strip", &canvas.GetTransform());
        auto& rect = strip.AddComponent<engine::ui::RectTransform>();
        // Anchored to both lower corners with the pivot on the bottom edge, so the strip spans the
        // full width and grows upwards. Its height of 300 is in canvas units, which at 0.75 pixels
        // each makes the 225 pixels.
        rect.SetAnchors({0, 0}, {1, 0});
        rect.SetPivot({0.5F, 0});
        rect.SetSizeDelta({0, 300});
        strip.AddComponent<engine::ui::Panel>();
        // Steps once so that the strip is laid out before a test touches it.
        Frame();
    }

    // The order of these members matters, as they are destroyed in reverse: the engine holds a
    // pointer to the clock, so the clock comes first.
    Clock clock;
    engine::Engine engine{engine::EngineOptions{VENDANGE_TEST_ASSETS}, engine::PlatformSeams{&clock}};
    input::TouchInputConfig touchConfig;
    camera::CameraConfig cameraConfig;
    widgets::SoundConfig* sounds = nullptr;
    input::TouchInputBehavior* behaviour = nullptr;
    engine::SceneObject* target = nullptr;
    engine::BoxCollider* bounds = nullptr;
    engine::render::Camera* camera = nullptr;
    camera::VirtualCamera* rig = nullptr;
    engine::SceneObject* building = nullptr;
    // Declared after the engine and the configurations whose instances it is given, so it is
    // destroyed before them.
    engine::Container container{nullptr, engine::ContainerOptions{.name = "project"}};
    input::TouchInputService* touch = nullptr;
    camera::CameraService* cameraService = nullptr;
    input::IRaycastService* raycastService = nullptr;
    input::Raycaster* raycaster = nullptr;
    input::ICameraDisabler* cameraDisabler = nullptr;
    engine::Owner hits;
    std::vector<engine::SceneObject*> tapped;
};

}  // namespace core::test
