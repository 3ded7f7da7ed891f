/*
 * Turns one production-level condition into a single queued lesson. Initialize builds the
 * condition and wraps it in a sequence; when the sequence announces itself available, ShowRateUs
 * writes the lesson, stops the sequence and hands the lesson to the queue.
 */
#include "game/tutorial/rating/RateUsTrigger.h"

#include "engine/runtime/Diagnostics.h"
#include "game/tutorial/FTUEContainer.h"
#include "game/tutorial/Scenario.h"
#include "game/tutorial/ScenarioFactory.h"

namespace game::tutorial::rating {

void RateUsTrigger::Initialize() {
    _sequenceLogic = std::make_shared<core::conditions::SequenceLogic>();
    _unitLogic = _unitLogicFactory.CreateProductionRevenueLevel(RevenueLevel, _productionConfig);
    _sequenceLogic->Add(_unitLogic);
    _sequenceLogic->OnChangeAvailable.Subscribe(*this, [this](bool available) {
        if (available) {
            ShowRateUs();
        }
    });
    // The listener is attached before this check, so an announcement made by the check itself is
    // heard.
    _sequenceLogic->Check(true);
}

// Needs Initialize to have run first: until then both the condition and the sequence disposed of
// here are null.
void RateUsTrigger::ShowRateUs() {
    if (auto* diagnostics = _ftueContainer.TryResolve<engine::Diagnostics>()) {
        diagnostics->Log("ShowRateUs");
    }
    std::shared_ptr<Scenario> scenario = _ftueContainer.GetScenarioFactory().Create(ScenarioKey);
    scenario->AddUnitLogicTrigger(_unitLogic);
    // The step holds the container by reference and resolves the window only when it runs, so the
    // container has to outlive the queued lesson.
    FTUEContainer& ftue = _ftueContainer;
    scenario->Add()
        .ActionCloseWindows(0)
        .Do([&ftue] { ftue.Resolve<IRateUsWindow>().OpenRateUs(); })
        .ActionAnalytic(ScenarioKey)
        .Backup()
        .WaitForSomeWindowClose();
    // Disposed inside its own announcement: the condition is heard no more in this launch.
    const std::shared_ptr<core::conditions::SequenceLogic> sequence = _sequenceLogic;
    sequence->Dispose();
    _ftueContainer.GetForceInserterScenario().InsertToFirst(std::move(scenario));
}

}  // namespace game::tutorial::rating
