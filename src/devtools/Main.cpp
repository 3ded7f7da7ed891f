// The development tools' own program. Its default use starts the game with the order test scene on top, on
// records of its own (in memory, or in a folder given for them, never the player's save); `prettify` re-indents
// JSON. Every failure to start is one line on standard error and a non-zero exit.
#include <CLI/CLI.hpp>

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "app/CommandLine.h"
#include "app/MainLoop.h"
#include "devtools/JsonUtil.h"
#include "devtools/RegisterTypes.h"
#include "engine/assets/FileBytes.h"
#include "engine/platform/MemoryPreferences.h"
#include "engine/platform/Paths.h"
#include "engine/platform/SqlitePreferences.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scenes.h"
#include "game/warehouses/WarehouseRegistries.h"

#ifndef VENDANGE_ASSETS_DIR
#define VENDANGE_ASSETS_DIR ""
#endif

namespace {

namespace fs = std::filesystem;

constexpr const char* TestScene = "Scenes/OrdersTest";

/// A folder for what the game writes besides its records (analytics lines), removed when the run ends.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (fs::temp_directory_path() / "vendange-devtools-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw app::LaunchError("cannot make a temporary folder");
        }
        _path = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        fs::remove_all(_path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const fs::path& Path() const { return _path; }

private:
    fs::path _path;
};

bool SameFolder(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    return fs::weakly_canonical(a, ec) == fs::weakly_canonical(b, ec);
}

/// Loads the order test scene once the game's final warehouse is set up, which is what the scene works on.
class TestSceneLoader {
public:
    void operator()(app::Game& game) {
        engine::EngineServices& services = game.GetEngine().Services();
        if (!_load) {
            auto& warehouses = game.ProjectContainer().Resolve<game::warehouses::ContainerWarehouseServices>();
            if (warehouses.FinalWarehouse.Value() == nullptr) {
                return;
            }
            devtools::RegisterTypes(services.types);
            _load = services.scenes.LoadAsync(TestScene);
        }
        if (!_told && (_load->done || _load->failed)) {
            _told = true;
            if (_load->failed) {
                throw app::LaunchError(std::string("the order test scene ") + TestScene + " could not be loaded");
            }
            std::cout << "vendange-devtools: the order test scene is loaded" << std::endl;
        }
    }

private:
    std::shared_ptr<const engine::SceneLoad> _load;
    bool _told = false;
};

int RunOrdersTest(app::RunOptions run) {
    run.game.assets = app::FindAssets(run.game.assets, VENDANGE_ASSETS_DIR);
    // The test scene wipes the records it runs on, so it never runs on the player's.
    if (!run.game.saveDir.empty()) {
        if (const fs::path player = engine::UserDataFolder("vendange"); SameFolder(run.game.saveDir, player)) {
            throw app::LaunchError("refusing the player's save folder " + player.string() +
                                   ": the order test scene wipes it; give a folder of the tools' own");
        }
    }
    TestSceneLoader loader;
    if (run.game.saveDir.empty()) {
        ScratchFolder scratch;
        run.game.saveDir = scratch.Path();
        engine::MemoryPreferences preferences;
        app::RunGame(run, preferences, std::ref(loader));
    } else {
        engine::SqlitePreferences preferences(run.game.saveDir);
        app::RunGame(run, preferences, std::ref(loader));
    }
    return 0;
}

int Prettify(const std::string& file) {
    std::string text;
    if (file.empty() || file == "-") {
        text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
    } else {
        try {
            text = engine::ReadFileBytes(file);
        } catch (const engine::FileError&) {
            throw app::LaunchError("cannot read " + file);
        }
    }
    std::cout << devtools::JsonPrettify(text) << '\n';
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{
        "Vendange's development tools. With no command, starts the game with the order test scene: a fresh "
        "game with the first cellar built, nine aged barrels in the final warehouse and every walker fast. "
        "It keeps its records in memory, or in --save-dir, never in the player's save.",
        "vendange-devtools"};
    app::RunOptions run;
    run.title = "Vendange: order test";
    app::CommandLine commandLine(cli, run,
                                 {.saveDir = "Folder of the tools' own records (default: kept in memory)",
                                  .assets = "Folder of the game's assets (default: as the game finds them)",
                                  .frames = "Quit after this many frames",
                                  .offscreen = "Draw with no window, as fast as the machine goes"});
    std::string file;
    CLI::App* prettify = cli.add_subcommand("prettify",
                                            "Re-indents JSON from a file (or standard input) to standard "
                                            "output: one member or element a line, two spaces a level");
    prettify->add_option("file", file, "The JSON file; - or none: standard input");
    cli.require_subcommand(0, 1);
    if (const std::optional<int> exit = commandLine.Parse(argc, argv)) {
        return *exit;
    }
    try {
        return prettify->parsed() ? Prettify(file) : RunOrdersTest(run);
    } catch (const std::exception& error) {
        std::cerr << "vendange-devtools: " << error.what() << '\n';
    }
    return 1;
}
