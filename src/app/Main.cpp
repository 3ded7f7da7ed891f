// The window build: reads the options, finds the assets and the save, and runs frames until the window is closed.
// Every failure to start is one line on standard error and a non-zero exit.
#include <CLI/CLI.hpp>

#include <exception>
#include <iostream>
#include <optional>

#include "app/CommandLine.h"
#include "app/MainLoop.h"
#include "engine/platform/SqlitePreferences.h"

#ifndef VENDANGE_ASSETS_DIR
#define VENDANGE_ASSETS_DIR ""
#endif

int main(int argc, char** argv) {
    CLI::App cli{
        "Vendange: an idle game about making and selling wine.\n"
        "The mouse is the finger: click to tap, drag to pan the estate, the wheel to zoom.",
        "vendange"};
    app::RunOptions run;
    run.game.lessons = true;
    run.game.audible = true;
    run.game.locale.clear();  // the device's own
    app::CommandLine commandLine(
        cli, run,
        {.saveDir = "Folder of the save (default: $XDG_DATA_HOME/vendange, else ~/.local/share/vendange)",
         .assets = "Folder of the game's assets (default: share/vendange/assets beside the program's folder, else "
                   "the source tree's)",
         .frames = "Quit after this many frames, as closing the window does",
         .offscreen = "Draw with no window or display server, at 60 frames a second of game time, as fast as the "
                      "machine goes"});
    cli.add_option("--time-url", run.game.timeUrl, "Address that tells the time of day, checked against the device's");
    if (const std::optional<int> exit = commandLine.Parse(argc, argv)) {
        return *exit;
    }

    try {
        if (run.game.saveDir.empty()) {
            run.game.saveDir = app::PlayerSaveFolder();
        }
        run.game.assets = app::FindAssets(run.game.assets, VENDANGE_ASSETS_DIR);
        engine::SqlitePreferences preferences(run.game.saveDir);
        app::RunGame(run, preferences);
        return 0;
    } catch (const std::exception& error) {  // the save folder in use, no display or no GL, a bad asset
        std::cerr << "vendange: " << error.what() << '\n';
    }
    return 1;
}
