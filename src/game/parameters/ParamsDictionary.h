#pragma once

#include <memory>
#include <typeindex>

#include "core/collections/OrderedMap.h"
#include "game/parameters/GlobalParameter.h"

namespace game::parameters {

/// Parameters by kind of value, then by class; kinds and classes iterate in the order they were first added.
class ParamsDictionary {
public:
    using Inner = core::collections::OrderedMap<std::type_index, std::shared_ptr<GlobalParameterBase>>;
    using Outer = core::collections::OrderedMap<std::type_index, Inner>;

    /// Adds the parameter unless one of its class is there; false when it was ignored.
    bool Add(std::shared_ptr<GlobalParameterBase> parameter) {
        const std::type_index paramType = parameter->ParamType();
        Inner& inner = _entries[parameter->ValueType()];
        if (inner.ContainsKey(paramType)) {
            return false;
        }
        inner.Set(paramType, std::move(parameter));
        return true;
    }

    GlobalParameterBase* Find(std::type_index valueType, std::type_index paramType) const {
        const Inner* inner = _entries.Find(valueType);
        if (!inner) {
            return nullptr;
        }
        const std::shared_ptr<GlobalParameterBase>* found = inner->Find(paramType);
        return found ? found->get() : nullptr;
    }

    const Outer& Entries() const { return _entries; }

private:
    Outer _entries;
};

}  // namespace game::parameters
