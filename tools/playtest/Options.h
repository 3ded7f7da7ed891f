#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include <glm/glm.hpp>

namespace playtest {

struct PlayOptions {
    std::uint64_t seed = 1;
    int fps = 60;
    glm::ivec2 size{540, 960};
    /// Empty: a fresh temporary folder, removed at the end.
    std::filesystem::path saveDir;
    /// Empty: the project's assets beside the build.
    std::filesystem::path assets;
    /// A path, or "-" for standard input.
    std::string script;
    /// Whether the tutorial's lessons are built, as in the game itself; a script about one feature that begins with
    /// "lessons off" launches without them.
    bool lessons = true;
    /// The locale whose decimal separator the game's number texts use; "C" (a point) unless asked, so that what a
    /// script sees never depends on the machine.
    std::string locale = "C";
};

/// What the command line asked for: options to play with, or an exit code after help, a version or an error has
/// been printed (`message`).
struct ParsedOptions {
    std::optional<PlayOptions> options;
    int exitCode = 0;
    std::string message;
    bool failed = false;
};

ParsedOptions ParseOptions(int argc, const char* const* argv);

/// "540x960"; empty for anything but two positive whole numbers.
std::optional<glm::ivec2> ParseSize(const std::string& text);

}  // namespace playtest
