/*
 * Runs a cycle between an agent's sleep and the tutorial queue. The constructor subscribes to the
 * sleep event, OnSleep builds a lesson and queues it first, and OnCompleteScenario saves the
 * raised count and makes room for the next lesson. CurrentScenario blocks a second lesson in
 * between, and the stored count decides when listening ends.
 */
#include "game/tutorial/sleep/FtueSleepTransportService.h"

#include <utility>

#include "game/tutorial/FTUEContainer.h"
#include "game/tutorial/Scenario.h"
#include "game/tutorial/ScenarioFactory.h"

namespace game::tutorial::sleep {

FtueSleepTransportService::FtueSleepTransportService(FTUEContainer& ftueContainer,
                                                     transport::ISleepable& transportAgentService,
                                                     std::string keySleepData, int targetNumShowScenario,
                                                     core::storage::IDataStorageService& dataStorageService,
                                                     highlight::FocusObject& focusObject,
                                                     conditions::UnitLogicFactory& unitLogicFactory)
    : _ftueContainer(ftueContainer),
      _transportAgentService(transportAgentService),
      _keySleepData(std::move(keySleepData)),
      _targetNumShowScenario(targetNumShowScenario),
      _dataStorageService(dataStorageService),
      _focusObject(&focusObject),
      _focusKey(focusObject.GetKey()),
      _unitLogicFactory(unitLogicFactory) {
    // Subscribes even if the stored count has already reached the target; OnSleep then returns
    // without building a lesson.
    _transportAgentService.GetSleepingComponent().OnSleeping.Subscribe(*this, &FtueSleepTransportService::OnSleep);
}

int FtueSleepTransportService::CountShowedScenario() const {
    // No record under the key means that no lesson has been completed yet, so it reads as zero.
    const auto data = _dataStorageService.GetData<FtueSleepData>(_keySleepData);
    return data ? data->CountShowedScenario : 0;
}

void FtueSleepTransportService::OnSleep() {
    if (CountShowedScenario() >= _targetNumShowScenario || CurrentScenario) {
        return;
    }
    std::shared_ptr<core::conditions::UnitLogic> trigger =
        _unitLogicFactory.CreateCheckingSleepingTransportSystem(_transportAgentService);
    // The count makes the scenario key differ from one showing to the next: with the sleep key
    // "loader" the first is "scenario/loader/0" and the one after a completed lesson
    // "scenario/loader/1".
    CurrentScenario = _ftueContainer.GetScenarioFactory().Create("scenario/" + _keySleepData + "/" +
                                                                 std::to_string(CountShowedScenario()));
    CurrentScenario->AddUnitLogicTrigger(std::move(trigger));
    CurrentScenario->Add()
        .ActionCloseWindows(0)
        .ActionFocusCamera(_focusKey)
        .ActionDialog(SleepDialog)
        .ActionDialog(WakeUpDialog)
        .ActionAnalytic(SleepEvent)
        .ActionFocusFinger(_focusKey)
        .ActionCloseWindows(0);
    // Both the member and the listener are set before the lesson is queued, so a completion that
    // came during the insertion would still be handled.
    CurrentScenario->OnComplete.Subscribe(*this, &FtueSleepTransportService::OnCompleteScenario);
    _ftueContainer.GetForceInserterScenario().InsertToFirst(CurrentScenario);
}

void FtueSleepTransportService::OnCompleteScenario() {
    // The local pointer keeps the lesson alive while its own completion event is being announced;
    // merely clearing the member could destroy it in the middle of that call.
    const std::shared_ptr<Scenario> completed = std::move(CurrentScenario);
    completed->OnComplete.Unsubscribe(*this, &FtueSleepTransportService::OnCompleteScenario);
    _dataStorageService.SetData(_keySleepData, std::make_shared<FtueSleepData>(CountShowedScenario() + 1),
                                core::storage::SaveMode::Save);
    CurrentScenario = nullptr;
    // Read again after the write, so the lesson just finished is included. With a target of 2, the
    // first completion stores 1 and keeps listening; the second stores 2 and unsubscribes.
    if (CountShowedScenario() >= _targetNumShowScenario) {
        _transportAgentService.GetSleepingComponent().OnSleeping.Unsubscribe(*this,
                                                                             &FtueSleepTransportService::OnSleep);
    }
}

}  // namespace game::tutorial::sleep
