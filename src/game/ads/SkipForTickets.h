#pragma once

#include "engine/container/Inject.h"
#include "game/ads/SkipAdCommands.h"
#include "game/wallet/PlayerResourcesModel.h"

namespace game::ads {

/// Skips while the wallet holds an advert ticket; paying for a skip spends one.
class SkipForTickets : public ISkipAdCommand {
public:
    static constexpr const char* Tickets = "resources/tickets";

    ENGINE_INJECT(SkipForTickets(wallet::PlayerResourcesModel& playerResourcesModel))
        : _playerResourcesModel(playerResourcesModel) {}

    bool CanExecute() const override { return _playerResourcesModel.GetSlotData(Tickets).Value() > 0; }
    void Execute() override { _playerResourcesModel.Substract(Tickets, 1, "ads-service", "tickets-skip"); }

private:
    wallet::PlayerResourcesModel& _playerResourcesModel;
};

}  // namespace game::ads
