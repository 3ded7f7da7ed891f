#include "screens/sidepanel/DynamicPanelModel.h"

#include "core/KeyHolder.h"

namespace screens::sidepanel {

bool DynamicPanelModel::AddSlot(const core::IKeyHolder& keyHolder, std::unique_ptr<SlotContainer> slot) {
    const std::string key = keyHolder.GetKey();
    if (_slots.contains(key)) {
        return false;
    }
    SlotContainer& added = *slot;
    _slots.emplace(key, std::move(slot));
    _onSlotAdded.Raise(added);
    return true;
}

void DynamicPanelModel::DestroySlot(const core::IKeyHolder& keyHolder) {
    const core::KeyHolder key(keyHolder.GetKey());
    auto found = _slots.find(key.GetKey());
    if (found == _slots.end()) {
        return;
    }
    // Out of the map first, so that whatever the removal sets off finds the key free; the slot itself goes last,
    // which may be from inside its own timer's completion.
    std::unique_ptr<SlotContainer> slot = std::move(found->second);
    _slots.erase(found);
    if (ISlotViewHandle* view = slot->View()) {
        view->Dispose();
    }
    _onSlotRemoved.Raise(key);
}

bool DynamicPanelModel::ReplaceSlot(const core::IKeyHolder& from, const core::IKeyHolder& to,
                                    std::unique_ptr<SlotContainer> slot) {
    const core::KeyHolder fromKey(from.GetKey());
    const core::KeyHolder toKey(to.GetKey());
    if (!AddSlot(toKey, std::move(slot))) {
        return false;
    }
    _onSlotReplaced.Raise(fromKey, toKey);
    DestroySlot(fromKey);
    return true;
}

SlotContainer* DynamicPanelModel::FindSlot(const std::string& key) const {
    auto found = _slots.find(key);
    return found == _slots.end() ? nullptr : found->second.get();
}

}  // namespace screens::sidepanel
