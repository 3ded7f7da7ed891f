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
    std::shared_ptr<IProgressSetter> setter = GetProgressSetter(data);
    std::shared_ptr<TrackerModel> model = _creator.Instantiate<TrackerModel>(trackable, data);
    std::shared_ptr<TrackerModelCaretaker> caretaker =
        _creator.Instantiate<TrackerModelCaretaker>(static_cast<ITrackerModel&>(*model));

    if (auto* incremental = dynamic_cast<IncrementalProgressSetter*>(setter.get())) {
        const bool countsPresent =
            data.GetTrackRelativity() == TrackRelativity::Absolute && model->Progress().CurrentValue() == 0;
        if (!countsPresent) {
            incremental->SetBaseline(trackable->Value());
            if (auto* composite = dynamic_cast<CompositeTrackable*>(trackable.get())) {
                composite->OnTrackableJoined.Subscribe(
                    *incremental, [incremental](double delta) { incremental->MoveBaseline(delta); });
            }
        }
    }
    return _creator.Instantiate<TrackerController>(model, setter, caretaker);
}

}  // namespace game::quests
