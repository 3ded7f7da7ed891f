/*
 * Keeps borrowed pointers to the configurations and answers each query by scanning them in order,
 * so the configurations must outlive both the library and the lists it returns.
 */
#include "game/quests/QuestLibrary.h"

#include <algorithm>

namespace game::quests {

QuestLibrary::QuestLibrary(const std::vector<const QuestConfig*>& configs) {
    for (const QuestConfig* config : configs) {
        if (!config) {
            continue;
        }
        _configs.push_back(config);
        const QuestCategory& category = config->Metadata().Category;
        // Searching the list itself keeps the order of first appearance: categories A, B, A give
        // A, B.
        if (std::find(_categories.begin(), _categories.end(), category) == _categories.end()) {
            _categories.push_back(category);
        }
    }
}

std::vector<IQuestLibrary::CategoryGroup> QuestLibrary::ConfigsGroupedByCategory() const {
    std::vector<CategoryGroup> groups;
    groups.reserve(_categories.size());
    for (const QuestCategory& category : _categories) {
        // Each category came from a kept configuration, so no group is empty; each group costs one
        // pass over the whole list.
        groups.emplace_back(category, Search([&category](const QuestConfig& config) {
                                return config.Metadata().Category == category;
                            }));
    }
    return groups;
}

std::vector<const QuestConfig*> QuestLibrary::Search(const Condition& condition) const {
    std::vector<const QuestConfig*> found;
    std::copy_if(_configs.begin(), _configs.end(), std::back_inserter(found),
                 [&condition](const QuestConfig* config) { return condition(*config); });
    return found;
}

}  // namespace game::quests
