/*
 * Adds up the income of the production models above level 0, afresh on each call, and skips null
 * models.
 */
#include "game/statistics/IncomePerMinute.h"

namespace game::statistics {

double IncomePerMinute::Measure() {
    double income = 0;
    for (const auto& [key, model] : _productions.Items()) {
        if (model && model->GetLevel() > 0) {
            income += model->Upgrades.GetIncomePerMin();
        }
    }
    return income;
}

}  // namespace game::statistics
