#pragma once

#include "engine/container/Container.h"
#include "engine/scene/Component.h"

namespace game::wallet {
class PlayerResourcesModel;
class ResourceConfigsContainer;
}  // namespace game::wallet

namespace devtools {

/// Fills the wallet by hand while a scene is tried out: a set amount of soft coins, manager coins, prestige coins or
/// gems, one party ticket, or as many soft coins as the wallet can count. Nothing in the game calls it.
class PlayerResourcesCheat : public engine::Component {
public:
    static constexpr double DefaultValue = 100;

    void Describe(engine::Fields& f) override;
    void Inject(engine::Container& container) override;
    void Construct(game::wallet::PlayerResourcesModel& playerResourcesModel,
                   game::wallet::ResourceConfigsContainer& resourceConfigsContainer);

    void AddSoftCoinsResource();
    void MaxSoftCoinsResource();
    void AddManagerCoinsCurrency();
    void AddPrestigeCoinsCurrency();
    void AddHardCurrency();
    void AddOnePartyCoin();

    void SetValue(double value) { _value = value; }

private:
    void Add(const char* id, double value);

    double _value = DefaultValue;
    game::wallet::PlayerResourcesModel* _playerResourcesModel = nullptr;
    game::wallet::ResourceConfigsContainer* _resourceConfigsContainer = nullptr;
};

}  // namespace devtools
