/*
 * Draws a manager's level, card progress and bonus, and draws them again when the wallet's card
 * slot or the manager's level changes. Inject supplies the services, then Initialize stores the
 * model, config and draw type; both subscriptions lead back to UpdateView, which reads its values
 * afresh instead of keeping a copy. The unlock click goes to Unlock, which hands the card price to
 * the upgrade service and draws nothing itself: the view catches up through the subscriptions.
 */
#include "screens/managers/ManagerProgressLayout.h"

#include <fmt/format.h>

#include "engine/container/Container.h"
#include "engine/scene/RefField.h"
#include "engine/scene/SceneObject.h"
#include "game/managers/UpgradeModel.h"

namespace screens::managers {

void ManagerProgressLayout::Describe(engine::Fields& f) {
    f("_progressText", _progressText);
    f("_bonusValueText", _bonusValueText);
    f("_levelText", _levelText);
    f("_progressView", _progressView);
    f("_bonusImage", _bonusImage);
    f("_unlockContainer", _unlockContainer);
    f("_progressContainer", _progressContainer);
    f("_enoughSprite", _enoughSprite);
    f("_fewSprite", _fewSprite);
}

void ManagerProgressLayout::Inject(engine::Container& container) {
    _upgradeService = &container.Resolve<game::production::buildings::UpgradeService>();
    _wallet = &container.Resolve<game::wallet::PlayerResourcesModel>();
    _format = &core::formatting::BoundFormat(container);
    // The tutorial container is optional: its pointer is tested before use, and without it the
    // focus component gets its key but is not constructed.
    _ftueContainer = container.TryResolve<game::tutorial::FTUEContainer>();
}

void ManagerProgressLayout::Awake() {
    Layout::Awake();
    FindUnlockButton();
}

// Runs from Awake and again from Initialize, so the button is found whichever comes first; once it
// is held, a further call changes nothing.
void ManagerProgressLayout::FindUnlockButton() {
    if (engine::SceneObject* unlock = _unlockContainer.Get(); unlock && !_unlockButton) {
        _unlockButton = unlock->GetComponentInChildren<core::widgets::ButtonLayout>(true);
    }
}

void ManagerProgressLayout::Initialize(game::managers::IManagerModel& model,
                                       const game::managers::ManagerConfig& config, DrawType drawType) {
    FindUnlockButton();
    _model = &model;
    _config = &config;
    _drawType = drawType;
    // Model and config must be stored before this call, because UpdateView returns without drawing
    // while either is null.
    UpdateView();
    // A config without a card resource gets no wallet subscription, so that view follows the level
    // only.
    if (const auto* cards = _config->CardResourceConfig(); cards && _wallet) {
        _wallet->GetObservable(*cards).Observable().SlotChange().Subscribe(
            *this, [this](const game::warehouses::IReadOnlySlotData&) { UpdateView(); });
    }
    _model->OnLevelChange().Subscribe(*this, [this] { UpdateView(); });
    if (core::widgets::ButtonLayout* button = _unlockButton.Get()) {
        button->AddOnClickListener(*this, [this] { Unlock(); });
        if (_config->Metadata().Name == LuigiName) {
            auto* focus = button->Object().GetComponent<game::tutorial::highlight::FocusUiObject>();
            // A focus component already on the button is reused, so a second one is not added.
            if (!focus) {
                focus = &button->Object().AddComponent<game::tutorial::highlight::FocusUiObject>();
            }
            focus->SetKey(LuigiFocusKey);
            if (_ftueContainer) {
                focus->Construct(*_ftueContainer);
            }
        }
    }
}

void ManagerProgressLayout::UpdateView() {
    if (!_model || !_config) {
        return;
    }
    const int level = _model->Level();
    if (_levelText) {
        _levelText->SetText(std::to_string(level));
    }
    // The need is read at the present level, so it is the price of leaving that level; at level 0
    // it is the price of the unlock, the same value Unlock charges.
    const double needed = _config->CardsAmountForUpgrade().GetValue(level);
    const auto* cards = _config->CardResourceConfig();
    const double held = cards && _wallet ? _wallet->GetSlotData(*cards).Value() : 0.0;
    UpdateProgress(held, needed);
    if (_drawType == DrawType::ShopItem) {
        // With 10 cards needed at level 0, holding 10 shows the unlock and hides the bar, while
        // holding 9 shows the bar. From level 1 on the bar stays, however many cards are held. For
        // another draw type both containers are left as they are.
        const bool offersUnlock = level == 0 && held >= needed;
        if (engine::SceneObject* unlock = _unlockContainer.Get()) {
            unlock->SetActive(offersUnlock);
        }
        if (engine::SceneObject* progress = _progressContainer.Get()) {
            progress->SetActive(!offersUnlock);
        }
    }
    const game::managers::DrawableProgressionValue& bonus = _config->DrawableProgression();
    // The manager's own bonus is written at each redraw, so a bonus set by another caller of
    // OverrideBonus lasts until the next card or level change.
    OverrideBonus(bonus.Icon, "x" + PlainNumber(bonus.Value.GetValue(level), *_format));
}

void ManagerProgressLayout::UpdateProgress(double held, double needed) {
    if (_progressText) {
        _progressText->SetText(fmt::format("{}/{}", PlainNumber(held, *_format), PlainNumber(needed, *_format)));
    }
    if (core::widgets::ProgressView* view = _progressView.Get()) {
        view->SetValue(static_cast<float>(core::widgets::Fraction(held, needed)));
        // Nothing needed is as good as enough.
        view->SetSprite(held >= needed ? _enoughSprite : _fewSprite);
    }
}

void ManagerProgressLayout::OverrideBonus(const std::string& icon, const std::string& text) {
    if (_bonusImage) {
        _bonusImage->SetSprite(icon);
    }
    if (_bonusValueText) {
        _bonusValueText->SetText(text);
    }
}

// Returns false without reaching the service when the model, config, service or card resource is
// missing. Otherwise the amount held is not compared here: that is left to the service, whose
// answer is passed on.
bool ManagerProgressLayout::Unlock() {
    if (!_model || !_config || !_upgradeService || !_config->CardResourceConfig()) {
        return false;
    }
    const game::managers::UpgradeModel cards(*_config->CardResourceConfig(),
                                             _config->CardsAmountForUpgrade().GetValue(_model->Level()));
    return _upgradeService->Upgrade(*_model, cards, _config->Metadata().Name);
}

void ManagerProgressLayout::OnDestroy() {
    // The click handlers capture this layout, so they are taken off before it goes.
    if (core::widgets::ButtonLayout* button = _unlockButton.Get()) {
        button->RemoveAllListeners();
    }
    Layout::OnDestroy();
}

}  // namespace screens::managers
