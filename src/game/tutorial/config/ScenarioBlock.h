#pragma once

#include <memory>
#include <string>

#include "game/tutorial/ScenarioFactory.h"
#include "game/tutorial/ScenarioLibrary.h"
#include "game/tutorial/config/ScenarioConfig.h"

namespace game::tutorial::config {

/// Writes lessons into the tutorial's queue. A block made in code overrides `CreateScenarios`; the configured block
/// builds those of its configuration.
class ScenarioBlockBase {
public:
    static constexpr const char* KeyPrefix = "scenario/";

    ScenarioBlockBase(ScenarioLibrary& scenarioLibrary, ScenarioFactory& scenarioFactory)
        : _scenarioLibrary(scenarioLibrary), _scenarioFactory(scenarioFactory) {}
    virtual ~ScenarioBlockBase() = default;

    void Initialize() { CreateScenarios(); }

protected:
    virtual void CreateScenarios() = 0;
    void AppendScenario(std::shared_ptr<Scenario> scenario) { _scenarioLibrary.Append(std::move(scenario)); }
    std::shared_ptr<Scenario> NewScenario(const std::string& name) { return _scenarioFactory.Create(KeyPrefix + name); }

private:
    ScenarioLibrary& _scenarioLibrary;
    ScenarioFactory& _scenarioFactory;
};

/// The lessons of one block configuration, built with the tutorial setting in mind: a lesson for the tutorial only
/// is left out when it is off, and so is each entry that does not apply.
class ConfiguredScenarioBlock : public ScenarioBlockBase {
public:
    ConfiguredScenarioBlock(ScenarioLibrary& scenarioLibrary, ScenarioFactory& scenarioFactory,
                            const ScenarioBlockConfig& config, ScenarioBuildContext context)
        : ScenarioBlockBase(scenarioLibrary, scenarioFactory), _config(config), _context(context) {}

protected:
    void CreateScenarios() override;

private:
    const ScenarioBlockConfig& _config;
    ScenarioBuildContext _context;
};

}  // namespace game::tutorial::config
