// damage, watch, carry-on and mark: a save damaged one record at a time, a save that must never fall behind the
// game, a player who must still earn and buy, and moments of a play noted for comparison.
#include <fnmatch.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <fmt/ostream.h>

#include "playtest/Commands.h"
#include "playtest/Compare.h"
#include "playtest/Json.h"

namespace playtest {

namespace {

using Entries = std::map<std::string, std::string>;

/// One way a stored record goes bad: text that is no JSON, an empty object, or every number in it out of range.
struct Damage {
    std::string_view name;
    std::optional<std::string> (*make)(const std::string& text);
};

constexpr std::array<Damage, 5> Damages{{
    {"garbage", [](const std::string&) -> std::optional<std::string> { return "}{\x01garbage\xff["; }},
    {"empty", [](const std::string&) -> std::optional<std::string> { return "{}"; }},
    {"negative", [](const std::string& text) { return JsonNumbersReplaced(text, "-999999"); }},
    {"huge", [](const std::string& text) { return JsonNumbersReplaced(text, "1e300"); }},
    {"nan", [](const std::string& text) { return JsonNumbersReplaced(text, "\"NaN\""); }},
}};

// The frames that let a launch read its records: the loading screen's scenes, each reading what it needs.
constexpr double SettleSeconds = 0.25;
// The records named in a failure line, at most.
constexpr std::size_t ShownKeys = 4;

Entries Snapshot(ISession& session) {
    const std::vector<std::pair<std::string, std::string>> entries = session.StoreEntries();
    return {entries.begin(), entries.end()};
}

/// When the save was taken: game seconds of play then, and the clock moved back by relaunches since.
struct Moment {
    double played = 0;
    double movedBack = 0;
};

// Relaunches on exactly these entries, with the clock put back to the moment they were taken, and lets the launch
// read them; what the store holds then. The same moment each time: what time alone changes, it changes alike.
Entries Relaunch(Play& play, const Entries& entries, Moment& taken) {
    play.Session().ReplaceStoreForNextLaunch({entries.begin(), entries.end()});
    const double back = play.GameSeconds() - taken.played - taken.movedBack;
    taken.movedBack += back;
    play.Session().Restart(-back);
    play.CheckErrors();
    play.Run(SettleSeconds);
    return Snapshot(play.Session());
}

// The records a plain relaunch leaves as they were: the ones a damaged one must leave alone too.
std::set<std::string> Steady(const Entries& before, const Entries& after) {
    std::set<std::string> steady;
    for (const auto& [key, text] : before) {
        const auto found = after.find(key);
        if (found != after.end() && found->second == text) {
            steady.insert(key);
        }
    }
    return steady;
}

// A quest tracker's progress follows the value of other records from the game's first start (a level, a count), so
// a damaged value it follows moves it as the game reads that value; it is no record the damage broke.
bool FollowsOthers(const std::string& key) { return key.starts_with("quest-tracker/"); }

// Fails when a steady record other than the damaged one, and other than what follows records, is gone or changed.
void CheckOthers(const std::string& damaged, const Entries& save, const std::set<std::string>& steady,
                 const Entries& now) {
    std::vector<std::string> touched;
    for (const std::string& key : steady) {
        const auto found = now.find(key);
        if (key != damaged && !FollowsOthers(key) && (found == now.end() || found->second != save.at(key))) {
            touched.push_back(key);
        }
    }
    if (!touched.empty()) {
        std::string shown;
        for (std::size_t i = 0; i < std::min(touched.size(), ShownKeys); ++i) {
            shown += fmt::format("{}{} ({})", i ? ", " : "", touched[i],
                                 now.contains(touched[i]) ? "changed to " + now.at(touched[i]) : "gone");
        }
        throw Failure(fmt::format("wanted the other records untouched; {} were not: {}", touched.size(), shown));
    }
}

// `damage MODE S [except KEY...]`: every record the save holds now, in turn, replaced as MODE says, the game
// relaunched on it and played by `autoplay` for S seconds. Each damage that fails is printed; the command fails at
// the end if any did, and the save is put back as it was. The records after `except` (patterns, `*` for any text)
// move others at once by the game's rules when they change (workers gone let their bookings go, a reserve goes back
// to its stock, a counter completes its quests): for them, only the start and the play are checked.
void DamageEach(Play& play, const std::vector<Damage>& damages, double seconds, const std::set<std::string>& moving) {
    const Entries save = Snapshot(play.Session());
    Moment taken{play.GameSeconds()};
    const std::set<std::string> steady = Steady(save, Relaunch(play, save, taken));
    int tried = 0;
    std::vector<std::string> failures;
    for (const auto& [key, text] : save) {
        for (const Damage& damage : damages) {
            const std::optional<std::string> damaged = damage.make(text);
            if (!damaged || *damaged == text) {
                continue;
            }
            ++tried;
            Entries entries = save;
            entries[key] = *damaged;
            try {
                const Entries launched = Relaunch(play, entries, taken);
                if (std::none_of(moving.begin(), moving.end(), [&](const std::string& pattern) {
                        return fnmatch(pattern.c_str(), key.c_str(), 0) == 0;
                    })) {
                    CheckOthers(key, save, steady, launched);
                }
                Autoplay(play, seconds, std::nullopt);
            } catch (const std::exception& error) {
                failures.push_back(fmt::format("{} {}: {}", key, damage.name, error.what()));
                fmt::print(play.Out(), "damage {} {}: {}\n", key, damage.name, error.what());
            }
        }
    }
    fmt::print(play.Out(), "damage: {} records, {} damaged launches, {} failed\n", save.size(), tried, failures.size());
    Relaunch(play, save, taken);
    if (!failures.empty()) {
        throw Failure(
            fmt::format("wanted every damaged record to leave the game playing; {} of {} did not, the "
                        "first: {}",
                        failures.size(), tried, failures.front()));
    }
}

// Fails when the game holds a record otherwise than the store: a kill now would lose it, or keep a payment without
// what it paid for.
void CheckSaved(Play& play, const std::set<std::string>& except) {
    std::vector<std::string> unsaved = play.Session().UnsavedRecords();
    std::erase_if(unsaved, [&](const std::string& key) { return except.contains(key); });
    if (!unsaved.empty()) {
        std::string keys;
        for (std::size_t i = 0; i < std::min(unsaved.size(), ShownKeys); ++i) {
            keys += (i ? ", " : "") + unsaved[i];
        }
        throw Failure(
            fmt::format("wanted the store to hold every record as the game does at the end of frame {}; "
                        "{} differed: {}",
                        play.Frames(), unsaved.size(), keys));
    }
}

// `carry-on S`: autoplay for S seconds, failing unless the wallet both rose (it earned) and fell (it bought).
void CarryOn(Play& play, double seconds, const std::string& wallet) {
    const std::function<void()> outer = play.FrameCheck();
    std::optional<double> last;
    bool rose = false;
    bool fell = false;
    play.SetFrameCheck([&] {
        if (outer) {
            outer();
        }
        const double now = play.Session().Wallet(wallet);
        rose = rose || (last && now > *last);
        fell = fell || (last && now < *last);
        last = now;
    });
    try {
        Autoplay(play, seconds, std::nullopt);
    } catch (...) {
        play.SetFrameCheck(outer);
        throw;
    }
    play.SetFrameCheck(outer);
    if (!rose || !fell) {
        throw Failure(fmt::format("wanted autoplay to earn and to buy within {} s; the wallet's {} {}",
                                  FormatNumber(seconds), wallet,
                                  !rose && !fell ? "never moved" : (rose ? "never fell" : "never rose")));
    }
}

}  // namespace

std::size_t OrdersTaken(ISession& session) {
    std::vector<std::string> events;
    try {
        events = session.DesignEvents();
    } catch (const Failure&) {
        return 0;  // a game that has not launched its analytics has sent none
    }
    return static_cast<std::size_t>(std::count(events.begin(), events.end(), "order_complete"));
}

void KeepOrders(Play& play) {
    std::string orders;
    for (const std::string& order : OrdersInProgress(play.Session().StoreEntries())) {
        orders += order + "\n";
    }
    play.Kept()["orders"] = orders;
    play.Kept()["orders-taken"] = std::to_string(OrdersTaken(play.Session()));
}

// `orders-done S`: autoplay until every order in progress now, or when `holdings keep` counted, has completed;
// fails after S seconds. An order counts as completed only when its reward was taken: a record that merely leaves
// the store (dropped as damaged at a launch, say) does not, so the orders taken since then must be as many as the
// orders waited for.
void OrdersDone(Play& play, double seconds) {
    std::vector<std::string> waited = OrdersInProgress(play.Session().StoreEntries());
    std::size_t takenBefore = OrdersTaken(play.Session());
    if (const auto kept = play.Kept().find("orders"); kept != play.Kept().end()) {
        std::istringstream lines(kept->second);
        for (std::string order; std::getline(lines, order);) {
            if (std::find(waited.begin(), waited.end(), order) == waited.end()) {
                waited.push_back(order);
            }
        }
        takenBefore = std::stoul(play.Kept().at("orders-taken"));
    }
    // Only a manual order's reward is taken with a Take, which tells it: an automatic order pays unaided on the
    // truck's return and the wine bar's delivery has no reward of its own (the party pays), so those are done when
    // their records leave.
    const auto rewarded =
        static_cast<std::size_t>(std::count_if(waited.begin(), waited.end(), [](const std::string& order) {
            return order.starts_with("orders/manual-order ");
        }));
    std::vector<std::string> left = waited;
    auto taken = [&play, takenBefore] { return OrdersTaken(play.Session()) - takenBefore; };
    auto done = [&play, &left, &rewarded, &taken] {
        const std::vector<std::string> now = OrdersInProgress(play.Session().StoreEntries());
        std::erase_if(
            left, [&now](const std::string& order) { return std::find(now.begin(), now.end(), order) == now.end(); });
        return left.empty() && taken() >= rewarded;
    };
    AutoplayUntil(play, seconds, done);
    if (!left.empty()) {
        throw Failure(fmt::format("wanted the {} orders in progress done within {} s of autoplay; {} still stood: {}",
                                  waited.size(), FormatNumber(seconds), left.size(), left.front()));
    }
    if (taken() < rewarded) {
        throw Failure(
            fmt::format("wanted the {} orders in progress completed, their rewards taken; {} were taken "
                        "within {} s of autoplay",
                        rewarded, taken(), FormatNumber(seconds)));
    }
    fmt::print(play.Out(), "orders-done {} {}\n", waited.size(), FormatNumber(play.GameSeconds()));
}

void AddEnduranceCommands(Commands& commands) {
    commands.Add("orders-done", "orders-done S", [](const ScriptLine& line) -> Action {
        ExpectWords(line, 2, "orders-done S");
        const double seconds = ReadSeconds(line, 1);
        return [seconds](Play& play) { OrdersDone(play, seconds); };
    });

    const std::string usage = "damage garbage|empty|negative|huge|nan|all S [except KEY...]";
    commands.Add("damage", usage, [usage](const ScriptLine& line) -> Action {
        if (line.tokens.size() != 3 && (line.tokens.size() < 5 || line.tokens[3].text != "except")) {
            ExpectWords(line, 3, usage);
        }
        const std::string& mode = line.tokens[1].text;
        std::vector<Damage> chosen;
        std::copy_if(Damages.begin(), Damages.end(), std::back_inserter(chosen),
                     [&](const Damage& damage) { return mode == "all" || mode == damage.name; });
        if (chosen.empty()) {
            throw ScriptError(line.number, fmt::format("wanted {}; there was {}", usage, mode));
        }
        const double seconds = ReadSeconds(line, 2);
        std::set<std::string> moving;
        for (std::size_t i = 4; i < line.tokens.size(); ++i) {
            moving.insert(line.tokens[i].text);
        }
        return [chosen, seconds, moving](Play& play) { DamageEach(play, chosen, seconds, moving); };
    });

    const std::string watchUsage = "watch saved [except KEY...] or watch off";
    commands.Add("watch", watchUsage, [watchUsage](const ScriptLine& line) -> Action {
        const bool off = line.tokens.size() == 2 && line.tokens[1].text == "off";
        const bool saved = line.tokens.size() >= 2 && line.tokens[1].text == "saved" &&
                           (line.tokens.size() == 2 || (line.tokens.size() > 3 && line.tokens[2].text == "except"));
        if (!off && !saved) {
            throw ScriptError(line.number, fmt::format("wanted {}; there was {}", watchUsage, line.RestFrom(0)));
        }
        if (off) {
            return [](Play& play) { play.SetFrameCheck({}); };
        }
        std::set<std::string> except;
        for (std::size_t i = 3; i < line.tokens.size(); ++i) {
            except.insert(line.tokens[i].text);
        }
        return [except](Play& play) { play.SetFrameCheck([&play, except] { CheckSaved(play, except); }); };
    });

    commands.Add("carry-on", "carry-on S", [](const ScriptLine& line) -> Action {
        ExpectWords(line, 2, "carry-on S");
        const double seconds = ReadSeconds(line, 1);
        return [seconds](Play& play) { CarryOn(play, seconds, "resources/soft"); };
    });

    commands.Add("mark", "mark NAME", [](const ScriptLine& line) -> Action {
        ExpectWords(line, 2, "mark NAME");
        const std::string name = line.tokens[1].text;
        return [name](Play& play) { fmt::print(play.Out(), "mark {} {}\n", name, FormatNumber(play.GameSeconds())); };
    });
}

}  // namespace playtest
