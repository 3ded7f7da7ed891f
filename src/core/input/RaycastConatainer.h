#pragma once

#include <stdexcept>

#include "core/input/IRaycastService.h"
#include "engine/runtime/Event.h"

namespace core::input {

/// Holds the one raycast service that announced itself, for code that starts before it exists.
class RaycastConatainer {
public:
    IRaycastService* RaycastService() const { return _raycastServices; }
    void AddItem(IRaycastService* item) {
        if (!item) {
            return;
        }
        _raycastServices = item;
        OnItemAdded.Raise(*item);
    }
    void RemoveItem(IRaycastService* /*item*/) {
        throw std::logic_error("RaycastConatainer.RemoveItem is not implemented");
    }

    engine::Event<IRaycastService&> OnItemAdded;

private:
    IRaycastService* _raycastServices = nullptr;
};

}  // namespace core::input
