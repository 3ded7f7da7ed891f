/*
 * Converts between live parameter objects and the nested text map that is stored. Serialize
 * rebuilds the map from the objects; Deserialize matches each saved pair against the list of known
 * parameter classes and builds objects from it. The two sides are not linked: a change to one
 * reaches the other only through the matching call.
 */
#include "game/parameters/GlobalParametersData.h"

#include <optional>

#include "game/parameters/ParamValueText.h"
#include "game/parameters/Parameters.h"

namespace game::parameters {

void GlobalParametersData::Serialize() {
    serializableParams.Clear();
    for (const auto& [valueType, inner] : _paramsDictionary.Entries()) {
        core::collections::SerializableDictionary<std::string, std::string> texts;
        std::string typeName;
        for (const auto& [paramType, parameter] : inner) {
            typeName = std::string(parameter->ValueTypeText());
            texts.Set(parameter->Key(), ToText(parameter->GetObjectValue()));
        }
        // A kind without parameters leaves the name empty and gets no entry.
        if (!typeName.empty()) {
            serializableParams.Set(typeName, std::move(texts));
        }
    }
}

void GlobalParametersData::Deserialize() {
    const std::vector<ParamTypeInfo> types = AllParamTypes();
    ParamsDictionary read;
    for (const auto& [typeName, texts] : serializableParams) {
        const ParamTypeInfo* kind = nullptr;
        for (const ParamTypeInfo& type : types) {
            if (type.valueTypeText == typeName) {
                kind = &type;
                break;
            }
        }
        if (!kind) {
            continue;  // a kind of value this build does not have
        }
        for (const auto& [key, text] : texts) {
            for (const ParamTypeInfo& type : types) {
                // The kind must agree too, so "OfflineTimeLimit/Double" filed under another kind
                // matches nothing.
                if (type.key != key || type.valueType != kind->valueType) {
                    continue;
                }
                if (std::optional<ParamValue> value = FromText(text, type.valueType)) {
                    read.Add(type.make(*value));
                }
                break;
            }
        }
    }
    // Replaces the whole set: a parameter missing from the saved map is missing afterwards,
    // neither kept nor defaulted.
    _paramsDictionary = std::move(read);
}

}  // namespace game::parameters
