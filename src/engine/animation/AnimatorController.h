#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"

namespace engine {

class AnimationClip;

enum class ParameterType : std::uint8_t { Float, Int, Bool, Trigger };

/// Written in files as "float", "int", "bool", "trigger".
void Field(Fields& fields, std::string_view name, ParameterType& type);

struct AnimatorParameter {
    std::string name;
    ParameterType type = ParameterType::Float;
    float defaultFloat = 0;
    std::int32_t defaultInt = 0;
    bool defaultBool = false;
    void Describe(Fields& fields);
};

/// How a condition reads its parameter: a bool or trigger is set (`If`) or not (`IfNot`); a number is compared with
/// the threshold.
enum class ConditionMode : std::uint8_t { If, IfNot, Greater, Less, Equals, NotEqual };

/// Written in files as "if", "ifNot", "greater", "less", "equals", "notEqual".
void Field(Fields& fields, std::string_view name, ConditionMode& mode);

struct AnimatorCondition {
    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
    void Describe(Fields& fields);
};

/// A way out of a state into `to`, taken on the first update on which every condition holds and, with an exit time,
/// the state has reached that point of its clip (a looping state: each time it passes that point in a run). A
/// transition needs conditions or an exit time. Triggers that it reads are used up when it is taken.
struct AnimatorTransition {
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;
    void Describe(Fields& fields);
};

/// One state: its clip (a resource path, or set in code), the speed at which it plays, whether it loops, its ways
/// out in the order they are tried, and the registered type names of the behaviours attached to it. With a
/// `speedParameter`, that float parameter multiplies the speed on every update, so code can stretch a clip to fit
/// a duration it only learns at run time.
struct AnimatorState {
    std::string name;
    std::string clip;
    float speed = 1;
    bool loop = false;
    std::vector<AnimatorTransition> transitions;
    std::vector<std::string> behaviours;
    /// The clip itself when built in code; otherwise it is loaded from `clip`.
    const AnimationClip* clipAsset = nullptr;
    std::string speedParameter;
    void Describe(Fields& fields);
};

/// The state machine of an animated model, shared by every animator that plays it: its parameters in order, its
/// states, the state it starts in and transitions that leave any state (tried before the current state's own, and
/// never into the state it is already in). A state without a clip lasts one second.
class AnimatorController : public Asset {
public:
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::string defaultState;
    std::vector<AnimatorTransition> anyState;

    const AnimatorState* FindState(std::string_view name) const;
    void Describe(Fields& fields) override;
};

}  // namespace engine
