#pragma once

#include <string>

#include "engine/container/Container.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/tutorial/highlight/FocusObject.h"

namespace game::tutorial::sleep {

/// Gives an agent that can sleep its sleep lesson: on the agent's own object, beside its installer, it builds the
/// lesson's service in the agent's scope at once. The key names the count of lessons shown (agents sharing a key
/// share it), the target how many are shown at most, the focus target what the lesson points at.
class FtueSleepTransportInstaller : public engine::Component, public engine::IInstaller {
public:
    void Describe(engine::Fields& f) override;
    void InstallBindings(engine::Container& container) override;

private:
    std::string _keySleepData;
    int _targetNumShowScenario = 1;
    engine::Ref<highlight::FocusObject> _focusObject;
};

/// Marks the order loader for the tutorial: the orders lesson that puts the loader to sleep finds its agent in the
/// tutorial's scope.
class FtueSleepOrderAgentInstaller : public engine::Component, public engine::IInstaller {
public:
    void InstallBindings(engine::Container& container) override;
};

}  // namespace game::tutorial::sleep
