#pragma once

#include <memory>
#include <string>

#include "core/storage/Data.h"
#include "core/storage/IDataStorageService.h"

namespace game::tutorial {

class Scenario;

/// A scenario's done mark, stored under the scenario's key: once true, every scenario later made with that key is
/// dropped without running a step.
class ScenarioData : public core::storage::Data {
public:
    bool CanBeSkipped = false;
    void Describe(engine::Fields& f) override { f("CanBeSkipped", CanBeSkipped); }
};

/// Reads a scenario's done mark when the scenario is made and writes it at the scenario's backup steps. Writing
/// does not change the live scenario: the mark counts for scenarios made later with the same key.
class CaretakerScenario {
public:
    CaretakerScenario(Scenario& scenario, core::storage::IDataStorageService& dataStorageService);

    void Backup();
    void Restore();

private:
    Scenario& _scenario;
    core::storage::IDataStorageService& _dataStorageService;
};

}  // namespace game::tutorial
