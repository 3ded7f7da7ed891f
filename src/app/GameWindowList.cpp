#include "app/GameWindowList.h"

#include "game/production/buildings/BuildingTrigger.h"
#include "screens/boosters/BoosterPopups.h"
#include "screens/building/BuildingWindow.h"
#include "screens/exchange/NotEnoughWindowFactory.h"
#include "screens/lootbox/LootboxWindowFactory.h"
#include "screens/managers/ManagerUpgradeWindowFactory.h"
#include "screens/managers/ManagersShopWindowFactory.h"
#include "screens/marketing/MarketingWindowFactory.h"
#include "screens/offline/OfflineWindowFactory.h"
#include "screens/orders/TaskWindowFactory.h"
#include "screens/prestige/PrestigeWindowFactory.h"
#include "screens/quests/QuestWindowFactory.h"
#include "screens/rating/RateUsPopupFactory.h"
#include "screens/shop/ProductionShopWindowFactory.h"
#include "screens/store/StoreWindowFactory.h"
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
    windows.Add<screens::managers::ManagersShopWindowFactory>().OpenedBy(MainButton::Managers);
    windows.Add<screens::managers::ManagerUpgradeWindowFactory>();
    windows.Add<screens::prestige::PrestigeWindowFactory>().OpenedBy(MainButton::Prestige);
    windows.Add<screens::lootbox::LootboxWindowFactory>();
    windows.Add<screens::orders::TaskWindowFactory>().OpenedBy(MainButton::Task);
    windows.Add<screens::winery::WineryGroupWindowFactory>(&screens::winery::WineryGroupWindowFactory::Bind)
        .OpenedBy(MainButton::Winery);
    windows.Add<screens::rating::RateUsPopupFactory>();
    windows.Add<screens::quests::QuestWindowFactory>().OpenedBy(MainButton::Quest);

    windows.Add<screens::offline::OfflineWindowFactory>();
    windows.Add<screens::store::StoreWindowFactory>().OpenedBy(MainButton::Store);
    windows.Add<screens::marketing::MarketingWindowFactory>().OpenedBy(MainButton::AdsCompany);
    // The boosters' offer popups, opened from their side-panel slots.
    windows.Add<screens::boosters::WineCarPopupFactory>();
    windows.Add<screens::boosters::SpeedUpPopupFactory>();
    windows.Add<screens::boosters::VIPInvestorPopupFactory>();
    windows.Add<screens::boosters::SalePopupFactory>();
}

}  // namespace app
