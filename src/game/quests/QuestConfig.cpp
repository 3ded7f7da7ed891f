/*
 * Holds the shared part of quest configurations: filling text placeholders, describing the fields,
 * and building keys. `GenerateKey` in each kind of quest lists its own parts and leaves `JoinKey`
 * to place the separators and add the target last. Each kind's `Describe` calls the base one
 * first, then names its own fields.
 */
#include "game/quests/QuestConfig.h"

#include <fmt/format.h>

#include "game/warehouses/WarehouseConfig.h"

namespace game::quests {

std::string RawText::Format(const std::vector<std::pair<std::string, std::string>>& tags) const {
    std::string text = RawValue;
    for (const auto& [key, value] : tags) {
        // An empty key is found at every position, so the loop below would insert the value
        // without end.
        if (key.empty()) {
            continue;
        }
        // The search goes on after the inserted value, so a value that contains its own key is not
        // replaced again. A later tag can still match text that an earlier one put in.
        for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size())) {
            text.replace(at, key.size(), value);
        }
    }
    return text;
}

void QuestConfig::Describe(engine::Fields& f) {
    f("Metadata", _metadata);
    f("TargetValue", _targetValue);
    f("TrackRelativity", _trackRelativity);
    f("UpdateMethod", _updateMethod);
}

std::string QuestConfig::RelativityText() const {
    return _trackRelativity == TrackRelativity::Relative ? "rel" : "abs";
}

std::string QuestConfig::JoinKey(std::string head, const std::vector<std::string>& parts) const {
    std::string key = std::move(head);
    auto append = [&key](const std::string& part) {
        if (!key.empty() && key.back() != '/') {
            key += '/';
        }
        // One leading slash of the part is dropped, as the separator is already there: "quest/",
        // "abs", "/wood" and a target of 2.5 give "quest/abs/wood/2.5".
        key += part.starts_with('/') && !key.empty() ? part.substr(1) : part;
    };
    for (const std::string& part : parts) {
        append(part);
    }
    append(fmt::format("{}", _targetValue));
    return key;
}

std::string AchievementTrackingQuestConfig::GenerateKey() const {
    return JoinKey("quest/", {RelativityText(), _achievementSlotKey});
}

void AchievementTrackingQuestConfig::Describe(engine::Fields& f) {
    QuestConfig::Describe(f);
    f("achievementSlotKey", _achievementSlotKey);
    // Rebuilt after the field has been visited, because the visit may have changed the key the
    // holder was made from.
    _achievementKeyHolder = core::KeyHolder(_achievementSlotKey);
}

std::vector<const warehouses::WarehouseConfigSO*> WarehouseTrackingQuestConfig::WarehouseConfigs() const {
    std::vector<const warehouses::WarehouseConfigSO*> configs;
    configs.reserve(_warehouseConfigs.size());
    for (const auto& config : _warehouseConfigs) {
        configs.push_back(config.Get());
    }
    return configs;
}

std::string WarehouseTrackingQuestConfig::GenerateKey() const {
    std::vector<std::string> parts{RelativityText()};
    for (const auto& config : _warehouseConfigs) {
        // The key follows the order of the list, so the same warehouses in another order give
        // another key. An unset reference still takes its place in it.
        parts.push_back(config ? config->Config().GetKey() : "missing_warehouse");
    }
    parts.push_back(_resourceConfig ? _resourceConfig->GetKey() : "missing_resource_config");
    return JoinKey("quest/", parts);
}

void WarehouseTrackingQuestConfig::Describe(engine::Fields& f) {
    QuestConfig::Describe(f);
    f("resourceConfig", _resourceConfig);
    f("WarehouseConfigs", _warehouseConfigs);
}

std::vector<const QuestConfig*> QuestLibraryConfig::QuestConfigs() const {
    std::vector<const QuestConfig*> configs;
    configs.reserve(_questConfigs.size());
    for (const auto& config : _questConfigs) {
        configs.push_back(config.Get());
    }
    return configs;
}

}  // namespace game::quests
