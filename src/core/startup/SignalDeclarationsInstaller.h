#pragma once

#include "engine/container/Container.h"
#include "engine/container/SignalBus.h"

namespace core::startup {

/// Raised by the store when it has processed a payment.
struct OnPaymentProcessedSignal {};

/// Declares the game's signals, then installs the container's signal bus.
class SignalDeclarationsInstaller : public engine::IInstaller {
public:
    void InstallBindings(engine::Container& container) override {
        auto bus = std::make_unique<engine::SignalBus>();
        bus->Declare<OnPaymentProcessedSignal>();
        container.Bind<engine::SignalBus>().FromOwned(std::move(bus));
    }
};

}  // namespace core::startup
