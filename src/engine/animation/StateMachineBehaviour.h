#pragma once

#include <string_view>

namespace engine {

/// Where an animator stands in a state: the state's name, how far through its clip (1 is one whole run; a looping
/// state goes on counting past it), the clip's length in seconds and whether it loops.
struct AnimatorStateInfo {
    std::string_view name;
    float normalizedTime = 0;
    float length = 1;
    bool loop = false;

    bool IsName(std::string_view other) const { return name == other; }
};

/// Code attached to a state of an animator controller, so that scene code hears when an animation starts, runs and
/// is left without polling the animator. A controller names the types of its states' behaviours; each animator makes
/// its own instances, found again with `Animator::GetBehaviours<T>()`. An exception from a callback ends that
/// animator's update for the frame and is reported.
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;

    /// On the update in which the state is entered.
    virtual void OnStateEnter(const AnimatorStateInfo&) {}
    /// On each later update while in the state, before its transitions are tried.
    virtual void OnStateUpdate(const AnimatorStateInfo&) {}
    /// When a transition or `Play` leaves the state, before the next state is entered.
    virtual void OnStateExit(const AnimatorStateInfo&) {}
};

}  // namespace engine
