// wait, until, restart: how game time passes.
#include <fmt/format.h>

#include "playtest/Commands.h"
#include "playtest/Compare.h"
#include "playtest/Condition.h"

namespace playtest {

// Lets game time pass in three ways: a fixed run, a run that ends early once a condition holds,
// and a restart of the session. Lines are read first, and the returned actions use those values
// later.
void AddTimeCommands(Commands& commands) {
    commands.Add("wait", "wait S", [](const ScriptLine& line) -> Action {
        ExpectWords(line, 2, "wait S");
        const double seconds = ReadSeconds(line, 1);
        return [seconds](Play& play) { play.Run(seconds); };
    });

    commands.Add("until", "until S CONDITION", [](const ScriptLine& line) -> Action {
        if (line.tokens.size() < 3) {
            ExpectWords(line, 3, "until S CONDITION");
        }
        const double seconds = ReadSeconds(line, 1);
        Condition condition = ParseCondition(line, 2);
        return [seconds, condition](Play& play) {
            const std::int64_t frames = play.FramesFor(seconds);
            // The test comes before the frame, so 3 frames give up to 4 tests, the last on the
            // state after the third frame. With 0 frames the condition is still tested once.
            for (std::int64_t i = 0;; ++i) {
                Verdict verdict = Evaluate(play.Session(), condition);
                if (verdict.holds) {
                    return;
                }
                if (i == frames) {
                    throw Failure(fmt::format("wanted {} within {} s; there was {}", condition.Describe(),
                                              FormatNumber(seconds), verdict.seen));
                }
                play.Frame();
            }
        };
    });

    commands.Add("restart", "restart S", [](const ScriptLine& line) -> Action {
        ExpectWords(line, 2, "restart S");
        const double seconds = ReadSeconds(line, 1, true);
        return [seconds](Play& play) {
            play.Session().Restart(seconds);
            // Looked at right after the restart, so errors are raised by this command and not by a
            // later one.
            play.CheckErrors();
        };
    });
}

}  // namespace playtest
