#pragma once

#include "engine/container/Inject.h"
#include "game/quests/IAchievementsChannel.h"
#include "game/vineyard/WorkerModels.h"
#include "game/wallet/PlayerResourcesModel.h"

namespace game::vineyard {

/// Hiring and training of field workers, paid from the wallet at the price before the action. An action happens
/// only when the wallet took the payment; a kind at its most workers, or at its top training level, is neither
/// charged nor changed.
class FieldsWorkersService {
public:
    ENGINE_INJECT(FieldsWorkersService(FieldsWorkersModel& model, wallet::PlayerResourcesModel& wallet,
                                       quests::IAchievementsChannel& achievements))
        : _model(model), _playerResourcesModel(wallet), _achievementsChannel(achievements) {}

    bool HirePlanter() { return Hire(_model.Planters, "hire-planter-upgrade"); }
    bool TrainPlanter() { return Train(_model.Planters, "train-planter-upgrade"); }
    bool HireGatherer() { return Hire(_model.Gatherer, "hire-gather-upgrade"); }
    bool TrainGatherer() { return Train(_model.Gatherer, "train-gather-upgrade"); }

    FieldsWorkersModel& Model() { return _model; }

private:
    bool Hire(WorkerModel& kind, const char* reason);
    bool Train(WorkerModel& kind, const char* reason);
    bool Pay(const Toll& price, const char* reason);

    FieldsWorkersModel& _model;
    wallet::PlayerResourcesModel& _playerResourcesModel;
    quests::IAchievementsChannel& _achievementsChannel;
};

}  // namespace game::vineyard
