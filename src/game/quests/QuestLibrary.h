#pragma once

#include <functional>
#include <vector>

#include "engine/container/Inject.h"
#include "game/quests/QuestConfig.h"

namespace game::quests {

class IQuestLibrary {
public:
    using Condition = std::function<bool(const QuestConfig&)>;
    using CategoryGroup = std::pair<QuestCategory, std::vector<const QuestConfig*>>;

    virtual ~IQuestLibrary() = default;
    virtual const std::vector<const QuestConfig*>& Configs() const = 0;
    /// Each category with its configurations in library order, categories in order of first appearance.
    virtual std::vector<CategoryGroup> ConfigsGroupedByCategory() const = 0;
    virtual const std::vector<QuestCategory>& Categories() const = 0;
    virtual std::vector<const QuestConfig*> Search(const Condition& condition) const = 0;
};

/// The library asset read once: its quests in their order and their categories without repeats. An empty entry
/// of the asset is left out.
class QuestLibrary : public IQuestLibrary {
public:
    ENGINE_INJECT(QuestLibrary(const QuestLibraryConfig& libraryConfig)) : QuestLibrary(libraryConfig.QuestConfigs()) {}
    explicit QuestLibrary(const std::vector<const QuestConfig*>& configs);

    const std::vector<const QuestConfig*>& Configs() const override { return _configs; }
    std::vector<CategoryGroup> ConfigsGroupedByCategory() const override;
    const std::vector<QuestCategory>& Categories() const override { return _categories; }
    std::vector<const QuestConfig*> Search(const Condition& condition) const override;

private:
    std::vector<const QuestConfig*> _configs;
    std::vector<QuestCategory> _categories;
};

}  // namespace game::quests
