#pragma once

#include <memory>
#include <string>

#include "core/storage/Data.h"
#include "core/storage/IDataStorageService.h"
#include "game/conditions/UnitLogicFactory.h"
#include "game/transport/agents/TransportAgentService.h"
#include "game/tutorial/highlight/FocusObject.h"

namespace game::tutorial {
class FTUEContainer;
class Scenario;
}  // namespace game::tutorial

namespace game::tutorial::sleep {

/// How many sleep lessons of one key have been shown to their end.
class FtueSleepData : public core::storage::Data {
public:
    FtueSleepData() = default;
    explicit FtueSleepData(int countShowedScenario) : CountShowedScenario(countShowedScenario) {}

    int CountShowedScenario = 0;
    void Describe(engine::Fields& f) override { f("CountShowedScenario", CountShowedScenario); }
};

/// Explains an agent's falling asleep the first times it happens: when the agent sleeps, a lesson goes to the head
/// of the tutorial's queue that shows the sleeper, says why it sleeps and how to wake it, and points at it until it
/// is tapped. It runs only while the agent still sleeps (it waits, parked, otherwise). Each lesson shown to its end
/// is counted under the key; once the count reaches the target no lesson is built again. While a lesson of this
/// agent is queued or running, a new fall asleep builds none.
class FtueSleepTransportService : public engine::Owner {
public:
    static constexpr const char* SleepDialog = "ftue_sleep";
    static constexpr const char* WakeUpDialog = "ftue_wakeup";
    static constexpr const char* SleepEvent = "ftue_sleep";

    FtueSleepTransportService(FTUEContainer& ftueContainer, transport::ISleepable& transportAgentService,
                              std::string keySleepData, int targetNumShowScenario,
                              core::storage::IDataStorageService& dataStorageService,
                              highlight::FocusObject& focusObject, conditions::UnitLogicFactory& unitLogicFactory);

    int CountShowedScenario() const;
    void OnSleep();
    void OnCompleteScenario();

    /// The lesson queued or running now, or null.
    std::shared_ptr<Scenario> CurrentScenario;

private:
    FTUEContainer& _ftueContainer;
    transport::ISleepable& _transportAgentService;
    std::string _keySleepData;
    int _targetNumShowScenario;
    core::storage::IDataStorageService& _dataStorageService;
    engine::Ref<highlight::FocusObject> _focusObject;
    std::string _focusKey;
    conditions::UnitLogicFactory& _unitLogicFactory;
};

}  // namespace game::tutorial::sleep
