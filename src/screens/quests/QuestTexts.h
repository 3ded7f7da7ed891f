#pragma once

#include <string>

#include "core/formatting/DoubleExtensions.h"
#include "core/resources/ResourceConfig.h"
#include "game/quests/QuestConfig.h"
#include "game/quests/QuestProgress.h"

namespace screens::quests {

/// How a resource is named in a quest's title.
class IResourceNameInterpreter {
public:
    virtual ~IResourceNameInterpreter() = default;
    virtual std::string GetName(const core::resources::IResourceConfig& resource) const = 0;
};

/// The resource's name with blanks for underscores.
class ResourceNameInterpreter : public IResourceNameInterpreter {
public:
    std::string GetName(const core::resources::IResourceConfig& resource) const override;
};

/// The title of a quest with its tags filled from its configuration: the resource, the production's name, the
/// managers' section, level and count or the transport kind by the kind of quest, and always the target as a
/// shortened amount. A mask that names several kinds reads as its number.
std::string GetFormattedTitleText(const game::quests::QuestConfig& config, const IResourceNameInterpreter& interpreter,
                                  const core::formatting::DoubleExtensions& format);

/// "current/target", the current value no higher than the target, both in their shortest form.
std::string ProgressText(const game::quests::ReadOnlyQuestProgress& progress,
                         const core::formatting::DoubleExtensions& format);
/// The bar's value: current over target; 0 for a target of 0. It may pass 1.
float ProgressValue(const game::quests::ReadOnlyQuestProgress& progress);

}  // namespace screens::quests
