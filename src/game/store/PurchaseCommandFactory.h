#pragma once

#include <memory>

#include "core/startup/ICreator.h"
#include "engine/container/Inject.h"

namespace game::store {

/// Makes the grant commands of store products: the arguments given are the product's own values, the container
/// supplies the services.
class PurchaseCommandFactory {
public:
    ENGINE_INJECT(PurchaseCommandFactory(core::startup::ICreator& creator)) : _creator(creator) {}

    template <class T, class... A>
    std::unique_ptr<T> Create(A&&... args) {
        return _creator.Instantiate<T>(std::forward<A>(args)...);
    }

private:
    core::startup::ICreator& _creator;
};

}  // namespace game::store
