/*
 * Builds the prestige ladder's cards and scrolls the list to the card of the coming level when the
 * window opens. The installer binds the layout, the card template and the starting card for the
 * service, which fills the starting card from the first config and creates a card for each later
 * one. Model updates then refresh the card states. An opening goes through SnapTo, which waits for
 * layout, and Glide, which works out the distance and animates it.
 */
#include "screens/prestige/PrestigeLayout.h"

#include <algorithm>
#include <stdexcept>

#include "engine/runtime/Engine.h"
#include "engine/scene/RefField.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/ScenePath.h"

namespace screens::prestige {

void PrestigeLayout::Describe(engine::Fields& f) {
    f("_cardContainer", _cardContainer);
    f("_scrollRect", _scrollRect);
    f("_content", _content);
}

void PrestigeLayout::SnapTo(engine::ui::RectTransform& target) {
    // One handle serves both the pending wait and the running glide, so a new request cancels
    // whichever is under way.
    _snap.Kill();
    // The list's places are read after the coming layout pass: at the window's first showing it has none yet, and
    // those kept from an earlier showing are of the screen as it was then.
    engine::Ref<engine::ui::RectTransform> waiting(target);
    _snap = Object().GetScene().Services().tweens.DelayedCall(*this, 0, [this, waiting] {
        // The card may be gone or the window hidden by the time the call runs; either one drops
        // the request.
        if (engine::ui::RectTransform* card = waiting.Get(); card && Object().ActiveInHierarchy()) {
            Glide(*card);
        }
    });
}

void PrestigeLayout::Glide(engine::ui::RectTransform& target) {
    if (!_scrollRect || !_content) {
        return;
    }
    auto* view = _scrollRect->Object().GetComponent<engine::ui::RectTransform>();
    if (!view) {
        return;
    }
    // Without places for all three the distance would be meaningless, so the request goes back to
    // SnapTo for another wait. This repeats until they are laid out or the window is hidden.
    if (!view->LaidOut() || !_content->LaidOut() || !target.LaidOut()) {
        SnapTo(target);
        return;
    }
    const auto& viewRect = view->ScreenRect();
    const auto& listRect = _content->ScreenRect();
    // Screen rectangles are in pixels while the anchored position is in local units: a view 1080
    // units wide drawn over 540 pixels gives 2 units per pixel. A zero width falls back to 1 to
    // avoid the division.
    const float unitsPerPixel = viewRect.width > 0 ? view->LocalRect().width / viewRect.width : 1.0F;
    // In pixels scrolled down from the list's top: the target's top at the view's top, as far as the list reaches,
    // so that a card near the end leaves no empty space beneath the list.
    const float scrolled = viewRect.y - listRect.y;
    // With the view at y 100 and 400 high, the list at -50 and 1000 high, and the target at 400,
    // scrolled is 150, wanted is 450 within a limit of 600, and the content moves 300 pixels. The
    // inner max keeps the upper bound from going below zero when the list is shorter than the
    // view, as std::clamp requires ordered bounds.
    const float wanted =
        std::clamp(target.ScreenRect().y - listRect.y, 0.0F, std::max(0.0F, listRect.height - viewRect.height));
    const float from = _content->AnchoredPosition().y;
    const float to = from + (wanted - scrolled) * unitsPerPixel;
    // Both axes are locked and leftover movement stopped, so that dragging or inertia does not
    // compete with the tween for the content's position.
    _scrollRect->SetAxes(false, false);
    _scrollRect->StopMovement();
    engine::ui::RectTransform* content = _content.Get();
    engine::ui::ScrollRect* scroll = _scrollRect.Get();
    engine::Tweens& tweens = Object().GetScene().Services().tweens;
    _snap = tweens.Value(*this, from, to, SnapDuration, [content](float y) {
        content->SetAnchoredPosition({content->AnchoredPosition().x, y});
    });
    // An unlock left from an earlier glide would free the list in the middle of this one. SnapTo
    // does not cancel it, so a glide that is cut short still gets its vertical scrolling back.
    _unlock.Kill();
    _unlock = tweens.DelayedCall(*this, SnapDuration, [scroll] { scroll->SetAxes(false, true); });
}

PrestigeLayoutService::PrestigeLayoutService(PrestigeLayout& layout, const CardTemplate& cardTemplate,
                                             PrestigeBaseLevelLayout& baseCard,
                                             core::layouts::ILayoutBuilderService& builder,
                                             game::prestige::PrestigeModel& prestigeModel,
                                             const game::prestige::PrestigeMainConfig& mainConfig)
    : _layout(layout),
      _cardTemplate(cardTemplate),
      _baseCard(baseCard),
      _builder(builder),
      _prestigeModel(prestigeModel),
      _mainConfig(mainConfig) {}

void PrestigeLayoutService::Initialize() {
    const auto& configs = _mainConfig.PrestigeConfigs();
    if (configs.empty() || !configs.front()) {
        throw std::runtime_error("the prestige ladder " + _mainConfig.Path() + " has no levels");
    }
    _baseCard.Initialize(*configs.front());
    core::layouts::Layout* container = _layout.CardContainer();
    // Level and index are both one higher here than in UpdateCards, whose indexes start at the
    // first built card: for level 2, config 3 is asked as StateOf(3, 3) here and as StateOf(2, 2)
    // there.
    const int next = _prestigeModel.GetLevel() + 1;
    // Starts at 1 because config 0 belongs to the starting card, so _cards[i] shows config i + 1.
    // Without a container no cards are built.
    for (std::size_t k = 1; k < configs.size() && container; ++k) {
        auto* card = _builder.BuildLayout<PrestigeLevelLayout>(*container, _cardTemplate.source);
        if (!card) {
            throw std::runtime_error("the prestige card template " + _cardTemplate.source.Path() +
                                     " has no PrestigeLevelLayout at its root");
        }
        card->Initialize(*configs[k], StateOf(next, static_cast<int>(k)), static_cast<int>(k));
        _cards.push_back(card);
    }
    _prestigeModel.AddListener(*this, [this](const std::shared_ptr<game::prestige::PrestigeData>& data) {
        // An update without data counts as level 0.
        UpdateCards(data ? data->CurrentLevel : 0);
    });
    _layout.OnLayoutOpen.Subscribe(*this, &PrestigeLayoutService::OnLayoutOpen);
}

void PrestigeLayoutService::UpdateCards(int level) {
    for (std::size_t i = 0; i < _cards.size(); ++i) {
        _cards[i]->UpdateData(StateOf(level, static_cast<int>(i)));
    }
}

void PrestigeLayoutService::OnLayoutOpen() {
    const int level = _prestigeModel.GetLevel();
    // At level 0 the list stays where it is. The test for no cards also protects the size() - 1
    // below from wrapping around.
    if (level == 0 || _cards.empty()) {
        return;
    }
    // The index shift makes _cards[level] the card after the current level. With five cards, level
    // 2 picks _cards[2], which shows config 3, and level 5 is held to the last card, _cards[4].
    PrestigeLevelLayout* target = _cards[std::min(static_cast<std::size_t>(level), _cards.size() - 1)];
    if (auto* rect = target->Object().GetComponent<engine::ui::RectTransform>()) {
        _layout.SnapTo(*rect);
    }
}

void PrestigeLayoutInstaller::Describe(engine::Fields& f) {
    f("_layout", _layout);
    f("_cardTemplate", _cardTemplate);
    f("_baseCard", _baseCard);
}

void PrestigeLayoutInstaller::InstallBindings(engine::Container& container) {
    // All three are dereferenced below, so a gap in the scene's setup is reported here with the
    // object's path.
    if (!_layout || !_cardTemplate || !_baseCard) {
        throw engine::InjectionError("PrestigeLayoutInstaller on " + engine::ScenePath(Object()) +
                                     " needs its layout, its card template and its starting card");
    }
    container.Bind<PrestigeLayout>().FromInstance(*_layout);
    container.Bind<PrestigeLayoutService::CardTemplate>().FromValue(
        PrestigeLayoutService::CardTemplate{*_cardTemplate});
    container.Bind<PrestigeBaseLevelLayout>().FromInstance(*_baseCard);
    // NonLazy has the service built without anyone asking for it.
    container.Bind<PrestigeLayoutService>().NonLazy();
}

}  // namespace screens::prestige
