#pragma once

#include <vector>

#include "core/startup/ICoroutineRunner.h"
#include "core/startup/StartSteps.h"
#include "core/windows/CommonWindow.h"
#include "engine/container/Container.h"
#include "engine/runtime/Owner.h"
#include "screens/windows/GameWindows.h"

namespace screens::windows {

/// Builds, behind the loading screen, the windows that a player opens (by a button of the main interface or a tap on
/// the world), one a frame once every scene is loaded and a frame has passed for the start steps, so that their first
/// opening costs no more than a later one. A prebuilt window is switched off, takes no taps and no layout, and reads
/// the game's state as it does between openings; one that opened meanwhile was built then and is left alone. Windows
/// built at every opening (the building panel) are no `IPrebuiltWindow` and have nothing to prebuild.
class WindowPrebuilder : public engine::Owner {
public:
    /// Frames waited after all scenes are loaded before the first window is built.
    static constexpr int FramesAfterLoading = 2;

    ENGINE_INJECT(WindowPrebuilder(core::startup::ICoroutineRunner& runner,
                                   core::startup::CheckLoadingAllSceneService& scenesLoaded,
                                   engine::Container& container, const GameWindows* gameWindows));

    /// Whether every window to prebuild has been handled.
    bool Done() const { return _done; }

private:
    engine::Routine Prebuild();

    core::startup::CheckLoadingAllSceneService& _scenesLoaded;
    engine::Container& _container;
    std::vector<const GameWindows::Entry*> _entries;
    bool _done = false;
};

}  // namespace screens::windows
