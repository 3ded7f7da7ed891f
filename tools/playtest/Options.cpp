/*
 * Turns the command line into play options, or into an exit code and a text to print when there is
 * nothing to play. ParseOptions lets CLI11 fill the options and a few local strings, and the size
 * goes through ParseSize twice: as a check while parsing, then for its value. The result holds
 * options only when the whole line parsed.
 */
#include "playtest/Options.h"

#include <charconv>
#include <sstream>

#include <CLI/CLI.hpp>

namespace playtest {

namespace {

// The whole text must be the number: from_chars skips no spaces and takes no plus sign, and the
// end check refuses a tail, so "60a", "0" and a value too big for int all come back empty.
std::optional<int> PositiveInt(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value <= 0) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::optional<glm::ivec2> ParseSize(const std::string& text) {
    // Splits at the first x: "1x2x3" leaves "2x3" as the height, which is refused.
    const std::size_t x = text.find('x');
    if (x == std::string::npos) {
        return std::nullopt;
    }
    const auto width = PositiveInt(std::string_view(text).substr(0, x));
    const auto height = PositiveInt(std::string_view(text).substr(x + 1));
    if (!width || !height) {
        return std::nullopt;
    }
    return glm::ivec2(*width, *height);
}

ParsedOptions ParseOptions(int argc, const char* const* argv) {
    PlayOptions options;
    std::string size = "540x960";
    std::string saveDir;
    std::string assets;
    CLI::App app{"Plays a script against the game, with no window, on a virtual clock.", "playtest"};
    app.set_version_flag("--version", std::string("playtest ") + VENDANGE_VERSION);
    app.add_option("--seed", options.seed, "Seed of the game's chance and of monkey")->capture_default_str();
    app.add_option("--fps", options.fps, "Frames a second of game time")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    app.add_option("--size", size, "Screen size in pixels, WxH")
        ->check(CLI::Validator(
            [](std::string& text) { return ParseSize(text) ? std::string() : "expected WxH, such as 540x960"; }, "WxH"))
        ->capture_default_str();
    app.add_option("--save-dir", saveDir, "Folder of the save (default: a fresh temporary folder)");
    app.add_option("--assets", assets, "Folder of the game's assets")->check(CLI::ExistingDirectory);
    app.add_option("--locale", options.locale, "Locale whose decimal separator number texts use, such as de_DE.UTF-8")
        ->capture_default_str();
    app.add_option("SCRIPT", options.script, "The play script, or - for standard input")->required();

    ParsedOptions parsed;
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        std::ostringstream out;
        std::ostringstream err;
        // CLI11 throws for help and version too, with exit code 0; its various error codes all
        // become 1.
        parsed.exitCode = app.exit(error, out, err) == 0 ? 0 : 1;
        parsed.failed = parsed.exitCode != 0;
        parsed.message = out.str() + err.str();
        return parsed;
    }
    // The check on --size has passed by now and the default is well formed, so there is a value to
    // read.
    options.size = *ParseSize(size);
    options.saveDir = saveDir;
    options.assets = assets;
    parsed.options = options;
    return parsed;
}

}  // namespace playtest
