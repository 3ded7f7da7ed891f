#pragma once

#include <string>

#include "core/widgets/ResourceRows.h"
#include "engine/container/Inject.h"
#include "game/wallet/ResourceConfigsContainer.h"

namespace game::wallet {

/// The pictures of the game's resources, for the interface's rows of prices and amounts: each resource's sprite.
class ResourceConfigIcons : public core::widgets::IResourceIcons {
public:
    ENGINE_INJECT(ResourceConfigIcons(ResourceConfigsContainer& resources)) : _resources(resources) {}

    const std::string* FindSprite(const std::string& id) const override {
        core::resources::ResourceConfig* const* found = _resources.Resources().Find(id);
        return found && *found ? &(*found)->GetSprite() : nullptr;
    }

private:
    ResourceConfigsContainer& _resources;
};

}  // namespace game::wallet
