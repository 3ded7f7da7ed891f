#pragma once

#include "core/startup/ICoroutineRunner.h"
#include "engine/container/Container.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"
#include "game/transport/TransferOrderContainer.h"

namespace game::transport {

/// Carries a context's transfer orders without a vehicle: every tenth of a second one unit order is loaded,
/// completed and unloaded at once, so goods move at most ten units a second and nothing is seen on the way.
class TransportTeleportService : public engine::Owner, public engine::IInitializable {
public:
    static constexpr double StepSeconds = 0.1;

    ENGINE_INJECT(TransportTeleportService(TransferOrderContainer& transferOrderContainer,
                                           core::startup::ICoroutineRunner& coroutineRunner))
        : _transferOrderContainer(transferOrderContainer), _coroutineRunner(coroutineRunner) {}

    void Initialize() override { _coroutineRunner.StartCoroutine(*this, Run()); }
    void StartNewOrder();
    static void StartOrder(ITransferOrder& order);
    bool IsOrdersExists() const { return _transferOrderContainer.Count() > 0; }

private:
    engine::Routine Run();

    TransferOrderContainer& _transferOrderContainer;
    core::startup::ICoroutineRunner& _coroutineRunner;
};

/// Puts the teleport service, built at once, into its context.
class TransportTeleportInstaller : public engine::Component, public engine::IInstaller {
public:
    void InstallBindings(engine::Container& container) override {
        container.Bind<TransportTeleportService, engine::IInitializable>().To<TransportTeleportService>().NonLazy();
    }
};

}  // namespace game::transport
