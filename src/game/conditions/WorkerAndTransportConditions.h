#pragma once

#include <string>

#include "game/conditions/ObservingLogic.h"
#include "game/transport/TransportSystemModel.h"
#include "game/transport/agents/SleepingComponent.h"
#include "game/vineyard/WorkerModels.h"

namespace game::conditions {

/// True while a kind of field worker counts at least a target, re-checked on every assignment of the count.
class CheckingNumFieldWorker : public ObservingLogic {
public:
    CheckingNumFieldWorker(vineyard::WorkerModel& workerModel, int targetNum);

private:
    vineyard::WorkerModel& _workerModel;
    int _targetNum;
};

/// True while a carrier sleeps: re-read whenever its sleeping part says it fell asleep or woke.
class CheckingSleepingTransportSystem : public ObservingLogic {
public:
    explicit CheckingSleepingTransportSystem(transport::ISleepable& transportAgentService);

private:
    transport::ISleepable& _transportAgentService;
};

/// True while the transport system with a key stands at a target level or above. Until such a system is registered
/// the condition is false and announces nothing; the first one registered under the key is followed from then on.
class CheckingTransportSystemLevel : public ObservingLogic {
public:
    CheckingTransportSystemLevel(transport::TransportSystemModelsContainer& transportSystemModelsContainer,
                                 std::string key, int target);

private:
    bool Matches(const transport::ITransportSystemModel& model) const;
    void Bind(transport::ITransportSystemModel& model);

    transport::TransportSystemModelsContainer& _transportSystemModelsContainer;
    std::string _key;
    int _target;
};

}  // namespace game::conditions
