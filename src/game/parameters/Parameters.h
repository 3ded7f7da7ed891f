#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "game/parameters/GlobalParameter.h"

namespace game::parameters {

/// Factor on the manager coins of order rewards.
class IncomeMultiplierWineCoins final : public GlobalParameter<double> {
public:
    static constexpr std::string_view ParamName = "IncomeMultiplierWineCoins";
    IncomeMultiplierWineCoins() : GlobalParameter(1) {}
    explicit IncomeMultiplierWineCoins(double value) : GlobalParameter(value) {}
    std::string_view Name() const override { return ParamName; }
};

/// Seconds taken off an order slot's cooldown.
class WaitingOrderTimeSubtrahend final : public GlobalParameter<double> {
public:
    static constexpr std::string_view ParamName = "WaitingOrderTimeSubtrahend";
    WaitingOrderTimeSubtrahend() : GlobalParameter(0) {}
    explicit WaitingOrderTimeSubtrahend(double value) : GlobalParameter(value) {}
    std::string_view Name() const override { return ParamName; }
};

/// Factor on the ordered amounts.
class OrderCapacityMultiplier final : public GlobalParameter<double> {
public:
    static constexpr std::string_view ParamName = "OrderCapacityMultiplier";
    OrderCapacityMultiplier() : GlobalParameter(1) {}
    explicit OrderCapacityMultiplier(double value) : GlobalParameter(value) {}
    std::string_view Name() const override { return ParamName; }
};

/// Factor on the soft-coin reward of orders.
class OrderIncomeMultiplierSoft final : public GlobalParameter<double> {
public:
    static constexpr std::string_view ParamName = "OrderIncomeMultiplierSoft";
    OrderIncomeMultiplierSoft() : GlobalParameter(1) {}
    explicit OrderIncomeMultiplierSoft(double value) : GlobalParameter(value) {}
    std::string_view Name() const override { return ParamName; }
};

/// Added to the sale booster's configured duration.
class SaleBoosterDurationBonus final : public GlobalParameter<double> {
public:
    static constexpr std::string_view ParamName = "SaleBoosterDurationBonus";
    SaleBoosterDurationBonus() : GlobalParameter(1) {}
    explicit SaleBoosterDurationBonus(double value) : GlobalParameter(value) {}
    std::string_view Name() const override { return ParamName; }
};

/// Automatic orders run.
class AutoOrdersEnabled final : public GlobalParameter<bool> {
public:
    static constexpr std::string_view ParamName = "AutoOrdersEnabled";
    AutoOrdersEnabled() : GlobalParameter(false) {}
    explicit AutoOrdersEnabled(bool value) : GlobalParameter(value) {}
    std::string_view Name() const override { return ParamName; }
};

/// Free lootboxes the store can open now.
class FreeLootboxesAmount final : public GlobalParameter<std::int32_t> {
public:
    static constexpr std::string_view ParamName = "FreeLootboxesAmount";
    FreeLootboxesAmount() : GlobalParameter(1) {}
    explicit FreeLootboxesAmount(std::int32_t value) : GlobalParameter(value) {}
    std::string_view Name() const override { return ParamName; }
};

/// Free lootboxes of the VIP club.
class VipClubFreeLootboxesAmount final : public GlobalParameter<std::int32_t> {
public:
    static constexpr std::string_view ParamName = "VipClubFreeLootboxesAmount";
    VipClubFreeLootboxesAmount() : GlobalParameter(1) {}
    explicit VipClubFreeLootboxesAmount(std::int32_t value) : GlobalParameter(value) {}
    std::string_view Name() const override { return ParamName; }
};

/// Free gem grants available.
class FreeGemsAmount final : public GlobalParameter<std::int32_t> {
public:
    static constexpr std::string_view ParamName = "FreeGemsAmount";
    FreeGemsAmount() : GlobalParameter(1) {}
    explicit FreeGemsAmount(std::int32_t value) : GlobalParameter(value) {}
    std::string_view Name() const override { return ParamName; }
};

/// Seconds of absence that earn offline income.
class OfflineTimeLimit final : public GlobalParameter<double> {
public:
    static constexpr std::string_view ParamName = "OfflineTimeLimit";
    OfflineTimeLimit() : GlobalParameter(7200) {}
    explicit OfflineTimeLimit(double value) : GlobalParameter(value) {}
    std::string_view Name() const override { return ParamName; }
};

/// Doubles the revenue of production cycles and the field workers' income.
class IncomeMultiplication final : public GlobalParameter<bool> {
public:
    static constexpr std::string_view ParamName = "IncomeMultiplication";
    IncomeMultiplication() : GlobalParameter(false) {}
    explicit IncomeMultiplication(bool value) : GlobalParameter(value) {}
    std::string_view Name() const override { return ParamName; }
};

/// Soft-coin order rewards are half as large again.
class IncreaseSoftRewardsForOrders final : public GlobalParameter<bool> {
public:
    static constexpr std::string_view ParamName = "IncreaseSoftRewardsForOrders";
    IncreaseSoftRewardsForOrders() : GlobalParameter(false) {}
    explicit IncreaseSoftRewardsForOrders(bool value) : GlobalParameter(value) {}
    std::string_view Name() const override { return ParamName; }
};

/// Orders are offered only once it is set.
class FtueOrdersStageStarted final : public GlobalParameter<bool> {
public:
    static constexpr std::string_view ParamName = "FtueOrdersStageStarted";
    FtueOrdersStageStarted() : GlobalParameter(false) {}
    explicit FtueOrdersStageStarted(bool value) : GlobalParameter(value) {}
    std::string_view Name() const override { return ParamName; }
};

/// How a saved entry finds its parameter class: the stored key, the kind of value, and how to build one holding
/// a given value.
struct ParamTypeInfo {
    std::string key;
    std::type_index valueType;
    std::string_view valueTypeText;
    std::function<std::shared_ptr<GlobalParameterBase>(const ParamValue&)> make;
};

/// Every parameter class of the game, in declaration order.
std::vector<ParamTypeInfo> AllParamTypes();

/// One parameter of every class, each at its default, in declaration order.
std::vector<std::shared_ptr<GlobalParameterBase>> MakeAllParameters();

}  // namespace game::parameters
