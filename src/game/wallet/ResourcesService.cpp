#include "game/wallet/ResourcesService.h"

namespace game::wallet {

ResourcesService::ResourcesService(PlayerResourcesModel& playerResourcesModel,
                                   core::storage::FirstPlayChecker& firstPlayChecker,
                                   ResourceConfigsContainer& resourceConfigsContainer)
    : _playerResourcesModel(playerResourcesModel),
      _firstPlayChecker(firstPlayChecker),
      _resourceConfigsContainer(resourceConfigsContainer) {
    // The starting amounts go into a wallet never stored, whatever the first-play flag says: a stored wallet is
    // never granted them again, even when the flag was lost or damaged.
    _firstPlayChecker.IsFirstPlay();
    if (!_playerResourcesModel.IsNewRecord()) {
        return;
    }
    for (const core::resources::IResourceConfig* resource : _playerResourcesModel.GetAllResourceConfigsInSlots()) {
        const double initial = _resourceConfigsContainer.Resource(resource->GetKey()).initialValue;
        _playerResourcesModel.Add(*resource, initial, InitialItemType, InitialPlaceId);
    }
}

void ResourcesService::Refresh(const std::string& key, int value) {
    const double held = _playerResourcesModel.GetSlotData(key).Value();
    if (held >= value) {
        return;
    }
    _playerResourcesModel.Substract(key, held, "unknown", "unknown");
    _playerResourcesModel.Add(key, value, "unknown", "unknown");
}

}  // namespace game::wallet
