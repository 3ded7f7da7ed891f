#pragma once

#include "engine/container/Inject.h"
#include "game/quests/AchievementsContainer.h"
#include "game/quests/IAchievementsChannel.h"

namespace game::quests {

/// The channel over the one achievements container. A counter that no tracker has made yet is made here, and so
/// comes under the container's saving like any other.
class AchievementsChannel : public IAchievementsChannel {
public:
    ENGINE_INJECT(AchievementsChannel(AchievementsContainer& slots)) : _slots(slots) {}

    engine::Connection Subscribe(const std::string& achievementSlotKey, const engine::Owner& owner,
                                 std::function<void(double)> onValueChangeListener) override;
    void Unsubscribe(const std::string& achievementSlotKey, engine::Connection onValueChangeListener) override;
    void SetValue(const std::string& achievementSlotKey, double value) override;
    void AddOne(const std::string& achievementSlotKey) override;
    void AddValue(const std::string& achievementSlotKey, double value) override;
    void SubtractOne(const std::string& achievementSlotKey) override;
    void SubtractValue(const std::string& achievementSlotKey, double value) override;
    double GetValue(const std::string& achievementSlotKey) override;
    bool Has(const std::string& achievementSlotKey) const override {
        return _slots.GetAchievement(achievementSlotKey) != nullptr;
    }

private:
    AchievementSlot& Slot(const std::string& key) { return *_slots.AddAchievement(key); }

    AchievementsContainer& _slots;
};

}  // namespace game::quests
