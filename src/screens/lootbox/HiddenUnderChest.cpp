/*
 * Switches its object off when a chest is shown and back on when the chest is hidden, if a chest
 * service is bound.
 */
#include "screens/lootbox/HiddenUnderChest.h"

#include "engine/scene/SceneObject.h"
#include "game/lootboxes/LootboxService.h"

namespace screens::lootbox {

void HiddenUnderChest::Inject(engine::Container& container) {
    auto* chests = container.TryResolve<game::lootboxes::LootboxService>();
    if (!chests) {
        return;
    }
    chests->OnShowChest.Subscribe(*this, [this](game::lootboxes::TypeLootbox) {
        // Only an object that was on is marked, so a second show event leaves the mark alone and
        // hiding restores just what this component switched off.
        if (Object().ActiveSelf()) {
            _hidden = true;
            Object().SetActive(false);
        }
    });
    chests->OnHideChest.Subscribe(*this, [this] {
        if (_hidden) {
            _hidden = false;
            Object().SetActive(true);
        }
    });
}

}  // namespace screens::lootbox
