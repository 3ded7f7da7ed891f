#pragma once

#include <string>
#include <vector>

#include "core/collections/OrderedMap.h"
#include "core/registries/IContainer.h"
#include "core/resources/ResourceConfig.h"
#include "core/startup/AssetProvider.h"
#include "engine/container/Inject.h"

namespace game::wallet {

/// Every resource configuration of the game by id, loaded from the resources folder at start. A later
/// configuration with an id already present replaces the earlier one.
class ResourceConfigsContainer : public core::registries::IContainer<core::resources::ResourceConfig*> {
public:
    using Map = core::collections::OrderedMap<std::string, core::resources::ResourceConfig*>;

    ENGINE_INJECT(ResourceConfigsContainer(core::startup::AssetProvider& assetProvider));

    const std::vector<core::resources::ResourceConfig*>& GetItems() const override;
    void AddItem(core::resources::ResourceConfig* config) override;
    void RemoveItem(core::resources::ResourceConfig* const& config) override;
    engine::Event<core::resources::ResourceConfig* const&>& OnItemAdded() override { return _onItemAdded; }

    const Map& Resources() const { return _resourceConfigs; }
    /// Throws `std::out_of_range` for an id without a configuration.
    core::resources::ResourceConfig& Resource(const std::string& id) const;

private:
    core::startup::AssetProvider& _assetProvider;
    Map _resourceConfigs;
    mutable std::vector<core::resources::ResourceConfig*> _items;
    engine::Event<core::resources::ResourceConfig* const&> _onItemAdded;
};

}  // namespace game::wallet
