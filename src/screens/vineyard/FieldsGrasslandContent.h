#pragma once

#include <memory>
#include <vector>

#include "core/conditions/SequenceLogic.h"
#include "core/formatting/DoubleExtensions.h"
#include "core/layouts/Layout.h"
#include "core/widgets/ShopLayout.h"
#include "engine/runtime/Diagnostics.h"
#include "game/conditions/UnitLogicFactory.h"
#include "game/vineyard/FieldGrassland.h"
#include "game/wallet/PlayerResourcesModel.h"
#include "screens/vineyard/GrasslandElement.h"

namespace screens::vineyard {

/// The plots tab of the fields window: one element per plot in order, bought ones with their figures, the next one
/// for sale at its price in soft coins (buyable while the wallet holds it), the later ones naming the plot to buy
/// first. It is rebuilt whenever it is shown and after the prestige reset, and follows the bushes while shown.
class FieldsGrasslandContent : public core::layouts::Layout, public core::widgets::ITabContent {
public:
    static constexpr const char* Soft = "resources/soft";

    void Show() override { SetSceneObjectActive(true); }
    void Hide() override { SetSceneObjectActive(false); }

    void InitGrasslandElements();
    void UpdateGrasslandElement();
    /// Pays the next plot's price and opens it, noting the purchase in the log; false, with nothing changed, when
    /// the wallet cannot pay.
    bool OnBought();

    const std::vector<engine::Ref<GrasslandElement>>& Elements() const { return _elements; }

    void Describe(engine::Fields& f) override;
    void Inject(engine::Container& container) override;
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void ReleaseConditions();

    std::vector<engine::Ref<GrasslandElement>> _elements;
    game::vineyard::FieldGrasslandService* _grasslandService = nullptr;
    game::vineyard::FieldGrasslandModel* _model = nullptr;
    game::conditions::UnitLogicFactory* _logicFactory = nullptr;
    game::wallet::PlayerResourcesModel* _playerResources = nullptr;
    const core::formatting::DoubleExtensions* _format = nullptr;
    engine::Diagnostics* _diagnostics = nullptr;
    core::formatting::DoubleExtensions _ownFormat;
    std::vector<std::shared_ptr<core::conditions::SequenceLogic>> _conditions;
};

}  // namespace screens::vineyard
