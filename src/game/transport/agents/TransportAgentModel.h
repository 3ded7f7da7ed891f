#pragma once

#include <memory>

#include "core/startup/ICreator.h"
#include "engine/assets/Asset.h"
#include "engine/assets/Fields.h"
#include "engine/container/Inject.h"

namespace game::transport {

/// How one kind of vehicle drives and sleeps: its speed when it is made, whether it may fall asleep, and after how
/// many counted seconds.
class TransportConfig : public engine::Asset {
public:
    float MoveSpeed = 2;
    bool IsCanSleep = false;
    float SleepInterval = 90;

    void Describe(engine::Fields& f) override {
        f("MoveSpeed", MoveSpeed);
        f("IsCanSleep", IsCanSleep);
        f("SleepInterval", SleepInterval);
    }
};

}  // namespace game::transport

namespace game::transport::agents {

/// An agent's fixed settings, copied from its configuration when the agent is made.
class TransportAgentModel {
public:
    ENGINE_INJECT(TransportAgentModel(float moveSpeed, bool isCanSleep, float sleepInterval))
        : MoveSpeed(moveSpeed), IsCanSleep(isCanSleep), SleepInterval(sleepInterval) {}

    const float MoveSpeed;
    const bool IsCanSleep;
    const float SleepInterval;
};

/// Makes an agent's model from its configuration.
class TransportAgentModelFactory {
public:
    ENGINE_INJECT(TransportAgentModelFactory(core::startup::ICreator& creator, TransportConfig& config))
        : _creator(creator), _config(config) {}

    std::unique_ptr<TransportAgentModel> Create() {
        return _creator.Instantiate<TransportAgentModel>(_config.MoveSpeed, _config.IsCanSleep, _config.SleepInterval);
    }

private:
    core::startup::ICreator& _creator;
    TransportConfig& _config;
};

}  // namespace game::transport::agents
