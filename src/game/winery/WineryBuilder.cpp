/*
 * Keeps the building level in storage and runs the construction countdown as a separate matter:
 * the timer feeds TimeLeft, while the level changes only through SetLevel. Costs and durations
 * come from the stage configured for a level.
 */
#include "game/winery/WineryBuilder.h"

#include <algorithm>

#include "engine/runtime/Cast.h"

namespace game::winery {

namespace {

// Levels outside the list use the nearest stage: with three stages, level 5 reads stage 2 and
// level -1 reads stage 0. An empty list throws, as there is nothing to fall back on.
const WineryBuildingConfig::Stage& StageOf(const WineryBuildingConfig& config, int level) {
    if (config.Stages.empty()) {
        throw std::out_of_range("the wine bar has no building stage configured");
    }
    const int last = static_cast<int>(config.Stages.size()) - 1;
    return config.Stages[static_cast<std::size_t>(std::clamp(level, 0, last))];
}

}  // namespace

int WineryBuilder::GetLevel() const {
    const auto data = _storage.GetData<WineryBuildingData>(Key);
    // Before the first SetLevel there may be no record, which counts as level 0.
    return data ? data->Level : 0;
}

void WineryBuilder::AddListener(const engine::Owner& owner,
                                std::function<void(const std::shared_ptr<WineryBuildingData>&)> callback) {
    _storage.AddUpdateDataListener<WineryBuildingData>(owner, Key, callback);
    // The immediate call passes on whatever is stored, so the callback must accept a null record.
    callback(_storage.GetData<WineryBuildingData>(Key));
}

float WineryBuilder::RequiredResource(int level) const {
    return static_cast<float>(StageOf(_config, level).BarrelsRequire);
}

float WineryBuilder::TimeToBuild(int level) const {
    return static_cast<float>(StageOf(_config, level).BuildingTimeInMins);
}

void WineryBuilder::SetLevel(int level) {
    _storage.SetData<WineryBuildingData>(Key, std::make_shared<WineryBuildingData>(level));
}

void WineryBuilder::StartBuildingTimer(int level) { RunTimer(TimeToBuild(level)); }

void WineryBuilder::SkipTime() {
    if (_timer) {
        // The timer is replaced by a shorter one instead of being shifted: with 1000 left, a new
        // one starts at 700.
        RunTimer(engine::SaturatingCast<int>(TimeLeft.Value() - 300.0));
    }
}

void WineryBuilder::RunTimer(double seconds) {
    // Assigning destroys the previous timer, so only one at a time drives TimeLeft.
    _timer = _timers.CreateFromNow(seconds);
    _timer->OnUpdate.Subscribe(*this, [this](const core::clock::TimeTweener::TimeTweenerData& data) {
        TimeLeft.SetValue(static_cast<float>(data.LeftTime));
    });
    _timer->OnComplete.Subscribe(*this, [this] { TimeLeft.SetValue(FiveMin); });
    // Started last, so that an update or completion raised during the start already finds its
    // handlers.
    _timer->Run();
}

}  // namespace game::winery
