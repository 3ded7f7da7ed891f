/*
 * Turns a few indexes into which scene objects are active. Buildings are shown one at a time,
 * while stage and party-type decorations build up with their index. ChangeIndexStage is the hub
 * for stages: it stores the index, switches the object lists, then drives the disco rays and the
 * fireworks coroutine, both of which run only at index 3. Construct supplies the runner and random
 * source that the fireworks need; without them that part stays off.
 */
#include "game/winery/world/WineryView.h"

#include <algorithm>
#include <string>

#include "engine/scene/RefField.h"
#include "engine/scene/SceneObject.h"

namespace game::winery::world {

namespace {

// An unset reference is skipped, so a list may have gaps without shifting the indexes of the other
// entries.
void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

// An empty list gives 0 rather than -1, because std::clamp needs an upper bound no lower than its
// lower one.
int LastIndex(const std::vector<engine::Ref<engine::SceneObject>>& list) {
    return std::max(0, static_cast<int>(list.size()) - 1);
}

}  // namespace

void WineryView::Describe(engine::Fields& f) {
    f("_progressView", _progressView);
    f("_progessText", _progessText);
    f("_building", _building);
    f("_partyLoop", _partyLoop);
    f("_agentsPartyLoop", _agentsPartyLoop);
    f("_partyType", _partyType);
    f("_onlyObjects", _onlyObjects);
    f("_fireworks", _fireworks);
    f("_discoRays", _discoRays);
}

void WineryView::Construct(core::startup::ICoroutineRunner& runner, engine::Random& random) {
    _runner = &runner;
    _random = &random;
}

void WineryView::SetBuildingState(int level) {
    for (const auto& building : _building) {
        Show(building, false);
    }
    // Clamped before anything reads it, so the stored index, the bar and the label agree: with
    // four buildings, level 7 becomes 3.
    level = std::clamp(level, 0, LastIndex(_building));
    _indexBuilding = level;
    if (!_building.empty()) {
        Show(_building[static_cast<std::size_t>(level)], true);
    }
    const bool building = level < PrestigeToOpen;
    if (_progressView) {
        _progressView->SetSceneObjectActive(building);
        if (building) {
            // The factor goes with a PrestigeToOpen of 2: level 0 gives 0 and level 1 gives 0.5.
            // Changing that constant means changing this too.
            _progressView->SetValue(static_cast<float>(level) * 0.5F);
        }
    }
    if (_progessText) {
        _progessText->Object().SetActive(building);
        _progessText->SetText(std::to_string(level) + "/" + std::to_string(PrestigeToOpen) + " prestige");
    }
}

void WineryView::NextBuilding() {
    // Steps through the buildings alone and leaves the progress bar and label as they were; with
    // four buildings, 3 is followed by 0.
    _indexBuilding = _building.empty() ? 0 : (_indexBuilding + 1) % static_cast<int>(_building.size());
    for (std::size_t i = 0; i < _building.size(); ++i) {
        Show(_building[i], static_cast<int>(i) == _indexBuilding);
    }
}

// The three lists read the index differently. Index 2 shows _onlyObjects[1] alone, _partyLoop
// entries 0 to 2 together, and _agentsPartyLoop[2] alone. The index is stored first because
// PlayVFX reads the field, not the argument.
void WineryView::ChangeIndexStage(int index) {
    _indexPartyLoop = index;
    for (std::size_t k = 0; k < _onlyObjects.size(); ++k) {
        Show(_onlyObjects[k], index == static_cast<int>(k) + 1);
    }
    for (std::size_t k = 0; k < _partyLoop.size(); ++k) {
        Show(_partyLoop[k], index >= static_cast<int>(k));
    }
    for (std::size_t k = 0; k < _agentsPartyLoop.size(); ++k) {
        Show(_agentsPartyLoop[k], index == static_cast<int>(k));
    }
    PlayDiscoRays(index);
    PlayVFX();
}

void WineryView::NextStage() {
    const int count = static_cast<int>(_partyLoop.size());
    ChangeIndexStage(count == 0 ? 0 : (_indexPartyLoop + 1) % count);
}

void WineryView::PlayDiscoRays(int index) {
    if (!_discoRays) {
        return;
    }
    const bool finale = index == 3;
    // The object is activated before Play, so the state is not started on an inactive object.
    _discoRays->Object().SetActive(finale);
    if (finale) {
        _discoRays->Play(DiscoState);
    }
}

void WineryView::PlayVFX() {
    if (_indexPartyLoop == 3) {
        // A held handle means the loop is already running, so repeated calls at this stage do not
        // start a second one.
        if (!_fireworksBlasts && _runner != nullptr) {
            _fireworksBlasts = _runner->StartCoroutine(*this, PlayFireworks());
        }
        return;
    }
    if (_fireworksBlasts && _runner != nullptr) {
        _runner->StopCoroutine(_fireworksBlasts);
    }
    // Clearing the handle lets the next finale start a new loop.
    _fireworksBlasts = {};
    if (_fireworkIndex) {
        Show(_fireworks[static_cast<std::size_t>(*_fireworkIndex)], false);
        _fireworkIndex.reset();
    }
}

engine::Routine WineryView::PlayFireworks() {
    while (true) {
        // The wait comes first, so the first firework appears two seconds into the finale. The
        // loop has no exit of its own; PlayVFX stops it through the handle.
        co_await engine::Seconds(FireworkSeconds);
        ShootRandomFirework();
    }
}

void WineryView::ShootRandomFirework() {
    // The previous firework is hidden before the draw, so one is shown at a time even if the same
    // index comes up again.
    if (_fireworkIndex) {
        Show(_fireworks[static_cast<std::size_t>(*_fireworkIndex)], false);
    }
    if (_fireworks.empty() || _random == nullptr) {
        _fireworkIndex.reset();
        return;
    }
    _fireworkIndex = _random->Range(0, static_cast<int>(_fireworks.size()));
    Show(_fireworks[static_cast<std::size_t>(*_fireworkIndex)], true);
}

void WineryView::NextPartyType() {
    const int count = static_cast<int>(_partyType.size());
    _indexPartyType = count == 0 ? 0 : (_indexPartyType + 1) % count;
    ShowPartyTypes();
}

void WineryView::SetupParty(const WineryPartyData& offer) {
    // Set at once rather than stepped towards: a level beyond the list must not step for ever.
    _indexPartyType = std::clamp(offer.Level, 0, LastIndex(_partyType));
    ShowPartyTypes();
}

void WineryView::ShowPartyTypes() {
    for (std::size_t k = 0; k < _partyType.size(); ++k) {
        // Cumulative: index 1 shows entries 0 and 1 and hides the rest.
        Show(_partyType[k], static_cast<int>(k) <= _indexPartyType);
    }
}

}  // namespace game::winery::world
