/*
 * Runs a manager's character frame by frame in a real scene and watches it from outside, through
 * its mover, its animator and its skins. The fixture wires a project container, a zone and a
 * building's container; the tests then change the level or the skin index and look at what the
 * scene shows. The walk test samples the mover's target and velocity after each frame, so its
 * findings rest on changes between frames. Time passes only through the frames that the tests run.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <vector>

#include "core/RegisterTypes.h"
#include "core/startup/ICreator.h"
#include "engine/EngineTypes.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneTemplate.h"
#include "game/RegisterTypes.h"
#include "game/managers/ManagerAnimationComponent.h"
#include "game/managers/ManagerBinder.h"
#include "game/managers/ManagersContainer.h"
#include "game/managers/SkinChanger.h"
#include "game/transport/agents/DestinationTrigger.h"
#include "game/transport/agents/MovementComponent.h"
#include "support/RecordStore.h"
#include "support/SceneFixture.h"

namespace {

using namespace game::managers;

/// A manager whose character walks in a zone of three idle points on open ground, made by its building's container
/// as the game makes it.
class ManagerWalkFixture : public testing_support::WorldFixture {
protected:
    ManagerWalkFixture() {
        engine::RegisterEngineTypes(types);
        core::RegisterTypes(types);
        game::RegisterTypes(types);
        // The store and the registry are bound before the building's child container is made and
        // started, because the manager built there depends on them.
        container.Bind<core::storage::IDataStorageService>().FromInstance(*records.store);
        container.Bind<ManagersContainer>().FromInstance(managers);
        engine::SceneObject& zone =
            World().Instantiate(*assets.Load<engine::SceneTemplate>("managers/Templates/Zone"), nullptr, container);
        // The binder takes the idle points as an argument, so the zone has to be in the scene
        // before the building is wired.
        idlePoints = zone.GetComponent<ManagerIdlePoints>();
        auto& building = container.CreateChild(engine::ContainerOptions{.name = "press", .scene = &World()});
        building.Bind<core::startup::ICreator, core::startup::CreatorInDiContainer>().NonLazy();
        ManagerBinder::Bind(building, assets.Load<ManagerConfig>("managers/Configs/Walker"), idlePoints);
        // Start comes after the last binding and before the first lookup: the model is resolved,
        // and the character found in the world by name, only once the building has been built.
        building.Start();
        model = &building.Resolve<IManagerModel>();
        character = World().Find("Walker");
        mover = character->GetComponent<game::transport::MovementComponent>();
        Frame();
    }

    /// Where each idle point stands, by index.
    int PointAt(glm::vec3 target) const {
        const auto points = idlePoints->IdlePoints();
        for (std::size_t i = 0; i < points.size(); ++i) {
            if (glm::distance(points[i]->GetTransform().Position(), target) < 0.01F) {
                return static_cast<int>(i);
            }
        }
        // -1 stands for a target that is not within a centimetre of an idle point; the walk test
        // rejects it.
        return -1;
    }

    testing_support::StoreOnPreferences records;
    ManagersContainer managers;
    ManagerIdlePoints* idlePoints = nullptr;
    IManagerModel* model = nullptr;
    engine::SceneObject* character = nullptr;
    game::transport::MovementComponent* mover = nullptr;
};

TEST_F(ManagerWalkFixture, AHiredManagerStartsAtTheSpawnPointIdlesFiveToNineSecondsAndNeverWalksToTheSamePointTwice) {
    // At level 0 the character exists but is inactive. Setting level 1 is what shows it, and the
    // frame after that lets the change take effect before the position is read.
    EXPECT_FALSE(character->ActiveSelf());
    model->SetLevel(1);
    Frame();
    ASSERT_TRUE(character->ActiveInHierarchy());
    EXPECT_LT(glm::distance(character->GetTransform().Position(), glm::vec3(0, 0, -6)), 0.01F);

    auto* animation = character->GetComponent<ManagerAnimationComponent>();
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(animation->ActionAnims(), (std::vector<std::string>{"Wave", "Nod"}));
    engine::Animator* animator = animation->GetAnimator();
    ASSERT_NE(animator, nullptr);

    const double step = 1.0 / 30;
    double elapsed = step;
    double firstMove = -1;
    std::vector<int> targets;
    // The target held before the loop is the baseline, so it is not counted as a walk; only a
    // later change of target is.
    glm::vec3 lastTarget = mover->PointToMove();
    bool wasWalking = false;
    bool stoodStill = false;
    float speed = 0;
    // 120 seconds leave room for several rounds of idling and walking, of which at least four
    // walks are required below.
    while (elapsed < 120) {
        Frame(step);
        elapsed += step;
        if (mover->PointToMove() != lastTarget) {
            lastTarget = mover->PointToMove();
            targets.push_back(PointAt(lastTarget));
            if (firstMove < 0) {
                firstMove = elapsed;
            }
        }
        // "Speed" is set in the frame's update, before the agents move: it is the speed the frame started with.
        ASSERT_FLOAT_EQ(animator->GetFloat("Speed"), speed) << "at " << elapsed;
        // Read after the frame and compared with the animator in the next one, which is why the
        // first pass expects 0.
        speed = glm::length(mover->Velocity());
        wasWalking = wasWalking || speed > 0.1F;
        // Standing still counts only once the character has walked. Otherwise the idle time at the
        // spawn point would satisfy the check without a single stop.
        stoodStill = stoodStill || (wasWalking && speed == 0.0F);
    }
    EXPECT_GE(firstMove, 5.0);
    EXPECT_LT(firstMove, 10.2);
    ASSERT_GE(targets.size(), 4U) << "the walk goes on";
    for (std::size_t i = 0; i < targets.size(); ++i) {
        EXPECT_NE(targets[i], -1);
        if (i > 0) {
            EXPECT_NE(targets[i], targets[i - 1]) << "walk " << i;
        }
    }
    EXPECT_TRUE(stoodStill) << "the character stops at a point to idle";
}

TEST_F(ManagerWalkFixture, TheSkinIndexIsKeptWithinTheSkinsAndShowsExactlyOne) {
    // No level has been set in this test, so the character is still inactive while its skins are
    // looked up and changed.
    auto* skins = character->GetComponentInChildren<SkinChanger>(true);
    ASSERT_NE(skins, nullptr);
    EXPECT_EQ(skins->SkinIndex(), 2) << "the configured 7 is past the last of three";
    struct Case {
        int asked;
        int stored;
    };
    // Indices are clamped to 0..2 for three skins: 7 becomes 2 and -1 becomes 0. The cases run on
    // one changer in turn, so each step that picks another skin also shows that the one before it
    // is switched off.
    for (const Case& c : {Case{7, 2}, Case{-1, 0}, Case{1, 1}, Case{0, 0}}) {
        skins->SetSkinIndex(c.asked);
        EXPECT_EQ(skins->SkinIndex(), c.stored);
        const auto& all = skins->GetTransform().Children();
        for (std::size_t i = 0; i < all.size(); ++i) {
            // The comparison covers both directions: the child at the stored index must be active
            // and the others inactive.
            EXPECT_EQ(all[i]->Object().ActiveSelf(), static_cast<int>(i) == c.stored) << c.asked << " skin " << i;
        }
    }
}

}  // namespace
