#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "core/collections/LQueue.h"
#include "core/startup/ICreator.h"
#include "game/tutorial/ScenarioComponent.h"

namespace game::tutorial {

class CaretakerScenario;

using StepQueue = core::collections::LQueue<std::shared_ptr<ScenarioComponent>>;

/// Appends steps to a scenario, in the order they will run; every call returns the factory, so that a scenario's
/// script reads as one chain. A step kind is built through the tutorial scope's creator: the values given fill the
/// matching constructor parameters and the scope injects the rest, so a new kind needs no change here.
class ComponentFactory {
public:
    ComponentFactory(StepQueue& components, core::startup::ICreator& creator, CaretakerScenario& caretakerScenario)
        : _components(components), _creator(creator), _caretakerScenario(caretakerScenario) {}

    template <class T, class... A>
    ComponentFactory& Create(A&&... args) {
        std::shared_ptr<T> instance;
        return Create<T>(instance, std::forward<A>(args)...);
    }
    /// As `Create`, handing the new step back as well.
    template <class T, class... A>
    ComponentFactory& Create(std::shared_ptr<T>& instance, A&&... args) {
        instance = std::shared_ptr<T>(_creator.Instantiate<T>(std::forward<A>(args)...));
        Enqueue(instance);
        return *this;
    }
    /// A step that writes the scenario's done mark.
    ComponentFactory& Backup();
    void Enqueue(std::shared_ptr<ScenarioComponent> component) { _components.Enqueue(std::move(component)); }

    /// Moves the camera to the object under the key; an error when none is registered.
    ComponentFactory& ActionFocusCamera(std::string key);
    /// Shows the dialog with the key and waits until the player has tapped through it.
    ComponentFactory& ActionDialog(std::string key);
    /// Points the finger at the object under the key, waiting for it to appear, and waits for the tap on it.
    ComponentFactory& ActionFocusFinger(std::string key);
    /// As above, the key asked for when the step starts.
    ComponentFactory& ActionFocusFinger(std::function<std::string()> keyFunction);
    /// Waits until some object holds the key.
    ComponentFactory& WaitForFocusAppear(std::string key);
    /// Sends a design event with the label.
    ComponentFactory& ActionAnalytic(std::string eventKey);
    /// Runs the action.
    ComponentFactory& Do(std::function<void()> doAction);
    /// Closes every window of the layer.
    ComponentFactory& ActionCloseWindows(int layer);
    /// Waits until any window closes.
    ComponentFactory& WaitForSomeWindowClose();

private:
    StepQueue& _components;
    core::startup::ICreator& _creator;
    CaretakerScenario& _caretakerScenario;
};

}  // namespace game::tutorial
