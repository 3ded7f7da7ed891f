#pragma once

#include <memory>

#include "core/conditions/DirectLogic.h"
#include "core/conditions/SequenceLogic.h"
#include "engine/container/Inject.h"
#include "engine/platform/IPreferences.h"
#include "game/analytics/IEventsService.h"
#include "game/conditions/UnitLogicFactory.h"
#include "game/production/ProductionConfig.h"

namespace game::winery {

/// Whether the wine bar is open: at prestige level 2 or above, with the configured production's revenue upgraded
/// at least once. It follows both for the whole run, so a prestige wipe that resets that production closes the bar
/// again. The first opening ever is reported once per installation.
class WineryAvailableService : public core::conditions::UnitLogic {
public:
    static constexpr int PrestigeLevel = 2;
    static constexpr const char* UnlockEventSentKey = "winery_unlock_event_sent";
    static constexpr const char* UnlockEvent = "winery_unlock";

    ENGINE_INJECT(WineryAvailableService(conditions::UnitLogicFactory& unitLogicFactory,
                                         analytics::IEventsService& eventsService, engine::IPreferences& preferences,
                                         const production::ProductionConfig& productionConfig));

    /// Takes the conditions' value, announcing it also when unchanged, and reports the first opening.
    void CheckAvailable();

private:
    analytics::IEventsService& _eventsService;
    engine::IPreferences& _preferences;
    std::shared_ptr<core::conditions::DirectLogic> _direct;
    core::conditions::SequenceLogic _sequenceLogic;
};

/// A condition that follows the bar's availability from its construction on.
class WineryAvailableTrigger : public core::conditions::UnitLogic {
public:
    explicit WineryAvailableTrigger(WineryAvailableService& service);
};

}  // namespace game::winery
