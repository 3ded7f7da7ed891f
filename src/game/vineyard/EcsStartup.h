#pragma once

#include <memory>
#include <vector>

#include "core/startup/ICreator.h"
#include "engine/assets/AssetRef.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/vineyard/BushSystems.h"
#include "game/vineyard/FieldContext.h"
#include "game/vineyard/FieldGrassland.h"
#include "game/vineyard/FieldsConfigs.h"
#include "game/vineyard/VineyardComponents.h"
#include "game/vineyard/WorkerModels.h"
#include "game/vineyard/WorkersConfig.h"

namespace game::vineyard {

class InitBushesSystem;
class InitWorkersSystem;

/// Hosts the vineyard's simulation: builds the world of bushes and workers when the scene starts, runs its systems
/// in a fixed order every frame, and applies the two events that change the vineyard as a whole: the tutorial's
/// first plot, and the prestige reset.
class EcsStartup : public engine::Component {
public:
    EcsStartup() : engine::Component(engine::Frames::Update) {}
    ~EcsStartup() override;

    void Describe(engine::Fields& f) override;
    void Inject(engine::Container& container) override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    /// The bushes of the open plots, each given its field's key.
    std::vector<BushView*> BushViews();
    /// Opens the next plot, then makes every bush of the open plots grown.
    void FtueStart();
    /// The prestige reset: one worker of each kind, one plot, its bushes grown.
    void Wipe();

    engine::ecs::World* World() const { return _world.get(); }

private:
    void Teardown();

    std::vector<engine::Ref<FieldContext>> _fields;
    engine::AssetRef<GrowConfig> _growConfig;
    engine::Ref<WorkersConfig> _workersConfig;
    engine::AssetRef<WorkerConfig> _workerConfig;
    float _scale = 1;
    /// Opens the first plot of a new vineyard at start, for a launch without the tutorial lesson that buys it.
    bool _openFirstPlot = false;
    bool _pendingFirstPlot = false;

    engine::Container* _container = nullptr;
    std::unique_ptr<DeltaTimeProvider> _deltaTimeProvider;
    std::unique_ptr<engine::ecs::World> _world;
    std::unique_ptr<BushesByState> _bushes;  // shared by the systems that change or look for a bush's state
    std::unique_ptr<engine::ecs::Systems> _initSystems;
    std::unique_ptr<engine::ecs::Systems> _updateSystems;
    engine::Time* _time = nullptr;
    FieldsWorkersModel* _fieldsWorkersModel = nullptr;
    FieldGrasslandService* _grasslandService = nullptr;
    FieldGrasslandModel* _grasslandModel = nullptr;
    InitWorkersSystem* _initWorkersSystem = nullptr;
    InitBushesSystem* _initBushesSystem = nullptr;
};

}  // namespace game::vineyard
