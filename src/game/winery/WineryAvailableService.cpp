/*
 * Combines the prestige and production conditions into one availability value and reports the
 * first opening to analytics. A direct condition, false at first, holds the sequence closed while
 * the others are added; switching it on at the end triggers the check. Later changes take the same
 * path through CheckAvailable, and triggers built on the service repeat its value.
 */
#include "game/winery/WineryAvailableService.h"

namespace game::winery {

WineryAvailableService::WineryAvailableService(conditions::UnitLogicFactory& unitLogicFactory,
                                               analytics::IEventsService& eventsService,
                                               engine::IPreferences& preferences,
                                               const production::ProductionConfig& productionConfig)
    : _eventsService(eventsService),
      _preferences(preferences),
      _direct(std::make_shared<core::conditions::DirectLogic>(false)) {
    _sequenceLogic.Add(_direct);
    _sequenceLogic.Add(unitLogicFactory.CreatePrestigeTrigger(PrestigeLevel));
    _sequenceLogic.Add(unitLogicFactory.CreateProductionRevenueLevel(1, productionConfig));
    // Subscribed before the direct condition is switched on, so that the resulting change reaches
    // CheckAvailable.
    _sequenceLogic.OnChangeAvailable.Subscribe(*this, [this](bool) { CheckAvailable(); });
    _direct->SetValue(true);  // the one evaluation with every member in place
}

void WineryAvailableService::CheckAvailable() {
    SetIsAvailable(_sequenceLogic.IsAvailable());
    // The flag lives in the preferences, so closing and reopening the bar, or restarting the game,
    // does not send the event again.
    if (IsAvailable() && _preferences.GetInt(UnlockEventSentKey) != 1) {
        _eventsService.DesignEvent(analytics::DataEventDesign(UnlockEvent), analytics::EventsServiceType::Everything);
        _preferences.SetInt(UnlockEventSentKey, 1);
    }
}

WineryAvailableTrigger::WineryAvailableTrigger(WineryAvailableService& service) {
    // The present value is copied first, because the subscription only brings later announcements.
    SetIsAvailable(service.IsAvailable());
    service.OnChangeAvailable.Subscribe(*this, [this](bool available) { SetIsAvailable(available); });
}

}  // namespace game::winery
