// tap, hold, drag, pinch: a finger on the screen, through the game's input path.
#include <fmt/format.h>

#include "playtest/Commands.h"
#include "playtest/Gestures.h"
#include "playtest/Target.h"

namespace playtest {

namespace {

// Turns script lines into finger gestures. Words are checked while the script is read, but places
// on the screen are worked out only when the action runs, from the session as it then is. Press,
// Drag and Pinch then carry out the gesture on the Play.
glm::vec2 ReadFraction(const ScriptLine& line, std::size_t index) {
    const std::optional<glm::vec2> fraction = ParseFraction(line.tokens.at(index).text);
    // A quoted word is refused even if it would read as X,Y.
    if (!fraction || line.tokens[index].quoted) {
        throw ScriptError(line.number,
                          fmt::format("wanted X,Y as fractions of the screen; there was {}", line.tokens[index].text));
    }
    return *fraction;
}

}  // namespace

void AddTouchCommands(Commands& commands) {
    commands.Add("tap", "tap TARGET", [](const ScriptLine& line) -> Action {
        ExpectWords(line, 2, "tap TARGET");
        const Target target = ParseTarget(line.tokens[1], line.number);
        // Reach looks the target up at the moment of the tap, so the point fits the current
        // layout. A hold time of 0 makes the press a plain tap.
        return [target](Play& play) { Press(play, Reach(play.Session(), target).point, 0); };
    });

    commands.Add("hold", "hold TARGET S", [](const ScriptLine& line) -> Action {
        ExpectWords(line, 3, "hold TARGET S");
        const Target target = ParseTarget(line.tokens[1], line.number);
        const double seconds = ReadSeconds(line, 2);
        return [target, seconds](Play& play) { Press(play, Reach(play.Session(), target).point, seconds); };
    });

    commands.Add("drag", "drag X,Y X,Y S", [](const ScriptLine& line) -> Action {
        ExpectWords(line, 4, "drag X,Y X,Y S");
        const glm::vec2 from = ReadFraction(line, 1);
        const glm::vec2 to = ReadFraction(line, 2);
        const double seconds = ReadSeconds(line, 3);
        return [from, to, seconds](Play& play) {
            const glm::vec2 screen(play.Session().ScreenSize());
            // Fractions times screen size give pixels: 0.5,0.25 on a 1000 by 800 screen is
            // 500,200.
            Drag(play, from * screen, to * screen, seconds);
        };
    });

    commands.Add("pinch", "pinch FACTOR S", [](const ScriptLine& line) -> Action {
        ExpectWords(line, 3, "pinch FACTOR S");
        const double factor = ReadNumber(line, 1);
        // Zero and negative factors are turned away here, before an action is made.
        if (factor <= 0) {
            throw ScriptError(line.number, fmt::format("wanted a factor above 0; there was {}", line.tokens[1].text));
        }
        const double seconds = ReadSeconds(line, 2);
        return [factor, seconds](Play& play) { Pinch(play, static_cast<float>(factor), seconds); };
    });
}

}  // namespace playtest
