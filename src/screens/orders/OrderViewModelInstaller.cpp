/*
 * Wires the panels of the orders window into its container. Small adapters put the game's
 * customer, skip-price and chest data behind interfaces, and each panel's view model is bound in a
 * sub-container that also holds that panel's layout. The installer owns the adapters and binds
 * them by reference, so it must outlive whatever uses them. Once the slot-based view models can be
 * resolved, OrderLayoutsViewModel is made from them and passes each its slot.
 */
#include "screens/orders/OrderViewModelInstaller.h"

#include "engine/scene/RefField.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/ScenePath.h"

namespace screens::orders {

// The character number is an index counted from 0. The cast turns -1 into the largest size_t, so a
// negative number is looked up far past the end of the list.
std::string CustomerLooks::Icon(int character) const {
    return _config.Characters().at(static_cast<std::size_t>(character)).Icon();
}

std::string CustomerLooks::Phrase(int phrase) const {
    return _config.Phrases().at(static_cast<std::size_t>(phrase)).Value();
}

// Orders and chests have separate TypeLootbox enums, and the cast carries only the number across.
// The two must keep matching values: reordering one alone would pair an order with another chest's
// picture.
std::string LootboxIcons::LootboxIcon(game::orders::TypeLootbox type) const {
    return _service.GetLootboxIcon(static_cast<game::lootboxes::TypeLootbox>(type));
}

void OrderViewModelInstaller::Describe(engine::Fields& f) {
    f("_statusCurrentOrderLayout", _statusCurrentOrderLayout);
    f("_layoutManual", _layoutManual);
    f("_layoutAuto", _layoutAuto);
    f("_queueLayout", _queueLayout);
    f("_layoutWinery", _layoutWinery);
}

void OrderViewModelInstaller::InstallBindings(engine::Container& container) {
    // The wine-bar panel is not required, so it is absent from this test. Testing before the first
    // binding means a window lacking a required panel fails with nothing bound by this method.
    if (!_statusCurrentOrderLayout || !_layoutManual || !_layoutAuto || !_queueLayout) {
        throw engine::InjectionError("OrderViewModelInstaller on " + engine::ScenePath(Object()) +
                                     " needs its four panels");
    }
    _customers = std::make_unique<CustomerLooks>(container.Resolve<game::orders::CharacterConfigSO>());
    _skipPrice = std::make_unique<SkipPrice>(container.Resolve<game::orders::OrderSkipConfig>());
    container.Bind<manual::ICustomerLooks>().FromInstance(*_customers);
    container.Bind<manual::ISkipPrice>().FromInstance(*_skipPrice);
    // Without a chest service, _lootboxIcons stays null and this method binds no ILootboxIcons.
    if (auto* chests = container.TryResolve<game::lootboxes::LootboxService>()) {
        _lootboxIcons = std::make_unique<LootboxIcons>(*chests);
        container.Bind<layouts::ILootboxIcons>().FromInstance(*_lootboxIcons);
    }

    // The lambdas capture these references by reference. That stays valid after the method
    // returns, because such a capture refers to the layout object and not to the local name.
    layouts::ManualOrderLayout& manualLayout = *_layoutManual;
    layouts::AutoOrderLayout& autoLayout = *_layoutAuto;
    container.Bind<manual::ManualOrderViewModel>()
        .FromSubContainer([&manualLayout](engine::Container& sub) {
            sub.Bind<layouts::ManualOrderLayout>().FromInstance(manualLayout);
            // Its two faces are made through this creator, so that they see this scope and its parents.
            sub.Bind<core::startup::ICreator, core::startup::CreatorInDiContainer>();
            sub.Bind<manual::ManualOrderViewModel>().NonLazy();
        })
        .NonLazy();
    container.Bind<AutoOrderViewModel>()
        .FromSubContainer([&autoLayout](engine::Container& sub) {
            sub.Bind<layouts::AutoOrderLayout>().FromInstance(autoLayout);
            sub.Bind<AutoOrderViewModel>().NonLazy();
        })
        .NonLazy();
    // A plain pointer, captured by value. Null stands for a window with no wine-bar panel.
    winery::WineryOrderLayout* wineryLayout = _layoutWinery.Get();
    if (wineryLayout != nullptr) {
        container.Bind<WineryOrderViewModel>()
            .FromSubContainer([wineryLayout](engine::Container& sub) {
                sub.Bind<winery::WineryOrderLayout>().FromInstance(*wineryLayout);
                sub.Bind<WineryOrderViewModel>().NonLazy();
            })
            .NonLazy();
    }
    container.Bind<OrderLayoutsViewModel>()
        .FromMethod([wineryLayout](engine::Container& c) {
            // This repeats the condition under which WineryOrderViewModel was bound above, so it
            // is resolved only if bound. Null makes OrderLayoutsViewModel leave out the wine-bar
            // slot.
            IOrderViewModel* winery = wineryLayout != nullptr ? &c.Resolve<WineryOrderViewModel>() : nullptr;
            return std::make_unique<OrderLayoutsViewModel>(c.Resolve<game::orders::OrderContainer>(),
                                                           c.Resolve<manual::ManualOrderViewModel>(),
                                                           c.Resolve<AutoOrderViewModel>(), winery);
        })
        .NonLazy();

    // The running order and the queue are not order slots, so their view models are not passed to
    // OrderLayoutsViewModel.
    layouts::StatusCurrentOrderLayout& currentLayout = *_statusCurrentOrderLayout;
    layouts::QueueLayout& queueLayout = *_queueLayout;
    container.Bind<execute::ExecuteViewModel>()
        .FromSubContainer([&currentLayout](engine::Container& sub) {
            sub.Bind<layouts::StatusCurrentOrderLayout>().FromInstance(currentLayout);
            sub.Bind<execute::ExecuteViewModel>().NonLazy();
        })
        .NonLazy();
    container.Bind<execute::QueueViewModel>()
        .FromSubContainer([&queueLayout](engine::Container& sub) {
            sub.Bind<layouts::QueueLayout>().FromInstance(queueLayout);
            sub.Bind<execute::QueueViewModel>().NonLazy();
        })
        .NonLazy();
}

}  // namespace screens::orders
