#pragma once

#include <memory>

#include "game/winery/PartyOrderFSM.h"
#include "game/winery/WineryPartyOrders.h"

namespace game::winery {

/// What the model, the window, the bar in the world and analytics follow of one party: its status and stage as
/// they change, the accepted offer, the timer, and the player's Continue and skips. A new cycle builds a new one;
/// the old one is cleared and never heard again.
class PartyProgress : public engine::Owner {
public:
    PartyProgress(std::shared_ptr<PartyProgressData> data, core::clock::TimeTweenerFactory& timers);

    /// Resumes a party that was waiting or running at the last close.
    void Init();
    void AcceptParty(const WineryPartyOrders& orders);
    /// The player's Continue.
    void NextStage();
    void SkipStage() { _fsm.CompleteStage(); }
    void SkipTimeInStage(double seconds) { _fsm.SkipTimeInCurrentStage(seconds); }
    /// The share of the whole party's time passed, from 0 to 1.
    float GetProgress() const;

    PartyStatus GetStatus() const { return _data->Status; }
    int GetIndexStage() const { return _data->IndexStage; }
    LastValueEvent<bool>& InProcessEvent() { return _fsm.InProcessEvent; }
    LastValueEvent<StageTimerData>& UpdateTimer() { return _fsm.OnUpdateTime; }
    const PartyProgressData& Data() const { return *_data; }

    /// Announces stage 0, stops every stage and drops every listener.
    void ClearListeners();

    engine::Event<PartyStatus> OnChangeStatus;
    engine::Event<int> OnChangeIndexStage;
    engine::Event<const WineryPartyData&> AcceptedParty;

private:
    std::shared_ptr<PartyProgressData> _data;
    PartyOrderFSM _fsm;
};

}  // namespace game::winery
