/*
 * Resolves what a script points at to a pixel a finger can touch. ParseTarget sorts a word into
 * one of four kinds, Locate looks it up among the elements on screen, and Reach adds the test that
 * nothing else would take the tap. The lookup relies on the session listing elements back to
 * front. Locate reports a miss through `seen`, which Reach turns into the failure's text.
 */
#include "playtest/Target.h"

#include <algorithm>
#include <iterator>
#include <unordered_map>

#include <fmt/format.h>

#include "playtest/Compare.h"

namespace playtest {

namespace {

// The right and bottom edges are outside: on a screen 1080 wide, x = 1079.5 is on it and 1080 is
// not.
bool OnScreen(glm::vec2 point, glm::ivec2 screen) {
    return point.x >= 0 && point.y >= 0 && point.x < static_cast<float>(screen.x) &&
           point.y < static_cast<float>(screen.y);
}

// A visible sliver is enough, but a rectangle that merely touches an edge or has no area does not
// count. The centre can still lie off screen: x = -80 with a width of 100 overlaps, yet its centre
// is at -30. Reach tests for that.
bool Overlaps(const Rect& rect, glm::ivec2 screen) {
    return rect.width > 0 && rect.height > 0 && rect.x < static_cast<float>(screen.x) &&
           rect.y < static_cast<float>(screen.y) && rect.x + rect.width > 0 && rect.y + rect.height > 0;
}

// With a slash, the wanted text must be the whole path or its tail after a slash: Panel/Buy
// matches Root/Panel/Buy but not Root/SidePanel/Buy. The size test comes first so that the index
// of the character before the tail cannot wrap below zero.
bool NameMatches(const Element& element, const std::string& wanted) {
    if (wanted.find('/') == std::string::npos) {
        return element.name == wanted;
    }
    return element.path == wanted || (element.path.size() > wanted.size() && element.path.ends_with(wanted) &&
                                      element.path[element.path.size() - wanted.size() - 1] == '/');
}

// The frontmost element that `matches` accepts.
template <class F>
const Element* Frontmost(const std::vector<Element>& elements, F matches) {
    // Elements come back to front, so the search runs from the end. The pointer returned leads
    // into the vector, which must outlive it.
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        if (matches(*it)) {
            return &*it;
        }
    }
    return nullptr;
}

std::string Texts(const std::vector<Element>& elements) {
    std::vector<std::string> texts;
    for (const Element& e : elements) {
        if (!e.text.empty() && std::find(texts.begin(), texts.end(), e.text) == texts.end()) {
            texts.push_back(fmt::format("\"{}\"", e.text));
        }
    }
    if (texts.empty()) {
        return "no text on screen";
    }
    constexpr std::size_t Shown = 12;
    // Counted before the list is cut: 15 entries show 12 "and 3 more".
    const std::size_t more = texts.size() > Shown ? texts.size() - Shown : 0;
    texts.resize(std::min(texts.size(), Shown));
    return fmt::format("texts {}{}", fmt::join(texts, ", "), more ? fmt::format(" and {} more", more) : "");
}

const Element* Find(const std::vector<Element>& elements, const Target& target, ISession& session) {
    switch (target.kind) {
        case Target::Kind::Text: {
            // Text first; failing that, quotes are how a script names an object with a space in it ("Main Canvas").
            if (const Element* exact = Frontmost(elements, [&](const Element& e) { return e.text == target.text; })) {
                return exact;
            }
            if (const Element* part = Frontmost(
                    elements, [&](const Element& e) { return e.text.find(target.text) != std::string::npos; })) {
                return part;
            }
            return target.orName ? Frontmost(elements, [&](const Element& e) { return NameMatches(e, target.text); })
                                 : nullptr;
        }
        case Target::Kind::Focus: {
            const std::optional<std::int32_t> id = session.Focus(target.text);
            return id ? Frontmost(elements, [&](const Element& e) { return e.id == *id; }) : nullptr;
        }
        case Target::Kind::Object:
            return Frontmost(elements, [&](const Element& e) { return NameMatches(e, target.text); });
        case Target::Kind::Point:
            break;
    }
    return nullptr;
}

// Walks up the parents from both sides, so either may be the ancestor; siblings are not related. A
// walk ends at 0 or at a parent that is not in the list.
bool Related(const std::vector<Element>& elements, std::int32_t a, std::int32_t b) {
    std::unordered_map<std::int32_t, std::int32_t> parents;
    for (const Element& e : elements) {
        parents[e.id] = e.parent;
    }
    auto descends = [&](std::int32_t child, std::int32_t ancestor) {
        for (std::int32_t at = child; at != 0; at = parents.contains(at) ? parents[at] : 0) {
            if (at == ancestor) {
                return true;
            }
        }
        return false;
    };
    return descends(a, b) || descends(b, a);
}

}  // namespace

std::string Target::Describe() const {
    switch (kind) {
        case Kind::Text:
            return fmt::format("\"{}\"", text);
        case Kind::Focus:
            return "@" + text;
        case Kind::Object:
            return text;
        case Kind::Point:
            return fmt::format("{},{}", FormatNumber(fraction.x), FormatNumber(fraction.y));
    }
    return text;
}

std::optional<glm::vec2> ParseFraction(const std::string& text) {
    const std::size_t comma = text.find(',');
    if (comma == std::string::npos) {
        return std::nullopt;
    }
    // The range is left to Locate: 1,1 parses, but it lies just past the last pixel and is refused
    // there.
    const auto x = ParseNumber(std::string_view(text).substr(0, comma));
    const auto y = ParseNumber(std::string_view(text).substr(comma + 1));
    if (!x || !y) {
        return std::nullopt;
    }
    return glm::vec2(static_cast<float>(*x), static_cast<float>(*y));
}

Target ParseTarget(const Token& token, int line) {
    // Tested first, so that "@shop" or "0.5,0.5" in quotes is a text and not a focus key or a
    // point.
    if (token.quoted) {
        if (token.text.empty()) {
            throw ScriptError(line, "wanted a text to look for; there was \"\"");
        }
        return Target{Target::Kind::Text, token.text, {}, true};
    }
    if (token.text.starts_with('@')) {
        if (token.text.size() == 1) {
            throw ScriptError(line, "wanted a focus key after @; there was none");
        }
        return Target{Target::Kind::Focus, token.text.substr(1), {}};
    }
    if (auto fraction = ParseFraction(token.text)) {
        return Target{Target::Kind::Point, token.text, *fraction};
    }
    return Target{Target::Kind::Object, token.text, {}};
}

std::optional<Located> Locate(ISession& session, const Target& target, std::string& seen) {
    const glm::ivec2 screen = session.ScreenSize();
    if (target.kind == Target::Kind::Point) {
        // On a 1920x1080 screen, 0.5,0.25 becomes the pixel 960,270.
        const glm::vec2 point = target.fraction * glm::vec2(screen);
        if (!OnScreen(point, screen)) {
            seen = fmt::format("a point off the {}x{} screen", screen.x, screen.y);
            return std::nullopt;
        }
        return Located{point, std::nullopt};
    }
    const std::vector<Element> elements = session.Elements();
    std::vector<Element> shown;
    // The copy keeps the order that Frontmost needs, and lets a match on screen win over one in
    // front of it that is off screen.
    std::copy_if(elements.begin(), elements.end(), std::back_inserter(shown),
                 [&](const Element& e) { return Overlaps(e.rect, screen); });
    const Element* found = Find(shown, target, session);
    if (!found && target.kind == Target::Kind::Focus) {
        // A world object under the key: the finger goes where the camera shows it.
        if (const std::optional<glm::vec2> point = session.FocusPoint(target.text)) {
            if (OnScreen(*point, screen)) {
                return Located{*point, std::nullopt};
            }
            seen = fmt::format("its world object off screen at {},{}", point->x, point->y);
            return std::nullopt;
        }
    }
    if (!found) {
        // Searches again with the off-screen elements included, only to tell a target that is
        // elsewhere from one that is not there at all.
        if (const Element* hidden = Find(elements, target, session)) {
            seen = fmt::format("{} off screen at {},{} {}x{}", hidden->path, hidden->rect.x, hidden->rect.y,
                               hidden->rect.width, hidden->rect.height);
        } else {
            seen = target.kind == Target::Kind::Focus ? fmt::format("nothing under that key; {}", Texts(shown))
                                                      : Texts(shown);
        }
        return std::nullopt;
    }
    return Located{found->rect.Centre(), *found};
}

Located Reach(ISession& session, const Target& target) {
    std::string seen;
    std::optional<Located> located = Locate(session, target, seen);
    if (!located) {
        throw Failure(fmt::format("wanted {} on screen; there was {}", target.Describe(), seen));
    }
    const glm::ivec2 screen = session.ScreenSize();
    if (!OnScreen(located->point, screen)) {
        throw Failure(fmt::format("wanted {} on screen; its centre {},{} is off the {}x{} screen", target.Describe(),
                                  located->point.x, located->point.y, screen.x, screen.y));
    }
    // A point target is accepted whatever lies there. A world object found by its focus key has no
    // element to compare with, so any element the hit test returns counts as covering it.
    if (!located->element) {
        if (target.kind == Target::Kind::Focus) {
            if (const std::optional<std::int32_t> hit = session.HitTest(located->point)) {
                const std::vector<Element> elements = session.Elements();
                const Element* cover = Frontmost(elements, [&](const Element& e) { return e.id == *hit; });
                throw Failure(fmt::format("wanted {} uncovered; there was {} over it", target.Describe(),
                                          cover ? cover->path : fmt::format("object {}", *hit)));
            }
        }
        return *located;
    }
    const std::optional<std::int32_t> hit = session.HitTest(located->point);
    // A hit on an ancestor or descendant passes: a label inside a button may be hit as the button.
    // No hit at all passes too, so a target that takes no taps can still be reached.
    if (hit && *hit != located->element->id) {
        const std::vector<Element> elements = session.Elements();
        if (!Related(elements, *hit, located->element->id)) {
            const Element* cover = Frontmost(elements, [&](const Element& e) { return e.id == *hit; });
            throw Failure(fmt::format("wanted {} uncovered; there was {} over it", target.Describe(),
                                      cover ? cover->path : fmt::format("object {}", *hit)));
        }
    }
    return *located;
}

}  // namespace playtest
