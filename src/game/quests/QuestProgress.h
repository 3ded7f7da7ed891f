#pragma once

namespace game::quests {

/// A snapshot of progress: what leaves a tracker or a quest, which no listener can change.
class ReadOnlyQuestProgress {
public:
    ReadOnlyQuestProgress(double currentValue, double targetValue)
        : _currentValue(currentValue), _targetValue(targetValue) {}

    double CurrentValue() const { return _currentValue; }
    double TargetValue() const { return _targetValue; }

private:
    double _currentValue;
    double _targetValue;
};

/// The progress a tracker keeps: where it is and where it must get.
struct QuestProgress {
    double CurrentValue = 0;
    double TargetValue = 0;

    ReadOnlyQuestProgress AsReadOnly() const { return {CurrentValue, TargetValue}; }
};

inline bool HasGoalBeenReached(const ReadOnlyQuestProgress& progress) {
    return progress.CurrentValue() >= progress.TargetValue();
}

}  // namespace game::quests
