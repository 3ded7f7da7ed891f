#pragma once

#include <functional>
#include <string>

#include "engine/runtime/Event.h"

namespace game::quests {

/// How game code writes and reads the counters of play by name. Writers need not know whether a counter exists:
/// every operation makes the counter at 0 first when it is new. Values are not bounded.
class IAchievementsChannel {
public:
    virtual ~IAchievementsChannel() = default;

    virtual engine::Connection Subscribe(const std::string& achievementSlotKey, const engine::Owner& owner,
                                         std::function<void(double)> onValueChangeListener) = 0;
    virtual void Unsubscribe(const std::string& achievementSlotKey, engine::Connection onValueChangeListener) = 0;
    virtual void SetValue(const std::string& achievementSlotKey, double value) = 0;
    virtual void AddOne(const std::string& achievementSlotKey) = 0;
    virtual void AddValue(const std::string& achievementSlotKey, double value) = 0;
    virtual void SubtractOne(const std::string& achievementSlotKey) = 0;
    virtual void SubtractValue(const std::string& achievementSlotKey, double value) = 0;
    virtual double GetValue(const std::string& achievementSlotKey) = 0;
    /// Whether the counter exists already, restored or written; unlike the others, this makes none.
    virtual bool Has(const std::string& achievementSlotKey) const = 0;
};

}  // namespace game::quests
