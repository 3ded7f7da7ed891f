#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Input.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "support/ManualClock.h"

namespace engine::ui::test {

/// A game with one scene and a portrait screen, stepped by hand: input, routing, updates, layout.
class UiTest : public ::testing::Test {
protected:
    testing_support::ManualClock clock{1'700'000'000'000};
    Engine engine{EngineOptions{VENDANGE_TEST_ASSETS}, PlatformSeams{&clock}};
    Scene scene{engine.Services(), "Tests/Ui"};
    UiSystem& ui = engine.Services().ui;
    Input& input = engine.Services().input;

    // Text lays out with the fixed advance unless a test asks for the shipped font.
    UiTest() {
        ui.SetScreenSize({540, 960});
        ui.SetFontMetrics(nullptr);
    }
    ~UiTest() override { scene.DestroyAll(); }

    SceneObject& MakeCanvas(int sortOrder = 0, std::string name = "Canvas") {
        SceneObject& object = scene.CreateObject(std::move(name));
        object.AddComponent<RectTransform>();
        object.AddComponent<Canvas>().SetSortOrder(sortOrder);
        return object;
    }

    /// An element under `parent`: anchors, pivot, position and size delta in units.
    RectTransform& MakeRect(SceneObject& parent, std::string name, glm::vec2 anchorMin, glm::vec2 anchorMax,
                            glm::vec2 pivot, glm::vec2 position, glm::vec2 size) {
        SceneObject& object = scene.CreateObject(std::move(name), &parent.GetTransform());
        auto& rect = object.AddComponent<RectTransform>();
        rect.SetAnchors(anchorMin, anchorMax);
        rect.SetPivot(pivot);
        rect.SetAnchoredPosition(position);
        rect.SetSizeDelta(size);
        return rect;
    }
    /// A centred box of `size` at `position` from the parent's centre.
    RectTransform& MakeBox(SceneObject& parent, std::string name, glm::vec2 position, glm::vec2 size) {
        return MakeRect(parent, std::move(name), glm::vec2(0.5F), glm::vec2(0.5F), glm::vec2(0.5F), position, size);
    }

    void Frame() {
        scene.RunStarts();
        input.BeginFrame();
        ui.RouteInput();
        scene.RunUpdates();
        scene.RunLateUpdates();
        ui.Layout();
        scene.CollectDestroyed();
    }

    /// Screen pixels (y up) of a point given in canvas units from the top left, at the present screen size.
    glm::vec2 Screen(glm::vec2 unitsFromTopLeft) const {
        const float scale = ui.ScreenSize().x / 720.0F;
        return {unitsFromTopLeft.x * scale, ui.ScreenSize().y - unitsFromTopLeft.y * scale};
    }
    void Press(glm::vec2 screen, int finger = 0) { input.Push({PointerEvent::Kind::Down, finger, screen}); }
    void MoveTo(glm::vec2 screen, int finger = 0) { input.Push({PointerEvent::Kind::Move, finger, screen}); }
    void Release(glm::vec2 screen, int finger = 0) { input.Push({PointerEvent::Kind::Up, finger, screen}); }
};

}  // namespace engine::ui::test
