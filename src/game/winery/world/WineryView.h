#pragma once

#include <optional>
#include <vector>

#include "core/startup/ICoroutineRunner.h"
#include "core/widgets/ProgressBars.h"
#include "engine/animation/Animator.h"
#include "engine/container/Container.h"
#include "engine/runtime/Random.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "game/winery/WineryPartyOrders.h"

namespace game::winery::world {

/// The wine bar as it stands in the world: the building by construction state with its prestige label, and during a
/// party the decorations of its stage and of its party level, the guests of the stage, and at the finale the disco
/// rays and fireworks.
class WineryView : public engine::Component {
public:
    static constexpr int PrestigeToOpen = 2;
    static constexpr double FireworkSeconds = 2;
    static constexpr const char* DiscoState = "An_Disco_Rays";

    void Inject(engine::Container& container) override { container.Call(*this, &WineryView::Construct); }
    void Construct(core::startup::ICoroutineRunner& runner, engine::Random& random);

    /// Shows the building of `level` (the last one beyond the list) and, below the opening level, the prestige
    /// label and bar.
    void SetBuildingState(int level);
    void SetCompleteBuildingState() { SetBuildingState(3); }
    void NextBuilding();
    /// Shows the decorations, guests and finale of a stage index.
    void ChangeIndexStage(int index);
    void NextStage();
    void NextPartyType();
    /// Shows the party-type objects up to the offer's level (the last one beyond the list).
    void SetupParty(const WineryPartyData& offer);
    void PlayDiscoRays(int index);
    void PlayVFX();
    void ShootRandomFirework();

    int IndexBuilding() const { return _indexBuilding; }
    int IndexPartyLoop() const { return _indexPartyLoop; }
    int IndexPartyType() const { return _indexPartyType; }

    void Describe(engine::Fields& f) override;

private:
    engine::Routine PlayFireworks();
    void ShowPartyTypes();

    engine::Ref<core::widgets::ProgressView> _progressView;
    engine::Ref<engine::ui::Text> _progessText;
    std::vector<engine::Ref<engine::SceneObject>> _building;
    std::vector<engine::Ref<engine::SceneObject>> _partyLoop;
    std::vector<engine::Ref<engine::SceneObject>> _agentsPartyLoop;
    std::vector<engine::Ref<engine::SceneObject>> _partyType;
    std::vector<engine::Ref<engine::SceneObject>> _onlyObjects;
    std::vector<engine::Ref<engine::SceneObject>> _fireworks;
    engine::Ref<engine::Animator> _discoRays;

    core::startup::ICoroutineRunner* _runner = nullptr;
    engine::Random* _random = nullptr;
    std::optional<int> _fireworkIndex;
    engine::RoutineHandle _fireworksBlasts;
    int _indexBuilding = 0;
    int _indexPartyLoop = 0;
    int _indexPartyType = 0;
};

}  // namespace game::winery::world
