/*
 * Resolves the tutorial's events while the scenario is being built and captures them by reference,
 * so they must outlive the queued action.
 */
#include "game/tutorial/config/StepConfigs.h"

#include "game/tutorial/FTUEContainer.h"

namespace game::tutorial::config {

void BuyFieldStep::Append(ComponentFactory& factory, ScenarioBuildContext& context) const {
    FtueEvents& events = context.ftue.Resolve<FTUEContainer>().GetFtueEvents();
    factory.Do([&events] { events.BuyField(); });
}

}  // namespace game::tutorial::config
