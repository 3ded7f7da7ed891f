#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/IKeyHolder.h"
#include "core/storage/Data.h"

namespace game::warehouses {

class IReadOnlyWarehouseItemData : public core::IKeyHolder {
public:
    virtual double GetValue() const = 0;
};

/// The stored amount of one slot's resource.
class WarehouseItemData : public core::storage::Resource, public IReadOnlyWarehouseItemData {
public:
    using Resource::Resource;
    std::string GetKey() const override { return Id; }
    double GetValue() const override { return Value; }
};

/// A slot as readers see it. `Full` and `EmptySpace` follow the value past the capacity in either direction.
class IReadOnlySlotData : public core::IKeyHolder {
public:
    virtual bool Full() const = 0;
    virtual double Value() const = 0;
    virtual double Capacity() const = 0;
    virtual double EmptySpace() const = 0;
    virtual const IReadOnlyWarehouseItemData& WarehouseItemData() const = 0;
    /// Changes the capacity in memory only: the record carries it at its next save, and nobody is told.
    virtual void SetCapacity(double capacity) = 0;
};

/// One stored slot: the amount of a resource and the capacity written when the slot was made.
class SlotData : public core::storage::Data, public IReadOnlySlotData {
public:
    SlotData() = default;
    SlotData(std::string id, double capacity) : warehouseItemDataData(std::move(id)), _capacity(capacity) {}

    bool Full() const override { return _capacity - Value() < 0.00001; }
    double Value() const override { return warehouseItemDataData.Value; }
    double Capacity() const override { return _capacity; }
    double EmptySpace() const override { return _capacity - Value(); }
    const IReadOnlyWarehouseItemData& WarehouseItemData() const override { return warehouseItemDataData; }
    void SetCapacity(double capacity) override { _capacity = capacity; }
    std::string GetKey() const override { return warehouseItemDataData.Id; }

    void SetValue(double value) { warehouseItemDataData.Value = value; }

    void Describe(engine::Fields& f) override {
        f("warehouseItemDataData", warehouseItemDataData);
        f("_capacity", _capacity);
    }
    /// The slot's stored text, as the JSON writer makes it from `Describe`. It is made again only when a field that
    /// `Describe` lists is not what it was at the last making.
    const std::string& Text();

    class WarehouseItemData warehouseItemDataData;

private:
    /// The text last made, and the fields it was made from (the amounts bit for bit).
    struct Written {
        bool made = false;
        std::uint64_t value = 0;
        std::uint64_t capacity = 0;
        std::string id;
        std::string text;
    };

    double _capacity = 0;
    Written _written;
};

/// The whole state of one warehouse, saved as one record after every applied change. Slots stay in the order they
/// were first made; slots that no configuration names any more are kept untouched.
class WarehouseData : public core::storage::Data {
public:
    std::vector<SlotData> Slots;

    void Describe(engine::Fields& f) override { f("Slots", Slots); }
    /// Joins the slots' texts: a save changes one slot of many (the wallet has dozens), so the others' texts are
    /// those of the last save.
    bool WriteText(std::string& out) override;
};

}  // namespace game::warehouses
