#pragma once

#include "game/quests/TrackerModel.h"

namespace game::quests {

/// Turns a new reading of the tracked value into the tracker's progress. A setter that counts steps measures the
/// first reading from a baseline, which the tracker's maker sets; one that reads the value as it is has none, and
/// ignores the baseline.
class IProgressSetter {
public:
    virtual ~IProgressSetter() = default;
    virtual void UpdateProgress(ITrackerModel& trackerModel, double value) = 0;

    virtual void SetBaseline(double /*value*/) {}
    /// Takes a jump of the value that is not progress (a member joining a sum) into the baseline.
    virtual void MoveBaseline(double /*delta*/) {}
};

/// The progress is the value itself.
class CurrentValueProgressSetter : public IProgressSetter {
public:
    void UpdateProgress(ITrackerModel& trackerModel, double value) override { trackerModel.UpdateCurrentValue(value); }
};

/// The progress grows by every step of the value towards the target's sign and ignores steps the other way. Steps
/// are measured from the last reading; the first reading is measured from the baseline, which the tracker's maker
/// sets: 0 when the whole present value counts, or the present value when only what comes from now on does.
class IncrementalProgressSetter : public IProgressSetter {
public:
    void UpdateProgress(ITrackerModel& trackerModel, double value) override;

    void SetBaseline(double value) override { _prevValue = value; }
    void MoveBaseline(double delta) override { _prevValue += delta; }

private:
    double _prevValue = 0;
};

/// The progress grows by the distance between the value and the progress, under the same sign rule.
class DeltaProgressSetter : public IProgressSetter {
public:
    void UpdateProgress(ITrackerModel& trackerModel, double value) override;
};

}  // namespace game::quests
