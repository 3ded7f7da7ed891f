/*
 * Spreads the building of selected windows over several frames after loading. The constructor
 * picks the entries and starts a routine, which waits for the scenes, lets a few frames pass, then
 * resolves one entry a frame and prebuilds it if it can be and is still closed.
 */
#include "screens/windows/WindowPrebuilder.h"

#include "core/windows/IPrebuiltWindow.h"

namespace screens::windows {

WindowPrebuilder::WindowPrebuilder(core::startup::ICoroutineRunner& runner,
                                   core::startup::CheckLoadingAllSceneService& scenesLoaded,
                                   engine::Container& container, const GameWindows* gameWindows)
    : _scenesLoaded(scenesLoaded), _container(container) {
    if (gameWindows != nullptr) {
        for (const GameWindows::Entry& entry : gameWindows->Entries()) {
            if (entry.button != MainButton::None || entry.tapTrigger) {
                // The list points into GameWindows, whose entries must stay in place until the
                // routine ends.
                _entries.push_back(&entry);
            }
        }
    }
    // Started last, so the routine can't see a half-filled list.
    runner.StartCoroutine(*this, Prebuild());
}

engine::Routine WindowPrebuilder::Prebuild() {
    auto loaded = engine::Until([this] { return _scenesLoaded.IsLoaded(); });
    co_await loaded;
    for (int frame = 0; frame < FramesAfterLoading; ++frame) {
        auto next = engine::NextFrame();
        co_await next;
    }
    // With FramesAfterLoading at 2, entries 0, 1 and 2 are handled two, three and four frames
    // after loading is noticed. An entry that is skipped still uses its frame.
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        if (i > 0) {
            auto next = engine::NextFrame();
            co_await next;
        }
        core::windows::CommonWindow& window = _entries[i]->resolve(_container);
        auto* prebuilt = dynamic_cast<core::windows::IPrebuiltWindow*>(&window);
        if (prebuilt != nullptr && !window.IsOpen()) {
            prebuilt->Prebuild();
        }
    }
    _done = true;
}

}  // namespace screens::windows
