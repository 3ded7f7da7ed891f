#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "playtest/Compare.h"
#include "playtest/Json.h"
#include "playtest/Script.h"
#include "playtest/Target.h"

namespace playtest {

/// What `expect`, `until` and `autoplay … until` wait for, optionally after `not`:
/// `text "…"`, `visible TARGET`, `wallet ID OP N`, `record KEY [/json/pointer OP VALUE]`, `event LABEL`,
/// `sent SERVICE "…"`, `opened "ADDRESS"`, `camera zoom OP N`, `scale TARGET OP N`, `alpha TARGET OP N`,
/// `width TARGET OP N` (a share of the screen's width), `above TARGET TARGET`, `inside TARGET`.
struct Condition {
    enum class Kind {
        Text,
        Visible,
        Wallet,
        Record,
        Event,
        Sent,
        Opened,
        Zoom,
        Scale,
        Alpha,
        Width,
        Above,
        Inside
    } kind = Kind::Text;
    bool negated = false;
    std::string subject;  // the text, wallet id, record key, event label, line part or address
    std::string service;  // the analytics service whose lines are read
    Target target;
    Target under;  // what the target stands above
    Op op = Op::Equal;
    double number = 0;
    std::optional<std::string> pointer;
    JsonValue value;

    std::string Describe() const;
};

/// Reads the condition that fills a line from token `from` to its end; throws `ScriptError` when it does not.
Condition ParseCondition(const ScriptLine& line, std::size_t from);

struct Verdict {
    bool holds = false;
    std::string seen;  // what was there, for a failure line
};

Verdict Evaluate(ISession& session, const Condition& condition);

}  // namespace playtest
