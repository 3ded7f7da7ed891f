#pragma once

#include <memory>

#include "core/layouts/Layout.h"
#include "core/widgets/ButtonVariants.h"
#include "core/widgets/ProgressBars.h"
#include "engine/container/Container.h"
#include "engine/scene/Component.h"
#include "game/conditions/UnitLogicFactory.h"
#include "game/winery/WineryModel.h"

namespace screens::winery {

/// One step of the bar's construction: buy it (paid in aged barrels), then wait for its timer or skip part of it.
class BuildingViewElement : public core::layouts::Layout {
public:
    void SetAvailable();
    void SetBought();
    void SetComplete();
    void SetInteractable(bool interactable);

    void Describe(engine::Fields& f) override;

    engine::Ref<core::widgets::ButtonWithResource> BuyButton;
    engine::Ref<core::widgets::ButtonLayout> SkipButton;
    engine::Ref<engine::ui::Text> TimeLeft;
    engine::Ref<core::widgets::ProgressView> Progress;
    engine::Ref<core::layouts::Layout> InProgress;
    engine::Ref<core::layouts::Layout> Complete;
    engine::Ref<engine::ui::Image> CompleteImage;
};

/// The construction window: two steps, each shown available, bought or complete by the bar's building level.
class WineryBuildingWindowLayout : public core::layouts::Layout {
public:
    void Init(int level);
    /// Step one for levels 0 and 1, step two for 2 and 3; throws `std::out_of_range` for any other.
    BuildingViewElement& GetElementForLevel(int level);

    void Describe(engine::Fields& f) override;

private:
    engine::Ref<BuildingViewElement> _stepOne;
    engine::Ref<BuildingViewElement> _stepTwo;
};

/// Runs the construction window at building level 0: step one's buy button takes taps while the final warehouse
/// holds the aged barrels the step needs and shows that amount; a tap shows the step bought and follows the build
/// timer. The tap takes no barrels and raises no level, as nothing in the game builds the bar.
class WineryBuildingViewModel : public engine::Owner {
public:
    ENGINE_INJECT(WineryBuildingViewModel(WineryBuildingWindowLayout& layout, game::winery::WineryModel& model,
                                          game::conditions::UnitLogicFactory& unitLogicFactory));
    ~WineryBuildingViewModel();

private:
    void OnBuy();
    void OnTimeLeft(float seconds);

    WineryBuildingWindowLayout& _layout;
    game::winery::WineryBuilder& _builder;
    std::shared_ptr<core::conditions::UnitLogic> _affordable;
};

/// Binds the construction window it stands on and its view model, built at once.
class WineryBuildingInstaller : public engine::Component, public engine::IInstaller {
public:
    void Describe(engine::Fields& f) override { f("_layout", _layout); }
    void InstallBindings(engine::Container& container) override;

private:
    engine::Ref<WineryBuildingWindowLayout> _layout;
};

}  // namespace screens::winery
