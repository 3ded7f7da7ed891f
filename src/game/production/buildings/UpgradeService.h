#pragma once

#include <span>
#include <string>

#include "engine/container/Inject.h"
#include "game/managers/IUpgradableModel.h"
#include "game/managers/IUpgradeModel.h"
#include "game/wallet/PlayerResourcesModel.h"

namespace game::production::buildings {

/// The generic paid level-up: managers and the exchange of missing resources raise a model one level once every
/// price has been taken. When one price cannot be paid nothing is taken and the level stays.
class UpgradeService {
public:
    ENGINE_INJECT(UpgradeService(wallet::PlayerResourcesModel& playerResourcesModel))
        : _playerResourcesModel(playerResourcesModel) {}

    bool CanUpgrade(const managers::IUpgradeModel& upgradeModel) const;
    /// True for no prices at all.
    bool CanUpgrade(std::span<const managers::IUpgradeModel* const> upgradeModels) const;

    bool Upgrade(managers::IUpgradableModel& upgradableModel, const managers::IUpgradeModel& upgradeModel,
                 const std::string& placeId);
    /// Takes the prices in order and raises the level once.
    bool Upgrade(managers::IUpgradableModel& upgradableModel,
                 std::span<const managers::IUpgradeModel* const> upgradeModels, const std::string& placeId);

private:
    wallet::PlayerResourcesModel& _playerResourcesModel;
};

}  // namespace game::production::buildings
