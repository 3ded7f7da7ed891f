/*
 * Lists the fields of a controller and its parts for reading and writing, and looks states up by
 * name. The two enums pass through NamedEnum, which turns them into words and back, so files do
 * not depend on the enumerators' numbers. Links between the parts, such as a transition's target,
 * are plain names here and are checked only when a state machine binds the controller.
 */
#include "engine/animation/AnimatorController.h"

#include <array>
#include <stdexcept>
#include <utility>

namespace engine {

namespace {

// Serves both directions: the current value's label goes into the text, and on reading the text is
// turned back into a value. If Value leaves the text alone, the label leads back to the same
// value. An unknown word throws and leaves the value as it was.
template <class E, std::size_t N>
void NamedEnum(Fields& fields, std::string_view name, E& value, const std::array<std::pair<E, const char*>, N>& names) {
    std::string text;
    for (const auto& [each, label] : names) {
        if (each == value) {
            text = label;
        }
    }
    fields.Value(name, text);
    if (!fields.Reading()) {
        return;
    }
    for (const auto& [each, label] : names) {
        if (text == label) {
            value = each;
            return;
        }
    }
    throw std::runtime_error("\"" + text + "\" is not one of the allowed values of " + std::string(name));
}

}  // namespace

void Field(Fields& fields, std::string_view name, ParameterType& type) {
    static constexpr std::array<std::pair<ParameterType, const char*>, 4> Names{{{ParameterType::Float, "float"},
                                                                                 {ParameterType::Int, "int"},
                                                                                 {ParameterType::Bool, "bool"},
                                                                                 {ParameterType::Trigger, "trigger"}}};
    NamedEnum(fields, name, type, Names);
}

// A new mode needs its label in this table; without one it would be handed on as an empty text,
// which no label matches on reading.
void Field(Fields& fields, std::string_view name, ConditionMode& mode) {
    static constexpr std::array<std::pair<ConditionMode, const char*>, 6> Names{
        {{ConditionMode::If, "if"},
         {ConditionMode::IfNot, "ifNot"},
         {ConditionMode::Greater, "greater"},
         {ConditionMode::Less, "less"},
         {ConditionMode::Equals, "equals"},
         {ConditionMode::NotEqual, "notEqual"}}};
    NamedEnum(fields, name, mode, Names);
}

void AnimatorParameter::Describe(Fields& fields) {
    fields("name", name);
    fields("type", type);
    fields("defaultFloat", defaultFloat);
    fields("defaultInt", defaultInt);
    fields("defaultBool", defaultBool);
}

void AnimatorCondition::Describe(Fields& fields) {
    fields("parameter", parameter);
    fields("mode", mode);
    fields("threshold", threshold);
}

void AnimatorTransition::Describe(Fields& fields) {
    fields("to", to);
    fields("conditions", conditions);
    fields("hasExitTime", hasExitTime);
    fields("exitTime", exitTime);
}

// The clipAsset pointer is not listed, so a clip set in code does not pass through the fields.
void AnimatorState::Describe(Fields& fields) {
    fields("name", name);
    fields("clip", clip);
    fields("speed", speed);
    fields("speedParameter", speedParameter);
    fields("loop", loop);
    fields("transitions", transitions);
    fields("behaviours", behaviours);
}

// The first state of that name wins. The pointer leads into the states vector and holds only until
// that is changed.
const AnimatorState* AnimatorController::FindState(std::string_view name) const {
    for (const AnimatorState& state : states) {
        if (state.name == name) {
            return &state;
        }
    }
    return nullptr;
}

void AnimatorController::Describe(Fields& fields) {
    fields("parameters", parameters);
    fields("states", states);
    fields("defaultState", defaultState);
    fields("anyState", anyState);
}

}  // namespace engine
