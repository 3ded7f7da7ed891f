#pragma once

#include <string>
#include <vector>

#include "core/formatting/DoubleExtensions.h"
#include "core/resources/ResourceConfig.h"
#include "engine/assets/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/effects/IVFXService.h"
#include "game/wallet/PlayerResourcesModel.h"

namespace screens::wallet {

/// One entry of the resource bar as the scene sets it: which resource it shows, and its icon and amount.
struct ResourceInnerView {
    engine::AssetRef<core::resources::ResourceConfig> _resource;
    engine::Ref<engine::ui::Image> Icon;
    engine::Ref<engine::ui::Text> Text;

    const core::resources::ResourceConfig* Resource() const { return _resource.Get(); }
    void Describe(engine::Fields& f);
};

/// The bar at the top of the screen: the wallet's amounts of the resources it lists, shortened ("128.4K"),
/// rewritten whenever one of them changes. It is not part of the main interface, which hides under windows: it has
/// a canvas of its own, over the windows' backdrop, so that the player sees the wallet while spending. Entries are
/// matched to the wallet's slots by the resources' display names, in slot order; an entry whose resource the wallet
/// does not hold stays as the scene made it. Each matched entry's icon is where the coin bursts of its resource fly.
class PlayerResourceView : public engine::Component {
public:
    void SetupView(game::wallet::PlayerResourcesModel& model, game::effects::IVFXService& vfxService);
    /// Rewrites every entry's amount from the wallet.
    void Refresh();

    void Describe(engine::Fields& f) override;
    void Inject(engine::Container& container) override;

private:
    struct Tuple {
        const core::resources::IResourceConfig* slotResource;
        ResourceInnerView* view;
    };

    std::vector<ResourceInnerView> _views;
    std::vector<Tuple> _tuples;
    game::wallet::PlayerResourcesModel* _model = nullptr;
    core::formatting::DoubleExtensions _ownFormat;
    const core::formatting::DoubleExtensions* _format = &_ownFormat;
};

}  // namespace screens::wallet
