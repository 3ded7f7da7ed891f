#pragma once

#include "game/tutorial/ScenarioComponent.h"
#include "game/tutorial/ScenarioData.h"

namespace game::tutorial {

/// Writes the scenario's done mark and moves on. Every scenario ends with one; one placed earlier keeps the steps
/// after it from being shown again after a restart.
class BackupScenarioComponent : public ScenarioComponent {
public:
    explicit BackupScenarioComponent(CaretakerScenario& caretakerScenario) : _caretakerScenario(caretakerScenario) {}

protected:
    void OnExecute() override {
        _caretakerScenario.Backup();
        Complete();
    }
    void OnComplete() override {}
    void OnDispose() override {}

private:
    CaretakerScenario& _caretakerScenario;
};

}  // namespace game::tutorial
