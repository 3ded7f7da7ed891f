/*
 * Indexes the resource configurations by their own key and answers lookups from that map. The
 * constructor fills it through AddItem, at a time when no listener can have subscribed yet, so
 * those additions go unheard.
 */
#include "game/wallet/ResourceConfigsContainer.h"

#include <stdexcept>

#include "game/world/AssetPath.h"

namespace game::wallet {

ResourceConfigsContainer::ResourceConfigsContainer(core::startup::AssetProvider& assetProvider)
    : _assetProvider(assetProvider) {
    for (core::resources::ResourceConfig* config :
         _assetProvider.GetAssets<core::resources::ResourceConfig>(world::AssetPath::PathResources)) {
        AddItem(config);
    }
}

const std::vector<core::resources::ResourceConfig*>& ResourceConfigsContainer::GetItems() const {
    // The list is rebuilt in one shared buffer, so a later call also changes what an earlier
    // returned reference shows.
    _items.clear();
    for (const auto& [id, config] : _resourceConfigs) {
        _items.push_back(config);
    }
    return _items;
}

void ResourceConfigsContainer::AddItem(core::resources::ResourceConfig* config) {
    if (!config) {
        return;
    }
    // Stored before the event is raised, so a listener can already look the configuration up.
    _resourceConfigs.Set(config->GetKey(), config);
    _onItemAdded.Raise(config);
}

void ResourceConfigsContainer::RemoveItem(core::resources::ResourceConfig* const& config) {
    if (config) {
        // Removal goes by key: whichever configuration holds that key is dropped, even if it is
        // another object.
        _resourceConfigs.Remove(config->GetKey());
    }
}

core::resources::ResourceConfig& ResourceConfigsContainer::Resource(const std::string& id) const {
    core::resources::ResourceConfig* const* found = _resourceConfigs.Find(id);
    if (!found) {
        throw std::out_of_range(id);
    }
    // The second dereference relies on AddItem turning null away, since the map is open to
    // outsiders only as const.
    return **found;
}

}  // namespace game::wallet
