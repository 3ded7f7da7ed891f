/*
 * Builds each configured lesson completely, with its skip conditions, triggers and steps, before
 * queuing it, so the queue receives no half-made scenario.
 */
#include "game/tutorial/config/ScenarioBlock.h"

namespace game::tutorial::config {

void ConfiguredScenarioBlock::CreateScenarios() {
    for (const ScenarioConfig& lesson : _config.scenarios) {
        // With the tutorial off, a `Tutorial` lesson is passed over, while `Plain` and `All`
        // lessons are built.
        if (!_context.Applies(lesson.mode)) {
            continue;
        }
        std::shared_ptr<Scenario> scenario = NewScenario(lesson.name);
        for (const auto& condition : lesson.skip) {
            if (_context.Applies(condition->mode)) {
                scenario->AddSkipLogic(condition->Create(_context));
            }
        }
        for (const auto& condition : lesson.triggers) {
            if (_context.Applies(condition->mode)) {
                condition->AddTrigger(*scenario, _context);
            }
        }
        for (const auto& step : lesson.steps) {
            if (_context.Applies(step->mode)) {
                step->Append(scenario->Add(), _context);
            }
        }
        // Queued even when no step applied; if run, such a lesson still performs the final backup
        // and is marked done.
        AppendScenario(std::move(scenario));
    }
}

}  // namespace game::tutorial::config
