#pragma once

#include <memory>

#include "core/conditions/SequenceLogic.h"
#include "core/formatting/DoubleExtensions.h"
#include "core/layouts/ILayoutBuilderService.h"
#include "core/layouts/Layout.h"
#include "core/widgets/ButtonVariants.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/conditions/UnitLogicFactory.h"
#include "game/lootboxes/LootboxService.h"
#include "game/prestige/PrestigeConfig.h"
#include "game/prestige/PrestigeService.h"

namespace screens::prestige {

/// Where a level's card stands against the level reached: reached, the one to buy next, or later.
enum class PrestigeLayoutLevelState { Prev = 0, Current = 1, Next = 2 };

/// The state of the card of `index` when `level` is the level whose card is to be bought.
PrestigeLayoutLevelState StateOf(int level, int index);

/// Shows the buildings of a level's first reward group under a container: later groups unlock buildings that the
/// window does not list.
void ShowProductions(core::layouts::ILayoutBuilderService& builder, core::layouts::Layout& container,
                     const game::prestige::PrestigeConfig& config);

/// The card of the starting level: its medal, its name and the buildings it opens.
class PrestigeBaseLevelLayout : public core::layouts::Layout {
public:
    void Initialize(const game::prestige::PrestigeConfig& config);

    void Describe(engine::Fields& f) override;
    void Inject(engine::Container& container) override;

private:
    engine::Ref<engine::ui::Image> _medal;
    engine::Ref<engine::ui::Text> _name;
    engine::Ref<core::layouts::Layout> _productionContainer;
    core::layouts::ILayoutBuilderService* _builder = nullptr;
};

/// The card of one level to be bought: medal, name, the buildings it opens, its rewards (the multiplier and a
/// chest), and by its state either the buy button with both prices, "OWNED", or the words for a later level. The
/// button is live only while the wallet holds both prices. Buying opens a Premium chest, and only after a purchase.
class PrestigeLevelLayout : public core::layouts::Layout {
public:
    static constexpr const char* OwnedText = "OWNED";

    void Initialize(const game::prestige::PrestigeConfig& config, PrestigeLayoutLevelState state, int prestigeLevel);
    void UpdateData(PrestigeLayoutLevelState state);
    PrestigeLayoutLevelState State() const { return _state; }
    core::widgets::ButtonPrestigeLayout* BuyButton() const { return _buyButton.Get(); }

    void Describe(engine::Fields& f) override;
    void Inject(engine::Container& container) override;

private:
    void Buy();

    engine::Ref<engine::ui::Image> _medal;
    engine::Ref<engine::ui::Text> _name;
    engine::Ref<core::layouts::Layout> _productionContainer;
    engine::Ref<core::layouts::Layout> _rewardContainer;
    engine::Ref<core::widgets::ButtonPrestigeLayout> _buyButton;
    engine::Ref<engine::ui::Text> _nextLevelText;
    engine::Ref<engine::SceneObject> _normalBackground;
    engine::Ref<engine::SceneObject> _ownedBackground;

    core::layouts::ILayoutBuilderService* _builder = nullptr;
    game::prestige::PrestigeService* _prestigeService = nullptr;
    game::prestige::PrestigeModel* _prestigeModel = nullptr;
    game::conditions::UnitLogicFactory* _unitLogicFactory = nullptr;
    game::lootboxes::LootboxService* _lootboxService = nullptr;
    const core::formatting::DoubleExtensions* _format = nullptr;
    core::formatting::DoubleExtensions _ownFormat;

    std::string _laterText;
    int _level = 0;
    PrestigeLayoutLevelState _state = PrestigeLayoutLevelState::Next;
    std::shared_ptr<core::conditions::SequenceLogic> _affordable;
};

}  // namespace screens::prestige
