/*
 * Three conditions that read their source once and then follow its events. The worker and level
 * conditions use the number carried by the event, while the sleep condition asks the carrier
 * again. The level condition may first have to wait for its model to be registered.
 */
#include "game/conditions/WorkerAndTransportConditions.h"

#include <utility>

namespace game::conditions {

CheckingNumFieldWorker::CheckingNumFieldWorker(vineyard::WorkerModel& workerModel, int targetNum)
    : _workerModel(workerModel), _targetNum(targetNum) {
    // Sets the starting value, since OnUpdate reports later assignments only. With a target of 3,
    // a count of 3 is available.
    SetIsAvailable(_workerModel.CountWorkers.Value() >= _targetNum);
    _workerModel.CountWorkers.OnUpdate.Subscribe(*this, [this](int count) { SetIsAvailable(count >= _targetNum); });
}

CheckingSleepingTransportSystem::CheckingSleepingTransportSystem(transport::ISleepable& transportAgentService)
    : _transportAgentService(transportAgentService) {
    transport::SleepingComponent& sleeping = _transportAgentService.GetSleepingComponent();
    // Both events share this handler, which reads the current state instead of inferring it from
    // the event, so the two cannot disagree about the result.
    auto reread = [this] { SetIsAvailable(_transportAgentService.GetSleepingComponent().IsSleeping()); };
    sleeping.OnSleeping.Subscribe(*this, reread);
    sleeping.Unsleeping.Subscribe(*this, reread);
    SetIsAvailable(sleeping.IsSleeping());
}

CheckingTransportSystemLevel::CheckingTransportSystemLevel(
    transport::TransportSystemModelsContainer& transportSystemModelsContainer, std::string key, int target)
    : _transportSystemModelsContainer(transportSystemModelsContainer), _key(std::move(key)), _target(target) {
    // Models registered earlier will not be announced again, so they are searched before
    // subscribing. The first match ends the search.
    for (transport::ITransportSystemModel* model : _transportSystemModelsContainer.Models()) {
        if (Matches(*model)) {
            Bind(*model);
            return;
        }
    }
    _transportSystemModelsContainer.OnModelAdded.Subscribe(*this, [this](transport::ITransportSystemModel& model) {
        if (Matches(model)) {
            // Waiting ends with the first match, so a later model under the same key does not
            // replace it.
            _transportSystemModelsContainer.OnModelAdded.Unsubscribe(*this);
            Bind(model);
        }
    });
}

bool CheckingTransportSystemLevel::Matches(const transport::ITransportSystemModel& model) const {
    // The key is read from the concrete model type, so a model of another type never matches,
    // whatever its level.
    const auto* keyed = dynamic_cast<const transport::TransportSystemModel*>(&model);
    return keyed && keyed->Key() == _key;
}

void CheckingTransportSystemLevel::Bind(transport::ITransportSystemModel& model) {
    SetIsAvailable(model.Level() >= _target);
    model.OnLevelChange().Subscribe(*this, [this](int level) { SetIsAvailable(level >= _target); });
}

}  // namespace game::conditions
