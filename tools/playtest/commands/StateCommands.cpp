// expect, grant, burst, stock, store, adverts, hire, train, upgrade, levelup: what the game holds, read and set.
#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "playtest/Commands.h"
#include "playtest/Compare.h"
#include "playtest/Condition.h"
#include "playtest/Json.h"

namespace playtest {

namespace {

// `hire KIND` and `train KIND`: the fields window's worker buttons, paid from the wallet. Fails when the game did
// nothing, so a script states a refusal with the wallet or the records instead.
void AddWorkerCommand(Commands& commands, const std::string& verb, WorkerAction action) {
    const std::string usage = verb + " gatherer|planter";
    // The captures are copies, because `verb` is a reference and `usage` a local, and neither may
    // outlast this call.
    commands.Add(verb, usage, [verb, usage, action](const ScriptLine& line) -> Action {
        ExpectWords(line, 2, usage);
        const std::string& word = line.tokens[1].text;
        // Checked while the script is read, so a misspelt kind is reported with its line number.
        // It also lets the next step treat every word other than gatherer as planter.
        if (word != "gatherer" && word != "planter") {
            throw ScriptError(line.number, fmt::format("wanted gatherer or planter; there was {}", word));
        }
        const WorkerKind kind = word == "gatherer" ? WorkerKind::Gatherer : WorkerKind::Planter;
        return [verb, word, action, kind](Play& play) {
            if (!play.Session().Workers(action, kind)) {
                throw Failure(
                    fmt::format("wanted to {} a {}; the game did not (the wallet refused, or the {}s are at "
                                "their most)",
                                verb, word, word));
            }
        };
    });
}

}  // namespace

// Each command here has two stages. The outer lambda reads the words and throws ScriptError for a
// line it can't accept; the action it returns touches the session when its turn comes and throws
// Failure if it checks a result and dislikes it. Actions capture copies of what they need, since
// the ScriptLine is only lent to the outer lambda.
void AddStateCommands(Commands& commands) {
    commands.Add("expect", "expect CONDITION", [](const ScriptLine& line) -> Action {
        Condition condition = ParseCondition(line, 1);
        return [condition](Play& play) {
            // Judged once, on the state as it is, with no frame run. A script that must give the
            // game time uses `until` instead.
            const Verdict verdict = Evaluate(play.Session(), condition);
            if (!verdict.holds) {
                throw Failure(fmt::format("wanted {}; there was {}", condition.Describe(), verdict.seen));
            }
        };
    });

    commands.Add("grant", "grant ID N", [](const ScriptLine& line) -> Action {
        ExpectWords(line, 3, "grant ID N");
        // The ID is passed on as written; nothing here checks that the game knows it, while the
        // amount must read as a number.
        const std::string id = line.tokens[1].text;
        const double amount = ReadNumber(line, 2);
        return [id, amount](Play& play) { play.Session().Grant(id, amount); };
    });

    commands.Add("burst", "burst ID", [](const ScriptLine& line) -> Action {
        ExpectWords(line, 2, "burst ID");
        const std::string id = line.tokens[1].text;
        return [id](Play& play) { play.Session().Burst(id); };
    });

    // `stock north wheat 40` hands the session warehouse north, ID wheat and amount 40, in that
    // order. Both names are strings, so swapping them would still compile.
    commands.Add("stock", "stock WAREHOUSE ID N", [](const ScriptLine& line) -> Action {
        ExpectWords(line, 4, "stock WAREHOUSE ID N");
        const std::string warehouse = line.tokens[1].text;
        const std::string id = line.tokens[2].text;
        const double amount = ReadNumber(line, 3);
        return [warehouse, id, amount](Play& play) { play.Session().Stock(warehouse, id, amount); };
    });

    commands.Add("store", "store KEY JSON", [](const ScriptLine& line) -> Action {
        // JSON may hold spaces, so three words or more are accepted and ExpectWords is called only
        // for a line that is too short.
        if (line.tokens.size() < 3) {
            ExpectWords(line, 3, "store KEY JSON");
        }
        const std::string key = line.tokens[1].text;
        // Everything from the third word on is taken as one value, so `[1, 2]` need not fit in a
        // single word.
        const std::string json = line.RestFrom(2);
        // A filled result describes what is wrong with the text. Testing it here stops a malformed
        // value with its line number before the action exists.
        if (const std::optional<std::string> problem = JsonProblem(json)) {
            throw ScriptError(line.number, fmt::format("wanted JSON; there was {} ({})", json, *problem));
        }
        return [key, json](Play& play) { play.Session().StoreForNextLaunch(key, json); };
    });

    commands.Add("levelup", "levelup KEY", [](const ScriptLine& line) -> Action {
        ExpectWords(line, 2, "levelup KEY");
        const std::string key = line.tokens[1].text;
        // No result is looked at, unlike in `upgrade`, so a script that depends on the new level
        // should follow with an `expect`.
        return [key](Play& play) { play.Session().TransportLevelUp(key); };
    });

    // Read before the launch (the first command only); by the time the script runs it has done its part.
    commands.Add("lessons", "lessons on|off", [](const ScriptLine& line) -> Action {
        ExpectWords(line, 2, "lessons on|off");
        if (line.tokens[1].text != "on" && line.tokens[1].text != "off") {
            throw ScriptError(line.number, "wanted \"lessons on\" or \"lessons off\"");
        }
        // The empty action keeps the line a valid command that changes nothing at its turn.
        return [](Play&) {};
    });

    commands.Add("point", "point KEY", [](const ScriptLine& line) -> Action {
        ExpectWords(line, 2, "point KEY");
        const std::string key = line.tokens[1].text;
        return [key](Play& play) { play.Session().Point(key); };
    });

    commands.Add("adverts", "adverts reward|close|fail|unready", [](const ScriptLine& line) -> Action {
        ExpectWords(line, 2, "adverts reward|close|fail|unready");
        // One table ties each word to its mode. A new mode needs a row here, a larger array size,
        // and its word in the usage and error texts.
        constexpr std::array<std::pair<std::string_view, engine::AdvertMode>, 4> Modes{
            {{"reward", engine::AdvertMode::Reward},
             {"close", engine::AdvertMode::Close},
             {"fail", engine::AdvertMode::Fail},
             {"unready", engine::AdvertMode::Unready}}};
        for (const auto& [name, mode] : Modes) {
            if (line.tokens[1].text == name) {
                // `mode` is copied out of the table, so the action does not lean on this local
                // array. Capturing a structured binding this way needs C++20.
                return [mode](Play& play) { play.Session().SetAdvertMode(mode); };
            }
        }
        // Reached only when no row matched, since a match returns from inside the loop.
        throw ScriptError(line.number,
                          fmt::format("wanted reward, close, fail or unready; there was {}", line.tokens[1].text));
    });

    // `order accept|take|loading|away|delivered|idle`: the orders window's Accept and Take, and the running order's
    // state.
    commands.Add("order", "order accept|take|loading|away|delivered|idle", [](const ScriptLine& line) -> Action {
        ExpectWords(line, 2, "order accept|take|loading|away|delivered|idle");
        const std::string action = line.tokens[1].text;
        // This list checks spelling only; what each word does is up to the session's Order, which
        // gets the word itself. A new word must therefore be added here and understood there.
        constexpr std::array<std::string_view, 6> Actions{"accept", "take", "loading", "away", "delivered", "idle"};
        if (std::find(Actions.begin(), Actions.end(), action) == Actions.end()) {
            throw ScriptError(
                line.number,
                fmt::format("wanted accept, take, loading, away, delivered or idle; there was {}", action));
        }
        return [action](Play& play) {
            // Asked once with no frame run, so `order delivered` fails at once if the session
            // answers false, even if the order would get there a moment later.
            if (!play.Session().Order(action)) {
                throw Failure(
                    fmt::format("wanted order {}; the game did not (no such order, or not in that state)", action));
            }
        };
    });

    // `upgrade PRODUCTION revenue|speed`: the building panel's upgrade buttons, paid from the wallet.
    commands.Add("upgrade", "upgrade PRODUCTION revenue|speed", [](const ScriptLine& line) -> Action {
        ExpectWords(line, 3, "upgrade PRODUCTION revenue|speed");
        // Only the track is checked while reading. A wrong building key shows up when the action
        // runs and Upgrade returns false.
        const std::string key = line.tokens[1].text;
        const std::string word = line.tokens[2].text;
        if (word != "revenue" && word != "speed") {
            throw ScriptError(line.number, fmt::format("wanted revenue or speed; there was {}", word));
        }
        // Any word but revenue means speed here, which holds because the test above let only those
        // two through.
        const UpgradeTrack track = word == "revenue" ? UpgradeTrack::Revenue : UpgradeTrack::Speed;
        return [key, word, track](Play& play) {
            if (!play.Session().Upgrade(key, track)) {
                throw Failure(
                    fmt::format("wanted to upgrade the {} of {}; the game did not (no such building "
                                "stands, the track is at its top, or the wallet refused)",
                                word, key));
            }
        };
    });

    // The two verbs differ only in the action passed on: `train planter` ends as Workers(Train,
    // Planter).
    AddWorkerCommand(commands, "hire", WorkerAction::Hire);
    AddWorkerCommand(commands, "train", WorkerAction::Train);
}

}  // namespace playtest
