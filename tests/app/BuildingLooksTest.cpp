/*
 * Builds the looks from the game's own assets and plays their animations in small steps of time.
 * One test checks that the listed templates carry models with shapes; the others start a state by
 * name, wait for a time worked out from the clip's length and look at the current state and at a
 * moving part. The names of states, clips, parameters and parts therefore have to stay the same in
 * the content and here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneTemplate.h"
#include "support/SceneFixture.h"

namespace {

using engine::Animator;
using engine::SceneObject;

/// The building, cargo and stock looks of the game's own content, built into a world whose animators run: the
/// production views find their animator below a look and drive it by these names only.
class BuildingLooksTest : public testing_support::SceneFixture {
protected:
    BuildingLooksTest() : SceneFixture(VENDANGE_TEST_ASSETS, Kind::World) { engine::RegisterEngineTypes(types); }

    SceneObject& Build(const std::string& path) {
        const auto* source = assets.Load<engine::SceneTemplate>(path);
        EXPECT_NE(source, nullptr) << path;
        return Project().Instantiate(*source, nullptr, container);
    }
    /// Frames of a sixtieth of a second, as the game runs them.
    void Run(float seconds) {
        // The last frame is cut to the time left: 0.04 s runs as two frames of about 0.0167 s and
        // one of 0.0067 s. The small threshold keeps rounding left over from the subtractions from
        // adding one more tiny frame.
        for (float left = seconds; left > 1e-4F; left -= 1.0F / 60) {
            Frame(std::min(left, 1.0F / 60));
        }
    }
    static float Height(SceneObject& look, std::string_view part) {
        return look.GetTransform().Find(part)->Position().y;
    }
};

TEST_F(BuildingLooksTest, EveryLookBuildsAndShowsAModel) {
    std::vector<std::string> looks = {"FinalWarehouse", "WineBarClosed", "WineBar",      "OrderBay",
                                      "Locked",         "ForSale",       "CellarBarrel", "CellarBarrelAged"};
    // Four kinds at three levels add 12 names to the 8 above; with the 5 cargo looks that makes 25
    // templates.
    for (const char* kind : {"Press", "Cellar", "Bottling", "Packing"}) {
        for (int level = 1; level <= 3; ++level) {
            looks.push_back(kind + std::to_string(level));
        }
    }
    std::vector<std::string> paths;
    for (const std::string& look : looks) {
        paths.push_back("Templates/Looks/Buildings/" + look);
    }
    for (const char* cargo : {"GrapesPack", "Barrel", "BarrelAged", "Bottles", "BottlesPack"}) {
        paths.push_back(std::string("Templates/Looks/Cargo/") + cargo);
    }
    for (const std::string& path : paths) {
        SceneObject& look = Build(path);
        const auto renderers = look.GetComponentsInChildren<engine::render::MeshRenderer>(true);
        ASSERT_FALSE(renderers.empty()) << path;
        for (engine::render::MeshRenderer* renderer : renderers) {
            const engine::render::Model* model = renderer->GetModel();
            // Stops the test here, as the next line reads the model's shapes.
            ASSERT_NE(model, nullptr) << path << ": " << renderer->model;
            EXPECT_FALSE(model->shapes.empty()) << renderer->model;
        }
    }
    Frame();
}

TEST_F(BuildingLooksTest, PressRunsButtonWorkAndCloseWithWorkStretchedBySpeed) {
    for (int level = 1; level <= 3; ++level) {
        SceneObject& press = Build("Templates/Looks/Buildings/Press" + std::to_string(level));
        auto* animator = press.GetComponentInChildren<Animator>();
        ASSERT_NE(animator, nullptr);
        EXPECT_TRUE(animator->HasParameter("Speed"));
        // The waits below are built from these lengths, so a retimed clip does not need new
        // numbers here.
        const float enter = animator->ClipLength("An_Wine_Press_Button");
        const float work = animator->ClipLength("An_Wine_Press_Work");
        const float close = animator->ClipLength("An_Wine_Press_Close_Barrel");
        ASSERT_GT(enter, 0);
        ASSERT_GT(work, 0);
        ASSERT_GT(close, 0);
        // Taken before anything plays, as the height that the screw has to leave and come back to.
        const float rest = Height(press, "Screw");

        Frame();
        animator->SetFloat("Speed", 2);  // the cycle leaves half the clip's time for the work
        animator->Play("Enter");
        // A frame of no length lets the animator take up Play without using any of the clip's
        // time.
        Frame(0);
        EXPECT_EQ(animator->CurrentState().name, "Enter");
        Run(enter + 0.01F);
        EXPECT_EQ(animator->CurrentState().name, "Work");
        // At speed 2 the work lasts half its clip. For a 2 s clip that is 1 s: this wait ends just
        // before it and the 0.1 s below goes just past it.
        Run(work / 2 - 0.05F);
        EXPECT_EQ(animator->CurrentState().name, "Work");
        EXPECT_LT(Height(press, "Screw"), rest - 0.5F);  // pressing down
        Run(0.1F);
        EXPECT_EQ(animator->CurrentState().name, "Close");
        // Close is waited out at its full length, as Enter was; the speed is applied to the work
        // alone.
        Run(close - 0.05F);
        EXPECT_NEAR(Height(press, "Screw"), rest, 1e-3);  // back up for the next load
        Run(0.1F);
        EXPECT_EQ(animator->CurrentState().name, "Idle");
    }
}

TEST_F(BuildingLooksTest, BottlingLineMovesOneBottleAPassAtTheGivenSpeed) {
    for (int level = 1; level <= 3; ++level) {
        SceneObject& line = Build("Templates/Looks/Buildings/Bottling" + std::to_string(level));
        auto* animator = line.GetComponentInChildren<Animator>();
        ASSERT_NE(animator, nullptr);
        const float work = animator->ClipLength("An_Work");
        ASSERT_GT(work, 0);
        const float start = line.GetTransform().Find("Bottles")->Position().x;

        Frame();
        // The speed is the clip's length divided by the wanted cycle: a 2.5 s clip at speed 2.5 is
        // over in 1 s.
        animator->SetFloat("Speed", work / 1.0F);  // a one-second cycle
        animator->Play("An_Work");
        Frame(0);
        // 0.97 s still lies inside the one-second pass, and the 0.05 s further down brings it to
        // 1.02 s, past the end.
        Run(0.97F);
        EXPECT_EQ(animator->CurrentState().name, "An_Work");
        // Just before the end the bottles have moved nearly one unit along x; shifts from 0.90 to
        // 1.00 pass.
        EXPECT_NEAR(line.GetTransform().Find("Bottles")->Position().x, start + 0.95F, 0.05F);
        Run(0.05F);
        EXPECT_EQ(animator->CurrentState().name, "Idle");
    }
}

}  // namespace
