/*
 * Keeps, for each key, a list of checked handles in order of arrival, and an event for those who
 * wait on the key. Add appends to the list and then raises the event; lookups read the list from
 * its end. Dead handles are skipped by Find and swept out by Holders, which Add and Remove go
 * through. Subscribing reports later arrivals only, so a caller who also wants a present holder
 * has to look it up.
 */
#include "game/tutorial/highlight/ContainerHighlighterObjects.h"

#include <algorithm>
#include <stdexcept>

namespace game::tutorial::highlight {

std::vector<engine::Ref<IHighlighter>>* ContainerHighlighterObjects::Holders(const std::string& key) {
    const auto found = _highlighters.find(key);
    if (found == _highlighters.end()) {
        return nullptr;
    }
    // The sweep may leave the list empty; it is still returned, so null means that the key has no
    // entry.
    std::erase_if(found->second, [](const engine::Ref<IHighlighter>& holder) { return !holder; });
    return &found->second;
}

IHighlighter* ContainerHighlighterObjects::Find(const std::string& key) const {
    const auto found = _highlighters.find(key);
    if (found == _highlighters.end()) {
        return nullptr;
    }
    // Backwards, because the newest holder is last. This method is const and leaves dead handles
    // in place.
    for (auto it = found->second.rbegin(); it != found->second.rend(); ++it) {
        if (IHighlighter* holder = it->Get()) {
            return holder;
        }
    }
    return nullptr;
}

bool ContainerHighlighterObjects::Contains(const std::string& key) const { return !key.empty() && Find(key); }

IHighlighter& ContainerHighlighterObjects::Get(const std::string& key) const {
    IHighlighter* holder = Find(key);
    if (!holder) {
        throw std::out_of_range("No focus target is registered under \"" + key + "\"");
    }
    return *holder;
}

void ContainerHighlighterObjects::Add(IHighlighter& highlighter) {
    const std::string key = highlighter.GetKey();
    if (key.empty()) {
        return;
    }
    std::vector<engine::Ref<IHighlighter>>* holders = Holders(key);
    if (!holders) {
        holders = &_highlighters[key];
    }
    // A repeated Add does not change the order: with A then B registered, adding A again still
    // leaves B as the answer.
    if (std::any_of(holders->begin(), holders->end(),
                    [&](const engine::Ref<IHighlighter>& holder) { return holder.Get() == &highlighter; })) {
        return;
    }
    holders->emplace_back(&highlighter);
    // Raised after the handle is stored, so a waiter that looks the key up finds this target.
    if (const auto waiters = _dictionaryOnAddAction.find(key); waiters != _dictionaryOnAddAction.end()) {
        waiters->second.Raise(highlighter);
    }
}

void ContainerHighlighterObjects::Remove(IHighlighter& highlighter) {
    // The key is read again here, so it must still be the one the target was added under.
    const std::string key = highlighter.GetKey();
    if (key.empty()) {
        return;
    }
    if (std::vector<engine::Ref<IHighlighter>>* holders = Holders(key)) {
        std::erase_if(*holders, [&](const engine::Ref<IHighlighter>& holder) { return holder.Get() == &highlighter; });
        if (holders->empty()) {
            _highlighters.erase(key);
        }
    }
}

engine::Connection ContainerHighlighterObjects::Subscribe(const std::string& key, const engine::Owner& owner,
                                                          std::function<void(IHighlighter&)> onAdd) {
    // Creates the key's event on first use, so a key can be waited on before any target has it.
    return _dictionaryOnAddAction[key].Subscribe(owner, std::move(onAdd));
}

void ContainerHighlighterObjects::Unsubscribe(const std::string& key, engine::Connection connection) {
    if (const auto waiters = _dictionaryOnAddAction.find(key); waiters != _dictionaryOnAddAction.end()) {
        waiters->second.Unsubscribe(connection);
    }
}

}  // namespace game::tutorial::highlight
