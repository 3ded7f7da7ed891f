#pragma once

#include <string>

#include "core/collections/SerializableDictionary.h"
#include "core/storage/Data.h"
#include "game/parameters/ParamsDictionary.h"

namespace game::parameters {

/// The stored form of every parameter: value-type name ("Double") to parameter key ("OfflineTimeLimit/Double") to
/// value text. `Serialize` fills it from the parameters the record holds; `Deserialize` builds parameter objects
/// from it, skipping entries whose kind or key names no parameter class and texts that read as no value.
class GlobalParametersData : public core::storage::Data {
public:
    using SavedForm =
        core::collections::SerializableDictionary<std::string,
                                                  core::collections::SerializableDictionary<std::string, std::string>>;

    GlobalParametersData() = default;
    explicit GlobalParametersData(ParamsDictionary parameters) : _paramsDictionary(std::move(parameters)) {}

    void Serialize();
    void Deserialize();

    const ParamsDictionary& Parameters() const { return _paramsDictionary; }
    SavedForm serializableParams;

    void Describe(engine::Fields& f) override { f("serializableParams", serializableParams); }

private:
    ParamsDictionary _paramsDictionary;
};

}  // namespace game::parameters
