/*
 * Turns a key into its slot through the Slot helper and then works on that slot's value or event.
 * The helper makes a missing slot at 0, so reading, subscribing and unsubscribing also bring a
 * counter into being. Changes pass through SetNewValue, which is how the listeners hear of them.
 */
#include "game/quests/AchievementsChannel.h"

namespace game::quests {

engine::Connection AchievementsChannel::Subscribe(const std::string& achievementSlotKey, const engine::Owner& owner,
                                                  std::function<void(double)> onValueChangeListener) {
    return Slot(achievementSlotKey).OnValueChange().Subscribe(owner, std::move(onValueChangeListener));
}

void AchievementsChannel::Unsubscribe(const std::string& achievementSlotKey, engine::Connection onValueChangeListener) {
    // The key must be the one given to Subscribe, because the connection is looked for in this
    // slot's event alone.
    Slot(achievementSlotKey).OnValueChange().Unsubscribe(onValueChangeListener);
}

void AchievementsChannel::SetValue(const std::string& achievementSlotKey, double value) {
    Slot(achievementSlotKey).SetNewValue(value);
}

void AchievementsChannel::AddOne(const std::string& achievementSlotKey) { AddValue(achievementSlotKey, 1); }

void AchievementsChannel::AddValue(const std::string& achievementSlotKey, double value) {
    AchievementSlot& slot = Slot(achievementSlotKey);
    // Listeners receive the new total, not the step: 7 with 3 added tells them 10.
    slot.SetNewValue(slot.Value() + value);
}

void AchievementsChannel::SubtractOne(const std::string& achievementSlotKey) { SubtractValue(achievementSlotKey, 1); }

void AchievementsChannel::SubtractValue(const std::string& achievementSlotKey, double value) {
    AchievementSlot& slot = Slot(achievementSlotKey);
    // There is no floor at zero: 2 less 5 leaves -3.
    slot.SetNewValue(slot.Value() - value);
}

double AchievementsChannel::GetValue(const std::string& achievementSlotKey) { return Slot(achievementSlotKey).Value(); }

}  // namespace game::quests
