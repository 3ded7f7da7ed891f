/*
 * Carries a lesson from its making to its end. Making it reads the done mark; the Add calls then
 * fill the step queue and two condition sequences, whose changes set the public flags that the
 * script runner polls. Running hands control to the step runner, where each step's completion
 * event starts the next, and the emptied queue completes the scenario. The step factory and the
 * runner share the scenario's own queue by reference.
 */
#include "game/tutorial/Scenario.h"

#include <utility>

#include "game/tutorial/BackupScenarioComponent.h"
#include "game/tutorial/TrackerLogic.h"

namespace game::tutorial {

void ScenarioRunner::Run() {
    // Appended only now so that it follows the steps already added: two steps make a queue of
    // three, and a lesson without steps still runs this one.
    _componentFactory.Backup();
    Execute();
}

// Steps that complete at once nest: `Next` calls this again from inside `step->Execute()`, so the
// stack deepens with each of them and the innermost call raises the completion.
void ScenarioRunner::Execute() {
    if (_queue.Count() == 0) {
        CurrentComponent = nullptr;
        OnComplete.Raise();
        return;
    }
    CurrentComponent = _queue.Dequeue();
    _currentConnection = CurrentComponent->OnCompleteEvent.Subscribe(*this, [this] { Next(); });
    // The step may complete inside, and the steps after it with it.
    const std::shared_ptr<ScenarioComponent> step = CurrentComponent;
    step->Execute();
}

void ScenarioRunner::Next() {
    // The finished step's listener is removed before `Execute` replaces `CurrentComponent`,
    // because the connection belongs to that step's event.
    if (CurrentComponent) {
        CurrentComponent->OnCompleteEvent.Unsubscribe(_currentConnection);
    }
    Execute();
}

Scenario::Scenario(core::startup::ICreator& creator, quests::ITrackerProvider& trackerProvider, std::string key)
    : _key(std::move(key)),
      _creator(creator),
      _trackerProvider(trackerProvider),
      _availabilityLogic(std::make_shared<core::conditions::SequenceLogic>()),
      _skipLogic(std::make_shared<core::conditions::SequenceLogic>()) {
    // The order matters: the factory takes a reference to the caretaker, and the runner one to the
    // factory.
    _caretakerScenario = std::make_unique<CaretakerScenario>(
        *this, creator.GetContainer().Resolve<core::storage::IDataStorageService>());
    _componentFactory = std::make_unique<ComponentFactory>(_queueComponents, _creator, *_caretakerScenario);
    _scenarioRunner = std::make_unique<ScenarioRunner>(_queueComponents, *_componentFactory);
    _caretakerScenario->Restore();
    _availabilityLogic->OnChangeAvailable.Subscribe(*this, [this](bool available) { Available = available; });
}

// One subscription serves all the skip conditions, hence the flag that guards it. It is made
// before the check, so that a change raised by the check reaches `IsForceSkip`.
Scenario& Scenario::AddSkipLogic(std::shared_ptr<core::conditions::UnitLogic> unitLogic) {
    IsForceSkip = false;
    _skipLogic->Add(std::move(unitLogic));
    if (!_skipHeard) {
        _skipHeard = true;
        _skipLogic->OnChangeAvailable.Subscribe(*this, [this](bool skip) { IsForceSkip = skip; });
    }
    _skipLogic->Check(true);
    return *this;
}

Scenario& Scenario::AddUnitLogicTrigger(std::shared_ptr<core::conditions::UnitLogic> unitLogic) {
    _availabilityLogic->Add(std::move(unitLogic));
    _availabilityLogic->Check(true);
    return *this;
}

Scenario& Scenario::AddAchievementTrigger(const std::string& key, double targetValue,
                                          quests::TrackRelativity relativity) {
    // Cleared because the flag starts true: the scenario must not start before the sequence
    // reports that its conditions hold.
    Available = false;
    AchievementTrackingData data(key, targetValue, relativity, quests::ProgressUpdateMethod::IncrementValue);
    std::shared_ptr<quests::ITrackerController> controller = _trackerProvider.Create(data);
    if (!controller) {
        // Fails early: with `Available` left false the lesson would stay parked and hold back the
        // main queue.
        throw std::runtime_error("no tracker serves the counter \"" + key + "\" of scenario \"" + _key + "\"");
    }
    _availabilityLogic->Add(std::make_shared<TrackerLogic>(std::move(controller)));
    _availabilityLogic->Check(true);
    return *this;
}

void Scenario::Run() {
    _scenarioRunner->OnComplete.Subscribe(*this, &Scenario::Complete);
    _scenarioRunner->Run();
}

void Scenario::Complete() {
    // A listener may release the last outside pointer during the raise, and this one keeps the
    // event alive until it returns. For a scenario no shared pointer owns, `lock` gives null
    // instead of throwing.
    const std::shared_ptr<Scenario> keep = weak_from_this().lock();
    _availabilityLogic->Dispose();
    _scenarioRunner->OnComplete.Unsubscribe(*this, &Scenario::Complete);
    // Set before the raise, so listeners already see the scenario as completed.
    IsCompleted = true;
    OnComplete.Raise();
}

// The mark does not depend on progress, so a backup step placed midway already records the whole
// lesson as done.
std::shared_ptr<ScenarioData> Scenario::Backup() {
    auto data = std::make_shared<ScenarioData>();
    data->CanBeSkipped = true;
    return data;
}

void Scenario::Restore(const std::shared_ptr<ScenarioData>& memento) {
    // No record means the lesson was not done.
    CanBeSkipped = memento && memento->CanBeSkipped;
}

CaretakerScenario::CaretakerScenario(Scenario& scenario, core::storage::IDataStorageService& dataStorageService)
    : _scenario(scenario), _dataStorageService(dataStorageService) {}

void CaretakerScenario::Backup() {
    _dataStorageService.SetData(_scenario.GetKey(), _scenario.Backup(), core::storage::SaveMode::Save);
}

void CaretakerScenario::Restore() { _scenario.Restore(_dataStorageService.GetData<ScenarioData>(_scenario.GetKey())); }

// Only queues a step; the mark is written when the runner reaches it, not during this call.
ComponentFactory& ComponentFactory::Backup() {
    Enqueue(std::make_shared<BackupScenarioComponent>(_caretakerScenario));
    return *this;
}

}  // namespace game::tutorial
