#include <fmt/format.h>

#include "engine/scene/SceneObject.h"
#include "support/SceneFixture.h"

namespace engine::test {
namespace {

using testing_support::WorldFixture;

/// Keeps its own record of the state it sits on, as a behaviour made by the type registry.
class StateLog : public StateMachineBehaviour {
public:
    void OnStateEnter(const AnimatorStateInfo& info) override { log.push_back(fmt::format("enter {}", info.name)); }
    void OnStateExit(const AnimatorStateInfo& info) override { log.push_back(fmt::format("exit {}", info.name)); }
    std::vector<std::string> log;
};

class AnimatorWorldTest : public WorldFixture {
protected:
    AnimatorWorldTest() {
        types.Register<StateLog, StateMachineBehaviour>("StateLog");
        ClipTrack lid{"Lid", {}, {{0, {0, 0, 0}}, {1, {-90, 0, 0}}}, {}, {}};
        ClipTrack coins{"Lid/Coins", {}, {}, {{0, {1, 1, 1}}, {1, {2, 2, 2}}}, {{0, false}, {0.5F, true}}};
        open.length = 1;
        open.tracks = {lid, coins};
        controller.parameters = {{"Open", ParameterType::Trigger}};
        controller.states = {{"Closed", "", 1, true, {{"Opening", {{"Open"}}, false, 1}}, {"StateLog"}},
                             {"Opening", "", 1, false, {{"Opened", {}, true, 1}}, {"StateLog"}, &open},
                             {"Opened", "", 1, true, {}, {}, &opened},
                             {"Shutting", "", 1, false, {}, {}, &shut}};
        opened.tracks = {ClipTrack{"Lid", {}, {{0, {-90, 0, 0}}}, {}, {}}};
        shut.tracks = {ClipTrack{"Lid", {}, {{0, {-90, 0, 0}}, {1, {-30, 0, 0}}}, {}, {}}};
        controller.defaultState = "Closed";

        chest = &World().CreateObject("Chest");
        SceneObject& lidObject = World().CreateObject("Lid", &chest->GetTransform());
        World().CreateObject("Coins", &lidObject.GetTransform());
        animator = &chest->AddComponent<Animator>();
        animator->SetController(controller);
    }
    ~AnimatorWorldTest() override { scenes.Shutdown(); }  // the animators go before their controller

    Transform& Part(std::string_view path) { return *chest->GetTransform().Find(path); }
    /// The turn about x of a part's local rotation, in degrees, whatever range Euler angles are read in.
    float Tilt(std::string_view path) {
        const glm::quat q = Part(path).LocalRotation();
        return glm::degrees(2.0F * std::atan2(q.x, q.w));
    }

    AnimationClip open;
    AnimationClip opened;
    AnimationClip shut;
    AnimatorController controller;
    SceneObject* chest = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorWorldTest, ClipMovesTheNamedPartsOfItsObject) {
    Frame(0.25);
    animator->SetTrigger("Open");
    Frame(0.25);
    EXPECT_EQ(animator->CurrentState().name, "Opening");
    Frame(0.25);
    EXPECT_NEAR(Tilt("Lid"), -22.5, 1e-3);
    EXPECT_FALSE(Part("Lid/Coins").Object().ActiveSelf());
    Frame(0.5);
    EXPECT_NEAR(Tilt("Lid"), -67.5, 1e-3);
    EXPECT_TRUE(Part("Lid/Coins").Object().ActiveSelf());
    EXPECT_NEAR(Part("Lid/Coins").LocalScale().x, 1.75, 1e-4);
    Frame(0.5);
    EXPECT_EQ(animator->CurrentState().name, "Opened");
    EXPECT_FLOAT_EQ(animator->ClipLength("Opening"), 0);  // a state's name is not a clip's
}

// Each track keeps its part from frame to frame; a part that is gone is looked for again, and one made anew under the
// same path is posed.
TEST_F(AnimatorWorldTest, PartMadeAgainUnderItsPathIsPosed) {
    animator->Play("Opening", 0);
    Frame(0.25);
    Frame(0.25);
    const float tilt = Tilt("Lid");
    EXPECT_LT(tilt, -1);
    Part("Lid").Object().Destroy();
    Frame(0);
    SceneObject& lid = World().CreateObject("Lid", &chest->GetTransform());
    EXPECT_FLOAT_EQ(Tilt("Lid"), 0);
    Frame(0.25);
    EXPECT_EQ(&Part("Lid").Object(), &lid);
    EXPECT_LT(Tilt("Lid"), tilt - 1);
}

// A path that leads nowhere is looked up again once the tree below has changed: here by a renaming.
TEST_F(AnimatorWorldTest, PartRenamedToAMissingPathIsPosed) {
    Part("Lid").Object().SetName("Hatch");
    animator->Play("Opening", 0);
    Frame(0.25);
    Frame(0.25);
    EXPECT_FLOAT_EQ(Tilt("Hatch"), 0);
    Part("Hatch").Object().SetName("Lid");
    Frame(0.25);
    EXPECT_LT(Tilt("Lid"), -1);
}

// Or by an object moved ahead of a sibling of the same name: a path follows the first of equal names.
TEST_F(AnimatorWorldTest, PartMovedAheadOfItsNamesakeIsPosed) {
    SceneObject& decoy = World().CreateObject("Lid", &chest->GetTransform());
    decoy.GetTransform().SetSiblingIndex(0);
    animator->Play("Opening", 0);
    Frame(0.25);
    Frame(0.25);
    Transform& lid = chest->GetTransform().Child(1);
    EXPECT_FLOAT_EQ(lid.Child(0).LocalScale().x, 1);
    lid.SetSiblingIndex(0);
    Frame(0.25);
    EXPECT_GT(lid.Child(0).LocalScale().x, 1);
}

// A clip of single keys poses the same at every moment, so its pose is worked out once for the clip; it is still
// set each frame over a part moved meanwhile, and the clip played next poses its own.
TEST_F(AnimatorWorldTest, ClipOfSingleKeysHoldsItsPoseUntilAnotherIsPlayed) {
    animator->Play("Opened", 0);
    Frame(0.25);
    EXPECT_NEAR(Tilt("Lid"), -90, 1e-3);
    Part("Lid").SetLocalEuler({0, 0, 0});
    Frame(0.25);
    EXPECT_NEAR(Tilt("Lid"), -90, 1e-3);
    animator->Play("Opening", 0.25F);
    Frame(0);
    EXPECT_NEAR(Tilt("Lid"), -22.5, 1e-3);
}

// A clip samples the same at the same moment, so a clip held at its end is not sampled again; its pose is still set
// over a part moved meanwhile, and another clip at the same moment, or the same clip at another, samples anew.
TEST_F(AnimatorWorldTest, PoseSampledAtAMomentServesOnlyThatClipAtThatMoment) {
    animator->Play("Opening", 0.25F);
    Frame(0);
    EXPECT_NEAR(Tilt("Lid"), -22.5, 1e-3);
    animator->Play("Shutting", 0.25F);
    Frame(0);
    EXPECT_NEAR(Tilt("Lid"), -75, 1e-3);
    Frame(2);
    EXPECT_NEAR(Tilt("Lid"), -30, 1e-3);
    Part("Lid").SetLocalEuler({0, 0, 0});
    Frame(0.25);
    EXPECT_NEAR(Tilt("Lid"), -30, 1e-3);
    animator->Play("Shutting", 0.5F);
    Frame(0);
    EXPECT_NEAR(Tilt("Lid"), -60, 1e-3);
}

// A pose that has not changed is not set again while its part keeps the values it was given: a clip of single keys,
// or one past its last key. A part changed meanwhile in any way, or made anew under the same path, is posed again.
TEST_F(AnimatorWorldTest, UnchangedPoseIsSetAgainOnAPartChangedMeanwhile) {
    animator->Play("Opened", 0);
    Frame(0.25);
    EXPECT_NEAR(Tilt("Lid"), -90, 1e-3);
    Part("Lid").SetLocalRotation(glm::quat(1, 0, 0, 0));
    Frame(0.25);
    EXPECT_NEAR(Tilt("Lid"), -90, 1e-3);

    open.length = 4;  // its keys end at the first second
    animator->Play("Opening", 0.5F);
    Frame(0);
    EXPECT_NEAR(Tilt("Lid"), -90, 1e-3);
    Part("Lid").SetLocalEuler({10, 0, 0});
    Part("Lid/Coins").SetLocalScale({5, 5, 5});
    Frame(0.25);
    EXPECT_NEAR(Tilt("Lid"), -90, 1e-3);
    EXPECT_FLOAT_EQ(Part("Lid/Coins").LocalScale().x, 2);

    Part("Lid").Object().Destroy();
    Frame(0);
    World().CreateObject("Lid", &chest->GetTransform());
    Frame(0.25);
    EXPECT_NEAR(Tilt("Lid"), -90, 1e-3);
}

// The animation service keeps the list it steps from frame to frame: one switched on later is updated from the next
// frame, and one switched off is not.
TEST_F(AnimatorWorldTest, AnimatorsSwitchedOnOrOffBetweenFramesAreSteppedOrLeft) {
    Frame();
    EXPECT_EQ(animator->CurrentState().name, "Closed");
    SceneObject& other = World().CreateObject("Other");
    Animator& second = other.AddComponent<Animator>();
    second.SetController(controller);
    Frame();
    EXPECT_EQ(second.CurrentState().name, "Closed");
    animator->SetEnabled(false);
    second.Play("Opened", 0);
    Frame();
    EXPECT_EQ(animator->CurrentState().name, "");
    EXPECT_EQ(second.CurrentState().name, "Opened");
    other.Destroy();
    animator->SetEnabled(true);
    Frame();
    EXPECT_EQ(animator->CurrentState().name, "Closed");
}

TEST_F(AnimatorWorldTest, BehavioursFetchedByTypeHearTheirStatesInOrder) {
    std::vector<StateLog*> logs = animator->GetBehaviours<StateLog>();
    ASSERT_EQ(logs.size(), 2U);
    EXPECT_EQ(animator->GetBehaviour<StateLog>(), logs[0]);
    Frame();
    animator->Play("Opening", 1);
    Frame();
    Frame();
    EXPECT_EQ(logs[0]->log, (std::vector<std::string>{"enter Closed", "exit Closed"}));
    EXPECT_EQ(logs[1]->log, (std::vector<std::string>{"enter Opening", "exit Opening"}));
    EXPECT_EQ(animator->CurrentState().name, "Opened");

    chest->SetActive(false);  // starts over when switched on again
    chest->SetActive(true);
    Frame();
    EXPECT_EQ(animator->CurrentState().name, "Closed");
    EXPECT_TRUE(animator->HasParameter("Open"));
}

}  // namespace
}  // namespace engine::test
