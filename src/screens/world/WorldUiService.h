#pragma once

#include <memory>

#include "core/conditions/SequenceLogic.h"
#include "core/formatting/BoundFormat.h"
#include "core/storage/IDataStorageService.h"
#include "engine/container/Container.h"
#include "game/conditions/UnitLogicFactory.h"
#include "game/production/ProductionModel.h"
#include "screens/windows/CommonUIServiceContainer.h"
#include "screens/world/WorldUi.h"
#include "screens/world/WorldUiLayout.h"

namespace screens::world {

/// Shows the build button over a building place exactly while the building is unlocked, not yet bought and
/// affordable, and hides it when any of the three stops. A tap on it opens the building's panel, whose build row
/// buys it; the tap itself buys nothing.
class WorldUiService : public engine::IInitializable, public engine::Owner {
public:
    static constexpr const char* SoftId = "resources/soft";

    ENGINE_INJECT(WorldUiService(
        WorldUiLayout& worldUiLayout, WorldUi& worldUi, game::production::ProductionModel& productionModel,
        core::storage::IDataStorageService& dataStorageService, game::conditions::UnitLogicFactory& unitLogicFactory,
        windows::CommonUIServiceContainer& commonUIServiceContainer, engine::Container& container));
    ~WorldUiService() override;

    void Initialize() override;
    void ShowWorldUi(bool show);
    void OpenWindow();
    bool Shown() const { return _shown; }

private:
    void OnChangeAvailable(bool available);
    void OnUpdateData(const std::shared_ptr<game::production::ProductionData>& data);
    bool Wanted(const game::production::ProductionData& data) const;

    WorldUiLayout& _worldUiLayout;
    WorldUi& _worldUi;
    game::production::ProductionModel& _productionModel;
    core::storage::IDataStorageService& _dataStorageService;
    game::conditions::UnitLogicFactory& _unitLogicFactory;
    windows::CommonUIServiceContainer& _commonUIServiceContainer;
    const core::formatting::DoubleExtensions* _format;
    std::shared_ptr<core::conditions::SequenceLogic> _sequenceLogicUpgrade;
    bool _shown = false;
};

}  // namespace screens::world
