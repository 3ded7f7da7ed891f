/*
 * Builds what a chest round shows: one manager card, one resource, or the summary of both. In a
 * manager round, the arguments and references are checked, a card is built under the container,
 * initialized and given its own bonus line, and then it is punched. The summary shares that card
 * path without the punch. References and templates arrive through Describe, and a missing one
 * makes its part do nothing instead of failing.
 */
#include "screens/lootbox/LootboxRoundLayouts.h"

#include "engine/runtime/Engine.h"
#include "engine/scene/RefField.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TransformTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace screens::lootbox {

namespace {

/// Grows the object a tenth and back, as a reward arriving.
void PunchScale(engine::SceneObject& object, float punch, float duration) {
    engine::Tweens& tweens = object.GetScene().Services().tweens;
    engine::Transform& transform = object.GetTransform();
    // The scale is copied before the tween starts, and each step multiplies this copy, so steps do
    // not build on one another.
    const glm::vec3 rest = transform.LocalScale();
    tweens.Value(object, 0.0F, 1.0F, duration, [&transform, rest, punch](float t) {
        // A triangle wave that peaks halfway. With punch 1.1, t = 0.25 gives 0.05, t = 0.5 gives
        // 0.1 and t = 1 gives 0, so the object ends at its resting scale.
        const float bump = (punch - 1.0F) * (t < 0.5F ? t * 2.0F : (1.0F - t) * 2.0F);
        transform.SetLocalScale(rest * (1.0F + bump));
    });
}

}  // namespace

void LootboxManagerRewardLayout::Describe(engine::Fields& f) {
    f("_containers", _containers);
    f("_managerCardItemTemplate", _managerCardItemTemplate);
}

// Returns null when an argument or reference is missing or the build fails. Otherwise the card is
// complete on return, and the caller decides whether to animate it.
screens::managers::ManagerCardItemLayout* LootboxManagerRewardLayout::AddCard(
    core::layouts::ILayoutBuilderService& builder, game::managers::IManagerModel* model,
    const game::managers::ManagerConfig* config, int count) {
    if (!config || !model || !_containers || !_managerCardItemTemplate) {
        return nullptr;
    }
    auto* card = builder.BuildLayout<screens::managers::ManagerCardItemLayout>(*_containers, *_managerCardItemTemplate);
    if (!card) {
        return nullptr;
    }
    // This has to come before the punch, which takes the scale it finds as the resting one.
    card->GetTransform().SetLocalScale(glm::vec3(1.0F));
    card->Initialize(*model, *config, screens::managers::DrawType::LootBoxItem);
    const auto* cards = config->CardResourceConfig();
    // Follows Initialize so that the won count has the last word on the bonus. A config without a
    // card resource still shows the count, with an empty sprite name.
    card->OverrideBonus(cards ? cards->GetSprite() : std::string(), std::to_string(count));
    // Lays the container out at once, so the new card has its place before the caller goes on to
    // animate it.
    if (auto* rect = _containers->Object().GetComponent<engine::ui::RectTransform>()) {
        Object().GetScene().Services().ui.RebuildImmediate(*rect);
    }
    return card;
}

void LootboxManagerRewardLayout::CreateNewManagerItemLayout(core::layouts::ILayoutBuilderService& builder,
                                                            game::managers::IManagerModel* model,
                                                            const game::managers::ManagerConfig* config, int count) {
    if (auto* card = AddCard(builder, model, config, count)) {
        PunchScale(card->Object(), Punch, PunchDuration);
    }
}

void LootboxSimpleRewardLayout::Describe(engine::Fields& f) {
    f("_bigIcon", _bigIcon);
    f("_resourceIcon", _resourceIcon);
    f("_resourceText", _resourceText);
    f("_nameCoins", _nameCoins);
}

void LootboxSimpleRewardLayout::Start() {
    if (_bigIcon) {
        PunchScale(_bigIcon->Object(), LootboxManagerRewardLayout::Punch, LootboxManagerRewardLayout::PunchDuration);
    }
}

void LootboxSimpleRewardLayout::SetResource(const std::string& sprite, const std::string& text) {
    if (_resourceIcon) {
        _resourceIcon->SetSprite(sprite);
    }
    if (_resourceText) {
        _resourceText->SetText(text);
    }
}

void LootboxSimpleRewardLayout::SetBigIcon(const std::string& sprite) {
    if (_bigIcon) {
        _bigIcon->SetSprite(sprite);
    }
}

void LootboxSimpleRewardLayout::SetNameCoins(const std::string& name) {
    if (_nameCoins) {
        _nameCoins->SetText(name);
    }
}

void LootboxSummaryRewardLayout::Describe(engine::Fields& f) {
    // The summary also needs the base's container and card template, because AddCard builds
    // nothing without them.
    LootboxManagerRewardLayout::Describe(f);
    f("_bigIconRound3", _bigIconRound3);
    f("_resourceIconRound3", _resourceIconRound3);
    f("_resourceTextRound3", _resourceTextRound3);
}

// Fills the resource part of the summary from one config; the manager cards are added separately
// through AddCard.
void LootboxSummaryRewardLayout::InitializeManagerRound3(const core::resources::ResourceConfig& resource, double amount,
                                                         const core::formatting::DoubleExtensions& format) {
    if (_bigIconRound3) {
        _bigIconRound3->SetSprite(resource.GetWarehouseSprite());
    }
    if (_resourceIconRound3) {
        _resourceIconRound3->SetSprite(resource.GetSprite());
    }
    if (_resourceTextRound3) {
        _resourceTextRound3->SetText(format.FormatBigNum(amount, 1));
    }
}

}  // namespace screens::lootbox
