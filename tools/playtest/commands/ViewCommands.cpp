// screenshot and dump: what the screen shows.
#include <fmt/format.h>
#include <fmt/ostream.h>

#include "playtest/Commands.h"

namespace playtest {

void AddViewCommands(Commands& commands) {
    commands.Add("screenshot", "screenshot FILE.png", [](const ScriptLine& line) -> Action {
        ExpectWords(line, 2, "screenshot FILE.png");
        const std::string file = line.tokens[1].text;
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
}

}  // namespace playtest
