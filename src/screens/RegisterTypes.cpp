/*
 * Ties the text names found in content files to the C++ classes of the screens, so that content
 * can ask for a class by name. One call fills the registry it is given: a direct entry states the
 * class, the engine base it is registered under and the literal name, while the order and winery
 * views are entered by functions of their own that receive the same registry. No screen object is
 * made here and no state is kept, since the result lives in the registry. The call therefore has
 * to come before the loading of content that mentions these names.
 */
#include "screens/RegisterTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "screens/boosters/AdsOfferLayout.h"
#include "screens/boosters/BoosterSlots.h"
#include "screens/building/DownTabContainerInstaller.h"
#include "screens/building/DownTabContainerLayout.h"
#include "screens/building/HiddenUnderBuildingPanel.h"
#include "screens/building/UpgradeRows.h"
#include "screens/dialog/DialogView.h"
#include "screens/dialog/FtueInterfaceInstaller.h"
#include "screens/exchange/NotEnoughLayout.h"
#include "screens/hud/AppearingAnimLayout.h"
#include "screens/hud/ButtonJumpAnimation.h"
#include "screens/hud/MainWindowLayout.h"
#include "screens/hud/MainWindowService.h"
#include "screens/hud/ResourceLayoutOld.h"
#include "screens/loading/LoadingScreen.h"
#include "screens/lootbox/HiddenUnderChest.h"
#include "screens/lootbox/LootboxLayout.h"
#include "screens/lootbox/LootboxRoundLayouts.h"
#include "screens/lootbox/LootboxUiService.h"
#include "screens/managers/BonusProgressionLayout.h"
#include "screens/managers/ManagerAutoOrderSwitcher.h"
#include "screens/managers/ManagerCardLayouts.h"
#include "screens/managers/ManagerShopContent.h"
#include "screens/managers/ManagerUpgradeLayout.h"
#include "screens/marketing/MarketingLayout.h"
#include "screens/marketing/VipClubBanner.h"
#include "screens/offline/OfflineLayout.h"
#include "screens/offline/OfflineLayoutService.h"
#include "screens/orders/RegisterOrderViewTypes.h"
#include "screens/prestige/PrestigeLayout.h"
#include "screens/prestige/PrestigeLevelLayouts.h"
#include "screens/quests/MainWindowQuestLayout.h"
#include "screens/quests/QuestLayouts.h"
#include "screens/rating/RateUsLayout.h"
#include "screens/rating/StarLayouts.h"
#include "screens/shop/HeaderLayout.h"
#include "screens/shop/ManagerItemsSectionLayout.h"
#include "screens/shop/ProductionItemLayout.h"
#include "screens/shop/ProductionShopContent.h"
#include "screens/shop/SceneObjectSwitcher.h"
#include "screens/shop/TransportShopContent.h"
#include "screens/sidepanel/DynamicPanelInstaller.h"
#include "screens/store/StoreContentLayout.h"
#include "screens/store/StoreItemLayout.h"
#include "screens/vineyard/FieldElements.h"
#include "screens/vineyard/FieldsGrasslandContent.h"
#include "screens/vineyard/FieldsWorkersContent.h"
#include "screens/vineyard/GrasslandElement.h"
#include "screens/wallet/PlayerResourceView.h"
#include "screens/wallet/PlayerResourceViewInstaller.h"
#include "screens/windows/UIServicesInstaller.h"
#include "screens/winery/RegisterWineryViewTypes.h"
#include "screens/world/ButtonsRegionLayout.h"
#include "screens/world/KeptInView.h"
#include "screens/world/WorldUi.h"
#include "screens/world/WorldUiInstaller.h"
#include "screens/world/WorldUiLayout.h"
#include "screens/world/WorldUiMarker.h"

namespace screens {

// The literal, not the C++ name, is what content files depend on. A class can be renamed or moved
// to another namespace as long as its literal stays, whereas a changed literal leaves files that
// use the old one without a match. The literals carry no namespace, so they share one flat set,
// and a new entry has to pick one that is not in use yet.
void RegisterTypes(engine::TypeRegistry& types) {
    types.Register<loading::LoadingScreenLayout, engine::Component>("LoadingScreenLayout");
    // Layout and installer are separate components with separate names, so content that needs both
    // has to mention both; naming the layout alone does not bring the installer along.
    types.Register<loading::LoadingScreenInstaller, engine::Component>("LoadingScreenInstaller");
    types.Register<windows::UIServicesInstaller, engine::Component>("UIServicesInstaller");
    types.Register<wallet::PlayerResourceView, engine::Component>("PlayerResourceView");
    types.Register<wallet::PlayerResourceViewInstaller, engine::Component>("PlayerResourceViewInstaller");
    types.Register<hud::MainWindowLayout, engine::Component>("MainWindowLayout");
    types.Register<hud::AppearingAnimLayout, engine::Component>("AppearingAnimLayout");
    types.Register<hud::ButtonJumpAnimation, engine::Component>("ButtonJumpAnimation");
    types.Register<hud::MainWindowInstaller, engine::Component>("MainWindowInstaller");
    types.Register<hud::ResourceLayoutOld, engine::Component>("ResourceLayoutOld");
    // An entry covers exactly the class it names, so the one for ResourceLayoutOld does not stand
    // in for this class.
    types.Register<hud::ResourceLayoutOldAutoHeight, engine::Component>("ResourceLayoutOldAutoHeight");

    // The building panel and its purchase rows.
    types.Register<building::UpgradeBaseLayout, engine::Component>("UpgradeBaseLayout");
    // The plain row and the row with progress are two names because DownTabContainerInstaller
    // takes a template of each, in its fields `_upgradeLayout` and `_upgradeWithProgressLayout`,
    // and refuses to install when either is unset.
    types.Register<building::UpgradeLayout, engine::Component>("UpgradeLayout");
    types.Register<building::UpgradeWithProgressLayout, engine::Component>("UpgradeWithProgressLayout");
    types.Register<building::UpgradesContainerLayout, engine::Component>("UpgradesContainerLayout");
    types.Register<building::RevenueContainerLayout, engine::Component>("RevenueContainerLayout");
    types.Register<building::ProductionProcessContainerLayout, engine::Component>("ProductionProcessContainerLayout");
    types.Register<building::HiddenUnderBuildingPanel, engine::Component>("HiddenUnderBuildingPanel");
    types.Register<building::ManagerContainerLayout, engine::Component>("ManagerContainerLayout");
    types.Register<building::BuildingsContainerLayout, engine::Component>("BuildingsContainerLayout");
    types.Register<building::DownTabContainerLayout, engine::Component>("DownTabContainerLayout");
    // The installer looks for DownTabContainerLayout on its own scene object and throws when it is
    // not there, so content has to put these two names on the same object.
    types.Register<building::DownTabContainerInstaller, engine::Component>("DownTabContainerInstaller");
    types.Register<vineyard::GrasslandElement, engine::Component>("GrasslandElement");
    types.Register<vineyard::FieldsGrasslandContent, engine::Component>("FieldsGrasslandContent");
    types.Register<vineyard::FieldsWorkersContent, engine::Component>("FieldsWorkersContent");
    types.Register<vineyard::FieldLayout, engine::Component>("FieldLayout");
    types.Register<vineyard::WorkerElement, engine::Component>("WorkerElement");
    types.Register<exchange::NotEnoughLayout, engine::Component>("NotEnoughLayout");

    // The interface standing in the world over building places.
    types.Register<world::WorldUi, engine::Component>("WorldUi");
    types.Register<world::DistanceWorldUi, engine::Component>("DistanceWorldUi");
    types.Register<world::KeptInView, engine::Component>("KeptInView");
    types.Register<world::WorldUiLayout, engine::Component>("WorldUiLayout");
    types.Register<world::WorldUiInstaller, engine::Component>("WorldUiInstaller");
    types.Register<world::ButtonsRegionLayout, engine::Component>("ButtonsRegionLayout");
    types.Register<world::WorldUiMarker, engine::Component>("WorldUiMarker");

    // Shops.
    types.Register<shop::SceneObjectSwitcher, engine::Component>("SceneObjectSwitcher");
    types.Register<shop::HeaderLayout, engine::Component>("HeaderLayout");
    types.Register<shop::ProductionItemLayout, engine::Component>("ProductionItemLayout");
    types.Register<shop::ProductionShopContent, engine::Component>("ProductionShopContent");
    // The production and transport contents each have an installer entry right after their own;
    // the two installers are not interchangeable names for one class.
    types.Register<shop::ProductionShopContentInstaller, engine::Component>("ProductionShopContentInstaller");
    types.Register<shop::TransportShopContent, engine::Component>("TransportShopContent");
    types.Register<shop::TransportShopContentInstaller, engine::Component>("TransportShopContentInstaller");
    types.Register<shop::TruckInfoLayout, engine::Component>("TruckInfoLayout");
    types.Register<shop::TruckUpgradeLayout, engine::Component>("TruckUpgradeLayout");
    types.Register<shop::LoaderUpgradeLayout, engine::Component>("LoaderUpgradeLayout");

    // Managers: the shop's tabs and cards, and the upgrade window.
    types.Register<managers::ManagerShopContent, engine::Component>("ManagerShopContent");
    types.Register<managers::ManagerSectionLayout, engine::Component>("ManagerSectionLayout");
    types.Register<managers::ManagerCardItemLayout, engine::Component>("ManagerCardItemLayout");
    types.Register<managers::ManagerCardLayout, engine::Component>("ManagerCardLayout");
    types.Register<managers::ManagerProgressLayout, engine::Component>("ManagerProgressLayout");
    types.Register<managers::ManagerUpgradeLayout, engine::Component>("ManagerUpgradeLayout");
    types.Register<managers::ManagerUpgradeButtonContainer, engine::Component>("ManagerUpgradeButtonContainer");
    types.Register<managers::BonusProgressionLayout, engine::Component>("BonusProgressionLayout");
    types.Register<managers::ManagerAutoOrderSwitcher, engine::Component>("ManagerAutoOrderSwitcher");
    // The orders window.
    orders::RegisterOrderViewTypes(types);
    // The winery names are listed in their own function, like those of the orders. Both write into
    // the registry passed here, so their literals must not clash with the ones in this function
    // either.
    winery::RegisterWineryViewTypes(types);

    // The prestige window and the chest window.
    types.Register<prestige::PrestigeLayout, engine::Component>("PrestigeLayout");
    types.Register<prestige::PrestigeLayoutInstaller, engine::Component>("PrestigeLayoutInstaller");
    types.Register<prestige::PrestigeBaseLevelLayout, engine::Component>("PrestigeBaseLevelLayout");
    // The base level and the ordinary level have an entry each, so content chooses between them
    // object by object, by the name it writes.
    types.Register<prestige::PrestigeLevelLayout, engine::Component>("PrestigeLevelLayout");
    types.Register<lootbox::LootboxLayout, engine::Component>("LootboxLayout");
    types.Register<lootbox::HiddenUnderChest, engine::Component>("HiddenUnderChest");
    types.Register<lootbox::LootboxUiInstaller, engine::Component>("LootboxUiInstaller");
    types.Register<lootbox::LootboxManagerRewardLayout, engine::Component>("LootboxManagerRewardLayout");
    types.Register<lootbox::LootboxSimpleRewardLayout, engine::Component>("LootboxSimpleRewardLayout");
    types.Register<lootbox::LootboxSummaryRewardLayout, engine::Component>("LootboxSummaryRewardLayout");

    // The tutorial's dialogs and the rating popup.
    types.Register<dialog::DialogView, engine::Component>("DialogView");
    types.Register<dialog::FtueInterfaceInstaller, engine::Component>("FtueInterfaceInstaller");
    types.Register<rating::RateUsLayout, engine::Component>("RateUsLayout");
    types.Register<rating::RateUsPointerLayout, engine::Component>("RateUsPointerLayout");
    types.Register<rating::StarLayout, engine::Component>("StarLayout");
    // The quests window and the main interface's quest.
    types.Register<quests::QuestWindowLayout, engine::Component>("QuestWindowLayout");
    types.Register<quests::QuestLayout, engine::Component>("QuestLayout");
    // Despite its prefix this class belongs to the quests namespace, not to the prestige window's,
    // so its code is found with the other quest layouts.
    types.Register<quests::PrestigeQuestLayout, engine::Component>("PrestigeQuestLayout");
    types.Register<quests::ActiveQuestsContainer, engine::Component>("ActiveQuestsContainer");
    types.Register<quests::QuestWindowInstaller, engine::Component>("QuestWindowInstaller");
    types.Register<quests::MainWindowQuestLayout, engine::Component>("MainWindowQuestLayout");

    // Income on return.
    types.Register<offline::OfflineLayout, engine::Component>("OfflineLayout");
    types.Register<offline::OfflineLayoutInstaller, engine::Component>("OfflineLayoutInstaller");

    // The store.
    types.Register<shop::ManagerItemsSectionLayout, engine::Component>("ManagerItemsSectionLayout");
    // The store's own classes start here. The entry before them, ManagerItemsSectionLayout, is a
    // class of the shop namespace that is listed in the store's group.
    types.Register<store::StoreLayout, engine::Component>("StoreLayout");
    types.Register<store::StoreContentLayout, engine::Component>("StoreContentLayout");
    types.Register<store::StoreContentInstaller, engine::Component>("StoreContentInstaller");
    types.Register<store::StoreItemLayout, engine::Component>("StoreItemLayout");
    types.Register<store::StoreItemHeaderLayout, engine::Component>("StoreItemHeaderLayout");
    types.Register<store::ResourcePlateLayout, engine::Component>("ResourcePlateLayout");
    types.Register<store::ResourceTextItemLayout, engine::Component>("ResourceTextItemLayout");
    // A short, general word is taken for the whole flat set of names here. Another screen class
    // called Counter would need a longer literal, in the way marketing's Point has one.
    types.Register<store::Counter, engine::Component>("Counter");
    types.Register<store::PurchaseButtonLayout, engine::Component>("PurchaseButtonLayout");

    // The advertising campaign and the VIP club banner.
    types.Register<marketing::MarketingLayout, engine::Component>("MarketingLayout");
    // Here the literal differs from the class name: content has to say "MarketingPoint", and a
    // plain "Point" is not entered by this function. Do not align the two without changing the
    // content files that use the name.
    types.Register<marketing::Point, engine::Component>("MarketingPoint");
    types.Register<marketing::VipBannerView, engine::Component>("VipBannerView");
    // The installer's name has "VipClub" where the view's has only "Vip", so a search for one
    // spelling does not find both entries.
    types.Register<marketing::VipClubBannerInstaller, engine::Component>("VipClubBannerInstaller");
    // The side panel and the boosters' slots and offer popups.
    types.Register<sidepanel::DynamicPanelConfig, engine::Asset>("DynamicPanelConfig");
    // Components again from here on. DynamicPanelConfig, just before, is the one direct entry in
    // this function made under engine::Asset: it holds configuration and does not sit on a scene
    // object, so it must not be registered as a component.
    types.Register<sidepanel::DynamicPanelInstaller, engine::Component>("DynamicPanelInstaller");
    types.Register<sidepanel::DynamicPanelView, engine::Component>("DynamicPanelView");
    types.Register<sidepanel::PanelSlotsHolderView, engine::Component>("PanelSlotsHolderView");
    // Booster code does not name these slot views. It hands the panel a ButtonSlotCreationModel or
    // a TimeSlotCreationModel.
    types.Register<sidepanel::ButtonSlotView, engine::Component>("ButtonSlotView");
    types.Register<sidepanel::TimeSlotView, engine::Component>("TimeSlotView");
    types.Register<sidepanel::ButtonTimeSlotView, engine::Component>("ButtonTimeSlotView");
    // Binds the popup table and the command factory. BoosterSlotView takes that factory in its
    // constructor, so the container that serves BoosterSlotsInitializer needs this installer's
    // bindings before the first booster is added.
    types.Register<boosters::SlotsDrawerInstaller, engine::Component>("SlotsDrawerInstaller");
    // BoosterSlotView has no entry of its own because it is not a component: this initializer has
    // the container build one for each booster it hears of.
    types.Register<boosters::BoosterSlotsInitializer, engine::Component>("BoosterSlotsInitializer");
    // Its field `AdditionalInfo` refers to an AdsOfferAdditionalInfo, which is abstract, so
    // content fills it with one of the concrete widgets entered below.
    types.Register<boosters::AdsOfferLayout, engine::Component>("AdsOfferLayout");
    // Writes the reward into the text given as `ResourceText`; the three entries after it use a
    // field called `Count` instead, so swapping one kind for the other in content also means
    // renaming the field.
    types.Register<boosters::BottomAdditionalInfo, engine::Component>("BottomAdditionalInfo");
    // This class and the next two derive from CountAdditionalInfo and add nothing, so they act
    // alike under three names. CountAdditionalInfo itself is not entered, which means content has
    // to use one of the derived names.
    types.Register<boosters::OnMoreAdditionalInfo, engine::Component>("OnMoreAdditionalInfo");
    types.Register<boosters::PopUpSaleAdditionalInfo, engine::Component>("PopUpSaleAdditionalInfo");
    types.Register<boosters::SpeedUpAdditionalInfo, engine::Component>("SpeedUpAdditionalInfo");
}

}  // namespace screens
