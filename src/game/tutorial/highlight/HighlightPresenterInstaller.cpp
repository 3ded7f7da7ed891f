/*
 * Binds the overlay and its presenters into the tutorial's scope rather than into the container
 * passed in.
 */
#include "game/tutorial/highlight/HighlightPresenterInstaller.h"

#include "engine/scene/RefField.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/ScenePath.h"
#include "game/tutorial/FTUEContainer.h"
#include "game/tutorial/highlight/HighlightPresenter.h"

namespace game::tutorial::highlight {

void HighlightPresenterInstaller::InstallBindings(engine::Container& container) {
    // Checked before anything is bound, so a missing overlay leaves the scope unchanged.
    if (!_view) {
        throw engine::InjectionError("HighlightPresenterInstaller on " + engine::ScenePath(Object()) +
                                     " needs its overlay");
    }
    auto& ftue = container.Resolve<FTUEContainer>();
    // Bound before HighlightPresenter, which takes the view in its constructor.
    ftue.Bind<HighlightView>().FromInstance(*_view);
    ftue.Bind<HighlightPresenter>().NonLazy();
    ftue.Bind<CameraPresenter>().NonLazy();
}

}  // namespace game::tutorial::highlight
