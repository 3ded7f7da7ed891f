#pragma once

#include <functional>
#include <memory>

#include "core/ILevelOwner.h"
#include "core/clock/TimeTweener.h"
#include "core/storage/IDataStorageService.h"
#include "core/values/ActionValue.h"
#include "game/winery/WineryConfigs.h"

namespace game::winery {

/// The bar's building level and its construction timer. The level is read from its own record on every question;
/// the party window opens while it is below `BuildWindowLevel`, which a new game never reaches.
class WineryBuilder : public engine::Owner {
public:
    static constexpr const char* Key = "WineryModel";
    static constexpr float FiveMin = 5;
    static constexpr int BuildWindowLevel = 9999;

    class WineryBuildingData : public core::storage::Data, public core::ILevelOwner {
    public:
        WineryBuildingData() = default;
        explicit WineryBuildingData(int level) : Level(level) {}

        int Level = 0;

        int GetLevel() const override { return Level; }
        bool Builded() const { return Level > 2; }
        void Describe(engine::Fields& f) override { f("Level", Level); }
    };

    WineryBuilder(core::clock::TimeTweenerFactory& timers, const WineryBuildingConfig& config,
                  core::storage::IDataStorageService& storage)
        : _config(config), _storage(storage), _timers(timers) {}

    int GetLevel() const;
    /// Whether the winery button opens the party window rather than the build window.
    bool OpensPartyWindow() const { return GetLevel() < BuildWindowLevel; }
    /// Called with the record now and on every later change, while `owner` lives.
    void AddListener(const engine::Owner& owner,
                     std::function<void(const std::shared_ptr<WineryBuildingData>&)> callback);

    float RequiredResource(int level) const;
    float TimeToBuild(int level) const;

    void SetLevel(int level);
    void StartBuildingTimer(int level);
    /// Takes 300 s off the running build timer.
    void SkipTime();

    core::values::ActionValue<float> TimeLeft{0};

private:
    void RunTimer(double seconds);

    const WineryBuildingConfig& _config;
    core::storage::IDataStorageService& _storage;
    core::clock::TimeTweenerFactory& _timers;
    std::unique_ptr<core::clock::TimeTweener> _timer;
};

}  // namespace game::winery
