#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/ITrackable.h"
#include "core/collections/SerializableDictionary.h"
#include "engine/assets/Fields.h"

namespace game::quests {

/// One named counter of play (orders completed, bushes collected, ...). Only its value is stored; its change event
/// carries the new value to the record's saving and to the trackers that follow the counter.
class AchievementSlot : public core::ITrackable {
public:
    explicit AchievementSlot(double value = 0) : _value(value) {}

    double Value() const override { return _value; }
    engine::Event<double>& OnValueChange() override { return _onValueChange; }

    /// Assigns, then tells the listeners, also when the value stays the same.
    void SetNewValue(double value) {
        _value = value;
        _onValueChange.Raise(_value);
    }
    void AddValue(double delta) { SetNewValue(_value + delta); }

private:
    double _value;
    engine::Event<double> _onValueChange;
};

/// The stored form of a slot: its value alone.
struct StoredAchievementSlot {
    double Value = 0;
    void Describe(engine::Fields& f) { f("Value", Value); }
};

/// The counters by key, in the order they were first made, stored as the two parallel arrays of a stored dictionary.
/// Slots are shared: the trackers that follow a slot keep it alive.
class AchievementSlots
    : public core::collections::SerializableDictionaryBase<std::string, std::shared_ptr<AchievementSlot>,
                                                           StoredAchievementSlot> {
protected:
    void SetValue(std::vector<StoredAchievementSlot>& storage, std::size_t i,
                  const std::shared_ptr<AchievementSlot>& slot) override {
        storage[i].Value = slot ? slot->Value() : 0;
    }
    std::shared_ptr<AchievementSlot> GetValue(std::vector<StoredAchievementSlot>& storage, std::size_t i) override {
        return std::make_shared<AchievementSlot>(storage[i].Value);
    }
};

}  // namespace game::quests
