#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/KeyHolder.h"
#include "core/resources/ResourceConfig.h"
#include "engine/assets/Asset.h"
#include "engine/assets/AssetRef.h"
#include "game/quests/AchievementTrackerFactory.h"
#include "game/quests/IRewardReceiver.h"
#include "game/quests/TrackingData.h"
#include "game/quests/WarehouseTrackerFactory.h"

namespace game::quests {

class IQuestConfigVisitor;

/// A text with placeholders ("Deliver {value} {resource}") and the filling of them.
class RawText {
public:
    RawText() = default;
    explicit RawText(std::string rawValue) : RawValue(std::move(rawValue)) {}

    std::string RawValue;

    /// Every occurrence of each tag's key replaced by its value, tag after tag in the map's order.
    std::string Format(const std::vector<std::pair<std::string, std::string>>& tags) const;

    void Describe(engine::Fields& f) { f("RawValue", RawValue); }
};

/// A group of quests; two categories are one when their names are.
class QuestCategory {
public:
    std::string Name;

    bool operator==(const QuestCategory& other) const { return Name == other.Name; }
    void Describe(engine::Fields& f) { f("Name", Name); }
};

/// What a quest pays: a list of resources and amounts.
class CurrencyRewardData {
public:
    const std::vector<RewardItem>& Items() const { return items; }

    std::vector<RewardItem> items;
    void Describe(engine::Fields& f) { f("items", items); }
};

/// What the player reads of a quest and what it pays. The key names the quest's stored records.
class QuestMetadata {
public:
    std::string Key;
    RawText Name;
    /// Shown by no view.
    RawText Description;
    QuestCategory Category;
    std::string Icon;
    CurrencyRewardData RewardData;

    void SetKey(std::string key) { Key = std::move(key); }

    void Describe(engine::Fields& f) {
        f("Key", Key);
        f("Name", Name);
        f("Description", Description);
        f("Category", Category);
        f("Icon", Icon);
        f("RewardData", RewardData);
    }
};

/// One quest, authored as an asset: what is tracked (by the kind of the concrete class), how far, whether from the
/// first start of the game or from when the quest is made, how progress is updated, and the texts and reward.
class QuestConfig : public engine::Asset {
public:
    static constexpr const char* Prefix = "quest-tracker/";

    const QuestMetadata& Metadata() const { return _metadata; }
    QuestMetadata& Metadata() { return _metadata; }
    double TargetValue() const { return _targetValue; }
    TrackRelativity GetTrackRelativity() const { return _trackRelativity; }
    ProgressUpdateMethod UpdateMethod() const { return _updateMethod; }
    std::string TrackerKey() const { return Prefix + _metadata.Key; }

    /// The configuration as the tracker provider reads it.
    virtual const ITrackingData& TrackingData() const = 0;
    /// The key the configuration's fields give, as the authoring tool writes it into `Metadata`.
    virtual std::string GenerateKey() const = 0;
    /// Hands the configuration to the visitor's entry for its own kind.
    virtual void Accept(IQuestConfigVisitor& visitor) const;

    void Describe(engine::Fields& f) override;

protected:
    /// "abs" or "rel".
    std::string RelativityText() const;
    /// "quest/" (or another head), then the parts and the target, joined by "/" without doubled separators.
    std::string JoinKey(std::string head, const std::vector<std::string>& parts) const;

private:
    QuestMetadata _metadata;
    double _targetValue = 0;
    TrackRelativity _trackRelativity = TrackRelativity::Absolute;
    ProgressUpdateMethod _updateMethod = ProgressUpdateMethod::IncrementValue;
};

/// A quest configuration of one kind of tracking data: the tracking getters read the configuration's own fields.
template <class Tracking>
class TrackedQuestConfig : public QuestConfig, public Tracking {
public:
    std::string TrackerKey() const override { return QuestConfig::TrackerKey(); }
    double TargetValue() const override { return QuestConfig::TargetValue(); }
    TrackRelativity GetTrackRelativity() const override { return QuestConfig::GetTrackRelativity(); }
    ProgressUpdateMethod UpdateMethod() const override { return QuestConfig::UpdateMethod(); }
    const ITrackingData& TrackingData() const override { return *this; }
};

/// A quest over a counter of play ("completed_orders", "collected_bushes", ...).
class AchievementTrackingQuestConfig : public TrackedQuestConfig<IAchievementTrackingData> {
public:
    const core::IKeyHolder& AchievementKeyHolder() const override { return _achievementKeyHolder; }
    void Accept(IQuestConfigVisitor& visitor) const override;
    std::string GenerateKey() const override;
    void Describe(engine::Fields& f) override;

private:
    std::string _achievementSlotKey;
    core::KeyHolder _achievementKeyHolder;
};

/// A quest over the amount of one resource in some warehouses.
class WarehouseTrackingQuestConfig : public TrackedQuestConfig<IWarehouseTrackingData> {
public:
    const core::resources::IResourceConfig& ResourceConfig() const override { return *_resourceConfig; }
    std::vector<const warehouses::WarehouseConfigSO*> WarehouseConfigs() const override;
    void Accept(IQuestConfigVisitor& visitor) const override;
    std::string GenerateKey() const override;
    void Describe(engine::Fields& f) override;

private:
    engine::AssetRef<core::resources::ResourceConfig> _resourceConfig;
    std::vector<engine::AssetRef<warehouses::WarehouseConfigSO>> _warehouseConfigs;
};

/// The collection of every quest, in the order they are offered.
class QuestLibraryConfig : public engine::Asset {
public:
    std::vector<const QuestConfig*> QuestConfigs() const;
    void Describe(engine::Fields& f) override { f("questConfigs", _questConfigs); }

private:
    std::vector<engine::AssetRef<QuestConfig>> _questConfigs;
};

}  // namespace game::quests
