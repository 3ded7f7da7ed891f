/*
 * Ties a scene object's lifetime to its place in the focus registry. Inject finds the tutorial's
 * scope and passes it to Construct, which registers the object; OnDestroy takes it out again.
 * Without a tutorial scope the object stays unregistered.
 */
#include "game/tutorial/highlight/FocusObject.h"

#include "engine/runtime/Diagnostics.h"
#include "game/tutorial/FTUEContainer.h"

namespace game::tutorial::highlight {

void FocusObject::Inject(engine::Container& container) {
    _diagnostics = container.TryResolve<engine::Diagnostics>();
    if (auto* ftue = container.TryResolve<FTUEContainer>()) {
        Construct(*ftue);
    }
}

void FocusObject::Construct(FTUEContainer& ftueContainer) {
    _ftueContainer = &ftueContainer;
    _container = &ftueContainer.Resolve<ContainerHighlighterObjects>();
    // The registry is already stored, but an object without a key joins it only when Construct
    // runs again after SetKey.
    if (_key.empty()) {
        return;
    }
    // Taken out first so that a second construction makes this object the newest holder again.
    _container->Remove(*this);
    _container->Add(*this);
}

void FocusObject::OnDestroy() {
    // Empties itself if the registry has gone first.
    if (ContainerHighlighterObjects* registry = _container.Get()) {
        registry->Remove(*this);
    }
    OnDestroyed();
}

void FocusObject::Trace(std::string_view line) const {
    if (_diagnostics) {
        _diagnostics->Log(line);
    }
}

}  // namespace game::tutorial::highlight
