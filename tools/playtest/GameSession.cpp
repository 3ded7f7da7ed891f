// The session over the real game: one `app::Game` after another on the same save folder, with the tool's clock,
// screen, network and advert seams.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "app/Game.h"
#include "app/PlayProbe.h"
#include "core/camera/CameraConfig.h"
#include "core/camera/CameraService.h"
#include "engine/platform/IAdvertsDriver.h"
#include "engine/platform/IHttp.h"
#include "engine/platform/IPreferences.h"
#include "engine/platform/IScreen.h"
#include "engine/platform/Input.h"
#include "engine/platform/SqlitePreferences.h"
#include "engine/render/GameView.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "playtest/Clock.h"
#include "playtest/Json.h"
#include "playtest/Launch.h"

namespace playtest {

namespace {

/// The screen of a play: the size asked for, always visible, never drawn to unless a screenshot is taken.
class PlayScreen : public engine::IScreen {
public:
    explicit PlayScreen(glm::ivec2 size) : _size(size) {}
    glm::ivec2 PixelSize() const override { return _size; }
    float PixelDensity() const override { return 1; }
    bool Visible() const override { return true; }
    void SetKeepAwake(bool) override {}

private:
    glm::ivec2 _size;
};

/// A play has no network: every request is answered, on the next poll, as if no answer came. That keeps a play
/// the same on every machine.
class NoNetwork : public engine::IHttp {
public:
    std::uint64_t Get(const std::string&, double, Callback callback) override {
        // The number goes up before it is used, so the first request is 1 and 0 never names one.
        // The callback is not run from here, so the caller has its number before any answer comes.
        _waiting.emplace_back(++_last, std::move(callback));
        return _last;
    }
    void Cancel(std::uint64_t request) override {
        // A number that is not waiting removes nothing.
        std::erase_if(_waiting, [&](const auto& waiting) { return waiting.first == request; });
    }
    void Poll() override {
        // The waiting list is taken away before any callback runs, because a callback may call Get
        // and grow `_waiting`, which would break a loop over it. Such a new request waits for the
        // next Poll, so a caller that retries at once cannot keep this loop going.
        auto answering = std::move(_waiting);
        // A vector that was moved from is valid but has no promised content, so it is emptied by
        // hand.
        _waiting.clear();
        for (auto& [id, callback] : answering) {
            callback(engine::HttpResponse{0, {}, "a play has no network"});
        }
    }

private:
    std::vector<std::pair<std::uint64_t, Callback>> _waiting;
    std::uint64_t _last = 0;
};

// Belongs to the session and not to a launch, so a mode set by the script stays in force after a
// restart.
class PlayAdverts : public engine::IAdvertsDriver {
public:
    engine::AdvertMode Mode() const override { return _mode; }
    void Set(engine::AdvertMode mode) { _mode = mode; }

private:
    engine::AdvertMode _mode = engine::AdvertMode::Reward;
};

// Throws in the one form used for things the game cannot offer now. It never returns, so callers
// may use what they checked right after it.
[[noreturn]] void Missing(const std::string& what, const std::string& why) {
    throw Failure(fmt::format("{} is not available: {}", what, why));
}

// The save folder's preferences store, opened for one launch.
std::unique_ptr<engine::IPreferences> OpenStore(const std::filesystem::path& folder) {
    return std::make_unique<engine::SqlitePreferences>(folder);
}

// Every entry of the store, sorted by key.
std::vector<std::pair<std::string, std::string>> Entries(engine::IPreferences& store) { return store.Entries(); }

/// Tags removed: what a label shows.
std::string PlainText(const engine::ui::Text& text) {
    std::string plain;
    // With rich text off the content goes through as a single run, so anything in it that looks
    // like a tag stays visible.
    for (const auto& run : text.RichText() ? engine::ui::ParseRichText(text.Content())
                                           : std::vector<engine::ui::TextRun>{{text.Content()}}) {
        plain += run.text;
    }
    return plain;
}

/// The horizontal scale of an object with its parents' up to its canvas, whose own scale places it in the world.
float ScaleOnCanvas(const engine::SceneObject& object) {
    // An object at scale 1.5 in a parent at 0.5 gives 0.75, whatever the canvas above them is
    // scaled to. An object that carries the canvas itself gives 1, and without a canvas the walk
    // goes on to the root.
    float scale = 1;
    for (const engine::Transform* t = &object.GetTransform(); t; t = t->Parent()) {
        if (t->Object().GetComponent<engine::ui::Canvas>() != nullptr) {
            break;
        }
        scale *= t->LocalScale().x;
    }
    return scale;
}

/// The opacity the enabled canvas groups from this object up give it, as the interface draws it.
float GroupsAlpha(const engine::SceneObject& object) {
    // Groups multiply: one at 0.5 inside another at 0.4 leaves 0.2. The walk does not stop at a
    // canvas, and a disabled group is passed over. The colour of the object's own graphic is not
    // counted.
    float alpha = 1;
    for (const engine::Transform* t = &object.GetTransform(); t; t = t->Parent()) {
        for (engine::ui::CanvasGroup* group : t->Object().GetComponents<engine::ui::CanvasGroup>()) {
            if (group->Enabled()) {
                alpha *= group->Alpha();
            }
        }
    }
    return alpha;
}

// The game's probe, if its app layer offers one.
app::IPlayProbe* FindProbe(app::Game& game) { return game.Probe(); }

// Keeps two kinds of state. The game, its probe, its store and its renderer belong to one launch:
// Launch and TearDown make and drop them. The clock, the seams, and the past events, errors and
// opened addresses belong to the whole play and carry over a restart. Calls that reach into the
// game need one running, which is so from the constructor until Shutdown.
class GameSession : public ISession {
public:
    explicit GameSession(const PlayOptions& options) : _options(options), _screen(options.size) {
        // The store has to be open before the clock is made, because the time at which the play
        // starts is worked out from the record saved in it.
        _store = OpenStore(_options.saveDir);
        const std::optional<std::string> timeData =
            _store->HasKey(TimeDataKey) ? std::optional(_store->GetString(TimeDataKey)) : std::nullopt;
        _clock.emplace(PlayStart(timeData, std::nullopt), _options.fps);
        Launch();
    }

    // After Shutdown there is no game left and TearDown returns at once. Exceptions are held back
    // because one that left a destructor would end the whole process.
    ~GameSession() override {
        try {
            TearDown();
        } catch (const std::exception&) {
            // A play that ended on a failure has reported it already; a destructor has no one left to tell.
        }
    }

    glm::ivec2 ScreenSize() const override { return _options.size; }

    void StepFrame() override {
        // The clock moves first, so the game's step already reads the new time. Both advance by
        // the frame rate asked for and not by real time: at 50 frames a second each step is 0.02
        // seconds, however long it takes to compute.
        _clock->Tick();
        _game->Step(1.0 / _options.fps);
    }

    // The clock is shifted while no game exists, so the new launch finds the time already gone, as
    // after a real absence. The store is opened again because TearDown closed it.
    void Restart(double seconds) override {
        TearDown();
        _clock->Shift(seconds);
        _store = OpenStore(_options.saveDir);
        Launch();
    }

    void Push(const Finger& finger) override {
        using Kind = engine::PointerEvent::Kind;
        const Kind kind = finger.kind == Finger::Kind::Down   ? Kind::Down
                          : finger.kind == Finger::Kind::Move ? Kind::Move
                                                              : Kind::Up;
        // The tool counts y down from the top edge and the engine's input counts it up from the
        // bottom: on a screen 1920 high, y 100 becomes 1820. HitTest turns its point round in the
        // same way.
        const glm::vec2 up(finger.position.x, static_cast<float>(_options.size.y) - finger.position.y);
        _game->GetEngine().Services().input.Push(engine::PointerEvent{kind, finger.id, up});
    }

    bool Touching() override { return _game->GetEngine().Services().input.TouchCount() > 0; }

    // The store's last content stays readable through StoreEntries afterwards, while Record and
    // HasRecord throw.
    void Shutdown() override { TearDown(); }

    std::vector<Element> Elements() override {
        std::vector<Element> elements;
        engine::Scenes& scenes = Services().scenes;
        // The project scene is added by hand, ahead of the loaded ones, so that interface kept
        // there is listed as well.
        std::vector<engine::Scene*> all{&scenes.ProjectScene()};
        for (engine::Scene* scene : scenes.Loaded()) {
            all.push_back(scene);
        }
        for (engine::Scene* scene : all) {
            for (engine::SceneObject* object : scene->AllObjects(false)) {
                auto* rect = object->GetComponent<engine::ui::RectTransform>();
                // An object without a rectangle, or one not laid out yet, has no place on the
                // screen to report.
                if (!rect || !rect->LaidOut()) {
                    continue;
                }
                Element element;
                element.id = object->InstanceId();
                engine::Transform* parent = object->GetTransform().Parent();
                // 0 stands for no parent.
                element.parent = parent ? parent->Object().InstanceId() : 0;
                element.name = object->Name();
                element.path = object->Path();
                if (auto* text = object->GetComponent<engine::ui::Text>()) {
                    // Stays empty for objects with no text component.
                    element.text = PlainText(*text);
                }
                const engine::ui::PixelRect& r = rect->ScreenRect();
                element.rect = Rect{r.x, r.y, r.width, r.height};
                auto* graphic = object->GetComponent<engine::ui::Graphic>();
                // A graphic that is a raycast target but is disabled or inactive does not take
                // taps, so both are asked.
                element.takesTaps = graphic && graphic->RaycastTarget() && graphic->ActiveAndEnabled();
                element.scale = ScaleOnCanvas(*object);
                element.alpha = GroupsAlpha(*object);
                elements.push_back(std::move(element));
            }
        }
        return elements;
    }
    std::optional<double> CameraZoom() override {
        if (!_game) {
            return std::nullopt;
        }
        engine::Container& project = _game->ProjectContainer();
        auto* camera = project.TryResolve<core::camera::CameraService>();
        auto* config = project.TryResolve<core::camera::CameraConfig>();
        // Either service may be absent from the container; a condition on the zoom then reports
        // that there is no camera.
        if (!camera || !config) {
            return std::nullopt;
        }
        const double lower = config->MinDistance();
        // An orthographic lens has its upper bound in the lens size, other lenses in the largest
        // distance.
        const double upper =
            config->GetLensType() == core::camera::LensType::Orthographic ? config->LensSize() : config->MaxDistance();
        // Gives the place between the bounds as a share: with bounds 5 and 25, a zoom of 10 gives
        // 0.25. The result is not clamped, and bounds with no room between them give 0 instead of
        // a division by zero.
        return upper > lower ? (camera->CurrentZoom() - lower) / (upper - lower) : 0.0;
    }
    std::optional<std::int32_t> HitTest(glm::vec2 point) override {
        const glm::vec2 up(point.x, static_cast<float>(_options.size.y) - point.y);
        engine::ui::Graphic* graphic = Services().ui.HitTest(up);
        return graphic ? std::optional(graphic->Object().InstanceId()) : std::nullopt;
    }

    bool HasRecord(const std::string& key) override { return Store().HasKey(key); }
    std::optional<std::string> Record(const std::string& key) override {
        return Store().HasKey(key) ? std::optional(Store().GetString(key)) : std::nullopt;
    }
    void StoreForNextLaunch(const std::string& key, const std::string& json) override {
        // Waits in a list, because the running game has the store in use; Launch writes the list
        // before the next game is made.
        _pendingStores.emplace_back(key, json);
    }
    void ReplaceStoreForNextLaunch(const std::vector<std::pair<std::string, std::string>>& entries) override {
        // Replaces what was queued before, so earlier StoreForNextLaunch calls are dropped. Later
        // ones are added after these entries and written after them.
        _pendingStores = entries;
        _replaceStore = true;
    }
    std::vector<std::pair<std::string, std::string>> StoreEntries() override {
        // Once the game has closed, this answers from the copy that TearDown took.
        return _store ? Entries(*_store) : _entriesAtClose;
    }

    std::vector<std::string> UnsavedRecords() override {
        return Probe(app::PlayFeature::Records, "the records").UnsavedRecords();
    }

    double Wallet(const std::string& id) override {
        const std::optional<double> amount = Probe(app::PlayFeature::Wallet, "the wallet").WalletAmount(id);
        // An id the game does not know is a failure and not an amount of 0, so a misspelt id in a
        // script cannot pass for an empty wallet.
        if (!amount) {
            throw Failure(fmt::format("wanted a resource {} in the wallet; there is none", id));
        }
        return *amount;
    }
    void Grant(const std::string& id, double amount) override {
        if (!Probe(app::PlayFeature::Wallet, "the wallet").Grant(id, amount)) {
            throw Failure(fmt::format("wanted a resource {} in the wallet; there is none", id));
        }
    }
    void Burst(const std::string& id) override {
        if (!Probe(app::PlayFeature::Effects, "effects").Burst(id)) {
            throw Failure(fmt::format("wanted a counter of a resource {} to burst toward; there is none", id));
        }
    }
    void Stock(const std::string& warehouseKey, const std::string& id, double amount) override {
        if (!Probe(app::PlayFeature::Stock, "warehouses").Stock(warehouseKey, id, amount)) {
            throw Failure(
                fmt::format("wanted a warehouse {} with a slot of {} in the world; there is none", warehouseKey, id));
        }
    }
    // Gathered through the openUrl seam over all launches of the play, and never emptied.
    std::vector<std::string> OpenedAddresses() override { return _openedAddresses; }
    std::vector<std::string> AnalyticsLines(const std::string& service) override {
        // The stand-ins write under the save's "analytics" folder, a file that outgrows its bound moved aside.
        const std::filesystem::path folder = _options.saveDir / "analytics";
        std::vector<std::string> lines;
        // The file moved aside holds the older lines, so it is read first and the result runs from
        // oldest to newest. A file that does not exist fails to open and adds no lines.
        for (const std::string& name : {service + ".1.jsonl", service + ".jsonl"}) {
            std::ifstream in(folder / name, std::ios::binary);
            for (std::string line; std::getline(in, line);) {
                if (!line.empty()) {
                    lines.push_back(line);
                }
            }
        }
        return lines;
    }

    std::vector<std::string> DesignEvents() override {
        // Each launch's probe knows its own events, so those TearDown saved from earlier launches
        // go in front, in the order they happened. Without analytics on offer the call throws,
        // even when past events exist.
        std::vector<std::string> events = _pastEvents;
        const std::vector<std::string> now = Probe(app::PlayFeature::Analytics, "analytics").DesignEvents();
        events.insert(events.end(), now.begin(), now.end());
        return events;
    }
    std::optional<std::int32_t> Focus(const std::string& key) override {
        const engine::SceneObject* object = Probe(app::PlayFeature::Focus, "focus keys").FocusTarget(key);
        return object ? std::optional(object->InstanceId()) : std::nullopt;
    }
    bool Workers(WorkerAction action, WorkerKind kind) override {
        const bool hire = action == WorkerAction::Hire;
        // Two choices, kind and action, pick one of four game actions; the game's own answer to it
        // is returned.
        const app::FieldsAction pressed =
            kind == WorkerKind::Gatherer ? (hire ? app::FieldsAction::HireGatherer : app::FieldsAction::TrainGatherer)
                                         : (hire ? app::FieldsAction::HirePlanter : app::FieldsAction::TrainPlanter);
        return Probe(app::PlayFeature::Fields, "the field workers").Fields(pressed);
    }
    bool Upgrade(const std::string& productionKey, UpgradeTrack track) override {
        return Probe(app::PlayFeature::Upgrades, "building upgrades")
            .Upgrade(productionKey,
                     track == UpgradeTrack::Revenue ? app::UpgradeTrack::Revenue : app::UpgradeTrack::Speed);
    }
    bool Order(const std::string& action) override { return Probe(app::PlayFeature::Orders, "orders").Order(action); }
    std::optional<glm::vec2> FocusPoint(const std::string& key) override {
        return Probe(app::PlayFeature::Focus, "focus keys").FocusScreenPoint(key);
    }
    std::optional<Move> NextMove() override {
        // No move means the player has nothing to do now, which is not an error; a game without
        // autoplay is one, and Probe throws for it.
        const std::optional<app::PlayerMove> move = Probe(app::PlayFeature::Autoplay, "autoplay").NextMove();
        if (!move) {
            return std::nullopt;
        }
        Move next;
        if (move->object) {
            next.element = move->object->InstanceId();
        }
        // The probe gives a point as a share of the screen: (0.5, 0.25) on 1080 by 1920 becomes
        // (540, 480) in pixels.
        next.point = move->fraction * glm::vec2(_options.size);
        next.hold = move->hold;
        return next;
    }

    std::vector<std::pair<std::string, double>> Prices() override {
        // Unlike its neighbours this does not throw: with no probe there are simply no prices.
        return _probe ? _probe->Prices() : std::vector<std::pair<std::string, double>>{};
    }
    std::vector<glm::vec2> WorldTaps() override { return Probe(app::PlayFeature::Autoplay, "autoplay").WorldTaps(); }
    bool LessonRunning() override { return Probe(app::PlayFeature::Autoplay, "autoplay").LessonRunning(); }

    int TransportLevelUp(const std::string& key) override {
        const std::optional<int> level = Probe(app::PlayFeature::Transport, "transport").TransportLevelUp(key);
        if (!level) {
            throw Failure(fmt::format("wanted a transport system {}; there is none", key));
        }
        return *level;
    }

    void Point(const std::string& key) override {
        if (!Probe(app::PlayFeature::Focus, "the tutorial").Point(key)) {
            throw Failure("wanted the tutorial to point; it cannot");
        }
    }

    void SetAdvertMode(engine::AdvertMode mode) override { _adverts.Set(mode); }
    void Screenshot(const std::string& file) override {
        // Made on first use, so a play without screenshots never sets up drawing. It then serves
        // the rest of this launch, until TearDown drops it.
        if (!_renderer) {
            _renderer =
                engine::render::Renderer::CreateOffscreen(engine::render::SettingsFor(Services(), _options.size));
        }
        engine::render::GameView view(*_renderer, Services());
        view.Draw();
        _renderer->Screenshot(file);
    }
    app::Game* RunningGame() override { return _game.get(); }

    int ErrorCount() const override {
        // Adds the launches already closed to the running one. If the first launch logged 2 errors
        // and 1 more while closing, and the second has logged 1, this gives 4.
        return _pastErrors + (_game ? _game->GetEngine().Services().diagnostics.ErrorCount() : 0);
    }
    // Hands the lines over and leaves the list empty, so each line is given out once. ErrorCount
    // is not affected.
    std::vector<std::string> TakeErrorLines() override { return std::exchange(_errorLines, {}); }

private:
    static constexpr const char* TimeDataKey = "TimeData";

    // Needs `_store` open and no game running. The order is fixed: the store gets its final
    // content first, then the seams are filled in, and then the game is made from them.
    void Launch() {
        // The flag is cleared as it is read, so one request empties the store for one launch and
        // not for each later one.
        if (std::exchange(_replaceStore, false)) {
            _store->DeleteAll();
        }
        for (const auto& [key, json] : _pendingStores) {
            // Whole numbers are stored as integers and everything else as its JSON text, so the
            // game finds each entry under the type it reads.
            if (const std::optional<std::int64_t> integer = JsonInteger(json)) {
                _store->SetInt(key, *integer);
            } else {
                _store->SetString(key, json);
            }
        }
        _pendingStores.clear();
        // Commits before the game is made, so the entries are in place when it first reads its
        // save.
        _store->Commit();

        engine::PlatformSeams seams;
        // These are bare addresses of members, so each must stay where it is until the game is
        // gone. That is why TearDown drops the game before the store.
        seams.wallClock = &*_clock;
        seams.preferences = _store.get();
        seams.http = &_network;
        seams.screen = &_screen;
        seams.openUrl = [this](const std::string& address) { _openedAddresses.push_back(address); };
        seams.adverts = &_adverts;
        app::GameOptions options{_options.assets, _options.saveDir, {}, _options.seed};
        options.lessons = _options.lessons;
        options.locale = _options.locale;
        _game = std::make_unique<app::Game>(std::move(options), seams);
        // The hook collects the text of errors. Counting is left to the game's own diagnostics
        // while it runs, so the hook adds to the count just while closing; otherwise an error
        // would count twice.
        _game->GetEngine().Services().diagnostics.SetErrorHook([this](std::string_view line) {
            _errorLines.emplace_back(line);
            _pastErrors += _closing ? 1 : 0;  // the count of a game being destroyed is gone with it
        });
        // May be null; Probe checks for that on each use.
        _probe = FindProbe(*_game);
    }

    void TearDown() {
        // Makes a second call harmless, as when the destructor follows Shutdown, and lets Restart
        // work after Shutdown.
        if (!_game) {
            return;
        }
        // Asks the probe directly and not through Probe, which would throw and stop the closing
        // when there is no analytics.
        if (_probe && _probe->Offers(app::PlayFeature::Analytics)) {
            const std::vector<std::string> events = _probe->DesignEvents();
            _pastEvents.insert(_pastEvents.end(), events.begin(), events.end());
        }
        // The probe came from the game, so the pointer is cleared before the game goes; from then
        // on Probe throws instead of following it.
        _probe = nullptr;
        const engine::Diagnostics& diagnostics = _game->GetEngine().Services().diagnostics;
        // The diagnostics are part of the game, so the count is taken while they still exist.
        // Errors logged after this point reach the total through the hook, while `_closing` is
        // set.
        _pastErrors += diagnostics.ErrorCount();
        // The renderer looks models up in this launch's assets: the next launch makes its own.
        _renderer.reset();
        _closing = true;
        _game.reset();
        _closing = false;
        // Comes after the game is destroyed, so that whatever it wrote while closing is committed
        // too and appears in the copy taken next.
        _store->Commit();
        _entriesAtClose = Entries(*_store);
        _store.reset();
    }

    engine::EngineServices& Services() { return _game->GetEngine().Services(); }

    engine::IPreferences& Store() {
        if (!_store) {
            Missing("the store", "the game has closed");
        }
        return *_store;
    }

    // The one way to the probe for calls that cannot do without a feature: it throws a Failure
    // when there is no probe or the feature is not offered.
    app::IPlayProbe& Probe(app::PlayFeature feature, const std::string& what) {
        if (!_probe || !_probe->Offers(feature)) {
            // The article is cut for the second half of the message: "the wallet" gives "the
            // wallet is not available: the game has no wallet yet".
            Missing(what, fmt::format("the game has no {} yet", what.starts_with("the ") ? what.substr(4) : what));
        }
        return *_probe;
    }

    // A reference, so the caller's options have to outlive the session; the size, frame rate and
    // folder are read from it throughout.
    const PlayOptions& _options;
    PlayScreen _screen;
    NoNetwork _network;
    PlayAdverts _adverts;
    std::optional<VirtualClock> _clock;
    std::unique_ptr<engine::IPreferences> _store;
    // Declared after the seams it points to. Members are destroyed from last to first, so the
    // seams outlive the game even when the constructor fails and TearDown never runs.
    std::unique_ptr<app::Game> _game;
    std::unique_ptr<engine::render::Renderer> _renderer;  // made at a launch's first screenshot
    app::IPlayProbe* _probe = nullptr;
    std::vector<std::pair<std::string, std::string>> _pendingStores;
    // Filled by TearDown, for StoreEntries after the store has closed.
    std::vector<std::pair<std::string, std::string>> _entriesAtClose;
    bool _replaceStore = false;  // the pending entries are the whole store of the next launch
    std::vector<std::string> _pastEvents;
    std::vector<std::string> _openedAddresses;
    std::vector<std::string> _errorLines;
    int _pastErrors = 0;
    bool _closing = false;
};

}  // namespace

// The first launch happens inside this call, so a game that fails to start throws from here.
std::unique_ptr<ISession> LaunchGame(const PlayOptions& options) { return std::make_unique<GameSession>(options); }

}  // namespace playtest
