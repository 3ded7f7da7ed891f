/*
 * Binds the catalogue, the purchase command factory and the content unlock into the given
 * container, and the payment factories into a sub-container from which PaymentMethods is taken.
 * The catalogue is checked before anything is bound, so a failed install leaves no bindings of its
 * own behind.
 */
#include "game/store/IAPInstaller.h"

#include "engine/container/SignalBus.h"
#include "engine/scene/ScenePath.h"
#include "game/store/ContentUnlockService.h"
#include "game/store/PurchaseCommandFactory.h"
#include "game/store/payments/PaymentMethods.h"

namespace game::store {

void IAPInstaller::InstallBindings(engine::Container& container) {
    if (!_storeConfig) {
        throw engine::InjectionError("IAPInstaller on " + engine::ScenePath(Object()) + " needs its store catalogue");
    }
    container.Bind<StoreConfig>().FromInstance(*_storeConfig);
    // The store announces each processed payment on the signal bus.
    if (auto* bus = container.TryResolve<engine::SignalBus>();
        bus != nullptr && !bus->Declared<payments::OnPaymentProcessedSignal>()) {
        bus->Declare<payments::OnPaymentProcessedSignal>();
    }
    container.Bind<PurchaseCommandFactory>().NonLazy();
    container.Bind<ContentUnlockService>();
    container.Bind<payments::PaymentMethods>().FromSubContainer(&IAPInstaller::BindPayments).NonLazy();
}

// Fills the sub-container that the PaymentMethods binding above is resolved from; PaymentMethods
// must be bound here too, or that binding would have nothing to hand out.
void IAPInstaller::BindPayments(engine::Container& container) {
    using namespace payments;
    container.Bind<AdPaymentFactory>().NonLazy();
    container.Bind<FreePaymentFactory>().NonLazy();
    container.Bind<ResourcePaymentFactory>().NonLazy();
    container.Bind<LockedPaymentFactory>().NonLazy();
    container.Bind<GlobalParameterPaymentFactory>().NonLazy();
    container.Bind<CompositePaymentFactory>().NonLazy();
    container.Bind<PaymentMethods>().NonLazy();
}

}  // namespace game::store
