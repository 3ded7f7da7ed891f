#pragma once

#include <string>
#include <utility>

#include "core/storage/Data.h"

namespace core::transactions {

/// The stored amount that transactions change, under the resource id as key. A record type of the transactions'
/// own: its text is the same as the store's resource record, but a reader asks for this one by type.
class Resource : public storage::Data {
public:
    Resource() = default;
    explicit Resource(std::string id) : Id(std::move(id)) {}

    double Value = 0;
    std::string Id;

    void Describe(engine::Fields& f) override {
        f("Value", Value);
        f("Id", Id);
    }
};

}  // namespace core::transactions
