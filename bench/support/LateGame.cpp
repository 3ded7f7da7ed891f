#include "support/LateGame.h"

#include <stdlib.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/Game.h"
#include "game/transport/TransportSystemModel.h"
#include "playtest/Commands.h"
#include "playtest/Launch.h"
#include "playtest/Play.h"
#include "playtest/Script.h"

namespace bench {

namespace {

namespace fs = std::filesystem;

// Enough to buy every upgrade the configuration offers; what is left stays in the wallet.
constexpr double Grant = 1e30;
// A folder to keep the late save in: when it holds one, the game launches on a copy of it instead of being played
// up again, so that several programs (and a profiler) measure the same save without the minutes it takes to make.
constexpr const char* KeptSave = "VENDANGE_BENCH_SAVE";
// The loading screen shows the game's name, and goes once every scene has loaded.
constexpr const char* Loaded = R"(until 1 text "Vendange"
until 6 not text "Vendange")";
// A bound on each kind of purchase, should a track ever have no top.
constexpr int MostPurchases = 500;

fs::path FreshFolder() {
    std::string pattern = (fs::temp_directory_path() / "vendange-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        throw playtest::Failure("cannot make a temporary save folder");
    }
    return pattern;
}

std::string Lower(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The names of a content folder's files, without their extension, sorted.
std::vector<std::string> Stems(const fs::path& folder, std::string_view prefix = {}) {
    std::vector<std::string> stems;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        const std::string stem = entry.path().stem().string();
        if (entry.is_regular_file() && entry.path().extension() == ".json" && stem.starts_with(prefix)) {
            stems.push_back(stem);
        }
    }
    std::ranges::sort(stems);
    return stems;
}

// "Cellar2" is stored as "cellar_production_2".
std::string ProductionKey(const std::string& stem) {
    const std::size_t digits = stem.find_first_of("0123456789");
    return fmt::format("{}_production_{}", Lower(stem.substr(0, digits)), stem.substr(digits));
}

// "Sales03Manager" is stored as "managers/sales03".
std::string ManagerKey(const std::string& stem) {
    return "managers/" + Lower(stem.substr(0, stem.size() - std::string_view("Manager").size()));
}

}  // namespace

LateGame::LateGame(const fs::path& assets) {
    _options.assets = assets;
    _options.saveDir = FreshFolder();
    _options.lessons = false;
    const char* kept = std::getenv(KeptSave);
    try {
        if (kept && fs::is_directory(kept) && !fs::is_empty(kept)) {
            fs::copy(kept, _options.saveDir, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
            _session = playtest::LaunchGame(_options);
            Play(Loaded);
            return;
        }
        _session = playtest::LaunchGame(_options);
        Play(Loaded);
        Build();
        if (kept) {
            _session->Shutdown();
            fs::create_directories(kept);
            fs::copy(_options.saveDir, kept, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
            Relaunch();
        }
    } catch (...) {
        _session.reset();
        fs::remove_all(_options.saveDir);
        throw;
    }
}

LateGame::~LateGame() {
    try {
        Close();
    } catch (const std::exception& error) {
        std::cerr << "the late game did not close: " << error.what() << '\n';
    }
    _session.reset();
    std::error_code ignored;
    fs::remove_all(_options.saveDir, ignored);
}

app::Game& LateGame::Game() {
    app::Game* game = _session->RunningGame();
    if (!game) {
        throw playtest::Failure("the late game is not running");
    }
    return *game;
}

std::int64_t LateGame::Play(std::string_view lines) { return Play(lines, *_session); }

std::int64_t LateGame::Play(std::string_view lines, playtest::ISession& through) {
    const playtest::Script script = playtest::ReadScript(lines, "late game");
    const playtest::Commands commands = playtest::Commands::All();
    playtest::Play play(through, _options, std::cerr);
    for (const playtest::ScriptLine& line : script.lines) {
        try {
            commands.Read(line)(play);
        } catch (const playtest::Failure& failure) {
            throw playtest::Failure(fmt::format("late game, line {}: {}", line.number, failure.what()));
        }
    }
    return play.Frames();
}

void LateGame::Relaunch() {
    _session->Restart(0);
    Play(Loaded);
}

void LateGame::Close() {
    if (_session) {
        _session->Shutdown();
        _session.reset();
    }
}

void LateGame::Open() {
    Close();
    _session = playtest::LaunchGame(_options);
}

void LateGame::Build() {
    const fs::path configs = _options.assets / "Configs";
    playtest::ISession& session = *_session;
    // What a player has built and hired by now, in the records the game reads at launch.
    for (const std::string& stem : Stems(configs / "Productions")) {
        session.StoreForNextLaunch(
            ProductionKey(stem),
            R"({"CurrentLevel":1,"UpgradeRevenueLevel":1,"UpgradeSpeedLevel":1,"IsUnlocked":true})");
    }
    session.StoreForNextLaunch("FieldsData",
                               fmt::format(R"({{"FieldsBought":{}}})", Stems(configs / "Vineyard", "Field").size()));
    for (const std::string& stem : Stems(configs / "Managers")) {
        session.StoreForNextLaunch(ManagerKey(stem), R"({"Level":1})");
    }
    // The lessons behind the player: the orders are open, and a sleeping driver has been woken once.
    session.StoreForNextLaunch(
        "GlobalParameters",
        R"({"serializableParams":{"m_keys":["Boolean"],"m_values":[{"m_keys":["FtueOrdersStageStarted/Boolean"],"m_values":["True"]}]}})");
    session.StoreForNextLaunch("ftue_sleep_truck", R"({"CountShowedScenario":1})");
    session.StoreForNextLaunch("scenario/ftue_sleep_truck/0", R"({"CanBeSkipped":true})");
    Relaunch();

    // What a player buys, bought through the game's services until each track is at its top.
    session.Grant("resources/soft", Grant);
    for (const playtest::WorkerKind kind : {playtest::WorkerKind::Gatherer, playtest::WorkerKind::Planter}) {
        for (const playtest::WorkerAction action : {playtest::WorkerAction::Hire, playtest::WorkerAction::Train}) {
            for (int i = 0; i < MostPurchases && session.Workers(action, kind); ++i) {
            }
        }
    }
    for (const std::string& stem : Stems(configs / "Productions")) {
        for (const playtest::UpgradeTrack track : {playtest::UpgradeTrack::Revenue, playtest::UpgradeTrack::Speed}) {
            for (int i = 0; i < MostPurchases && session.Upgrade(ProductionKey(stem), track); ++i) {
            }
        }
    }
    auto* vehicles = Game().ProjectContainer().TryResolve<game::transport::TransportSystemModelsContainer>();
    if (!vehicles) {
        throw playtest::Failure("the late game has no transport systems");
    }
    const std::vector<game::transport::ITransportSystemModel*> models = vehicles->Models();
    for (game::transport::ITransportSystemModel* model : models) {
        auto* system = dynamic_cast<game::transport::TransportSystemModel*>(model);
        while (system && system->Level() < system->MaxLevel()) {
            session.TransportLevelUp(system->Key());
        }
    }
    Play("wait 600");
    Relaunch();
}

Resident ResidentMemory() {
    std::ifstream status("/proc/self/status");
    Resident resident;
    std::string field;
    while (status >> field) {
        double kib = 0;
        if (field == "VmRSS:" && status >> kib) {
            resident.now = kib * 1024;
        } else if (field == "VmHWM:" && status >> kib) {
            resident.peak = kib * 1024;
        }
    }
    return resident;
}

}  // namespace bench
