#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/runtime/Event.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/transport/agents/SleepingComponent.h"

namespace game::transport {

/// Every sleep-capable agent of the game, with the object that marks where it stands, in the order they came: the
/// wake-up button and the camera's jump to a sleeper read it. Bound once for the whole game.
class SleepableContainer {
public:
    using Entry = std::pair<ISleepable*, engine::Ref<engine::SceneObject>>;

    engine::Event<ISleepable&> OnItemAdd;
    engine::Event<ISleepable&> OnItemRemove;

    const std::vector<Entry>& Sleepables() const { return _sleepables; }
    bool Contains(const ISleepable& sleepable) const { return Find(sleepable) != _sleepables.end(); }

    void Add(ISleepable& sleepable, engine::SceneObject& where) {
        if (Contains(sleepable)) {
            return;
        }
        _sleepables.emplace_back(&sleepable, engine::Ref<engine::SceneObject>(where));
        OnItemAdd.Raise(sleepable);
    }
    void Remove(ISleepable& sleepable) {
        auto found = Find(sleepable);
        if (found == _sleepables.end()) {
            return;
        }
        _sleepables.erase(found);
        OnItemRemove.Raise(sleepable);
    }

private:
    std::vector<Entry>::const_iterator Find(const ISleepable& sleepable) const {
        return std::find_if(_sleepables.begin(), _sleepables.end(),
                            [&](const Entry& entry) { return entry.first == &sleepable; });
    }

    std::vector<Entry> _sleepables;
};

}  // namespace game::transport
