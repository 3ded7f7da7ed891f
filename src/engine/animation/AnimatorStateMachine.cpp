/*
 * Runs one animator's pass through the states of a shared controller. Bind checks the controller
 * and turns its names into indices; Update then moves the time on, calls the state's behaviours
 * and takes at most one transition. Play only leaves a request, which the next Update carries out
 * before anything else. The current state, its time and the parameter values live here, so
 * machines sharing a controller do not disturb each other. Time is counted in runs of the clip: 1
 * is one full length, and 2.25 is a quarter into the third run.
 */
#include "engine/animation/AnimatorStateMachine.h"

#include <cmath>
#include <stdexcept>
#include <utility>

namespace engine {

namespace {

// Lets Parameters() return a reference while no controller is bound, so that Reset and the lookups
// work then too.
const std::vector<AnimatorParameter> NoParameters;

std::string_view Stem(std::string_view path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

// Everything that can be found faulty is checked before a member is changed: clips and behaviours
// gather in local lists, and a throw leaves the earlier binding in place. The controller is kept
// by pointer and must outlive the machine.
void AnimatorStateMachine::Bind(const AnimatorController& controller, const BehaviourFactory& behaviours,
                                const ClipSource& clips) {
    // The texts of a fault are made only when there is one: every animator binds its controller once, and a
    // prestige binds many of them in one frame.
    auto fail = [&](const std::string& message) {
        throw std::runtime_error("animator controller \"" + controller.Path() + "\": " + message);
    };
    // Conditions ask only whether the name exists; a speed parameter must also have the given
    // type.
    auto known = [&](const std::string& name, ParameterType type = ParameterType::Float, bool typed = false) {
        for (const AnimatorParameter& parameter : controller.parameters) {
            if (parameter.name == name && (!typed || parameter.type == type)) {
                return true;
            }
        }
        return false;
    };
    // `state` is the name of the state the transition leaves, or null for the any state.
    auto check = [&](const AnimatorTransition& transition, const std::string* state) {
        auto from = [&] { return state ? "\"" + *state + "\"" : std::string("any state"); };
        if (!controller.FindState(transition.to)) {
            fail("a transition from " + from() + " leads to the missing state \"" + transition.to + "\"");
        }
        // Such a transition would hold on every update and leave its state at once.
        if (transition.conditions.empty() && !transition.hasExitTime) {
            fail("the transition from " + from() + " to \"" + transition.to +
                 "\" has neither conditions nor exit time");
        }
        for (const AnimatorCondition& condition : transition.conditions) {
            if (!known(condition.parameter)) {
                fail("a condition from " + from() + " reads the missing parameter \"" + condition.parameter + "\"");
            }
        }
    };
    if (!controller.FindState(controller.defaultState)) {
        fail("the default state \"" + controller.defaultState + "\" is missing");
    }
    for (const AnimatorTransition& transition : controller.anyState) {
        check(transition, nullptr);
    }
    std::vector<const AnimationClip*> clipList;
    std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> behaviourList;
    for (const AnimatorState& state : controller.states) {
        for (const AnimatorTransition& transition : state.transitions) {
            check(transition, &state.name);
        }
        if (!state.speedParameter.empty() && !known(state.speedParameter, ParameterType::Float, true)) {
            fail("the speed of \"" + state.name + "\" reads \"" + state.speedParameter +
                 "\", which is no float parameter");
        }
        // A clip set in code goes before the path, which is then not looked at.
        const AnimationClip* clip = state.clipAsset;
        if (!clip && !state.clip.empty()) {
            clip = clips ? clips(state.clip) : nullptr;
            if (!clip) {
                fail("the clip \"" + state.clip + "\" of \"" + state.name + "\" is missing");
            }
        }
        // A null is stored for a state without a clip, so that the list keeps the same indices as
        // the states.
        clipList.push_back(clip);
        auto& made = behaviourList.emplace_back();
        for (const std::string& type : state.behaviours) {
            // Each machine has behaviours of its own, so they may keep data between calls although
            // the controller is shared.
            std::unique_ptr<StateMachineBehaviour> behaviour = behaviours ? behaviours(type) : nullptr;
            if (!behaviour) {
                fail("the behaviour \"" + type + "\" of \"" + state.name + "\" cannot be made");
            }
            made.push_back(std::move(behaviour));
        }
    }
    // The controller must be set before the links are made, as IndexOf, Find and Parameters all
    // read it.
    _controller = &controller;
    _clips = std::move(clipList);
    _behaviours = std::move(behaviourList);
    _links.clear();
    for (const AnimatorState& state : controller.states) {
        StateLinks& links = _links.emplace_back();
        // The index of the first state with this name, which may not be the state itself: in
        // "Idle", "Run", "Idle" the third gets 0. Update compares it with a transition's target,
        // which is found the same way.
        links.named = IndexOf(state.name);
        links.scaled = !state.speedParameter.empty();
        if (const AnimatorParameter* speed = Find(state.speedParameter);
            links.scaled && speed && speed->type == ParameterType::Float) {
            // The pointer's distance from the start of the parameters is the index, and _values
            // has the same order.
            links.speed = static_cast<int>(speed - Parameters().data());
        }
        for (const AnimatorTransition& transition : state.transitions) {
            links.transitions.push_back(LinkOf(transition));
        }
    }
    _anyLinks.clear();
    for (const AnimatorTransition& transition : controller.anyState) {
        _anyLinks.push_back(LinkOf(transition));
    }
    _defaultState = IndexOf(controller.defaultState);
    // Last, because it sizes _values to the new parameters and drops a current state that was an
    // index into the old controller.
    Reset();
}

// The parameter indices stand in the order of the conditions, and Holds walks both lists side by
// side. Bind has checked every name by now, so Find cannot return null here.
AnimatorStateMachine::Link AnimatorStateMachine::LinkOf(const AnimatorTransition& transition) const {
    Link link{IndexOf(transition.to), {}};
    for (const AnimatorCondition& condition : transition.conditions) {
        link.parameters.push_back(static_cast<std::size_t>(Find(condition.parameter) - Parameters().data()));
    }
    return link;
}

// Goes back to the time before the first state. The current state's behaviours get no OnStateExit,
// a pending Play is dropped, and the next Update enters the default state.
void AnimatorStateMachine::Reset() {
    _current = -1;
    _time = 0;
    _play.reset();
    _values.clear();
    for (const AnimatorParameter& parameter : Parameters()) {
        _values.push_back({parameter.defaultFloat, parameter.defaultInt, parameter.defaultBool});
    }
}

const std::vector<AnimatorParameter>& AnimatorStateMachine::Parameters() const {
    return _controller ? _controller->parameters : NoParameters;
}

const AnimatorParameter* AnimatorStateMachine::Find(std::string_view name) const {
    for (const AnimatorParameter& parameter : Parameters()) {
        if (parameter.name == name) {
            return &parameter;
        }
    }
    return nullptr;
}

// Gives a parameter's value only if both name and type match. On null the setters do nothing and
// the getters return zero or false, so a misspelt name passes silently.
const AnimatorStateMachine::Value* AnimatorStateMachine::Slot(std::string_view name, ParameterType type) const {
    const AnimatorParameter* parameter = Find(name);
    if (!parameter || parameter->type != type) {
        return nullptr;
    }
    return &_values[static_cast<std::size_t>(parameter - Parameters().data())];
}

AnimatorStateMachine::Value* AnimatorStateMachine::Slot(std::string_view name, ParameterType type) {
    // The cast is sound because this overload is called on a machine that is not const, so its
    // values are not const either.
    return const_cast<Value*>(std::as_const(*this).Slot(name, type));
}

void AnimatorStateMachine::SetFloat(std::string_view name, float value) {
    if (Value* slot = Slot(name, ParameterType::Float)) {
        slot->number = value;
    }
}

float AnimatorStateMachine::GetFloat(std::string_view name) const {
    const Value* slot = Slot(name, ParameterType::Float);
    return slot ? slot->number : 0.0F;
}

void AnimatorStateMachine::SetInteger(std::string_view name, std::int32_t value) {
    if (Value* slot = Slot(name, ParameterType::Int)) {
        slot->integer = value;
    }
}

std::int32_t AnimatorStateMachine::GetInteger(std::string_view name) const {
    const Value* slot = Slot(name, ParameterType::Int);
    return slot ? slot->integer : 0;
}

void AnimatorStateMachine::SetBool(std::string_view name, bool value) {
    if (Value* slot = Slot(name, ParameterType::Bool)) {
        slot->flag = value;
    }
}

bool AnimatorStateMachine::GetBool(std::string_view name) const {
    const Value* slot = Slot(name, ParameterType::Bool);
    // A trigger can be read as a bool too: it is true from SetTrigger until it is reset or a
    // transition uses it up.
    slot = slot ? slot : Slot(name, ParameterType::Trigger);
    return slot && slot->flag;
}

void AnimatorStateMachine::SetTrigger(std::string_view name) {
    if (Value* slot = Slot(name, ParameterType::Trigger)) {
        slot->flag = true;
    }
}

void AnimatorStateMachine::ResetTrigger(std::string_view name) {
    if (Value* slot = Slot(name, ParameterType::Trigger)) {
        slot->flag = false;
    }
}

int AnimatorStateMachine::IndexOf(std::string_view state) const {
    if (_controller) {
        for (std::size_t i = 0; i < _controller->states.size(); ++i) {
            if (_controller->states[i].name == state) {
                return static_cast<int>(i);
            }
        }
    }
    return -1;
}

// An unknown state throws here, at the caller, rather than in the later Update. Of several calls
// before that Update the last one wins.
void AnimatorStateMachine::Play(std::string_view state, float normalizedTime) {
    const int index = IndexOf(state);
    if (index < 0) {
        throw std::invalid_argument("the animator has no state \"" + std::string(state) + "\"");
    }
    _play = std::pair(index, normalizedTime);
}

// A missing clip, or one whose length is not above zero, counts as one second, which also keeps
// Update from dividing by zero.
float AnimatorStateMachine::LengthOf(int state) const {
    const AnimationClip* clip = _clips[static_cast<std::size_t>(state)];
    return clip && clip->length > 0 ? clip->length : 1.0F;
}

AnimatorStateInfo AnimatorStateMachine::Info(int state, float normalizedTime) const {
    const AnimatorState& s = _controller->states[static_cast<std::size_t>(state)];
    return {s.name, normalizedTime, LengthOf(state), s.loop};
}

AnimatorStateInfo AnimatorStateMachine::CurrentState() const {
    return _current >= 0 ? Info(_current, _time) : AnimatorStateInfo{};
}

const AnimationClip* AnimatorStateMachine::CurrentClip() const {
    return _current >= 0 ? _clips[static_cast<std::size_t>(_current)] : nullptr;
}

float AnimatorStateMachine::ClipTime() const {
    if (_current < 0) {
        return 0;
    }
    const AnimatorState& state = _controller->states[static_cast<std::size_t>(_current)];
    // With a clip of 2 seconds, a looping state at 2.25 gives 0.25 runs, or 0.5 seconds. One that
    // does not loop is held at the end: 1.4 becomes 1, or 2 seconds.
    const float run = state.loop ? _time - std::floor(_time) : std::clamp(_time, 0.0F, 1.0F);
    return run * LengthOf(_current);
}

std::optional<float> AnimatorStateMachine::ClipLength(std::string_view name) const {
    if (!_controller) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < _clips.size(); ++i) {
        const AnimationClip* clip = _clips[i];
        // A clip answers to its own name or to the last piece of the state's path, so "doors/Open"
        // is found as "Open".
        if (clip && (clip->Name() == name || Stem(_controller->states[i].clip) == name)) {
            // This is the clip's length as stored, without the one second that LengthOf puts in
            // place of zero.
            return clip->length;
        }
    }
    return std::nullopt;
}

// Tells whether a transition may be taken, given the state's time before and after this update.
// The exit time is tested first, then every condition must hold on this same update. In a looping
// state, a condition that comes true just after the exit point therefore waits for the next run.
bool AnimatorStateMachine::Holds(const AnimatorTransition& transition, const Link& link, float before,
                                 float now) const {
    if (transition.hasExitTime) {
        const AnimatorState& state = _controller->states[static_cast<std::size_t>(_current)];
        if (state.loop) {
            // The first pass of exitTime + n at or after where the update began.
            const float pass = transition.exitTime + std::max(0.0F, std::ceil(before - transition.exitTime));
            // Strictly less, so a pass exactly at the end of this update is left to the next,
            // which begins there, and counts once. A state that stands still or runs backwards
            // passes no exit point.
            if (!(pass < now)) {
                return false;
            }
        } else if (now < transition.exitTime) {
            return false;
        }
    }
    for (std::size_t i = 0; i < transition.conditions.size(); ++i) {
        const AnimatorCondition& condition = transition.conditions[i];
        const std::size_t index = link.parameters[i];
        const Value& value = _values[index];
        const bool isInt = Parameters()[index].type == ParameterType::Int;
        // Integers are compared as floats, which are exact only up to 16777216; beyond that,
        // neighbouring values can compare as equal.
        const float number = isInt ? static_cast<float>(value.integer) : value.number;
        bool holds = false;
        switch (condition.mode) {
            case ConditionMode::If:
                holds = value.flag;
                break;
            case ConditionMode::IfNot:
                holds = !value.flag;
                break;
            case ConditionMode::Greater:
                holds = number > condition.threshold;
                break;
            case ConditionMode::Less:
                holds = number < condition.threshold;
                break;
            case ConditionMode::Equals:
                holds = number == condition.threshold;
                break;
            case ConditionMode::NotEqual:
                holds = number != condition.threshold;
                break;
        }
        if (!holds) {
            return false;
        }
    }
    return true;
}

// Only triggers this transition reads are cleared; others stay set for a later one. They are
// cleared before Enter, so that a trigger set by a behaviour during the change is kept.
void AnimatorStateMachine::Take(const Link& link) {
    for (const std::size_t index : link.parameters) {
        if (Parameters()[index].type == ParameterType::Trigger) {
            _values[index].flag = false;
        }
    }
    Enter(link.to, 0);
}

// The exit calls run while the old state is still current, the enter calls once the new one is.
// Entering the state it is already in makes both calls and starts it again at the given time.
void AnimatorStateMachine::Enter(int state, float normalizedTime) {
    if (_current >= 0) {
        const int leaving = _current;
        const AnimatorStateInfo info = Info(leaving, _time);
        for (const auto& behaviour : _behaviours[static_cast<std::size_t>(leaving)]) {
            behaviour->OnStateExit(info);
        }
    }
    _current = state;
    _time = normalizedTime;
    const AnimatorStateInfo info = Info(state, normalizedTime);
    for (const auto& behaviour : _behaviours[static_cast<std::size_t>(state)]) {
        behaviour->OnStateEnter(info);
    }
}

// An update that enters a state by request or by default ends there: its delta is not used, and
// the state is first posed at exactly its entry time.
void AnimatorStateMachine::Update(float delta) {
    if (!_controller) {
        return;
    }
    if (_play) {
        const auto [state, time] = *_play;
        _play.reset();
        Enter(state, time);
        return;
    }
    if (_current < 0) {
        Enter(_defaultState, 0);
        return;
    }
    const int state = _current;
    const AnimatorState& definition = _controller->states[static_cast<std::size_t>(state)];
    const float before = _time;
    const StateLinks& links = _links[static_cast<std::size_t>(state)];
    // The factor is 1 without a speed parameter, and 0 if one is named but no index was found for
    // it, which holds the state still.
    const float scale = !links.scaled     ? 1.0F
                        : links.speed < 0 ? 0.0F
                                          : _values[static_cast<std::size_t>(links.speed)].number;
    // With delta 0.1, speed 2, factor 1 and a clip of 0.5 seconds, the time grows by 0.4 runs. It
    // is not wrapped at 1, as Holds needs the whole runs to tell one pass from the next.
    _time += delta * definition.speed * scale / LengthOf(state);
    if (const auto& behaviours = _behaviours[static_cast<std::size_t>(state)]; !behaviours.empty()) {
        const AnimatorStateInfo info = Info(state, _time);
        for (const auto& behaviour : behaviours) {
            behaviour->OnStateUpdate(info);
        }
    }
    // This also catches a behaviour that reset the machine: the current state is then -1, and
    // Holds would use it as an index.
    if (_current != state || _play) {
        return;  // a behaviour played another state; that wins
    }
    for (std::size_t i = 0; i < _anyLinks.size(); ++i) {
        const AnimatorTransition& transition = _controller->anyState[i];
        // A state of the same name is the same state.
        if (_anyLinks[i].to != links.named && Holds(transition, _anyLinks[i], before, _time)) {
            Take(_anyLinks[i]);
            return;
        }
    }
    // The first transition that holds is taken, so their order in the controller is their
    // priority. The state it leads to is not tested for further ways out until a later update.
    for (std::size_t i = 0; i < definition.transitions.size(); ++i) {
        if (Holds(definition.transitions[i], links.transitions[i], before, _time)) {
            Take(links.transitions[i]);
            return;
        }
    }
}

}  // namespace engine
