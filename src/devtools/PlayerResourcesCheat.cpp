/*
 * Changes wallet balances on demand, each public action naming a resource id and passing an amount
 * through one shared helper to the wallet model. Until injection has supplied that model, the
 * actions do nothing.
 */
#include "devtools/PlayerResourcesCheat.h"

#include <limits>

#include "engine/assets/Fields.h"
#include "game/wallet/PlayerResourcesModel.h"
#include "game/wallet/ResourceConfigsContainer.h"

namespace devtools {

namespace {
// Passed for both text arguments of each wallet change made here.
constexpr const char* Tag = "unknown";
}

void PlayerResourcesCheat::Describe(engine::Fields& f) { f("_value", _value); }

void PlayerResourcesCheat::Inject(engine::Container& container) {
    container.Call(*this, &PlayerResourcesCheat::Construct);
}

void PlayerResourcesCheat::Construct(game::wallet::PlayerResourcesModel& playerResourcesModel,
                                     game::wallet::ResourceConfigsContainer& resourceConfigsContainer) {
    _playerResourcesModel = &playerResourcesModel;
    _resourceConfigsContainer = &resourceConfigsContainer;
}

void PlayerResourcesCheat::AddSoftCoinsResource() { Add("resources/soft", _value); }

void PlayerResourcesCheat::MaxSoftCoinsResource() {
    if (_playerResourcesModel == nullptr) {
        return;
    }
    // The balance is taken out first because a second call would otherwise add the largest double
    // to itself, which overflows to infinity; this way it goes down to 0 and back up to the
    // maximum.
    const double current = _playerResourcesModel->GetSlotData("resources/soft").Value();
    _playerResourcesModel->Substract("resources/soft", current, Tag, Tag);
    Add("resources/soft", std::numeric_limits<double>::max());
}

void PlayerResourcesCheat::AddManagerCoinsCurrency() { Add("resources/manager_coin", _value); }

void PlayerResourcesCheat::AddPrestigeCoinsCurrency() { Add("resources/prestice_coin", _value); }

void PlayerResourcesCheat::AddHardCurrency() { Add("resources/hard", _value); }

// Adds exactly 1, whatever `_value` is set to.
void PlayerResourcesCheat::AddOnePartyCoin() { Add("resources/party", 1); }

void PlayerResourcesCheat::Add(const char* id, double value) {
    if (_playerResourcesModel != nullptr) {
        _playerResourcesModel->Add(id, value, Tag, Tag);
    }
}

}  // namespace devtools
