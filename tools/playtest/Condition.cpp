/*
 * Turns the words of a script line into a Condition and later judges it against the running game.
 * ParseCondition fills the fields its kind uses and throws on words that do not fit, so Judge
 * reads those fields without checking them again. Evaluate takes the plain answer from Judge and
 * then applies the `not`; nothing is kept between calls, so each one asks the session afresh.
 * Describe goes the other way, from a condition to script words. A new kind needs a branch in
 * ParseCondition, a case in Judge and in Describe, and its form in Grammar.
 */
#include "playtest/Condition.h"

#include <algorithm>

#include <fmt/format.h>

namespace playtest {

namespace {

// Shown whole when a condition's first word is missing, quoted or unknown, so it has to keep up
// with the forms ParseCondition reads.
const char* const Grammar =
    "text \"…\", visible TARGET, wallet ID OP N, record KEY [/pointer OP VALUE], event LABEL, sent SERVICE \"…\", "
    "opened \"ADDRESS\", camera zoom OP N, scale TARGET OP N, alpha TARGET OP N, width TARGET OP N, "
    "above TARGET TARGET or inside TARGET, optionally after not";

// Meant for the three look kinds: anything that is neither Scale nor Alpha comes out as "width".
const char* LookWord(Condition::Kind kind) {
    return kind == Condition::Kind::Scale ? "scale" : kind == Condition::Kind::Alpha ? "alpha" : "width";
}

// The session builds a file name from the service, so a misspelt one would look just like a
// service that was sent nothing. Checking against this list makes it a script error instead.
const char* const AnalyticsServices[] = {"firebase", "gameanalytics", "adjust", "amplitude", "appsflyer"};

Op ReadOp(const Token& token, int line) {
    const std::optional<Op> op = ParseOp(token.text);
    // Quotes mark plain text, so a quoted "==" is refused although its characters would parse.
    if (!op || token.quoted) {
        throw ScriptError(line, fmt::format("wanted one of == != < <= > >=; there was {}", token.text));
    }
    return *op;
}

double ReadNumber(const Token& token, int line) {
    const std::optional<double> n = ParseNumber(token.text);
    if (!n) {
        throw ScriptError(line, fmt::format("wanted a number; there was {}", token.text));
    }
    return *n;
}

/// Scale, alpha or width (a share of the screen's width) of a target on screen, compared.
Verdict JudgeLook(ISession& session, const Condition& c) {
    std::string seen;
    const std::optional<Located> found = Locate(session, c.target, seen);
    // Locate can fail, leaving the reason in `seen`, or find a bare point with no element behind
    // it. Neither has a look to compare, so both give a verdict that does not hold.
    if (!found || !found->element) {
        return {false, found ? "a point, which has no look" : seen};
    }
    const Element& e = *found->element;
    // Width is the one look measured against the screen: an element 270 pixels wide on a screen of
    // 1080 gives 0.25, so one script serves several screen sizes.
    const double value = c.kind == Condition::Kind::Scale   ? e.scale
                         : c.kind == Condition::Kind::Alpha ? e.alpha
                                                            : e.rect.width / session.ScreenSize().x;
    return {Holds(value, c.op, c.number), fmt::format("{} {} {}", e.path, LookWord(c.kind), FormatNumber(value))};
}

/// Whether the first target stands wholly above the top edge of the second on screen: an element's bottom edge, a
/// world object's point where the camera shows it.
Verdict JudgeAbove(ISession& session, const Condition& c) {
    // Shared by both lookups: each failure returns at once, so it holds the reason of the target
    // that was not found.
    std::string seen;
    const std::optional<Located> upper = Locate(session, c.target, seen);
    if (!upper) {
        return {false, seen};
    }
    const std::optional<Located> lower = Locate(session, c.under, seen);
    if (!lower) {
        return {false, seen};
    }
    // Here y grows downward, so "above" means a smaller y. An element at y 100 with height 50
    // reaches down to 150: it is above one that starts at 151, but not above one that starts at
    // 150, because the comparison is strict. A bare point serves as its own edge.
    const float bottom = upper->element ? upper->element->rect.y + upper->element->rect.height : upper->point.y;
    const float top = lower->element ? lower->element->rect.y : lower->point.y;
    return {bottom < top, fmt::format("{} down to y {} and {} from y {}", c.target.Describe(), FormatNumber(bottom),
                                      c.under.Describe(), FormatNumber(top))};
}

/// Whether an element stands wholly on the screen, no edge of it cut off.
Verdict JudgeInside(ISession& session, const Condition& c) {
    std::string seen;
    const std::optional<Located> found = Locate(session, c.target, seen);
    if (!found || !found->element) {
        return {false, found ? "a point, which has no edges" : seen};
    }
    const Rect& r = found->element->rect;
    const glm::ivec2 screen = session.ScreenSize();
    // Edges that lie exactly on the screen's border count as inside: x 0 with width 1080 fits a
    // screen of 1080, while x 1 with the same width does not.
    const bool inside = r.x >= 0 && r.y >= 0 && r.x + r.width <= static_cast<float>(screen.x) &&
                        r.y + r.height <= static_cast<float>(screen.y);
    return {inside, fmt::format("{} at {:.0f},{:.0f} {:.0f}x{:.0f} on the {}x{} screen", found->element->path, r.x, r.y,
                                r.width, r.height, screen.x, screen.y)};
}

// Answers the condition as if `not` were absent; Evaluate turns the answer round. What was seen is
// filled in whether or not the condition holds, because under `not` it is the holding case that
// fails.
Verdict Judge(ISession& session, const Condition& c) {
    switch (c.kind) {
        case Condition::Kind::Text: {
            std::string seen;
            // The subject is wrapped in a text target so that Locate does the search here too,
            // with its own account of what it saw when nothing matches.
            const std::optional<Located> found = Locate(session, Target{Target::Kind::Text, c.subject, {}}, seen);
            return {found.has_value(),
                    found ? fmt::format("\"{}\" at {}", found->element->text, found->element->path) : seen};
        }
        case Condition::Kind::Visible: {
            std::string seen;
            const std::optional<Located> found = Locate(session, c.target, seen);
            if (found) {
                return {true, found->element ? fmt::format("{} on screen", found->element->path) : "a point on screen"};
            }
            return {false, seen};
        }
        case Condition::Kind::Wallet: {
            // An unknown wallet id does not come back as zero: the game session throws a Failure
            // for it, and that passes through here with or without `not`.
            const double amount = session.Wallet(c.subject);
            return {Holds(amount, c.op, c.number), fmt::format("{} {}", c.subject, FormatNumber(amount))};
        }
        case Condition::Kind::Record: {
            const std::optional<std::string> record = session.Record(c.subject);
            if (!record) {
                return {false, fmt::format("no record {}", c.subject)};
            }
            // Without a pointer the record's existence is the whole condition, and its content is
            // not looked at.
            if (!c.pointer) {
                return {true, fmt::format("record {}", c.subject)};
            }
            const std::optional<JsonValue> at = JsonAt(*record, *c.pointer);
            // A path that leads nowhere does not hold under any operator, `!=` included.
            if (!at) {
                return {false, fmt::format("nothing at {} in {}", *c.pointer, *record)};
            }
            return {Holds(*at, c.op, c.value), fmt::format("{} {}", *c.pointer, at->Shown())};
        }
        case Condition::Kind::Event: {
            const std::vector<std::string> events = session.DesignEvents();
            // The label has to match a whole event, unlike `sent`, which looks for a part of a
            // line.
            if (std::find(events.begin(), events.end(), c.subject) != events.end()) {
                return {true, fmt::format("event {}", c.subject)};
            }
            constexpr std::size_t Shown = 8;
            // Keeps a failure line short by showing the latest eight: of 11 events it starts at
            // index 3. With eight or fewer it starts at the first, as stepping back further would
            // leave the vector.
            const auto first = events.size() > Shown ? events.end() - Shown : events.begin();
            return {false, events.empty() ? std::string("no design event yet")
                                          : fmt::format("last events {}", fmt::join(first, events.end(), ", "))};
        }
        case Condition::Kind::Sent: {
            const std::vector<std::string> lines = session.AnalyticsLines(c.service);
            // The subject may stand anywhere in a line, and the first line that contains it is the
            // one reported.
            const auto found = std::find_if(lines.begin(), lines.end(), [&](const std::string& sent) {
                return sent.find(c.subject) != std::string::npos;
            });
            if (found != lines.end()) {
                return {true, *found};
            }
            return {false, lines.empty() ? fmt::format("no line sent to {}", c.service)
                                         : fmt::format("{} lines sent to {}, the last {}", lines.size(), c.service,
                                                       lines.back())};
        }
        case Condition::Kind::Opened: {
            const std::vector<std::string> opened = session.OpenedAddresses();
            // The address is compared whole, so a part of one is not enough.
            if (std::find(opened.begin(), opened.end(), c.subject) != opened.end()) {
                return {true, fmt::format("opened {}", c.subject)};
            }
            return {false, opened.empty() ? std::string("no address opened")
                                          : fmt::format("opened {}", fmt::join(opened, ", "))};
        }
        case Condition::Kind::Zoom: {
            const std::optional<double> zoom = session.CameraZoom();
            // No camera is a condition that does not hold rather than an error, so an `until` can
            // wait through a time without one.
            if (!zoom) {
                return {false, "no world camera"};
            }
            return {Holds(*zoom, c.op, c.number), fmt::format("camera zoom {}", FormatNumber(*zoom))};
        }
        case Condition::Kind::Scale:
        case Condition::Kind::Alpha:
        case Condition::Kind::Width:
            return JudgeLook(session, c);
        case Condition::Kind::Above:
            return JudgeAbove(session, c);
        case Condition::Kind::Inside:
            return JudgeInside(session, c);
    }
    // Reached when `kind` holds none of the listed values; the empty verdict does not hold.
    return {};
}

}  // namespace

// Writes numbers through FormatNumber, so a script's "5" comes back as "5.0"; the result is for
// reading and need not match the script letter for letter.
std::string Condition::Describe() const {
    std::string text;
    switch (kind) {
        case Kind::Text:
            text = fmt::format("text \"{}\"", subject);
            break;
        case Kind::Visible:
            text = "visible " + target.Describe();
            break;
        case Kind::Wallet:
            text = fmt::format("wallet {} {} {}", subject, OpText(op), FormatNumber(number));
            break;
        case Kind::Record:
            // The operator and value mean something only when there is a pointer, so without one
            // they are left out.
            text = pointer ? fmt::format("record {} {} {} {}", subject, *pointer, OpText(op), value.Shown())
                           : "record " + subject;
            break;
        case Kind::Event:
            text = "event " + subject;
            break;
        case Kind::Sent:
            text = fmt::format("sent {} \"{}\"", service, subject);
            break;
        case Kind::Opened:
            text = fmt::format("opened \"{}\"", subject);
            break;
        case Kind::Zoom:
            text = fmt::format("camera zoom {} {}", OpText(op), FormatNumber(number));
            break;
        case Kind::Scale:
        case Kind::Alpha:
        case Kind::Width:
            text = fmt::format("{} {} {} {}", LookWord(kind), target.Describe(), OpText(op), FormatNumber(number));
            break;
        case Kind::Above:
            text = fmt::format("above {} {}", target.Describe(), under.Describe());
            break;
        case Kind::Inside:
            text = "inside " + target.Describe();
            break;
    }
    return negated ? "not " + text : text;
}

// For the tokens expect, not, wallet, coins, >=, 5 and `from` 1, the `not` moves `from` to 2 and
// leaves three arguments, which is what `wallet` wants. Just one `not` is taken: a second would be
// read as the condition's word and refused.
Condition ParseCondition(const ScriptLine& line, std::size_t from) {
    const std::vector<Token>& t = line.tokens;
    Condition c;
    if (from < t.size() && !t[from].quoted && t[from].text == "not") {
        c.negated = true;
        ++from;
    }
    // This has to come before the word is read and the arguments are counted, since `from` may
    // already be past the last token. A quoted word is text and cannot name a condition.
    if (from >= t.size() || t[from].quoted) {
        throw ScriptError(line.number, fmt::format("wanted a condition: {}; there was {}", Grammar,
                                                   from < t.size() ? t[from].text : "nothing"));
    }
    const std::string& word = t[from].text;
    // Tokens after the condition's word. Both sizes are unsigned; the check above guarantees at
    // least one token at `from`, so this cannot wrap below zero.
    const std::size_t args = t.size() - from - 1;
    // Demands the exact count, so words left over at the end of a line are an error too. Each
    // branch calls it before it indexes past `from`.
    auto need = [&](std::size_t count, const char* form) {
        if (args != count) {
            throw ScriptError(line.number, fmt::format("wanted {}; there was {}", form, line.RestFrom(from)));
        }
    };
    if (word == "text") {
        need(1, "text \"…\"");
        c.kind = Condition::Kind::Text;
        c.subject = t[from + 1].text;
    } else if (word == "visible") {
        need(1, "visible TARGET");
        c.kind = Condition::Kind::Visible;
        c.target = ParseTarget(t[from + 1], line.number);
    } else if (word == "wallet") {
        need(3, "wallet ID OP N");
        c.kind = Condition::Kind::Wallet;
        c.subject = t[from + 1].text;
        c.op = ReadOp(t[from + 2], line.number);
        c.number = ReadNumber(t[from + 3], line.number);
    } else if (word == "record") {
        // Two lengths are allowed, so `need` is called just when neither fits; it then throws,
        // with a message that names both forms.
        if (args != 1 && args != 4) {
            need(4, "record KEY or record KEY /json/pointer OP VALUE");
        }
        c.kind = Condition::Kind::Record;
        c.subject = t[from + 1].text;
        if (args == 4) {
            c.pointer = t[from + 2].text;
            // An empty pointer fails this as well, so a comparison always names a place inside the
            // record and not the whole of it.
            if (!c.pointer->starts_with('/')) {
                throw ScriptError(line.number,
                                  fmt::format("wanted a JSON pointer such as /a/0; there was {}", *c.pointer));
            }
            c.op = ReadOp(t[from + 3], line.number);
            // Whether the word was quoted goes along with its text, because the token's text alone
            // no longer shows it.
            c.value = ScriptValue(t[from + 4].text, t[from + 4].quoted);
        }
    } else if (word == "event") {
        need(1, "event LABEL");
        c.kind = Condition::Kind::Event;
        c.subject = t[from + 1].text;
    } else if (word == "sent") {
        need(2, "sent SERVICE \"…\"");
        c.kind = Condition::Kind::Sent;
        c.service = t[from + 1].text;
        // The service is a keyword here, so quotes round it are refused even when the name is
        // right.
        if (t[from + 1].quoted || std::find(std::begin(AnalyticsServices), std::end(AnalyticsServices), c.service) ==
                                      std::end(AnalyticsServices)) {
            throw ScriptError(line.number, fmt::format("wanted one of {} after sent; there was {}",
                                                       fmt::join(AnalyticsServices, ", "), c.service));
        }
        c.subject = t[from + 2].text;
    } else if (word == "opened") {
        need(1, "opened \"ADDRESS\"");
        c.kind = Condition::Kind::Opened;
        c.subject = t[from + 1].text;
    } else if (word == "camera") {
        need(3, "camera zoom OP N");
        // The argument count was checked first, so reading the word after `camera` stays inside
        // the tokens.
        if (t[from + 1].quoted || t[from + 1].text != "zoom") {
            throw ScriptError(line.number, fmt::format("wanted camera zoom OP N; there was {}", line.RestFrom(from)));
        }
        c.kind = Condition::Kind::Zoom;
        c.op = ReadOp(t[from + 2], line.number);
        c.number = ReadNumber(t[from + 3], line.number);
    } else if (word == "scale" || word == "alpha" || word == "width") {
        need(3, word == "scale" ? "scale TARGET OP N" : word == "alpha" ? "alpha TARGET OP N" : "width TARGET OP N");
        c.kind = word == "scale"   ? Condition::Kind::Scale
                 : word == "alpha" ? Condition::Kind::Alpha
                                   : Condition::Kind::Width;
        // These three kinds share their fields and their layout, and differ just in which number
        // JudgeLook picks.
        c.target = ParseTarget(t[from + 1], line.number);
        c.op = ReadOp(t[from + 2], line.number);
        c.number = ReadNumber(t[from + 3], line.number);
    } else if (word == "above") {
        need(2, "above TARGET TARGET");
        c.kind = Condition::Kind::Above;
        // The order matters: the first target is the one that should stand higher, the second the
        // one below it.
        c.target = ParseTarget(t[from + 1], line.number);
        c.under = ParseTarget(t[from + 2], line.number);
    } else if (word == "inside") {
        need(1, "inside TARGET");
        c.kind = Condition::Kind::Inside;
        c.target = ParseTarget(t[from + 1], line.number);
    } else {
        throw ScriptError(line.number, fmt::format("wanted a condition: {}; there was {}", Grammar, word));
    }
    return c;
}

// Failing to find something counts as "does not hold" before `not` is applied. So `not scale
// TARGET > 1` holds when the target is off the screen, as well as when its scale is 1 or less.
Verdict Evaluate(ISession& session, const Condition& condition) {
    Verdict verdict = Judge(session, condition);
    // Unequal flags mean the condition holds: true with no `not`, or false with one. `seen` keeps
    // what Judge wrote in either case.
    verdict.holds = verdict.holds != condition.negated;
    return verdict;
}

}  // namespace playtest
