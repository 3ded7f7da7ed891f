#pragma once

#include <memory>
#include <string>

#include "engine/container/Container.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/lootboxes/LootboxService.h"
#include "game/orders/OrderCustomers.h"
#include "screens/orders/OrderLayoutsViewModel.h"
#include "screens/orders/WineryOrderViewModel.h"
#include "screens/orders/execute/ExecuteViewModel.h"

namespace screens::orders {

/// The customers of the orders' configuration, as the offer page reads them.
class CustomerLooks : public manual::ICustomerLooks {
public:
    explicit CustomerLooks(const game::orders::CharacterConfigSO& config) : _config(config) {}
    std::string Icon(int character) const override;
    std::string Phrase(int phrase) const override;

private:
    const game::orders::CharacterConfigSO& _config;
};

/// The manual slot's skip prices.
class SkipPrice : public manual::ISkipPrice {
public:
    explicit SkipPrice(const game::orders::OrderSkipConfig& config) : _config(config) {}
    double GetValue(int seconds) const override { return _config.GetValue(seconds); }

private:
    const game::orders::OrderSkipConfig& _config;
};

/// The chests' pictures, from the chests' own service.
class LootboxIcons : public layouts::ILootboxIcons {
public:
    explicit LootboxIcons(const game::lootboxes::LootboxService& service) : _service(service) {}
    std::string LootboxIcon(game::orders::TypeLootbox type) const override;

private:
    const game::lootboxes::LootboxService& _service;
};

/// Sits on the orders window beside its context: makes the panels' view models once, each with its own panel's
/// layout and the game's order services, and hands the slots to them. The window is built at its first opening,
/// long after orders may have been placed, so every view model starts from what its slot, queue or runner holds.
class OrderViewModelInstaller : public engine::Component, public engine::IInstaller {
public:
    void Describe(engine::Fields& f) override;
    void InstallBindings(engine::Container& container) override;

private:
    engine::Ref<layouts::StatusCurrentOrderLayout> _statusCurrentOrderLayout;
    engine::Ref<layouts::ManualOrderLayout> _layoutManual;
    engine::Ref<layouts::AutoOrderLayout> _layoutAuto;
    engine::Ref<layouts::QueueLayout> _queueLayout;
    engine::Ref<winery::WineryOrderLayout> _layoutWinery;
    std::unique_ptr<CustomerLooks> _customers;
    std::unique_ptr<SkipPrice> _skipPrice;
    std::unique_ptr<LootboxIcons> _lootboxIcons;
};

}  // namespace screens::orders
