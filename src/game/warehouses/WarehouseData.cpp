#include "game/warehouses/WarehouseData.h"

#include <bit>

#include "engine/assets/Json.h"

namespace game::warehouses {

const std::string& SlotData::Text() {
    const auto value = std::bit_cast<std::uint64_t>(warehouseItemDataData.Value);
    const auto capacity = std::bit_cast<std::uint64_t>(_capacity);
    const std::string& id = warehouseItemDataData.Id;
    if (!_written.made || _written.value != value || _written.capacity != capacity || _written.id != id) {
        engine::json::WriteTo(_written.text, *this);
        _written.made = true;
        _written.value = value;
        _written.capacity = capacity;
        _written.id = id;
    }
    return _written.text;
}

bool WarehouseData::WriteText(std::string& out) {
    // As the writer lays out a record with one array member: its elements are written as objects are at the top.
    out.assign(R"({"Slots":[)");
    for (std::size_t i = 0; i < Slots.size(); ++i) {
        if (i > 0) {
            out.push_back(',');
        }
        out.append(Slots[i].Text());
    }
    out.append("]}");
    return true;
}

}  // namespace game::warehouses
