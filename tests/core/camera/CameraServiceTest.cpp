#include <fmt/format.h>

#include "core/support/TouchWorld.h"

namespace core::test {
namespace {

using CameraServiceTest = TouchWorld;

void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-3F) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(CameraServiceTest, StartsOnTheOriginAtTheFarthestDistanceLookingAtTheTarget) {
    ExpectNear(TargetPosition(), glm::vec3(0.0F), 0);
    EXPECT_EQ(cameraService->CurrentZoom(), 10);
    // Tilted down 30 degrees: 5 up and 8.66 back along the view.
    ExpectNear(rig->Follower().followOffset, {0, 5, 8.660254F});
    ExpectNear(camera->GetTransform().Position(), {0, 5, 8.660254F});
    ExpectNear(GroundUnder(Screen / 2.0F), glm::vec3(0.0F));
    EXPECT_FALSE(camera->lens.orthographic);
}

TEST_F(CameraServiceTest, DragKeepsTheGroundUnderTheFingerOnceItTravelledAFifthOfATenth) {
    Press({270, 600});
    Frame();
    MoveTo({290, 600});  // 20 of 540 pixels: no drag yet
    Frame();
    ExpectNear(TargetPosition(), glm::vec3(0.0F), 0);
    MoveTo({300, 600});  // past 27: the drag starts here
    Frame();
    const glm::vec3 grabbed = GroundUnder({300, 600});
    for (glm::vec2 finger : {glm::vec2(330, 620), glm::vec2(370, 650), glm::vec2(250, 700)}) {
        SCOPED_TRACE(fmt::format("{},{}", finger.x, finger.y));
        MoveTo(finger);
        Frame();
        ExpectNear(GroundUnder(finger), grabbed);
    }
    EXPECT_GT(TargetPosition().x, 0);  // the finger ended left of where it grabbed
    EXPECT_EQ(TargetPosition().y, 0);
    Release({250, 700});
    Frame(2);
    const glm::vec3 rest = TargetPosition();
    Frame(10);
    ExpectNear(TargetPosition(), rest, 0);
}

TEST_F(CameraServiceTest, DragStopsAtTheBoundsOnOneAxisWhileTheOtherFollows) {
    Press({60, 500});
    Frame();
    MoveTo({100, 500});
    Frame();
    const glm::vec3 grabbed = GroundUnder({100, 500});
    for (float x = 140; x <= 540; x += 40) {
        MoveTo({x, 540});
        Frame();
    }
    EXPECT_EQ(TargetPosition().x, -1.5F);  // the box is 3 wide around the origin
    EXPECT_NEAR(GroundUnder({540, 540}).z, grabbed.z, 1e-3F);
    EXPECT_GT(TargetPosition().z, -2);
}

TEST_F(CameraServiceTest, PinchZoomsBetweenTheLimitsSpreadingBringsTheCameraCloser) {
    Press({270, 300});
    Press({270, 500}, 1);
    Frame();
    struct Step {
        glm::vec2 second;
        float zoom;
    };
    // 30 distance units per screen height of pinch: 50 pixels of 960 are 1.5625.
    for (const Step& step : {Step{{270, 550}, 8.4375F}, Step{{270, 800}, 5}, Step{{270, 900}, 5},
                             Step{{270, 750}, 5 + 150.0F / 960 * 30}, Step{{270, 310}, 10}}) {
        SCOPED_TRACE(step.second.y);
        MoveTo(step.second, 1);
        Frame();
        EXPECT_NEAR(cameraService->CurrentZoom(), step.zoom, 1e-4F);
        EXPECT_NEAR(glm::length(rig->Follower().followOffset), step.zoom, 1e-4F);
        EXPECT_NEAR(glm::distance(camera->GetTransform().Position(), TargetPosition()), step.zoom, 1e-3F);
    }
    ExpectNear(TargetPosition(), glm::vec3(0.0F), 0);  // the first finger stayed put
}

TEST_F(CameraServiceTest, SetZoomAnimatesWithinTheRangeInOneSecond) {
    struct Case {
        float value;
        float zoom;
    };
    for (const Case& c : {Case{0.5F, 7.5F}, Case{-1, 5}, Case{2, 10}, Case{0, 5}}) {
        SCOPED_TRACE(c.value);
        const float from = cameraService->CurrentZoom();
        cameraService->SetZoom(c.value);
        Frame(30);
        EXPECT_NE(cameraService->CurrentZoom(), from);
        EXPECT_NE(cameraService->CurrentZoom(), c.zoom);
        Frame(32);
        EXPECT_EQ(cameraService->CurrentZoom(), c.zoom);
        EXPECT_NEAR(glm::length(rig->Follower().followOffset), c.zoom, 1e-4F);
    }
}

TEST_F(CameraServiceTest, DisabledCameraIgnoresFingersButStillMovesAndZoomsOnRequest) {
    cameraService->DisableCam();
    Drag({100, 500}, {400, 600});
    Press({270, 300});
    Press({270, 500}, 1);
    Frame();
    MoveTo({270, 800}, 1);
    Frame();
    Release({270, 300});
    Release({270, 800}, 1);
    Frame(2);
    ExpectNear(TargetPosition(), glm::vec3(0.0F), 0);
    EXPECT_EQ(cameraService->CurrentZoom(), 10);

    building->GetTransform().SetPosition({9, 4, -1});
    cameraService->MoveToPosition(building->GetTransform().Position());
    ExpectNear(TargetPosition(), {1.5F, 0, -1}, 0);  // onto the box's edge, at the height it had
    cameraService->SetZoom(0);
    Frame(62);
    EXPECT_EQ(cameraService->CurrentZoom(), 5);
}

// A point framed at a height of the view stands there once the zoom is done, at the far end and the near end of the
// range; the middle of the view is the plain move.
TEST_F(CameraServiceTest, APointFramedAtAHeightOfTheViewStandsThereOnceZoomed) {
    struct Case {
        float zoom;
        float viewHeight;
    };
    const glm::vec3 point(0.25F, 0, -0.5F);
    for (const Case& c : {Case{1, 0.3F}, Case{0, 0.2F}, Case{1, 0.5F}, Case{0, 0.75F}}) {
        SCOPED_TRACE(fmt::format("zoom {} at {}", c.zoom, c.viewHeight));
        cameraService->SetZoom(c.zoom);
        cameraService->MoveToPositionInView(point, c.zoom, c.viewHeight);
        Frame(62);
        ExpectNear(GroundUnder({Screen.x / 2, Screen.y * (1 - c.viewHeight)}), point, 2e-3F);  // pixels are y up
        EXPECT_EQ(TargetPosition().y, 0);
        if (c.viewHeight == 0.5F) {
            ExpectNear(TargetPosition(), point, 1e-4F);
        }
    }
}

/// A world camera that keeps the view's width on screens narrower than 9:16.
class NarrowScreenCameraTest : public TouchWorld {
protected:
    NarrowScreenCameraTest() : TouchWorld(R"({"damping": 0, "sizeBounds": [3, 30, 4], "narrowestAspect": 0.5625})") {}

    /// How far to the side the middle row of the screen reaches on the ground, seen from the camera.
    float HalfWidthSeen(glm::vec2 screen) {
        camera->SetViewport(screen);
        Frame();
        const glm::vec3 left = GroundUnder({0, screen.y / 2});
        const glm::vec3 right = GroundUnder({screen.x, screen.y / 2});
        return glm::length(right - left) / 2;
    }
};

// A narrower screen sees as far to the sides as a 9:16 one, and further up and down; a wider one keeps the
// configured field of view. A point framed at a height of the view still stands there.
TEST_F(NarrowScreenCameraTest, ANarrowScreenSeesAsWideAViewAsANineBySixteenOne) {
    const float reference = HalfWidthSeen({540, 960});
    EXPECT_NEAR(camera->lens.fieldOfView, 20, 1e-4F);
    EXPECT_NEAR(HalfWidthSeen({360, 800}), reference, 1e-3F);
    EXPECT_GT(camera->lens.fieldOfView, 24);
    EXPECT_NEAR(HalfWidthSeen({360, 1000}), reference, 1e-3F);
    HalfWidthSeen({768, 1024});
    EXPECT_NEAR(camera->lens.fieldOfView, 20, 1e-4F);

    camera->SetViewport({360, 800});
    const glm::vec3 point(0.25F, 0, -0.5F);
    cameraService->MoveToPositionInView(point, 1, 0.3F);
    Frame();
    ExpectNear(GroundUnder({180, 800 * 0.7F}), point, 2e-3F);
}

/// The rig with its configured smoothing: the camera catches up over time instead of jumping.
class SmoothCameraTest : public TouchWorld {
protected:
    SmoothCameraTest() : TouchWorld(R"({"damping": 0.5, "followSmooth": 0.999})") {}
};

TEST_F(SmoothCameraTest, CameraCatchesUpWithTheTarget) {
    cameraService->MoveToPosition({3, 0, -3});
    Frame();
    const glm::vec3 goal = TargetPosition() + rig->Follower().followOffset;
    const float gap = glm::distance(camera->GetTransform().Position(), goal);
    EXPECT_GT(gap, 2);
    Frame(30);
    EXPECT_LT(glm::distance(camera->GetTransform().Position(), goal), gap * 0.1F);
    Frame(120);
    ExpectNear(camera->GetTransform().Position(), goal);
}

}  // namespace
}  // namespace core::test
