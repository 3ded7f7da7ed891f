/*
 * Checks look templates against the code that plays them, first as data and then in motion. A
 * table lists what each look must offer, and one test builds every entry and compares its
 * animator, children and clips with that list. The other tests drive a single look frame by frame:
 * they set parameters or play a state, let time pass, and read the current state or the objects
 * its clips change. The fixture supplies the asset loader, the scene and the frame stepping that
 * all of them share.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/RegisterTypes.h"
#include "core/animation/BaseAnimatorStates.h"
#include "engine/EngineTypes.h"
#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneTemplate.h"
#include "support/SceneFixture.h"

namespace {

using engine::Animator;
using engine::ParameterType;
using engine::SceneObject;

struct Parameter {
    std::string name;
    ParameterType type;
};

/// What the code that drives a look expects of it: the animator's parameters, the states it plays by name, how many
/// of those states report their end and exit, and the children it finds by name.
struct LookContract {
    std::string path;
    std::vector<Parameter> parameters;
    std::vector<std::string> states;
    // Zero for the bushes, whose Gather state is played without any behaviour that reports back.
    std::size_t reportingStates = 0;
    std::vector<std::string> children;
};

const std::vector<Parameter> WorkerParameters = {
    {"Speed", ParameterType::Float}, {"Working", ParameterType::Bool}, {"Loaded", ParameterType::Float}};
const std::vector<Parameter> VehicleParameters = {{"Speed", ParameterType::Float}, {"Loaded", ParameterType::Bool}};

// The three workers share one contract and the three vehicles another, so a state or parameter
// renamed in one template fails under that template's path. A new look is covered once it has a
// row here.
const std::vector<LookContract> Looks = {
    {"Templates/Looks/Characters/Gatherer", WorkerParameters, {"Motion", "Plant", "Gather"}, 2, {"Body/Box"}},
    {"Templates/Looks/Characters/Planter", WorkerParameters, {"Motion", "Plant", "Gather"}, 2, {"Body/Box"}},
    {"Templates/Looks/Characters/Porter", WorkerParameters, {"Motion", "Plant", "Gather"}, 2, {"Body/Box"}},
    {"Templates/Looks/Vehicles/Truck", VehicleParameters, {"An_LoaderGoing", "An_LoaderComing"}, 2, {"Cargo"}},
    {"Templates/Looks/Vehicles/Loader", VehicleParameters, {"An_LoaderGoing", "An_LoaderComing"}, 2, {"Cargo"}},
    {"Templates/Looks/Vehicles/OrderTruck", VehicleParameters, {"An_LoaderGoing", "An_LoaderComing"}, 2, {"Cargo"}},
    {"Templates/Looks/Vineyard/Bush4", {}, {"Gather"}, 0, {"Grapes"}},
    {"Templates/Looks/Vineyard/BushGather", {}, {"Gather"}, 0, {"Grapes"}},
};

class LooksTest : public testing_support::SceneFixture {
protected:
    // The types are registered before any test loads a template, because the assets are read
    // through this registry.
    LooksTest() : SceneFixture(VENDANGE_TEST_ASSETS, Kind::World) {
        engine::RegisterEngineTypes(types);
        core::RegisterTypes(types);
    }
    ~LooksTest() override { scenes.Shutdown(); }

    SceneObject& Build(const std::string& path) {
        const auto* source = assets.Load<engine::SceneTemplate>(path);
        EXPECT_NE(source, nullptr) << path;
        return Project().Instantiate(*source, nullptr, container);
    }

    // The reference belongs to the look's own component, so it is usable only while the built
    // object lives.
    static Animator& AnimatorOf(SceneObject& look) {
        auto* animator = look.GetComponent<Animator>();
        EXPECT_NE(animator, nullptr);
        return *animator;
    }
};

TEST_F(LooksTest, EveryLookOffersWhatItsCodeDrives) {
    for (const LookContract& look : Looks) {
        SCOPED_TRACE(look.path);
        SceneObject& root = Build(look.path);
        Animator& animator = AnimatorOf(root);
        const auto& all = animator.Parameters();  // binds the controller
        for (const Parameter& parameter : look.parameters) {
            // Parameters are matched by name, so their order in the controller is free and extra
            // ones are accepted. The type is compared separately: a Loaded that is a Float on a
            // worker is a Bool on a vehicle.
            const auto found =
                std::find_if(all.begin(), all.end(), [&](const auto& p) { return p.name == parameter.name; });
            ASSERT_NE(found, all.end()) << parameter.name;
            EXPECT_EQ(found->type, parameter.type) << parameter.name;
        }
        for (const std::string& state : look.states) {
            EXPECT_NE(animator.Controller()->FindState(state), nullptr) << state;
        }
        // Counts the behaviours on the whole controller, not per state, so an extra reporting
        // state fails just as a lost one does.
        EXPECT_EQ(animator.GetBehaviours<core::animation::BaseAnimatorStates>().size(), look.reportingStates);
        for (const std::string& child : look.children) {
            EXPECT_NE(root.GetTransform().Find(child), nullptr) << child;
        }
        // Every part a clip moves is there to be moved.
        for (const engine::AnimatorState& state : animator.Controller()->states) {
            const auto* clip = assets.Load<engine::AnimationClip>(state.clip);
            ASSERT_NE(clip, nullptr) << state.clip;
            for (const engine::ClipTrack& track : clip->tracks) {
                // An empty path names no child and passes without a lookup. Any other path must
                // resolve from the look's root, so renaming a child breaks the clips that move it.
                EXPECT_TRUE(track.path.empty() || root.GetTransform().Find(track.path) != nullptr)
                    << state.clip << " moves " << track.path;
            }
        }
    }
}

TEST_F(LooksTest, WorkerWalksCarriesAndWorksAsItsParametersSay) {
    SceneObject& worker = Build("Templates/Looks/Characters/Gatherer");
    Animator& animator = AnimatorOf(worker);
    SceneObject& box = worker.GetTransform().Find("Body/Box")->Object();
    struct Step {
        float speed;
        float loaded;
        const char* state;
        bool boxShown;
    };
    // Each step starts from the state the previous one left, so the order matters. Picking up a
    // load while walking turns Motion into Carry and shows the box, stopping keeps the box in
    // CarryIdle, and dropping the load returns to Idle with the box hidden.
    const std::vector<Step> steps = {
        {0, 0, "Idle", false},     {1.5F, 0, "Motion", false}, {1.5F, 1, "Carry", true},
        {0, 1, "CarryIdle", true}, {0, 0, "Idle", false},
    };
    Frame();
    for (const Step& step : steps) {
        animator.SetFloat("Speed", step.speed);
        animator.SetFloat("Loaded", step.loaded);
        // Two frames pass before the state is read, so a transition that settles on the second
        // frame is accepted.
        Frame();
        Frame();
        EXPECT_EQ(animator.CurrentState().name, step.state) << step.speed << " " << step.loaded;
        EXPECT_EQ(box.ActiveSelf(), step.boxShown) << step.state;
    }

    for (const char* work : {"Plant", "Gather"}) {
        animator.Play(work);
        // Working is set before the next frame runs, so the state just played meets the parameter
        // that holds it. Clearing it must be enough to leave the state without another Play.
        animator.SetBool("Working", true);
        Frame();
        Frame();
        EXPECT_EQ(animator.CurrentState().name, work);
        animator.SetBool("Working", false);
        Frame();
        Frame();
        EXPECT_NE(animator.CurrentState().name, work);
    }
}

TEST_F(LooksTest, OrderTruckComesBackAfterItsTripAndParks) {
    Animator& animator = AnimatorOf(Build("Templates/Looks/Vehicles/OrderTruck"));
    Frame();
    animator.Play("An_LoaderGoing");
    Frame();
    EXPECT_EQ(animator.CurrentState().name, "An_LoaderGoing");
    // Lengths are asked for by clip name, which differs from the state name: the state
    // An_LoaderGoing plays the clip OrderTruckGoing. A length of zero would make the wait below
    // meaningless, so it stops the test.
    const float going = animator.ClipLength("OrderTruckGoing");
    ASSERT_GT(going, 0);
    // A tenth of a second past the clip's end is enough to enter the next state but has to stay
    // short of finishing the return trip. The second wait then runs that trip out and ends in
    // Idle.
    Frame(going + 0.1);
    EXPECT_EQ(animator.CurrentState().name, "An_LoaderComing");
    Frame(animator.ClipLength("OrderTruckComing") + 0.1);
    EXPECT_EQ(animator.CurrentState().name, "Idle");
}

TEST_F(LooksTest, GatheredBushLosesItsGrapes) {
    for (const char* path : {"Templates/Looks/Vineyard/Bush4", "Templates/Looks/Vineyard/BushGather"}) {
        SCOPED_TRACE(path);
        SceneObject& bush = Build(path);
        Animator& animator = AnimatorOf(bush);
        Frame();
        animator.Play("Gather");
        Frame();
        // The first frame enters Gather, and this one runs past its last key, where the grapes are
        // scaled to nothing. The look keeps that scale after the clip has ended.
        Frame(animator.ClipLength("Gather") + 0.1);
        EXPECT_NEAR(bush.GetTransform().Find("Grapes")->LocalScale().x, 0, 1e-4);
    }
}

}  // namespace
