#pragma once

#include <memory>
#include <typeindex>
#include <vector>

#include "core/IOriginator.h"
#include "engine/container/Inject.h"
#include "engine/runtime/Owner.h"
#include "game/parameters/GlobalParametersData.h"
#include "game/parameters/ParamsDictionary.h"

namespace game::parameters {

/// The parameters a registry is built with; by default one of every class, each at its default.
struct GlobalParameterList {
    ENGINE_INJECT(GlobalParameterList());
    explicit GlobalParameterList(std::vector<std::shared_ptr<GlobalParameterBase>> parameters)
        : items(std::move(parameters)) {}

    std::vector<std::shared_ptr<GlobalParameterBase>> items;
};

/// The registry of game-wide parameters. Readers look their parameter up once by class, keep it, and read or
/// subscribe to it; writers set it. Any change of any parameter raises `OnDictionaryUpdate`, on which the whole set
/// is stored.
class GlobalParameters : public core::IOriginator<GlobalParametersData>, public engine::Owner {
public:
    /// Registers each parameter in list order; an empty entry is skipped, and a second one of a class ignored.
    ENGINE_INJECT(GlobalParameters(GlobalParameterList& parameters));

    template <class T>
    T& GetParameter() {
        return static_cast<T&>(GetParameter(typeid(typename T::ValueKind), typeid(T)));
    }
    /// Throws "Can't find bonus with value type {0} or param type {1}" when the class is not registered.
    GlobalParameterBase& GetParameter(const std::type_info& valueType, const std::type_info& paramType);

    /// A record over the live parameters, not yet in its stored form.
    std::shared_ptr<GlobalParametersData> Backup() override;
    /// Gives each live parameter the value the record holds for it; every one set raises its `Updated`.
    void Restore(const std::shared_ptr<GlobalParametersData>& data) override;

    engine::Event<> OnDictionaryUpdate;

private:
    void Register(const std::shared_ptr<GlobalParameterBase>& parameter);

    ParamsDictionary _paramsDictionary;
};

}  // namespace game::parameters
