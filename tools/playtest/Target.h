#pragma once

#include <optional>
#include <string>
#include <vector>

#include "playtest/Script.h"
#include "playtest/Session.h"

namespace playtest {

/// Where a script points: `"visible text"`, `@focus-key`, an object's name or path, or `X,Y` as fractions of the
/// screen from its top left. A quoted target that no text on screen holds names an object, as an unquoted one does.
struct Target {
    enum class Kind { Text, Focus, Object, Point } kind = Kind::Object;
    std::string text;          // the text, focus key, name or path
    glm::vec2 fraction{0.0F};  // for a point
    /// For a text: an object of that name or path will do when no text matches (a script's quoted target; never
    /// the `text` condition, which asks for a label).
    bool orName = false;

    std::string Describe() const;
};

/// Reads a target from one word of a script; throws `ScriptError` for an empty one.
Target ParseTarget(const Token& token, int line);
/// `X,Y` fractions; empty when the word is not two numbers joined by a comma.
std::optional<glm::vec2> ParseFraction(const std::string& text);

/// A target found on the screen: where a finger goes, and the element there if the target names one.
struct Located {
    glm::vec2 point{0.0F};
    std::optional<Element> element;
};

/// Finds the target among what is on screen now; empty when it is not there, with `seen` saying what was instead.
std::optional<Located> Locate(ISession& session, const Target& target, std::string& seen);
/// As `Locate`, but a target missing, off screen or covered by another element that takes taps is a `Failure`.
Located Reach(ISession& session, const Target& target);

}  // namespace playtest
