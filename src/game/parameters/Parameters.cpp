/*
 * Keeps one list of parameter classes and expands it into two results: descriptors for finding and
 * building saved parameters, and objects at their defaults. A class left out of the list appears
 * in neither.
 */
#include "game/parameters/Parameters.h"

namespace game::parameters {

namespace {

template <class P>
ParamTypeInfo InfoOf() {
    using T = typename P::ValueKind;
    // The key has to equal what the parameter's Key() gives when saving, or its entry is not found
    // again. The builder throws std::bad_variant_access when handed a value of another kind.
    return ParamTypeInfo{std::string(P::ParamName) + "/" + std::string(ValueTypeName<T>()), typeid(T),
                         ValueTypeName<T>(),
                         [](const ParamValue& value) { return std::make_shared<P>(std::get<T>(value)); }};
}

template <class... P>
struct ParamTypeList {
    static std::vector<ParamTypeInfo> Infos() { return {InfoOf<P>()...}; }
    static std::vector<std::shared_ptr<GlobalParameterBase>> Make() { return {std::make_shared<P>()...}; }
};

using All = ParamTypeList<IncomeMultiplierWineCoins, WaitingOrderTimeSubtrahend, OrderCapacityMultiplier,
                          OrderIncomeMultiplierSoft, SaleBoosterDurationBonus, AutoOrdersEnabled, FreeLootboxesAmount,
                          VipClubFreeLootboxesAmount, FreeGemsAmount, OfflineTimeLimit, IncomeMultiplication,
                          IncreaseSoftRewardsForOrders, FtueOrdersStageStarted>;

}  // namespace

std::vector<ParamTypeInfo> AllParamTypes() { return All::Infos(); }

std::vector<std::shared_ptr<GlobalParameterBase>> MakeAllParameters() { return All::Make(); }

}  // namespace game::parameters
