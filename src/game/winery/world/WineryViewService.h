#pragma once

#include <memory>

#include "engine/container/Container.h"
#include "engine/scene/Component.h"
#include "game/prestige/PrestigeModel.h"
#include "game/winery/WineryAvailableService.h"
#include "game/winery/WineryModel.h"
#include "game/winery/world/WineryView.h"

namespace game::winery::world {

/// Keeps the bar in the world in step with the feature: the building by prestige until the bar opens (and the
/// finished building from then on, for the rest of the run), the stage decorations of the present party, and the
/// party type of each accepted offer.
class WineryViewService : public engine::Owner {
public:
    ENGINE_INJECT(WineryViewService(WineryModel& model, WineryView& view, WineryAvailableService& available,
                                    prestige::PrestigeModel& prestige));

private:
    void OnRefreshOrdersData();
    void FollowProgress();
    void SetAvailableWinery(bool available);

    WineryModel& _model;
    WineryView& _view;
    WineryAvailableService& _available;
    prestige::PrestigeModel& _prestige;
    std::unique_ptr<engine::Owner> _progressListeners;
    bool _opened = false;
};

/// Binds the bar's view given in the scene and the service that drives it, built at once.
class WineryViewInstaller : public engine::Component, public engine::IInstaller {
public:
    void Describe(engine::Fields& f) override { f("_winery", _winery); }
    void InstallBindings(engine::Container& container) override;

private:
    engine::Ref<WineryView> _winery;
};

}  // namespace game::winery::world
