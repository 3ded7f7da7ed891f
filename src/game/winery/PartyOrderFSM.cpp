/*
 * Builds one state per stored stage, links each to the one after it, and passes the player's
 * actions to whichever state last reported itself as entered. Before the first entry there is no
 * current state, and those actions do nothing.
 */
#include "game/winery/PartyOrderFSM.h"

namespace game::winery {

PartyOrderFSM::PartyOrderFSM(PartyProgressData& progress, core::clock::TimeTweenerFactory& timers)
    : _progress(progress) {
    for (int i = 0; i < static_cast<int>(progress.Stages.size()); ++i) {
        // The states keep this object's address and references to its two feeds, so it must stay
        // in place while they live.
        _states.push_back(std::make_unique<StagePartyState>(
            timers, progress, i, [this](StagePartyState* state) { _current = state; }, OnUpdateTime, InProcessEvent));
    }
    // The last state keeps a null successor; writing the bound as i + 1 also avoids unsigned
    // wrap-around on an empty list.
    for (std::size_t i = 0; i + 1 < _states.size(); ++i) {
        _states[i]->Init(_states[i + 1].get());
    }
}

void PartyOrderFSM::Enter() {
    // Entered once: after a restart the first stage may already wait, and the status change starts it.
    if (_current == nullptr && !_states.empty()) {
        _states.front()->Enter();
    }
}

void PartyOrderFSM::NextStage() {
    if (_current != nullptr) {
        _current->NextStage();
    }
}

void PartyOrderFSM::CompleteStage() {
    if (_current != nullptr) {
        _current->Complete();
    }
}

void PartyOrderFSM::SkipTimeInCurrentStage(double seconds) {
    if (_current != nullptr) {
        _current->SkipTime(seconds);
    }
}

void PartyOrderFSM::ClearListeners() {
    for (auto& state : _states) {
        state->Exit();
    }
}

double PartyOrderFSM::GetSpendTime() const {
    const double current = _current != nullptr ? _current->GetSpendTime() : 0;
    // A completed stage counts in full even when it was skipped: one done and 120 s into the
    // second gives 720. A stopped timer reports 0, so a finished stage is not counted twice.
    return StagePartyState::DurationState * _progress.CompletedStages() + current;
}

}  // namespace game::winery
