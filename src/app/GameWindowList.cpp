#include "app/GameWindowList.h"

#include "game/production/buildings/BuildingTrigger.h"
#include "screens/building/BuildingWindow.h"
#include "screens/exchange/NotEnoughWindowFactory.h"
#include "screens/lootbox/LootboxWindowFactory.h"
#include "screens/orders/TaskWindowFactory.h"
#include "screens/prestige/PrestigeWindowFactory.h"
#include "screens/quests/QuestWindowFactory.h"
#include "screens/rating/RateUsPopupFactory.h"
#include "screens/shop/ProductionShopWindowFactory.h"
#include "screens/vineyard/FieldsWindowFactory.h"
#include "screens/winery/WineryWindows.h"

namespace app {

// One line a window, in the order of registration. A window opened by a button of the main interface names it
// (`.OpenedBy(MainButton::...)`); one opened by a tap on a world object names the trigger that object carries
// (`.OpenedOnTap<Trigger>()`); the building panel is marked `.AsBuildingPanel()`. A window bound with helpers of
// its own passes its binding to `Add`.
void ListGameWindows(screens::windows::GameWindows& windows) {
    windows.Add<screens::building::BuildingWindow>()
        .OpenedOnTap<game::production::buildings::BuildingTrigger>()
        .AsBuildingPanel();
    using screens::windows::MainButton;
    windows.Add<screens::shop::ProductionShopWindowFactory>().OpenedBy(MainButton::ProductionShop);
    windows.Add<screens::exchange::NotEnoughWindowFactory>();
    windows.Add<screens::vineyard::FieldsWindowFactory>()
        .OpenedBy(MainButton::Fields)
        .OpenedOnTap<game::production::buildings::FieldsUITrigger>();
    windows.Add<screens::prestige::PrestigeWindowFactory>().OpenedBy(MainButton::Prestige);
    windows.Add<screens::lootbox::LootboxWindowFactory>();
    windows.Add<screens::orders::TaskWindowFactory>().OpenedBy(MainButton::Task);
    windows.Add<screens::winery::WineryGroupWindowFactory>(&screens::winery::WineryGroupWindowFactory::Bind)
        .OpenedBy(MainButton::Winery);
    windows.Add<screens::rating::RateUsPopupFactory>();
    windows.Add<screens::quests::QuestWindowFactory>().OpenedBy(MainButton::Quest);
}

}  // namespace app
