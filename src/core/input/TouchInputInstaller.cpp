/*
 * Checks the two references set on the component, then binds both objects as they are and has the
 * gesture service built from them.
 */
#include "core/input/TouchInputInstaller.h"

#include "core/input/TouchInputService.h"
#include "engine/platform/Input.h"
#include "engine/runtime/Time.h"
#include "engine/scene/RefField.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/ScenePath.h"
#include "engine/ui/UiSystem.h"

namespace core::input {

void TouchInputInstaller::Describe(engine::Fields& f) {
    f("touchInputBehavior", _touchInputBehavior);
    f("touchInputConfig", _touchInputConfig);
}

void TouchInputInstaller::InstallBindings(engine::Container& container) {
    if (!_touchInputBehavior || !_touchInputConfig) {
        throw engine::InjectionError("TouchInputInstaller on " + engine::ScenePath(Object()) +
                                     " needs its behaviour and its configuration");
    }
    // `TouchInputService` takes both instances in its constructor; the input, interface and time
    // it also takes are not bound here and must come from elsewhere in the container.
    container.Bind<TouchInputConfig>().FromInstance(*_touchInputConfig);
    container.Bind<TouchInputBehavior>().FromInstance(*_touchInputBehavior);
    container.Bind<TouchInputService>().NonLazy();
}

}  // namespace core::input
