/*
 * Answers the registry's queries by walking the whole map on every call and copying the matching
 * shared pointers into a new list. The result is a snapshot: it keeps its models alive, may be
 * empty, and does not follow later changes to the registry.
 */
#include "game/production/ProductionModelsContainer.h"

#include <algorithm>

namespace game::production {

std::vector<std::shared_ptr<ProductionModel>> ProductionModelsContainer::GetModelsProduceResource(
    const core::resources::IResourceConfig* resourceConfig) const {
    std::vector<std::shared_ptr<ProductionModel>> found;
    for (const auto& [key, model] : Container) {
        if (model->OutputResource == resourceConfig) {
            found.push_back(model);
        }
    }
    return found;
}

std::vector<std::shared_ptr<ProductionModel>> ProductionModelsContainer::GetModelsBySectionType(
    managers::SectionType sectionType) const {
    std::vector<std::shared_ptr<ProductionModel>> found;
    for (const auto& [key, model] : Container) {
        // Both conditions are read at call time, so a model unlocked afterwards appears only in a
        // later call's list.
        if (model->SectionType() == sectionType && model->IsUnlocked()) {
            found.push_back(model);
        }
    }
    return found;
}

std::vector<std::shared_ptr<ProductionModel>> ProductionModelsContainer::SortedListItems() const {
    std::vector<std::shared_ptr<ProductionModel>> sorted;
    for (const auto& [key, model] : Container) {
        sorted.push_back(model);
    }
    // The comparison must stay a strict `<`: with `<=`, two equal numbers would each precede the
    // other, which `std::sort` does not allow.
    std::sort(sorted.begin(), sorted.end(),
              [](const auto& a, const auto& b) { return a->SortNumber() < b->SortNumber(); });
    return sorted;
}

}  // namespace game::production
