#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/runtime/Event.h"
#include "engine/scene/Ref.h"
#include "game/tutorial/highlight/IHighlighter.h"

namespace game::tutorial::highlight {

/// The tutorial's registry of focus targets by key: a finger step looks its key up here or waits until a target
/// with that key registers. Several live objects may hold one key at once (a manager's shop card, lootbox card and
/// upgrade window share theirs): the most recently added one answers, and an object that leaves removes only itself,
/// so the key falls back to the holder before it. Targets hold it by a checked handle: the tutorial's scope may go
/// before the last scene.
class ContainerHighlighterObjects : public engine::Owner {
public:
    /// False for an empty key or one that no live object holds.
    bool Contains(const std::string& key) const;
    /// The newest live holder of the key; an error when there is none (callers test `Contains` first).
    IHighlighter& Get(const std::string& key) const;
    /// The newest live holder, or null.
    IHighlighter* Find(const std::string& key) const;

    /// Registers the target under its key as the newest holder and tells the key's waiters. An empty key, or a
    /// target already holding its key, changes nothing.
    void Add(IHighlighter& highlighter);
    /// Takes the target out of its key's holders; the other holders stay.
    void Remove(IHighlighter& highlighter);

    /// Calls `onAdd` every time a target registers under the key, until unsubscribed or the owner is gone.
    engine::Connection Subscribe(const std::string& key, const engine::Owner& owner,
                                 std::function<void(IHighlighter&)> onAdd);
    void Unsubscribe(const std::string& key, engine::Connection connection);

private:
    std::vector<engine::Ref<IHighlighter>>* Holders(const std::string& key);

    std::unordered_map<std::string, std::vector<engine::Ref<IHighlighter>>> _highlighters;
    std::unordered_map<std::string, engine::Event<IHighlighter&>> _dictionaryOnAddAction;
};

}  // namespace game::tutorial::highlight
