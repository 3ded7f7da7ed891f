#pragma once

#include <cstdint>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetRef.h"
#include "engine/scene/SceneTemplate.h"

namespace game::boosters {

/// Where a booster stands in its cycle; stored as its number.
enum class BoosterStatus : std::int32_t { Cooldown = 0, Pending = 1, Available = 2, Boost = 3 };

/// What a designer sets for one booster. `Key` is its identity: the key of its record, the prefix of its timer
/// records and the key of its side-panel slot. `Duration` 0 makes an instant booster. `WindowType` names the
/// offer popup's window. `AvailableDelay` must stay below `AvailableTime`.
struct BoosterMetadata {
    std::string Name;
    int Priority = 0;
    std::string Sprite;
    std::string BgSprite;
    float Cooldown = 0;
    float Duration = 0;
    float AvailableTime = 0;
    float AvailableDelay = 0;
    std::string Key;
    std::string AnalyticsKey;
    std::string WindowType;

    void Describe(engine::Fields& f) {
        f("Name", Name);
        f("Priority", Priority);
        f("Sprite", Sprite);
        f("BgSprite", BgSprite);
        f("Cooldown", Cooldown);
        f("Duration", Duration);
        f("AvailableTime", AvailableTime);
        f("AvailableDelay", AvailableDelay);
        f("Key", Key);
        f("AnalyticsKey", AnalyticsKey);
        f("WindowType", WindowType);
    }
};

/// One booster's configuration: its metadata and, for a booster seen in the world, the template of its scene view.
class BoosterConfig : public engine::Asset {
public:
    const BoosterMetadata& Metadata() const { return _metadata; }
    /// Null for a booster without a scene view.
    const engine::SceneTemplate* ViewTemplate() const { return _viewTemplate.Get(); }

    void Describe(engine::Fields& f) override {
        f("Metadata", _metadata);
        f("ViewTemplate", _viewTemplate);
    }

private:
    BoosterMetadata _metadata;
    engine::AssetRef<const engine::SceneTemplate> _viewTemplate;
};

}  // namespace game::boosters
