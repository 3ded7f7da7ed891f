/*
 * Ties the stored party record to its stage states: record changes are relayed to outside
 * listeners, and the player's Continue becomes state and status changes. Construction already
 * resumes a stored party, so stage timers may start inside the constructor.
 */
#include "game/winery/PartyProgress.h"

namespace game::winery {

// The states are built from the member, since the parameter has been moved from; this relies on
// _data being declared before _fsm.
PartyProgress::PartyProgress(std::shared_ptr<PartyProgressData> data, core::clock::TimeTweenerFactory& timers)
    : _data(std::move(data)), _fsm(*_data, timers) {
    _data->OnChangeStatus.Subscribe(*this, [this](PartyStatus status) { OnChangeStatus.Raise(status); });
    _data->OnChangedIndexStage.Subscribe(*this, [this](int index) { OnChangeIndexStage.Raise(index); });
    Init();
}

void PartyProgress::Init() {
    if (_data->Status == PartyStatus::WaitContinue) {
        _fsm.Enter();
        // Entering a state reports a stage under way even if it then waits, so the flag is put
        // back afterwards.
        _fsm.InProcessEvent.SetData(false);
    } else if (_data->Status == PartyStatus::InProgress) {
        _fsm.Enter();
    }
}

void PartyProgress::AcceptParty(const WineryPartyOrders& orders) {
    _data->SetStatus(PartyStatus::WaitContinue);
    // The first stage waits with its full length ahead, as it reads once the party resumes after a restart.
    _fsm.OnUpdateTime.SetData(StageTimerData{StagePartyState::DurationState, 0});
    AcceptedParty.Raise(orders.CurrentOrder());
}

void PartyProgress::NextStage() {
    if (_data->IndexStage != 0) {
        // After a stage ends in this run, this moves on to the next state, which still sees
        // WaitContinue and waits; the status change below then starts it. After a restart that
        // state is already waiting, so only the status change acts.
        _fsm.NextStage();
        _data->AcceptNextStage();
        return;
    }
    _data->SetStatus(PartyStatus::InProgress);
    _fsm.Enter();
}

float PartyProgress::GetProgress() const {
    const double sum = _fsm.GetSumDuration();
    return sum > 0 ? static_cast<float>(_fsm.GetSpendTime() / sum) : 0.0f;
}

void PartyProgress::ClearListeners() {
    // Raised while the listeners are still attached; after the clearing below nobody would hear
    // it.
    OnChangeIndexStage.Raise(0);
    _fsm.ClearListeners();
    OnChangeStatus.Clear();
    OnChangeIndexStage.Clear();
    AcceptedParty.Clear();
    _data->Detach();
}

}  // namespace game::winery
