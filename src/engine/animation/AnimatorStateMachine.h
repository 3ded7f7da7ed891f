#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/StateMachineBehaviour.h"

namespace engine {

/// One animator's run through a controller: its parameter values, the current state and how far through it, and
/// its own behaviour instances. It knows nothing of scene objects, so the rules of a step stand here alone:
/// - the first update enters the default state; `Play` is carried out on the next update, leaving the current state
///   and entering the named one at the given normalised time;
/// - the update that enters a state does nothing more, so a state played at time 1 is left on a later update;
/// - every later update advances the time by `delta * speed / length`, tells the behaviours, then tries the
///   transitions (any state first, then the state's own, in order) and takes the first that holds: the old state's
///   behaviours hear the exit, then the new state's the enter.
/// Setting a parameter that the controller lacks, or of another type, does nothing, as reading one gives its zero.
class AnimatorStateMachine {
public:
    using BehaviourFactory = std::function<std::unique_ptr<StateMachineBehaviour>(const std::string& type)>;
    using ClipSource = std::function<const AnimationClip*(const std::string& path)>;

    /// Starts over on `controller`. Throws, naming the controller and state, when a transition leads to a missing
    /// state, a condition names a missing parameter, a transition has neither conditions nor exit time, or the
    /// default state is missing.
    void Bind(const AnimatorController& controller, const BehaviourFactory& behaviours, const ClipSource& clips);
    bool Bound() const { return _controller != nullptr; }
    const AnimatorController* Controller() const { return _controller; }
    /// Back to before the first update, parameters at their defaults; no behaviour hears of it.
    void Reset();

    bool HasParameter(std::string_view name) const { return Find(name) != nullptr; }
    /// In the controller's order.
    const std::vector<AnimatorParameter>& Parameters() const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, std::int32_t value);
    std::int32_t GetInteger(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    /// Throws for a state the controller lacks.
    void Play(std::string_view state, float normalizedTime = 0);
    void Update(float delta);

    bool InState() const { return _current >= 0; }
    /// The current state; a default (empty name) before the first update.
    AnimatorStateInfo CurrentState() const;
    const AnimationClip* CurrentClip() const;
    /// Seconds into the current clip's run: wrapped when looping, held at the end otherwise.
    float ClipTime() const;
    /// The length of the clip named `name` (its asset name, or the last part of its path); nullopt when no state
    /// plays such a clip.
    std::optional<float> ClipLength(std::string_view name) const;

    template <class T>
    std::vector<T*> GetBehaviours() const {
        std::vector<T*> found;
        for (const auto& state : _behaviours) {
            for (const auto& behaviour : state) {
                if (T* match = dynamic_cast<T*>(behaviour.get())) {
                    found.push_back(match);
                }
            }
        }
        return found;
    }
    template <class T>
    T* GetBehaviour() const {
        std::vector<T*> found = GetBehaviours<T>();
        return found.empty() ? nullptr : found.front();
    }

private:
    struct Value {
        float number = 0;
        std::int32_t integer = 0;
        bool flag = false;
    };

    const AnimatorParameter* Find(std::string_view name) const;
    Value* Slot(std::string_view name, ParameterType type);
    const Value* Slot(std::string_view name, ParameterType type) const;
    float LengthOf(int state) const;
    AnimatorStateInfo Info(int state, float normalizedTime) const;
    // A transition's names as indexes: the state it leads to and each condition's parameter.
    struct Link {
        int to = -1;
        std::vector<std::size_t> parameters;
    };
    // A state's names as indexes: the first state of its name, its speed parameter (-1: it reads none, or none of
    // the float type, which reads as zero) and its transitions'.
    struct StateLinks {
        int named = -1;
        bool scaled = false;
        int speed = -1;
        std::vector<Link> transitions;
    };
    Link LinkOf(const AnimatorTransition& transition) const;
    bool Holds(const AnimatorTransition& transition, const Link& link, float before, float now) const;
    void Take(const Link& link);
    void Enter(int state, float normalizedTime);
    int IndexOf(std::string_view state) const;

    const AnimatorController* _controller = nullptr;
    std::vector<Value> _values;
    std::vector<const AnimationClip*> _clips;                                      // one a state
    std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> _behaviours;  // one list a state
    // Worked out once at binding, so that an update compares no names.
    std::vector<StateLinks> _links;  // one a state
    std::vector<Link> _anyLinks;
    int _defaultState = -1;
    int _current = -1;
    float _time = 0;  // normalised
    std::optional<std::pair<int, float>> _play;
};

}  // namespace engine
