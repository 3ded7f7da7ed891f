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
    /// Puts the record's stored text in `out`, in place of what it held, and returns true; or returns false, and the
    /// saver makes the text from `Describe`. For a record that is saved often and changes little between saves, so
    /// that it can make its text from parts kept from the last save: the text must be exactly the one that the JSON
    /// writer makes from `Describe`.
    virtual bool WriteText(std::string& /*out*/) { return false; }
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
