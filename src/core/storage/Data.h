#pragma once

#include <string>

#include "engine/assets/Fields.h"

namespace core::storage {

/// Base of every stored record: a plain object whose stored fields are listed in `Describe`, in declared order.
/// A record has no identity, version or type tag of its own; the type a reader asks for decides how its text reads.
class Data {
public:
    virtual ~Data() = default;
    virtual void Describe(engine::Fields&) {}
};

/// The stored amount of one resource; the base of the warehouse's item records.
class Resource : public Data {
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

/// Whether a write reaches the preferences store now or stays in memory.
enum class SaveMode { Save = 0, NotSave = 1 };

}  // namespace core::storage
