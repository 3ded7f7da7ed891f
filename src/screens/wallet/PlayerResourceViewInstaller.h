#pragma once

#include "engine/container/Container.h"
#include "engine/container/Inject.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/effects/IVFXService.h"
#include "game/wallet/PlayerResourcesModel.h"
#include "screens/wallet/PlayerResourceView.h"

namespace screens::wallet {

/// Joins the wallet to its bar on the main screen, once, as the interface scene starts.
class PlayerResourcesService {
public:
    ENGINE_INJECT(PlayerResourcesService(game::wallet::PlayerResourcesModel& resourcesModel,
                                         PlayerResourceView& resourceView, game::effects::IVFXService& vfxService))
        : _resourcesModel(resourcesModel), _resourceView(resourceView) {
        _resourceView.SetupView(_resourcesModel, vfxService);
    }

private:
    game::wallet::PlayerResourcesModel& _resourcesModel;
    PlayerResourceView& _resourceView;
};

/// Puts the scene's resource bar into its context, with the service that fills it, built at once.
class PlayerResourceViewInstaller : public engine::Component, public engine::IInstaller {
public:
    void Describe(engine::Fields& f) override;
    void InstallBindings(engine::Container& container) override;

private:
    engine::Ref<PlayerResourceView> _playerResourceView;
};

}  // namespace screens::wallet
