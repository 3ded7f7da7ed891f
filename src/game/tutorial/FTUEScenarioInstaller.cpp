/*
 * Binds the tutorial's settings into its own scope, then has each configured block add its lessons
 * to the library, and binds the start step last.
 */
#include "game/tutorial/FTUEScenarioInstaller.h"

#include "engine/scene/ScenePath.h"
#include "game/tutorial/Bootstrap.h"
#include "game/tutorial/FTUEContainer.h"
#include "game/tutorial/ScenarioFactory.h"
#include "game/tutorial/config/ScenarioBlock.h"

namespace game::tutorial {

void FTUEScenarioInstaller::Describe(engine::Fields& f) {
    f("_ftueSetting", _ftueSetting);
    f("ProductionConfig", _productionConfig);
    f("_scenarios", _scenarios);
}

void FTUEScenarioInstaller::InstallBindings(engine::Container& container) {
    // Checked before anything is bound, so a missing production leaves the tutorial's scope
    // untouched.
    if (!_productionConfig) {
        throw engine::InjectionError("FTUEScenarioInstaller on " + engine::ScenePath(Object()) +
                                     " needs the production of the rating prompt");
    }
    auto& ftue = container.Resolve<FTUEContainer>();
    ftue.Bind<FtueSetting>().FromInstance(_ftueSetting);
    ftue.Bind<production::ProductionConfig>().FromInstance(*_productionConfig);
    ftue.Bind<rating::RateUsTrigger>().NonLazy();

    auto& library = ftue.Resolve<ScenarioLibrary>();
    auto& factory = ftue.Resolve<ScenarioFactory>();
    const auto* lessons = container.TryResolve<TutorialLessons>();
    // The configured blocks are skipped only when a `TutorialLessons` is bound and its `built` is
    // false; with none bound, or `built` true, they are all walked in list order. The choice
    // yields a temporary vector, which the loop keeps alive until it ends.
    for (const auto& block : lessons && !lessons->built ? decltype(_scenarios){} : _scenarios) {
        if (!block) {
            // Blocks listed before the missing one have already been initialized when this throws.
            throw engine::InjectionError("FTUEScenarioInstaller on " + engine::ScenePath(Object()) +
                                         " lists a missing block");
        }
        config::ConfiguredScenarioBlock(library, factory, *block,
                                        config::ScenarioBuildContext{ftue, _ftueSetting.IsFtueEnabled})
            .Initialize();
    }
    ftue.Bind<core::startup::IBootstraper, Bootstrap>().NonLazy();
}

}  // namespace game::tutorial
