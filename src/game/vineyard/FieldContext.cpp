/*
 * Lists a field's bushes and counts them by level, reading the views afresh at each call so that
 * no count is stored.
 */
#include "game/vineyard/FieldContext.h"

#include "engine/scene/RefField.h"

namespace game::vineyard {

void FieldContext::Describe(engine::Fields& f) {
    f("Key", Key);
    f("_bushes", _bushes);
}

std::vector<BushView*> FieldContext::BushesEcs() const {
    std::vector<BushView*> views;
    for (const auto& bush : _bushes) {
        // Empty references are left out here, although TotalBushes still counts their places.
        if (bush) {
            views.push_back(bush.Get());
        }
    }
    return views;
}

int FieldContext::GetGrowthBushes() const {
    int grown = 0;
    for (BushView* bush : BushesEcs()) {
        grown += bush->CurrentLevel() == 4 ? 1 : 0;
    }
    return grown;
}

int FieldContext::GetSeedlings() const {
    int growing = 0;
    for (BushView* bush : BushesEcs()) {
        const int level = bush->CurrentLevel();
        // Level 0 falls in neither count: bushes at levels 0, 2 and 4 give one seedling and one
        // grown bush.
        growing += level >= 1 && level <= 3 ? 1 : 0;
    }
    return growing;
}

}  // namespace game::vineyard
