#pragma once

#include <memory>
#include <vector>

#include "core/collections/LQueue.h"

namespace game::tutorial {

class Scenario;

/// The tutorial's main queue of scenarios. The script runner serves this very queue; a scenario inserted first is
/// taken next, after the one that runs.
class ScenarioLibrary {
public:
    void Append(std::shared_ptr<Scenario> scenario) { _scenarios.Enqueue(std::move(scenario)); }
    void InsertToFirst(std::shared_ptr<Scenario> scenario) { _scenarios.InsertAtHead(std::move(scenario)); }
    std::shared_ptr<Scenario> Dequeue() { return _scenarios.Dequeue(); }
    core::collections::LQueue<std::shared_ptr<Scenario>>& GetScenarios() { return _scenarios; }

private:
    core::collections::LQueue<std::shared_ptr<Scenario>> _scenarios;
};

}  // namespace game::tutorial
