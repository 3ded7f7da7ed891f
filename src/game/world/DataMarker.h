#pragma once

#include <string>

#include "core/storage/Data.h"

namespace game::world {

/// The stored state of one scene marker: whether the place it names is switched on. Markers only read it.
class DataMarker : public core::storage::Data {
public:
    DataMarker() = default;
    explicit DataMarker(bool enable) : isEnable(enable) {}

    std::string name;
    bool isEnable = false;

    void Describe(engine::Fields& f) override {
        f("name", name);
        f("isEnable", isEnable);
    }
};

}  // namespace game::world
