#pragma once

#include <memory>
#include <string>

#include "game/tutorial/config/ScenarioConfig.h"

namespace game::orders {
class OrderSlot;
}

namespace game::tutorial::scenarios {

/// Gives the store's free chest one free opening, when it has none left.
class FreeLootboxStep : public config::ScenarioStepConfig {
public:
    void Append(ComponentFactory& factory, config::ScenarioBuildContext& context) const override;
};

/// Gives one ticket to a player who has none, so that the advert-paid chest opens without an advert.
class AdvertTicketStep : public config::ScenarioStepConfig {
public:
    static constexpr const char* Resource = "resources/tickets";
    void Append(ComponentFactory& factory, config::ScenarioBuildContext& context) const override;
};

/// Tops the first manager's cards up by two, when the player holds fewer than two, so that the lesson's manager can
/// be unlocked at once.
class ManagerCardsStep : public config::ScenarioStepConfig {
public:
    static constexpr const char* Resource = "resources/press01_manager_cards";
    static constexpr double Cards = 2;
    void Append(ComponentFactory& factory, config::ScenarioBuildContext& context) const override;
};

/// Opens the orders stage: orders come once it is open and an aged-barrel production stands.
class OrdersStageStep : public config::ScenarioStepConfig {
public:
    void Append(ComponentFactory& factory, config::ScenarioBuildContext& context) const override;
};

/// Sends the order loader to sleep once it is free, so that the lesson can show how to wake it.
class OrderLoaderSleepStep : public config::ScenarioStepConfig {
public:
    void Append(ComponentFactory& factory, config::ScenarioBuildContext& context) const override;
};

/// The finger on the customer of the first offer that pays cheese or wine glasses, chosen when the step starts.
class OrderCharacterFingerStep : public config::ScenarioStepConfig {
public:
    static constexpr const char* KeyPrefix = "ftue_order_character_";
    void Append(ComponentFactory& factory, config::ScenarioBuildContext& context) const override;
};

/// The focus key of the manual slot's first offer whose reward's first resource is cheese or wine glasses; that of
/// the first offer when none is, or when the slot is empty.
std::string OrderCharacterKey(const orders::OrderSlot& manualSlot);

/// The wine bar can be opened. The lesson follows the bar's availability through a condition of its own, which it
/// may dispose when it finishes without cutting the bar's other listeners off.
class WineryAvailableCondition : public config::ScenarioConditionConfig {
public:
    std::shared_ptr<core::conditions::UnitLogic> Create(config::ScenarioBuildContext& context) const override;
};

}  // namespace game::tutorial::scenarios
