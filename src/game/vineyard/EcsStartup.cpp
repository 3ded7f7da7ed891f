/*
 * Builds the vineyard's entity world when the scene starts, runs its systems each frame and takes
 * it all down at the end. Inject has to come first, because the other steps use the services it
 * stores. The bought-field and prestige events can arrive while no world exists, so their handlers
 * test the system pointers, and FtueStart leaves a flag that Start settles. The grassland model's
 * count of opened plots decides which bushes BushViews returns, so that count has to be changed
 * before the bushes are collected.
 */
#include "game/vineyard/EcsStartup.h"

#include "engine/container/Container.h"
#include "engine/scene/RefField.h"
#include "game/prestige/PrestigeWipeService.h"
#include "game/tutorial/FTUEContainer.h"
#include "game/tutorial/FtueSetting.h"
#include "game/vineyard/BushSystems.h"
#include "game/vineyard/GathererSystems.h"
#include "game/vineyard/WorkerSystems.h"

namespace game::vineyard {

// OnDestroy may already have torn the world down; the second call then finds no systems and only
// clears pointers that are null.
EcsStartup::~EcsStartup() { Teardown(); }

void EcsStartup::Describe(engine::Fields& f) {
    f("_fields", _fields);
    f("_growConfig", _growConfig);
    f("_workersConfig", _workersConfig);
    f("_workerConfig", _workerConfig);
    f("_scale", _scale);
    f("_openFirstPlot", _openFirstPlot);
}

void EcsStartup::Inject(engine::Container& container) {
    _container = &container;
    _time = &container.Resolve<engine::Time>();
    _fieldsWorkersModel = &container.Resolve<FieldsWorkersModel>();
    _grasslandService = &container.Resolve<FieldGrasslandService>();
    _grasslandModel = &container.Resolve<FieldGrasslandModel>();
    // The tutorial and the prestige service are looked up with TryResolve, so the vineyard also
    // starts in a container that binds neither.
    if (auto* ftue = container.TryResolve<tutorial::FTUEContainer>()) {
        ftue->GetFtueEvents().OnBuyField.Subscribe(*this, [this] { FtueStart(); });
    }
    // The tutorial's first lesson buys the first plot, whether or not the tutorial teaches.
    if (auto* lessons = container.TryResolve<tutorial::TutorialLessons>(); lessons && lessons->built) {
        // Overrides the value set through Describe. Left true on a new vineyard, Start would open
        // plot one and the lesson's OnBuyField would then raise the count to 2.
        _openFirstPlot = false;
    }
    if (auto* wipe = container.TryResolve<prestige::PrestigeWipeService>()) {
        wipe->Wiped.Subscribe(*this, [this] { Wipe(); });
    }
}

void EcsStartup::Start() {
    engine::Container& c = *_container;
    _deltaTimeProvider = std::make_unique<DeltaTimeProvider>(*_time);
    _world = std::make_unique<engine::ecs::World>();
    _bushes = std::make_unique<BushesByState>(*_world);
    _initSystems = std::make_unique<engine::ecs::Systems>();
    _updateSystems = std::make_unique<engine::ecs::Systems>();
    // The service needs the list before FtueStart can run below, because OpenNewField raises
    // OpenedField just for the fields it was given.
    _grasslandService->Init(_fields);

    auto& warehouses = c.Resolve<warehouses::ContainerWarehouseServices>();
    auto& storage = c.Resolve<core::storage::IDataStorageService>();
    auto& resources = c.Resolve<wallet::ResourceConfigsContainer>();
    auto& wallet = c.Resolve<wallet::PlayerResourcesModel>();
    auto& random = c.Resolve<engine::Random>();
    auto& tweener = c.Resolve<CommandTweenerFactory>();
    auto& achievements = c.Resolve<quests::IAchievementsChannel>();
    auto& diagnostics = c.Resolve<engine::Diagnostics>();
    auto& creator = c.Resolve<core::startup::ICreator>();

    // Both pointers refer to systems owned by _initSystems, so they are valid until Teardown
    // releases that group.
    _initBushesSystem =
        &_initSystems->Add<InitBushesSystem>(*_world, BushViews(), warehouses, *_grasslandService, storage);
    _initWorkersSystem = &_initSystems->Add<InitWorkersSystem>(*_world, creator, *_workerConfig, *_workersConfig,
                                                               storage, *_fieldsWorkersModel);

    // The update systems keep working with the world, the bush index and the time provider made
    // above, and UpdateBushSystem also takes the init bushes system, so those four have to exist
    // by now. The order of these Add calls is part of the simulation's behaviour.
    const DeltaTimeProvider& time = *_deltaTimeProvider;
    BushesByState& bushes = *_bushes;
    _updateSystems->Add<BushGrowSystem>(bushes, time, *_growConfig, storage);
    _updateSystems->Add<PlanterSystem>(*_world, bushes, random);
    _updateSystems->Add<UpdateBushSystem>(*_world, *_initBushesSystem);
    _updateSystems->Add<PlantersDistanceSystem>(*_world, tweener);
    _updateSystems->Add<PlantingWorkersSystem>(*_world, bushes, time, *_workersConfig, wallet, *_fieldsWorkersModel,
                                               storage, diagnostics);
    _updateSystems->Add<GatherSystem>(*_world, bushes, resources, random);
    _updateSystems->Add<GathererMoveToBushSystem>(*_world, tweener);
    _updateSystems->Add<GatheringWorkersSystem>(*_world, bushes, time, wallet, *_fieldsWorkersModel, achievements,
                                                storage);
    _updateSystems->Add<MoveToWarehouseSystem>(*_world, resources, *_workersConfig);

    _initSystems->Init();
    _updateSystems->Init();
    if (_pendingFirstPlot) {
        _pendingFirstPlot = false;
        // The plot was already opened and counted when FtueStart set the flag, so just its bushes
        // remain to be made grown. Calling FtueStart here instead would open a second plot.
        _initBushesSystem->WipeBushes(BushViews());
    } else if (_openFirstPlot && _grasslandModel->GetOpenedFields() == 0) {
        // Reached with a count of 0 only, so a vineyard saved with one plot gains no further plot
        // at the next launch.
        FtueStart();
    }
}

void EcsStartup::Update() {
    // There are no systems before Start or after Teardown, and a frame in either state does
    // nothing.
    if (!_updateSystems) {
        return;
    }
    // Set again every frame, so a changed _scale takes effect at the next update and replaces a
    // scale set elsewhere.
    _time->SetScale(_scale);
    _updateSystems->Run();
}

void EcsStartup::OnDestroy() { Teardown(); }

void EcsStartup::Teardown() {
    // Systems go first, then the bush index and the world, because the systems were built with
    // references to both.
    if (_updateSystems) {
        _updateSystems->Destroy();
        _initSystems->Destroy();
        _updateSystems.reset();
        _initSystems.reset();
        _bushes.reset();
        _world.reset();
    }
    // These pointed into _initSystems. Once they are null, a late Wipe resets the models without
    // touching a world that is gone.
    _initBushesSystem = nullptr;
    _initWorkersSystem = nullptr;
}

std::vector<BushView*> EcsStartup::BushViews() {
    std::vector<BushView*> views;
    // A plot is two consecutive fields: with 3 plots open, entries 0 to 5 are read. A negative
    // count is held at 0, since casting it to an unsigned type would give a huge limit. The size
    // test in the loop covers a count larger than the list.
    const std::size_t open = 2 * static_cast<std::size_t>(std::max(0, _grasslandModel->GetOpenedFields()));
    for (std::size_t i = 0; i < _fields.size() && i < open; ++i) {
        if (!_fields[i]) {
            continue;
        }
        for (BushView* view : _fields[i]->BushesEcs()) {
            view->Key = _fields[i]->Key;
            views.push_back(view);
        }
    }
    return views;
}

void EcsStartup::FtueStart() {
    // Opening comes before BushViews, which reads the new count: going from 0 to 1 brings in the
    // bushes of entries 0 and 1.
    _grasslandService->OpenNewField();
    if (_initBushesSystem) {
        _initBushesSystem->WipeBushes(BushViews());
    } else {
        _pendingFirstPlot = true;  // the world starts with the scene: the bushes are made grown then
    }
}

void EcsStartup::Wipe() {
    // The models are reset even when no world exists, so a later Start hands its systems figures
    // that are already reset.
    _fieldsWorkersModel->WipeData();
    if (_initWorkersSystem) {
        _initWorkersSystem->WipeWorkers();
    }
    // Puts the count back to one plot before BushViews reads it, so the bushes made grown below
    // are those of entries 0 and 1.
    _grasslandService->Wipe();
    if (_initBushesSystem) {
        _initBushesSystem->WipeBushes(BushViews());
    }
}

}  // namespace game::vineyard
