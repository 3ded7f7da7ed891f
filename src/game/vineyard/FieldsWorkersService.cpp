/*
 * Sells hires and training, changing a worker model only once its price has been paid.
 */
#include "game/vineyard/FieldsWorkersService.h"

namespace game::vineyard {

bool FieldsWorkersService::Pay(const Toll& price, const char* reason) {
    // A price without a resource counts as unpaid, and the test also guards the dereference after
    // it.
    return price.Resource && _playerResourcesModel.Substract(*price.Resource, price.Value, "fields", reason);
}

bool FieldsWorkersService::Hire(WorkerModel& kind, const char* reason) {
    // The limit is tested first, so a full crew is refused without being charged.
    if (kind.Amount() >= kind.GetMaxAmount() || !Pay(kind.GetHireCost(), reason)) {
        return false;
    }
    kind.Hire();
    _achievementsChannel.AddOne("hired_workers");
    return true;
}

bool FieldsWorkersService::Train(WorkerModel& kind, const char* reason) {
    if (kind.Level >= kind.MaxLevel() || !Pay(kind.GetUpgradeCost(), reason)) {
        return false;
    }
    kind.Upgrade();
    return true;
}

}  // namespace game::vineyard
