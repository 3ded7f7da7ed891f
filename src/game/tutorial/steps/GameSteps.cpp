/*
 * Steps that start a dialog, an analytics event or a wait for a window; the waiting ones subscribe
 * in OnExecute and unsubscribe in OnDispose.
 */
#include "game/tutorial/steps/GameSteps.h"

#include "game/analytics/EventRecords.h"

namespace game::tutorial::steps {

void DialogScenarioComponent::OnExecute() {
    _dialogModel = _dialogFactory.Create(_key, true);
    // Subscribed before the first click, so an end reached during that click still completes the
    // step.
    _dialogModel->OnDispose().Subscribe(*this, [this] { Complete(); });
    // The local copy keeps the model alive until OnClick returns.
    const std::shared_ptr<dialog::IDialogModel> model = _dialogModel;
    model->OnClick();
}

void DialogScenarioComponent::OnDispose() {
    if (_dialogModel) {
        _dialogModel->OnDispose().Unsubscribe(*this);
    }
}

void AnalyticScenarioComponent::OnExecute() {
    _eventsService.DesignEvent(analytics::DataEventDesign(_eventKey), analytics::EventsServiceType::Everything);
    Complete();
}

void WaitForSomeWindowCloseComponent::OnExecute() {
    _closed = _commonUIService.OnCloseWindowEvent().Subscribe(*this, [this] { Complete(); });
}

void WaitForSomeWindowCloseComponent::OnDispose() { _commonUIService.OnCloseWindowEvent().Unsubscribe(_closed); }

}  // namespace game::tutorial::steps
