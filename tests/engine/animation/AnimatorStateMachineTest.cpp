/*
 * Drives an animator state machine by hand, one Update at a time, and checks which state it stands
 * in, how far that state has run and which behaviour callbacks were made. Controllers are built in
 * memory from parameters, states and transitions and then bound; the first Update after a bind
 * enters the default state, and later ones advance time, report to the behaviours and take
 * transitions. The recorders of a Chest append to one shared log, so the order of callbacks across
 * states can be compared as plain text.
 */
#include "engine/animation/AnimatorStateMachine.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

namespace engine {
namespace {

/// Writes every call into a shared log as "enter Idle 0.00".
class Recorder : public StateMachineBehaviour {
public:
    // Holds the log by reference, so the log must outlive the recorder.
    explicit Recorder(std::vector<std::string>& log) : _log(log) {}
    void OnStateEnter(const AnimatorStateInfo& info) override { Write("enter", info); }
    void OnStateUpdate(const AnimatorStateInfo& info) override { Write("update", info); }
    void OnStateExit(const AnimatorStateInfo& info) override { Write("exit", info); }

private:
    void Write(const char* what, const AnimatorStateInfo& info) {
        _log.push_back(fmt::format("{} {} {:.2f}", what, info.name, info.normalizedTime));
    }
    std::vector<std::string>& _log;
};

// A transition taken on a single condition. The closing 1 is an exit time, which plays no part
// while hasExitTime is false.
AnimatorTransition On(std::string to, std::string parameter, ConditionMode mode = ConditionMode::If,
                      float threshold = 0) {
    return {std::move(to), {{std::move(parameter), mode, threshold}}, false, 1};
}
// A transition without conditions, taken on time alone. Exit times are counted in lengths of the
// state, not in seconds: 1 is the end of a 2 s clip, reached after 2 s at speed 1.
AnimatorTransition AtExit(std::string to, float exitTime = 1) { return {std::move(to), {}, true, exitTime}; }

// A chest: closed until "Open" is triggered, opens over 2 s (once), then rests open.
struct Chest {
    AnimationClip openClip;
    AnimatorController controller;
    // Declared before the machine and so destroyed after it, because the recorders given to the
    // machine refer to this log.
    std::vector<std::string> log;
    AnimatorStateMachine machine;

    Chest() {
        openClip.length = 2;
        // A float default stands in the third place and an int default in the fourth, which is why
        // "Count" has a 0 before its 3.
        controller.parameters = {{"Open", ParameterType::Trigger},
                                 {"Speed", ParameterType::Float, 1.5F},
                                 {"Loaded", ParameterType::Bool},
                                 {"Count", ParameterType::Int, 0, 3}};
        // By position: name, clip path, speed, looping, transitions, behaviours, clip. Only
        // "Opening" has a clip; a state without one advances by 1 each second.
        controller.states = {
            {"Closed", "", 1, true, {On("Opening", "Open")}, {"Recorder"}},
            {"Opening", "Anims/ChestOpen", 1, false, {AtExit("Opened")}, {"Recorder"}, &openClip},
            {"Opened", "", 1, true, {}, {"Recorder"}},
        };
        controller.defaultState = "Closed";
        Bind();
    }
    // The constructor has already bound the controller once, so a test that changes it afterwards
    // calls this again. The factory ignores the name it is asked for and makes a new Recorder per
    // call, each writing to the same log.
    void Bind() {
        machine.Bind(
            controller, [this](const std::string&) { return std::make_unique<Recorder>(log); }, nullptr);
    }
    // Hands over the entries and leaves the log empty, so each expectation sees just the calls
    // made since the last Take.
    std::vector<std::string> Take() { return std::exchange(log, {}); }
};

using Log = std::vector<std::string>;

TEST(AnimatorStateMachineTest, TriggerThenExitTimeWithBehavioursInOrder) {
    Chest chest;
    // Binding alone enters no state. The first Update enters the default state at 0 and its own
    // 0.5 s are not counted, as the 0.50 after the second one shows.
    EXPECT_FALSE(chest.machine.InState());
    chest.machine.Update(0.5F);
    EXPECT_EQ(chest.Take(), Log{"enter Closed 0.00"});
    chest.machine.Update(0.5F);
    EXPECT_EQ(chest.Take(), Log{"update Closed 0.50"});

    chest.machine.SetTrigger("Open");
    EXPECT_TRUE(chest.machine.GetBool("Open"));
    // The current state advances first, 0.50 + 0.25 = 0.75, and only then is the trigger acted on.
    // The new state is entered at 0 and gets no update of its own in the same call.
    chest.machine.Update(0.25F);
    EXPECT_EQ(chest.Take(), (Log{"update Closed 0.75", "exit Closed 0.75", "enter Opening 0.00"}));
    EXPECT_FALSE(chest.machine.GetBool("Open"));  // used up by the transition

    chest.machine.Update(1.0F);  // half of the 2 s clip
    EXPECT_EQ(chest.Take(), Log{"update Opening 0.50"});
    EXPECT_FLOAT_EQ(chest.machine.ClipTime(), 1.0F);
    // 1.2 s of a 2 s clip add 0.60 to 0.50. The time is not clamped at 1, even in a state that
    // does not loop.
    chest.machine.Update(1.2F);  // past the end: the behaviour sees it, then the exit time takes it on
    EXPECT_EQ(chest.Take(), (Log{"update Opening 1.10", "exit Opening 1.10", "enter Opened 0.00"}));
    EXPECT_EQ(chest.machine.CurrentState().name, "Opened");
}

TEST(AnimatorStateMachineTest, PlayAtTheEndLeavesOnALaterUpdate) {
    Chest chest;
    chest.machine.Update(0.1F);
    chest.Take();
    chest.machine.Play("Opening", 1);
    EXPECT_EQ(chest.machine.CurrentState().name, "Closed");  // carried out on the next update
    // Carrying out the queued Play takes the place of a normal step: "Closed" exits without an
    // update. "Opening" is entered right at its exit time, yet stays until the next Update, so the
    // state is seen at least once.
    chest.machine.Update(0.1F);
    EXPECT_EQ(chest.Take(), (Log{"exit Closed 0.00", "enter Opening 1.00"}));
    EXPECT_EQ(chest.machine.CurrentState().name, "Opening");
    EXPECT_FLOAT_EQ(chest.machine.ClipTime(), 2.0F);
    chest.machine.Update(0.1F);
    EXPECT_EQ(chest.Take(), (Log{"update Opening 1.05", "exit Opening 1.05", "enter Opened 0.00"}));

    // An unknown state is refused by Play itself, not by the Update that would carry it out.
    EXPECT_THROW(chest.machine.Play("Missing"), std::invalid_argument);
}

TEST(AnimatorStateMachineTest, SpeedParameterScalesTheStateAsItChanges) {
    Chest chest;
    chest.controller.states[1].speed = 2;
    chest.controller.states[1].speedParameter = "Speed";  // 1.5 by default
    chest.Bind();
    chest.machine.Update(0.1F);
    chest.machine.Play("Opening");
    chest.machine.Update(0.1F);
    chest.Take();
    chest.machine.Update(0.2F);  // 0.2 s x 2 x 1.5 of a 2 s clip
    EXPECT_EQ(chest.Take(), Log{"update Opening 0.30"});
    // At speed 0 the behaviours still hear an update, but 5 s move the state nowhere.
    chest.machine.SetFloat("Speed", 0);
    chest.machine.Update(5.0F);
    EXPECT_EQ(chest.Take(), Log{"update Opening 0.30"});
    // The parameter is read again at each step: 1 s x 2 x 0.5 is half of the 2 s clip, so 0.30
    // becomes 0.80.
    chest.machine.SetFloat("Speed", 0.5F);
    chest.machine.Update(1.0F);
    EXPECT_EQ(chest.Take(), Log{"update Opening 0.80"});
}

TEST(AnimatorStateMachineTest, LoopingExitTimeFiresAtEachPassOnly) {
    AnimatorController controller;
    controller.parameters = {{"Go", ParameterType::Bool}};
    AnimatorTransition leave = AtExit("B", 0.5F);
    // With a condition added, both must hold in the same step: the exit time is passed and "Go" is
    // on.
    leave.conditions = {{"Go", ConditionMode::If}};
    controller.states = {{"A", "", 1, true, {leave}}, {"B", "", 1, false, {}}};
    controller.defaultState = "A";
    AnimatorStateMachine machine;
    machine.Bind(controller, nullptr, nullptr);
    machine.Update(0);
    machine.Update(0.7F);  // passes 0.5 while "Go" is off
    // Too late for the pass at 0.5: an exit time is a moment to be crossed, not a mark to be
    // beyond. In a looping state it comes round again at 1.5, 2.5 and so on.
    machine.SetBool("Go", true);
    machine.Update(0.5F);  // 0.7 -> 1.2: no pass of 0.5 in this run
    EXPECT_EQ(machine.CurrentState().name, "A");
    machine.Update(0.4F);  // 1.2 -> 1.6 passes 1.5
    EXPECT_EQ(machine.CurrentState().name, "B");
}

TEST(AnimatorStateMachineTest, ParametersKeepTheirOrderTypesAndDefaults) {
    Chest chest;
    std::vector<std::string> names;
    for (const AnimatorParameter& parameter : chest.machine.Parameters()) {
        names.push_back(parameter.name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Open", "Speed", "Loaded", "Count"}));
    EXPECT_TRUE(chest.machine.HasParameter("Speed"));
    EXPECT_FALSE(chest.machine.HasParameter("speed"));
    EXPECT_FLOAT_EQ(chest.machine.GetFloat("Speed"), 1.5F);
    EXPECT_EQ(chest.machine.GetInteger("Count"), 3);
    chest.machine.SetBool("Speed", true);  // wrong type: nothing
    chest.machine.SetFloat("Missing", 2);  // missing: nothing
    EXPECT_FLOAT_EQ(chest.machine.GetFloat("Speed"), 1.5F);
    chest.machine.SetBool("Loaded", true);
    // Puts the parameters back to the controller's defaults; "Loaded" was given none and so
    // returns to false.
    chest.machine.Reset();
    EXPECT_FALSE(chest.machine.GetBool("Loaded"));

    // A clip is found by the last part of its path, "ChestOpen" from "Anims/ChestOpen".
    EXPECT_EQ(chest.machine.ClipLength("ChestOpen"), 2.0F);
    EXPECT_FALSE(chest.machine.ClipLength("Closed"));
    EXPECT_EQ(chest.machine.GetBehaviours<Recorder>().size(), 3U);
}

TEST(AnimatorStateMachineTest, BrokenControllersAreRefusedByName) {
    struct Case {
        // Part of the message that Bind must throw once spoil has damaged an otherwise valid
        // controller.
        const char* what;
        void (*spoil)(AnimatorController&);
    };
    const Case cases[] = {
        {"missing state \"Nowhere\"", [](AnimatorController& c) { c.states[0].transitions[0].to = "Nowhere"; }},
        {"missing parameter \"Shut\"",
         [](AnimatorController& c) { c.states[0].transitions[0].conditions[0].parameter = "Shut"; }},
        {"neither conditions nor exit time",
         [](AnimatorController& c) { c.states[1].transitions[0].hasExitTime = false; }},
        {"default state \"Gone\"", [](AnimatorController& c) { c.defaultState = "Gone"; }},
        {"reads \"Pace\", which is no float", [](AnimatorController& c) { c.states[1].speedParameter = "Pace"; }},
        {"reads \"Loaded\", which is no float", [](AnimatorController& c) { c.states[1].speedParameter = "Loaded"; }},
    };
    for (const Case& each : cases) {
        // A new chest for each case, so no damage carries over to the next. Its constructor binds
        // the valid controller, and the damaged one is then bound over it.
        Chest chest;
        each.spoil(chest.controller);
        try {
            chest.Bind();
            ADD_FAILURE() << each.what << " was accepted";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(each.what), std::string::npos) << error.what();
        }
    }
}

// Transitions from any state are tried first and skip the state they lead to; what a transition leads to and reads
// follows the controller bound last.
TEST(AnimatorStateMachineTest, AnyStateTransitionsFollowTheControllerBoundLast) {
    AnimatorController controller;
    controller.parameters = {{"Hit", ParameterType::Trigger}, {"Calm", ParameterType::Bool}};
    controller.states = {{"Idle", "", 1, true, {On("Idle", "Calm")}}, {"Hurt", "", 1, true, {On("Idle", "Calm")}}};
    controller.anyState = {On("Hurt", "Hit")};
    controller.defaultState = "Idle";
    AnimatorStateMachine machine;
    machine.Bind(controller, nullptr, nullptr);
    machine.Update(0);
    machine.SetTrigger("Hit");
    machine.Update(0.1F);
    EXPECT_EQ(machine.CurrentState().name, "Hurt");
    EXPECT_FALSE(machine.GetBool("Hit"));
    machine.SetTrigger("Hit");
    machine.Update(0.1F);  // not taken again into the state it stands in
    EXPECT_TRUE(machine.GetBool("Hit"));
    EXPECT_FLOAT_EQ(machine.CurrentState().normalizedTime, 0.1F);

    // The same names in another order, and the trigger now leads elsewhere.
    controller.parameters = {{"Calm", ParameterType::Bool}, {"Hit", ParameterType::Trigger}};
    // States and parameters have changed places, so an index kept from the first bind would now
    // pick the wrong entry.
    controller.states = {{"Hurt", "", 1, true, {}}, {"Idle", "", 1, true, {On("Hurt", "Calm")}}};
    controller.anyState = {On("Idle", "Hit")};
    controller.defaultState = "Hurt";
    machine.Bind(controller, nullptr, nullptr);
    machine.Update(0);
    EXPECT_EQ(machine.CurrentState().name, "Hurt");
    machine.SetTrigger("Hit");
    machine.Update(0.1F);
    EXPECT_EQ(machine.CurrentState().name, "Idle");
    machine.SetBool("Calm", true);
    machine.Update(0.1F);
    EXPECT_EQ(machine.CurrentState().name, "Hurt");
    EXPECT_TRUE(machine.GetBool("Calm"));  // a bool is not used up
}

}  // namespace
}  // namespace engine
