#include "screens/quests/QuestTexts.h"

#include <algorithm>
#include <cctype>

#include "game/quests/GameQuestTrackers.h"

namespace screens::quests {

using namespace game::quests;

namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

}  // namespace

std::string ResourceNameInterpreter::GetName(const core::resources::IResourceConfig& resource) const {
    std::string name = resource.GetName();
    std::replace(name.begin(), name.end(), '_', ' ');
    return name;
}

std::string GetFormattedTitleText(const QuestConfig& config, const IResourceNameInterpreter& interpreter,
                                  const core::formatting::DoubleExtensions& format) {
    std::vector<std::pair<std::string, std::string>> tags;
    if (const auto* warehouse = dynamic_cast<const WarehouseTrackingQuestConfig*>(&config)) {
        tags.emplace_back("{resource}", interpreter.GetName(warehouse->ResourceConfig()));
    } else if (const auto* production = dynamic_cast<const ProductionLevelQuestConfig*>(&config)) {
        tags.emplace_back("{prodName}", production->ProductionConfig().Name());
    } else if (const auto* managers = dynamic_cast<const ManagerLevelQuestConfig*>(&config)) {
        tags.emplace_back("{type}", Lower(SectionTypeText(managers->ManagerSectionMask())));
        tags.emplace_back("{level}", std::to_string(managers->Level()));
        tags.emplace_back("{count}", format.FormatGeneral(config.TargetValue()));
    } else if (const auto* transport = dynamic_cast<const TransportQuestConfig*>(&config)) {
        const std::string type = Lower(TransportTypeText(transport->TransportTypeMask()));
        tags.emplace_back("{type}", type);
        tags.emplace_back("{typePlural}", type + "s");
    }
    tags.emplace_back("{value}", format.FormatBigNum(config.TargetValue(), 1));
    return config.Metadata().Name.Format(tags);
}

std::string ProgressText(const ReadOnlyQuestProgress& progress, const core::formatting::DoubleExtensions& format) {
    return format.FormatGeneral(std::min(progress.CurrentValue(), progress.TargetValue())) + "/" +
           format.FormatGeneral(progress.TargetValue());
}

float ProgressValue(const ReadOnlyQuestProgress& progress) {
    return progress.TargetValue() == 0 ? 0.0F : static_cast<float>(progress.CurrentValue() / progress.TargetValue());
}

}  // namespace screens::quests
