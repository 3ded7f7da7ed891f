#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/IKeyHolder.h"
#include "engine/runtime/Event.h"
#include "screens/sidepanel/SlotContainers.h"

namespace screens::sidepanel {

/// The side panel's registry: at most one slot a key, owned here, and events for the views.
class IDynamicPanelModel {
public:
    virtual ~IDynamicPanelModel() = default;

    virtual engine::Event<const core::IKeyHolder&>& OnSlotRemoved() = 0;
    virtual engine::Event<SlotContainer&>& OnSlotAdded() = 0;
    /// (from, to): the slot under `to` has taken the place of the one under `from`, which goes right after.
    virtual engine::Event<const core::IKeyHolder&, const core::IKeyHolder&>& OnSlotReplaced() = 0;

    /// False, keeping nothing, when the key already has a slot.
    virtual bool AddSlot(const core::IKeyHolder& keyHolder, std::unique_ptr<SlotContainer> slot) = 0;
    virtual void DestroySlot(const core::IKeyHolder& keyHolder) = 0;
    /// False, keeping nothing and removing nothing, when `to` already has a slot.
    virtual bool ReplaceSlot(const core::IKeyHolder& from, const core::IKeyHolder& to,
                             std::unique_ptr<SlotContainer> slot) = 0;
    virtual bool HasSlot(const core::IKeyHolder& keyHolder) const = 0;
    /// The slot under the key; null when there is none.
    virtual SlotContainer* FindSlot(const std::string& key) const = 0;
};

class DynamicPanelModel : public IDynamicPanelModel {
public:
    engine::Event<const core::IKeyHolder&>& OnSlotRemoved() override { return _onSlotRemoved; }
    engine::Event<SlotContainer&>& OnSlotAdded() override { return _onSlotAdded; }
    engine::Event<const core::IKeyHolder&, const core::IKeyHolder&>& OnSlotReplaced() override {
        return _onSlotReplaced;
    }

    bool AddSlot(const core::IKeyHolder& keyHolder, std::unique_ptr<SlotContainer> slot) override;
    void DestroySlot(const core::IKeyHolder& keyHolder) override;
    bool ReplaceSlot(const core::IKeyHolder& from, const core::IKeyHolder& to,
                     std::unique_ptr<SlotContainer> slot) override;
    bool HasSlot(const core::IKeyHolder& keyHolder) const override { return _slots.contains(keyHolder.GetKey()); }
    SlotContainer* FindSlot(const std::string& key) const override;

private:
    engine::Event<const core::IKeyHolder&> _onSlotRemoved;
    engine::Event<SlotContainer&> _onSlotAdded;
    engine::Event<const core::IKeyHolder&, const core::IKeyHolder&> _onSlotReplaced;
    std::map<std::string, std::unique_ptr<SlotContainer>> _slots;
};

}  // namespace screens::sidepanel
