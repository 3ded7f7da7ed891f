// screenshot and dump: what the screen shows; holdings: what the store says the player holds.
#include <fmt/format.h>
#include <fmt/ostream.h>

#include "playtest/Commands.h"
#include "playtest/Json.h"

namespace playtest {

// Registers three script commands, each in two stages: the outer lambda checks the words of the
// line and throws ScriptError on a bad one, then returns an Action that works on a Play later. The
// Action captures its file name or mode by value, because the outer lambda's locals are gone once
// it returns. The holdings lines also share Play's Kept map, so a `keep` has to run before a
// `kept`.
void AddViewCommands(Commands& commands) {
    commands.Add("screenshot", "screenshot FILE.png", [](const ScriptLine& line) -> Action {
        ExpectWords(line, 2, "screenshot FILE.png");
        const std::string file = line.tokens[1].text;
        // The match is case-sensitive: shot.png passes, shot.PNG is refused.
        if (!file.ends_with(".png")) {
            throw ScriptError(line.number, fmt::format("wanted a file name ending in .png; there was {}", file));
        }
        return [file](Play& play) { play.Session().Screenshot(file); };
    });

    commands.Add("dump", "dump", [](const ScriptLine& line) -> Action {
        ExpectWords(line, 1, "dump");
        return [](Play& play) {
            for (const Element& e : play.Session().Elements()) {
                fmt::print(play.Out(), "{}\t\"{}\"\t{},{} {}x{}\t{}\n", e.path, e.text, e.rect.x, e.rect.y,
                           e.rect.width, e.rect.height, e.takesTaps ? "taps" : "-");
            }
        };
    });

    // `holdings [keep|kept]`: what the player holds anywhere, as the store stands after the last whole frame; kept
    // for a later line, or compared with what was kept.
    commands.Add("holdings", "holdings [keep|kept]", [](const ScriptLine& line) -> Action {
        const std::string usage = "holdings [keep|kept]";
        // The count is tested before tokens[1] is read, so a bare `holdings` never indexes past
        // its one token.
        if (line.tokens.size() > 2 ||
            (line.tokens.size() == 2 && line.tokens[1].text != "keep" && line.tokens[1].text != "kept")) {
            throw ScriptError(line.number, fmt::format("wanted {}", usage));
        }
        const std::string mode = line.tokens.size() == 2 ? line.tokens[1].text : "";
        return [mode](Play& play) {
            const std::string held = HoldingsJson(play.Session().StoreEntries());
            fmt::print(play.Out(), "holdings {}\n", held);
            if (mode == "keep") {
                play.Kept()["holdings"] = held;
                KeepOrders(play);
            } else if (mode == "kept") {
                // Looked up with find, since operator[] would insert an entry and hide that
                // nothing was kept.
                const auto kept = play.Kept().find("holdings");
                if (kept == play.Kept().end()) {
                    throw Failure("wanted holdings as kept; nothing was kept");
                }
                // Compares the JSON text exactly, so a difference in order or formatting counts as
                // a change too.
                if (kept->second != held) {
                    throw Failure(fmt::format("wanted the holdings kept, {}; there were {}", kept->second, held));
                }
            }
        };
    });
}

}  // namespace playtest
