#pragma once

#include <vector>

#include "core/widgets/ButtonLayout.h"
#include "engine/container/Container.h"
#include "engine/container/Inject.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/lootboxes/LootboxService.h"
#include "game/parameters/GlobalParameters.h"
#include "game/parameters/Parameters.h"

namespace screens::marketing {

/// The VIP club banner as drawn: one button a state, of which only the current one shows. Each button reports a
/// tap with the state it was drawn in.
class VipBannerView : public engine::Component {
public:
    static constexpr int TakeState = 1;
    static constexpr int EmptyState = 2;

    void SetState(int state);
    int State() const { return _currentState; }
    core::widgets::ButtonLayout* Button(int state) const;

    engine::Event<int> Clicked;
    engine::Event<> Destroyed;
    engine::Event<> Enabled;

    void Describe(engine::Fields& f) override { f("buttons", _buttons); }
    void Start() override;
    void OnEnable() override { Enabled.Raise(); }
    void OnDestroy() override;

private:
    std::vector<engine::Ref<core::widgets::ButtonLayout>> _buttons;
    int _currentState = 0;
    bool _listening = false;
};

/// The club's free chest: the banner offers it while the club's counter holds one (a counter that the game raises
/// every 1440 minutes, up to one), and a tap takes one and opens a Free chest. The banner is redrawn whenever it is
/// shown and whenever the counter changes.
class VipClubBanner : public engine::IInitializable, public engine::Owner {
public:
    ENGINE_INJECT(VipClubBanner(VipBannerView& view, game::parameters::GlobalParameters& globalParameters,
                                game::lootboxes::LootboxService& lootboxService))
        : _view(view),
          _lootboxesAmount(globalParameters.GetParameter<game::parameters::VipClubFreeLootboxesAmount>()),
          _lootboxService(lootboxService) {}
    ~VipClubBanner() override { Destroy(); }

    void Initialize() override;
    void Destroy();
    bool HasLootbox() const { return _lootboxesAmount.GetValue() > 0; }
    void UpdateViewState();
    void HandleClick(int state);

private:
    VipBannerView& _view;
    game::parameters::VipClubFreeLootboxesAmount& _lootboxesAmount;
    game::lootboxes::LootboxService& _lootboxService;
    bool _subscribed = false;
};

/// On the banner: binds the banner's view and its logic, both built at once.
class VipClubBannerInstaller : public engine::Component, public engine::IInstaller {
public:
    void Describe(engine::Fields& f) override { f("_view", _view); }
    void InstallBindings(engine::Container& container) override;

private:
    engine::Ref<VipBannerView> _view;
};

}  // namespace screens::marketing
