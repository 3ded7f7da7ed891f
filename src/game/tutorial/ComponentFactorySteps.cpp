/*
 * Maps the script's named steps onto step classes, each call appending one step through `Create`
 * and returning the factory for the next. Nothing runs here: the arguments are moved into the step
 * and used once the queue reaches it.
 */
#include "game/tutorial/ComponentFactory.h"
#include "game/tutorial/steps/FocusSteps.h"
#include "game/tutorial/steps/GameSteps.h"

namespace game::tutorial {

ComponentFactory& ComponentFactory::ActionFocusCamera(std::string key) {
    return Create<steps::CameraFocusScenarioComponent>(std::move(key));
}

ComponentFactory& ComponentFactory::ActionDialog(std::string key) {
    return Create<steps::DialogScenarioComponent>(std::move(key));
}

ComponentFactory& ComponentFactory::ActionFocusFinger(std::string key) {
    return Create<steps::FingerFocusScenarioComponent>(std::move(key));
}

ComponentFactory& ComponentFactory::ActionFocusFinger(std::function<std::string()> keyFunction) {
    std::shared_ptr<steps::FingerFocusScenarioComponent> step;
    // Passing `step` first picks the `Create` overload that hands the new step back. The
    // placeholder key only fills the constructor's parameter; the step is already queued when its
    // key function is set, which works because the queue and `step` share one object.
    Create<steps::FingerFocusScenarioComponent>(step, std::string(steps::FingerFocusScenarioComponent::UndefinedKey));
    step->SetKeyFunction(std::move(keyFunction));
    return *this;
}

ComponentFactory& ComponentFactory::WaitForFocusAppear(std::string key) {
    return Create<steps::WaitForFocusAppear>(std::move(key));
}

ComponentFactory& ComponentFactory::ActionAnalytic(std::string eventKey) {
    return Create<steps::AnalyticScenarioComponent>(std::move(eventKey));
}

ComponentFactory& ComponentFactory::Do(std::function<void()> doAction) {
    return Create<steps::DoScenarioComponent>(std::move(doAction));
}

ComponentFactory& ComponentFactory::ActionCloseWindows(int layer) { return Create<steps::CloseUIComponent>(layer); }

ComponentFactory& ComponentFactory::WaitForSomeWindowClose() {
    return Create<steps::WaitForSomeWindowCloseComponent>();
}

}  // namespace game::tutorial
