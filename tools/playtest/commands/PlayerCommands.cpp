// autoplay and monkey: a player who is not there, sensible or not.
#include <algorithm>
#include <functional>
#include <optional>

#include <fmt/format.h>

#include "playtest/Commands.h"
#include "playtest/Compare.h"
#include "playtest/Condition.h"
#include "playtest/Gestures.h"
#include "playtest/Journal.h"
#include "playtest/Player.h"

namespace playtest {

namespace {

// Plays the game with made-up input in two ways: a Player that is asked for its next move, and a
// stream of random gestures drawn from the run's dice. Each command reads its script line first
// and returns an action that runs later against a Play. Both loops measure their length in frames,
// turn each choice into a Press, Drag or Pinch, and let idle frames pass before the next one. The
// Player loop can also feed a Journal, which `waits` asks for its longest wait once the loop has
// ended.
constexpr double ThinkSeconds = 0.25;
constexpr double DragSeconds = 0.5;
// A player's finger is off the screen a moment between two touches.
constexpr double LiftSeconds = 0.05;
// Game seconds between a journal's looks at the store.
constexpr double JournalEvery = 1.0;

bool Within(glm::vec2 point, glm::ivec2 screen) {
    return point.x >= 0 && point.y >= 0 && point.x < static_cast<float>(screen.x) &&
           point.y < static_cast<float>(screen.y);
}

double Soft(ISession& session) {
    try {
        return session.Wallet("resources/soft");
    } catch (const std::exception&) {
        // A wallet read that throws a standard exception counts as a balance of 0 and does not end
        // the run.
        return 0;
    }
}

// `journal` is `autoplay` telling its progress: the journal looks at the store every game second and hears of
// every press that cost coins.
void Autoplay(Play& play, double seconds, const std::optional<Condition>& until, Journal* journal,
              const std::function<bool()>& stop = {}) {
    // The end is a frame number, so frames that pass during a gesture count too. A gesture is not
    // cut short at the end; only the idle loops below are.
    const std::int64_t end = play.Frames() + play.FramesFor(seconds);
    Player player(play.Session());
    double lookAt = play.GameSeconds();
    while (play.Frames() < end) {
        if (journal && play.GameSeconds() >= lookAt) {
            journal->Look(play.GameSeconds());
            // Counted from now, not from the last due time, so a long gesture leads to one late
            // look and not to several in a row.
            lookAt = play.GameSeconds() + JournalEvery;
        }
        // Tested before each move, so a condition that already holds ends the run without a touch.
        if ((until && Evaluate(play.Session(), *until).holds) || (stop && stop())) {
            return;
        }
        const std::optional<Move> move = player.Next(play.GameSeconds());
        if (move) {
            const double before = journal ? Soft(play.Session()) : 0;
            if (move->to) {
                Drag(play, move->point, *move->to, DragSeconds);
            } else {
                Press(play, move->point, move->hold);
            }
            // A balance lower than before the move is taken as a purchase: 120 before and 70 after
            // is reported, 120 and 120 is not.
            if (journal && Soft(play.Session()) < before) {
                journal->Bought(play.GameSeconds(), player.LastWords(), before, Soft(play.Session()));
            }
            // At least one frame passes even when LiftSeconds comes to 0 frames, so two touches do
            // not run together unless the end is reached.
            for (std::int64_t i = std::max<std::int64_t>(1, play.FramesFor(LiftSeconds)); i > 0 && play.Frames() < end;
                 --i) {
                play.Frame();
            }
        } else {
            for (std::int64_t i = play.FramesFor(ThinkSeconds); i > 0 && play.Frames() < end; --i) {
                play.Frame();
            }
        }
    }
    // The loop can run out of frames right after a gesture or pause, so the condition gets one
    // last test on the final state before the run fails.
    if (until) {
        const Verdict verdict = Evaluate(play.Session(), *until);
        if (!verdict.holds) {
            throw Failure(fmt::format("wanted {} within {} s of autoplay; there was {}", until->Describe(),
                                      FormatNumber(seconds), verdict.seen));
        }
    }
}

// Buttons a finger can reach now: on screen and the first to take a tap at their centre.
std::vector<glm::vec2> LiveButtons(ISession& session) {
    std::vector<glm::vec2> live;
    for (const Element& e : session.Elements()) {
        // The screen test comes first, so HitTest is asked only about points on the screen. A
        // button whose centre is covered is left out even if its edge shows.
        if (e.takesTaps && Within(e.rect.Centre(), session.ScreenSize()) && session.HitTest(e.rect.Centre()) == e.id) {
            live.push_back(e.rect.Centre());
        }
    }
    return live;
}

glm::vec2 AnyPoint(Play& play) {
    const glm::vec2 screen(play.Session().ScreenSize());
    // Braces evaluate left to right, so x takes its roll before y.
    return {static_cast<float>(play.Dice().Between(0, screen.x)), static_cast<float>(play.Dice().Between(0, screen.y))};
}

void Monkey(Play& play, double seconds) {
    const std::int64_t end = play.Frames() + play.FramesFor(seconds);
    Chance& dice = play.Dice();
    while (play.Frames() < end) {
        // Out of 100 rolls, 70 go to live buttons, 10 to taps anywhere, 8 to holds, 8 to drags and
        // 4 to pinches. A roll of 75 taps anywhere, 97 pinches.
        const std::uint64_t roll = dice.Below(100);
        if (roll < 70) {
            const std::vector<glm::vec2> live = LiveButtons(play.Session());
            // With no live button the touch lands anywhere, which also keeps Below from being
            // asked for a number under 0.
            const glm::vec2 point = live.empty() ? AnyPoint(play) : live[dice.Below(live.size())];
            // About one press in five is held for 0.3 to 1.5 s; the others are plain taps.
            Press(play, point, dice.Below(5) == 0 ? dice.Between(0.3, 1.5) : 0);
        } else if (roll < 80) {
            Press(play, AnyPoint(play), 0);
        } else if (roll < 88) {
            Press(play, AnyPoint(play), dice.Between(0.3, 1.5));
        } else if (roll < 96) {
            const glm::vec2 from = AnyPoint(play);
            Drag(play, from, AnyPoint(play), dice.Between(0.1, 0.8));
        } else {
            Pinch(play, static_cast<float>(dice.Between(0.5, 2.0)), dice.Between(0.2, 0.8));
        }
        const std::int64_t pause = play.FramesFor(dice.Between(0.1, 0.6));
        for (std::int64_t i = 0; i < pause && play.Frames() < end; ++i) {
            play.Frame();
        }
    }
}

}  // namespace

// Returns the same way whether `stop` came true or the time ran out, so a caller who needs to know
// must check for itself.
void AutoplayUntil(Play& play, double seconds, const std::function<bool()>& stop) {
    Autoplay(play, seconds, std::nullopt, nullptr, stop);
}

void Autoplay(Play& play, double seconds, const std::optional<Condition>& until) {
    // Four arguments fit only the overload with the journal, so this does not call itself.
    Autoplay(play, seconds, until, nullptr);
}

void AddPlayerCommands(Commands& commands) {
    // Both verbs share one grammar and differ only in whether a Journal listens. The lambda copies
    // `verb`, which ends with each pass of the loop.
    for (const std::string verb : {"autoplay", "journal"}) {
        const std::string usage = verb + " S [until CONDITION]";
        commands.Add(verb, usage, [verb](const ScriptLine& line) -> Action {
            // `autoplay 30 until` has three words, so it fits neither form and goes to ExpectWords
            // with both forms spelled out.
            if (line.tokens.size() != 2 && (line.tokens.size() < 4 || line.tokens[2].text != "until")) {
                ExpectWords(line, 2, verb + " S or " + verb + " S until CONDITION");
            }
            const double seconds = ReadSeconds(line, 1);
            std::optional<Condition> until;
            if (line.tokens.size() > 2) {
                until = ParseCondition(line, 3);
            }
            const bool told = verb == "journal";
            return [seconds, until, told](Play& play) {
                if (!told) {
                    Autoplay(play, seconds, until, nullptr);
                    return;
                }
                Journal journal(play.Session(), play.Out());
                Autoplay(play, seconds, until, &journal);
            };
        });
    }

    commands.Add("waits", "waits S N", [](const ScriptLine& line) -> Action {
        ExpectWords(line, 3, "waits S N");
        const double seconds = ReadSeconds(line, 1);
        const double most = ReadSeconds(line, 2);
        return [seconds, most](Play& play) {
            Journal journal(play.Session(), play.Out());
            Autoplay(play, seconds, std::nullopt, &journal);
            const std::optional<double> longest = journal.LongestWait();
            // No wait told is a failure too, so a run too short to judge cannot pass.
            if (!longest) {
                throw Failure(
                    fmt::format("wanted the longest wait of the first {} s told within {} s of play; "
                                "nothing new to buy came after it",
                                FormatNumber(Journal::WaitsUntil), FormatNumber(seconds)));
            }
            // A wait of exactly N seconds passes.
            if (*longest > most) {
                throw Failure(
                    fmt::format("wanted every wait for something new to buy at most {} s; the longest was "
                                "{} s",
                                FormatNumber(most), FormatNumber(*longest)));
            }
        };
    });

    commands.Add("monkey", "monkey S", [](const ScriptLine& line) -> Action {
        ExpectWords(line, 2, "monkey S");
        const double seconds = ReadSeconds(line, 1);
        return [seconds](Play& play) { Monkey(play, seconds); };
    });
}

}  // namespace playtest
