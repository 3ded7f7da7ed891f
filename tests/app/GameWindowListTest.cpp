#include <gtest/gtest.h>

#include <typeinfo>
#include <vector>

#include "app/GameWindowList.h"
#include "screens/building/BuildingWindow.h"
#include "screens/exchange/NotEnoughWindowFactory.h"
#include "screens/lootbox/LootboxWindowFactory.h"
#include "screens/marketing/MarketingWindowFactory.h"
#include "screens/offline/OfflineWindowFactory.h"
#include "screens/prestige/PrestigeWindowFactory.h"
#include "screens/shop/ProductionShopWindowFactory.h"
#include "screens/store/StoreWindowFactory.h"
#include "screens/vineyard/FieldsWindowFactory.h"

namespace {

// The window service registers the windows in the order they are listed: the building panel, the production shop,
// the not-enough window, the fields window, the prestige window, the chest window.
TEST(GameWindowList, WindowsAreListedInTheirRegistrationOrder) {
    screens::windows::GameWindows windows;
    app::ListGameWindows(windows);
    std::vector<const std::type_info*> listed;
    for (const auto& entry : windows.Entries()) {
        listed.push_back(entry.type);
    }
    const std::vector<const std::type_info*> wanted{
        &typeid(screens::building::BuildingWindow),         &typeid(screens::shop::ProductionShopWindowFactory),
        &typeid(screens::exchange::NotEnoughWindowFactory), &typeid(screens::vineyard::FieldsWindowFactory),
        &typeid(screens::prestige::PrestigeWindowFactory),  &typeid(screens::lootbox::LootboxWindowFactory),
        &typeid(screens::offline::OfflineWindowFactory),    &typeid(screens::store::StoreWindowFactory),
        &typeid(screens::marketing::MarketingWindowFactory)};
    ASSERT_EQ(listed.size(), wanted.size());
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        EXPECT_EQ(*listed[i], *wanted[i]) << "at " << i << ": " << listed[i]->name();
    }
}

}  // namespace
