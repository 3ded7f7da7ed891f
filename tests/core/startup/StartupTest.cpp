/*
 * Checks three separate parts of the start: how a resource path is derived from an asset path, how
 * start steps run one after another, and how signals are delivered. The step queue needs two
 * things before it moves: the scenes reported as loaded, and the completion of the step before.
 * The fixture gives each step a child container of its own, in the order in which the steps should
 * run.
 */
#include <gtest/gtest.h>

#include "core/startup/AssetProvider.h"
#include "core/startup/StartSteps.h"
#include "engine/container/SignalBus.h"

namespace {

using core::startup::ObjectReference;

TEST(ObjectReference, PathBelowTheResourcesFolderWithoutExtension) {
    // The result is the text between the first `Resources/` and the next one or the end, less the
    // extension. That is why the second path gives `A/`, and a path without the folder gives an
    // empty string.
    const std::pair<const char*, const char*> cases[] = {
        {"Assets/Game/Resources/Effects/Coins.json", "Effects/Coins"},
        {"Assets/Resources/A/Resources/B.json", "A/"},
        {"Assets/Effects/Coins.json", ""},
        {"Resources/Plain", "Plain"},
    };
    for (const auto& [path, expected] : cases) {
        ObjectReference reference;
        reference.SetObjectPath(path);
        EXPECT_EQ(reference.PrefabPathInResources(), expected) << path;
    }
}

/// A start step that completes inside `Run`, or only when told.
class Step : public core::startup::IBootstraper {
public:
    Step(std::vector<std::string>& log, std::string name, bool immediate)
        : _log(log), _name(std::move(name)), _immediate(immediate) {}
    void Run() override {
        _log.push_back("run " + _name);
        // Completing here raises the event before `Run` has returned, so the queue has to be
        // listening before it calls `Run`.
        if (_immediate) {
            Complete();
        }
    }
    engine::Event<>& OnComplete() override { return _complete; }
    void Complete() { _complete.Raise(); }

private:
    std::vector<std::string>& _log;
    std::string _name;
    bool _immediate;
    engine::Event<> _complete;
};

struct QueueFixture : ::testing::Test {
    std::vector<std::string> log;
    engine::Container root;
    std::vector<Step*> steps;
    core::startup::CheckLoadingAllSceneService check;
    core::startup::StartStepContainers containers;

    void AddStep(std::string name, bool immediate) {
        engine::Container& child = root.CreateChild(engine::ContainerOptions{.name = name, .ignoreEager = true});
        auto step = std::make_unique<Step>(log, name, immediate);
        // Keeps a plain pointer before ownership moves into the child container, so that a test
        // can complete the step later.
        steps.push_back(step.get());
        child.Bind<core::startup::IBootstraper>().FromOwned(std::move(step));
        containers.containers.push_back(&child);
    }
};

TEST_F(QueueFixture, StepsRunInOrderEachAfterTheOneBeforeHasCompleted) {
    AddStep("winery", true);
    AddStep("offline", false);
    AddStep("tutorial", true);
    AddStep("analytics", true);
    core::startup::QueueInitializerService queue(check, containers);
    EXPECT_TRUE(log.empty()) << "the queue waits for the scenes";
    check.LoadComplete();
    // The first step completes inside its own `Run`, so the second follows within the same call.
    // That one does not complete, and the queue stops there.
    EXPECT_EQ(log, (std::vector<std::string>{"run winery", "run offline"}));
    steps[1]->Complete();
    // Without a guard this second report would count as the completion of a later step and move
    // the queue on too early.
    steps[1]->Complete();  // a second report advances nothing
    EXPECT_EQ(log, (std::vector<std::string>{"run winery", "run offline", "run tutorial", "run analytics"}));
    EXPECT_TRUE(queue.Finished());
}

TEST_F(QueueFixture, ScenesAlreadyLoadedStartTheStepsAtOnce) {
    AddStep("winery", true);
    check.LoadComplete();
    // The load was reported before the queue existed, so the constructor has to check for it;
    // waiting for the event alone would never start the steps.
    core::startup::QueueInitializerService queue(check, containers);
    EXPECT_EQ(log, (std::vector<std::string>{"run winery"}));
}

struct Paid {
    int amount = 0;
};

TEST(SignalBus, DeclaredSignalsReachTheirListenersAndUndeclaredOnesAreAMistake) {
    engine::SignalBus bus;
    bus.Declare<Paid>();
    EXPECT_NO_THROW(bus.Fire(Paid{1})) << "nobody listening is fine";
    engine::Owner owner;
    int heard = 0;
    bus.Subscribe<Paid>(owner, [&](const Paid& paid) { heard += paid.amount; });
    bus.Fire(Paid{5});
    // Only the 5 arrives: the signal fired before the subscription is not kept for later
    // listeners.
    EXPECT_EQ(heard, 5);
    // The signal type is taken from the argument, here `int`, which was never declared. This
    // raises, whereas a declared type without listeners does not.
    EXPECT_THROW(bus.Fire(3), std::logic_error);
}

}  // namespace
