/*
 * Assembles a tracker from a setter, a model, its caretaker and a controller, and decides where
 * counting begins. Both CreateTracker overloads end in MakeTracker and differ only in whether
 * joining members can shift the baseline. The result is returned unstarted, so the caller can
 * subscribe before calling StartTracking.
 */
#include "game/quests/TrackerFactory.h"

#include <stdexcept>

#include "game/quests/CompositeTrackable.h"

namespace game::quests {

std::shared_ptr<IProgressSetter> TrackerFactoryBase::GetProgressSetter(const ITrackingData& data) {
    switch (data.UpdateMethod()) {
        case ProgressUpdateMethod::SetCurrentValue:
            return std::make_shared<CurrentValueProgressSetter>();
        case ProgressUpdateMethod::IncrementValue:
            return std::make_shared<IncrementalProgressSetter>();
    }
    throw std::out_of_range("UpdateMethod");
}

std::shared_ptr<ITrackerController> TrackerFactoryBase::CreateTracker(const ITrackingData& data,
                                                                      std::shared_ptr<core::ITrackable> trackable) {
    return MakeTracker(data, std::move(trackable), nullptr);
}

// This overload is chosen by the pointer's static type: a composite passed as a plain trackable
// would take the other one, and its joins would not move the baseline.
std::shared_ptr<ITrackerController> TrackerFactoryBase::CreateTracker(
    const ITrackingData& data, const std::shared_ptr<CompositeTrackable>& composite) {
    return MakeTracker(data, composite, composite.get());
}

std::shared_ptr<ITrackerController> TrackerFactoryBase::MakeTracker(const ITrackingData& data,
                                                                    std::shared_ptr<core::ITrackable> trackable,
                                                                    CompositeTrackable* joins) {
    std::shared_ptr<IProgressSetter> setter = GetProgressSetter(data);
    std::shared_ptr<TrackerModel> model = _creator.Instantiate<TrackerModel>(trackable, data);
    std::shared_ptr<TrackerModelCaretaker> caretaker =
        _creator.Instantiate<TrackerModelCaretaker>(static_cast<ITrackerModel&>(*model));

    // The caretaker has restored the model by now, so this is the stored progress, not the present
    // reading. With an absolute tracker and a value of 5, stored progress 0 sets no baseline,
    // while stored progress 3 sets it to 5.
    const bool countsPresent =
        data.GetTrackRelativity() == TrackRelativity::Absolute && model->Progress().CurrentValue() == 0;
    if (!countsPresent) {
        setter->SetBaseline(trackable->Value());
        if (joins != nullptr) {
            // The composite holds this listener and may outlive the tracker; the weak pointer
            // keeps it from holding the setter alive, and a join after the setter is gone does
            // nothing.
            joins->OnTrackableJoined.Subscribe(*joins, [weak = std::weak_ptr<IProgressSetter>(setter)](double delta) {
                if (const auto alive = weak.lock()) {
                    alive->MoveBaseline(delta);
                }
            });
        }
    }
    return _creator.Instantiate<TrackerController>(model, setter, caretaker);
}

}  // namespace game::quests
