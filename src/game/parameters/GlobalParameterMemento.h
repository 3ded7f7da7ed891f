#pragma once

#include <memory>

#include "core/clock/Time.h"
#include "core/storage/Data.h"

namespace game::parameters {

/// The stored start of a free-item incrementer's running interval, under the incrementer's key.
class GlobalParameterMemento : public core::storage::Data {
public:
    GlobalParameterMemento() = default;
    explicit GlobalParameterMemento(std::shared_ptr<core::clock::Wait> wait) : Wait(std::move(wait)) {}

    std::shared_ptr<core::clock::Wait> Wait = std::make_shared<core::clock::Wait>();

    void Describe(engine::Fields& f) override {
        if (!Wait) {
            Wait = std::make_shared<core::clock::Wait>();
        }
        f("Wait", *Wait);
    }
};

}  // namespace game::parameters
