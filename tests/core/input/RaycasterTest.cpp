#include "core/support/TouchWorld.h"

namespace core::test {
namespace {

/// Taps and gestures routed between the interface, the camera and the world's tappable objects.
class RaycasterTest : public TouchWorld {
protected:
    glm::vec2 BuildingOnScreen() const { return ScreenOf(building->GetTransform().Position() + glm::vec3(0, 0.5F, 0)); }

    using Hits = std::vector<engine::SceneObject*>;
};

TEST_F(RaycasterTest, TapOnATappableObjectReachesTheListenersAndOnTheGroundNothing) {
    Tap(BuildingOnScreen());
    EXPECT_EQ(tapped, Hits{building});

    tapped.clear();
    Tap({60, 900});  // the ground: a collider, but not a tappable one
    EXPECT_EQ(tapped, Hits{});
}

TEST_F(RaycasterTest, ATapIsAGestureThatNeverBecameADrag) {
    const glm::vec2 at = BuildingOnScreen();
    Drag(at, at + glm::vec2(8, 4), 4);  // under the threshold: still a tap, at the release point
    EXPECT_EQ(tapped, Hits{building});

    tapped.clear();
    Drag(at - glm::vec2(20, 0), at + glm::vec2(20, 0));  // crosses the threshold: pans only
    EXPECT_EQ(tapped, Hits{});
    EXPECT_NE(TargetPosition(), glm::vec3(0.0F));
}

TEST_F(RaycasterTest, ATapThatLandsTheFrameAfterTheLastLiftIsASecondTap) {
    // The first finger is still listed, as ended, in the frame after its lift; a finger that lands during that frame
    // begins a gesture of its own instead of carrying the first one on to where it landed.
    struct Case {
        glm::vec2 second;
        Hits hits;
    };
    for (const Case& c : {Case{{60, 900}, {building}}, Case{BuildingOnScreen(), {building, building}}}) {
        SCOPED_TRACE(c.hits.size());
        tapped.clear();
        Press(BuildingOnScreen());
        Frame();
        Release(BuildingOnScreen());
        Frame();
        Press(c.second);
        Frame();
        Release(c.second);
        Frame(3);
        EXPECT_EQ(tapped, c.hits);
        EXPECT_EQ(TargetPosition(), glm::vec3(0.0F));
    }
}

TEST_F(RaycasterTest, APinchNeverTapsEvenWhenItsFirstFingerStaysStill) {
    for (int secondFingerDelay : {0, 1}) {
        SCOPED_TRACE(secondFingerDelay);
        Press(BuildingOnScreen());
        Frame(secondFingerDelay);
        Press({270, 200}, 1);
        Frame();
        MoveTo({270, 120}, 1);
        Frame();
        Release(BuildingOnScreen());
        Release({270, 120}, 1);
        Frame(2);
        EXPECT_EQ(tapped, Hits{});
    }
}

TEST_F(RaycasterTest, AnUntappableColliderInFrontHidesWhatIsBehind) {
    const glm::vec2 at = BuildingOnScreen();
    const engine::render::Ray ray = camera->ScreenPointToRay(at);
    engine::SceneObject& wall = World().CreateObject("Wall");
    wall.GetTransform().SetPosition(ray.At(3));
    wall.AddComponent<engine::BoxCollider>();
    Tap(at);
    EXPECT_EQ(tapped, Hits{});
}

TEST_F(RaycasterTest, ARaycastTargetLetsOnlyItselfBeTapped) {
    engine::SceneObject& other = World().CreateObject("Other");
    other.GetTransform().SetPosition({-0.5F, 0.5F, 1});
    other.AddComponent<engine::BoxCollider>();
    auto& otherTappable = other.AddComponent<Tappable>();
    Frame();

    raycastService->SetRaycastTarget(&otherTappable);
    Tap(BuildingOnScreen());
    EXPECT_EQ(tapped, Hits{});
    Tap(ScreenOf(other.GetTransform().Position()));
    EXPECT_EQ(tapped, Hits{&other});

    tapped.clear();
    other.Destroy();
    Frame();
    Tap(BuildingOnScreen());  // the target is gone: still nothing else counts
    EXPECT_EQ(tapped, Hits{});

    raycastService->RemoveRaycastTarget();
    Tap(BuildingOnScreen());
    EXPECT_EQ(tapped, Hits{building});
}

TEST_F(RaycasterTest, AGestureBegunOnTheInterfaceMovesNothingAndTapsNothing) {
    AddInterfaceStrip();
    Press({270, 100});
    Frame();
    EXPECT_FALSE(cameraService->Subscribed());
    for (float y = 150; y <= 700; y += 50) {
        MoveTo({270 + y / 4, y});
        Frame();
    }
    MoveTo(BuildingOnScreen());
    Frame();
    Release(BuildingOnScreen());
    Frame(2);
    EXPECT_EQ(TargetPosition(), glm::vec3(0.0F));
    EXPECT_EQ(tapped, Hits{});
    EXPECT_TRUE(cameraService->Subscribed());

    Drag({270, 400}, {270, 600});  // the next gesture, begun on the world, pans again
    EXPECT_NE(TargetPosition(), glm::vec3(0.0F));
}

TEST_F(RaycasterTest, TheCameraSwitchHoldsWhileDisabledAndSubscribesOnceWhenEnabled) {
    AddInterfaceStrip();
    cameraDisabler->DisableCamera();
    Tap({270, 100});  // an interface tap ends and would switch the camera on
    Drag({270, 400}, {270, 600});
    EXPECT_EQ(TargetPosition(), glm::vec3(0.0F));

    // Enabled by a step that ends on an interface tap: the tap's end switches it on a second time.
    cameraDisabler->EnableCamera();
    Tap({270, 100});
    EXPECT_EQ(touch->OnDragUpdate.Count(), 1U);
    cameraService->EnableCam();
    EXPECT_EQ(touch->OnPinchUpdateExtended.Count(), 1U);

    // One disable must now hold the camera, drags and pinches alike.
    cameraDisabler->DisableCamera();
    Drag({270, 400}, {270, 600});
    EXPECT_EQ(TargetPosition(), glm::vec3(0.0F));
    EXPECT_EQ(touch->OnDragUpdate.Count(), 0U);
    EXPECT_EQ(touch->OnPinchUpdateExtended.Count(), 0U);

    cameraDisabler->EnableCamera();
    Drag({270, 400}, {270, 600});
    EXPECT_NE(TargetPosition(), glm::vec3(0.0F));
}

}  // namespace
}  // namespace core::test
