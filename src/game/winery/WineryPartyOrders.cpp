/*
 * Saves the offers record as a whole under its key and keeps the selection within the list.
 */
#include "game/winery/WineryPartyOrders.h"

#include <algorithm>

namespace game::winery {

void WineryPartyOrders::SetSaver(core::storage::IDataStorageService& storage, std::string key) {
    _storage = &storage;
    _key = std::move(key);
    Save();
}

// Does nothing until a saver is set. The record must be owned by a shared_ptr, or shared_from_this
// throws.
void WineryPartyOrders::Save() {
    if (_storage != nullptr) {
        _storage->SetData<WineryPartyOrders>(_key, shared_from_this());
    }
}

void WineryPartyOrders::SetPosition(int position) {
    SelectedOrderIndex = position;
    ClampSelection();
    Save();
}

void WineryPartyOrders::ClampSelection() {
    // An empty list yields 0, so the clamp bounds stay valid.
    const int last = std::max(0, static_cast<int>(Orders.size()) - 1);
    SelectedOrderIndex = std::clamp(SelectedOrderIndex, 0, last);
}

}  // namespace game::winery
