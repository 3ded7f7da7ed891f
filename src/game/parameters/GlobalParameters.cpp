/*
 * Holds the live parameters and passes on their changes. Registration forwards each parameter's
 * update to one shared event, lookups hand out references to the live objects, and restoring
 * writes saved values into those same objects.
 */
#include "game/parameters/GlobalParameters.h"

#include <stdexcept>

#include "engine/assets/TypeRegistry.h"
#include "game/parameters/Parameters.h"

namespace game::parameters {

GlobalParameterList::GlobalParameterList() : items(MakeAllParameters()) {}

GlobalParameters::GlobalParameters(GlobalParameterList& parameters) {
    for (const std::shared_ptr<GlobalParameterBase>& parameter : parameters.items) {
        if (parameter) {
            Register(parameter);
        }
    }
}

void GlobalParameters::Register(const std::shared_ptr<GlobalParameterBase>& parameter) {
    // A rejected duplicate gets no subscription, since a change of it must not announce a change
    // of the registry.
    if (!_paramsDictionary.Add(parameter)) {
        return;
    }
    parameter->Updated().Subscribe(*this, [this] { OnDictionaryUpdate.Raise(); });
    OnDictionaryUpdate.Raise();
}

GlobalParameterBase& GlobalParameters::GetParameter(const std::type_info& valueType, const std::type_info& paramType) {
    if (GlobalParameterBase* found = _paramsDictionary.Find(valueType, paramType)) {
        return *found;
    }
    throw std::runtime_error("Can't find bonus with value type " + engine::TypeNameOf(valueType) + " or param type " +
                             engine::TypeNameOf(paramType));
}

std::shared_ptr<GlobalParametersData> GlobalParameters::Backup() {
    return std::make_shared<GlobalParametersData>(_paramsDictionary);
}

void GlobalParameters::Restore(const std::shared_ptr<GlobalParametersData>& data) {
    if (!data) {
        return;
    }
    // Values are set in place, so references that readers already keep stay valid. A saved entry
    // with no live match is skipped, and a live parameter the record lacks keeps its current
    // value.
    for (const auto& [valueType, inner] : data->Parameters().Entries()) {
        for (const auto& [paramType, saved] : inner) {
            if (GlobalParameterBase* live = _paramsDictionary.Find(valueType, paramType)) {
                live->SetObjectValue(saved->GetObjectValue());
            }
        }
    }
}

}  // namespace game::parameters
