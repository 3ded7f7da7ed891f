#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/registries/ExtendedDictionaryContainer.h"
#include "game/production/ProductionModel.h"

namespace game::production {

/// Every production model by its key, as the shop, the building panel, orders, lootboxes, boosters, statistics and
/// the prestige wipe find them.
class ProductionModelsContainer
    : public core::registries::ExtendedDictionaryContainer<std::string, std::shared_ptr<ProductionModel>> {
public:
    const core::collections::OrderedMap<std::string, std::shared_ptr<ProductionModel>>& Items() const {
        return Container;
    }
    /// The models whose output is that very resource configuration (the same asset, not an equal id).
    std::vector<std::shared_ptr<ProductionModel>> GetModelsProduceResource(
        const core::resources::IResourceConfig* resourceConfig) const;
    /// The unlocked models of exactly that section.
    std::vector<std::shared_ptr<ProductionModel>> GetModelsBySectionType(managers::SectionType sectionType) const;
    /// Every model by sort number, lowest first; equal numbers come in no fixed order.
    std::vector<std::shared_ptr<ProductionModel>> SortedListItems() const;
};

}  // namespace game::production
