/*
 * Binds one shop row to its production model. Inject must run before Initialize, which stores the
 * model, keeps the locked text's template, subscribes and paints the first view. After that each
 * level change runs UpdateView again, while a separate resource condition switches the build
 * button on and off. OnDestroy undoes the condition and the model's listener.
 */
#include "screens/shop/ProductionItemLayout.h"

#include "engine/container/Container.h"
#include "engine/scene/RefField.h"
#include "engine/scene/SceneObject.h"
#include "game/wallet/ResourceIDs.h"

namespace screens::shop {

namespace {

// Replaces only the first "{0}" and returns text without one unchanged: "Opens at {0}" with "Level
// 3" gives "Opens at Level 3".
std::string ReplacePlaceholder(std::string text, const std::string& value) {
    const std::string placeholder = "{0}";
    if (const std::size_t at = text.find(placeholder); at != std::string::npos) {
        text.replace(at, placeholder.size(), value);
    }
    return text;
}

}  // namespace

void ProductionItemLayout::Describe(engine::Fields& f) {
    f("icon", icon);
    f("title", title);
    f("textFactory", textFactory);
    f("_shortDescription", _shortDescription);
    f("switcher", switcher);
    f("buildButton", buildButton);
    f("_focusUiObject", _focusUiObject);
}

void ProductionItemLayout::Inject(engine::Container& container) {
    _upgradeService = &container.Resolve<game::production::buildings::UpgradeProductionModelService>();
    _unitLogicFactory = &container.Resolve<game::conditions::UnitLogicFactory>();
    _prestigeConfig = container.TryResolve<game::prestige::PrestigeMainConfig>();
    const auto* format = container.TryResolve<core::formatting::DoubleExtensions>();
    // Falls back to the row's own formatter, so _format is set once Inject has run; UpdateView
    // uses it without a check.
    _format = format ? format : &_ownFormat;
}

void ProductionItemLayout::Initialize(std::shared_ptr<game::production::ProductionModel> model,
                                      game::tutorial::FTUEContainer* ftueContainer) {
    _model = std::move(model);
    if (textFactory) {
        // Must be read before UpdateView writes to the same text, which would replace the "{0}"
        // that later repaints need.
        _lockedTemplate = textFactory->Content();
    }
    if (_focusUiObject) {
        // The key goes in before Construct, so the object already carries this building's key when
        // it gets the container.
        _focusUiObject->SetKey(FocusKeyPrefix + _model->GetKey());
        if (ftueContainer) {
            _focusUiObject->Construct(*ftueContainer);
        }
    }
    Subscribe();
    UpdateView();
}

void ProductionItemLayout::Subscribe() {
    if (buildButton) {
        buildButton->AddOnClickListener(*this, [this] {
            if (_model && _upgradeService) {
                _upgradeService->BuyProduction(*_model);
            }
        });
    }
    _model->AddOnLevelChangeListener(
        *this, [this](const std::shared_ptr<game::production::ProductionData>&) { UpdateView(); });
    if (_unitLogicFactory && buildButton) {
        _sequenceLogic = std::make_shared<core::conditions::SequenceLogic>();
        _sequenceLogic->Add(
            _unitLogicFactory->CreateCheckerResource(game::wallet::ResourceIDs::Soft, _model->Upgrades.GetBuyCost()));
        core::widgets::ButtonWithResource* button = buildButton.Get();
        // Subscribed before the first Check, so that a result raised by that check reaches the
        // button.
        _sequenceLogic->OnChangeAvailable.Subscribe(*this,
                                                    [button](bool available) { button->SetInteractable(available); });
        _sequenceLogic->Check(true);
    }
}

void ProductionItemLayout::UpdateView() {
    if (!_model) {
        return;
    }
    if (icon) {
        icon->SetSprite(_model->Icon());
    }
    if (title) {
        title->SetText(_model->Name());
    }
    if (_shortDescription) {
        _shortDescription->SetText(_model->DescriptionShort());
    }
    if (_model->IsUnlocked()) {
        if (switcher) {
            // An unlocked building at level 0 is for sale, child 2; at any other level it shows as
            // built, child 1.
            switcher->Switch(_model->GetLevel() == 0 ? ForSaleChild : BuiltChild);
        }
        if (buildButton) {
            buildButton->SetTextCost(_format->FormatBigNum(_model->Upgrades.GetBuyCost(), 1));
        }
    } else {
        if (switcher) {
            switcher->Switch(LockedChild);
        }
        if (textFactory) {
            textFactory->SetText(ReplacePlaceholder(_lockedTemplate, UnlockLevelName()));
        }
    }
}

std::string ProductionItemLayout::UnlockLevelName() const {
    if (!_prestigeConfig) {
        return {};
    }
    // Cast to the interface the rewards point to, so that the comparison below is between pointers
    // of one type.
    const auto* config = static_cast<const game::production::IForPrestigeConfig*>(&_model->Config());
    for (const auto& level : _prestigeConfig->PrestigeConfigs()) {
        if (!level) {
            continue;
        }
        for (const auto& group : level->GetPrestigeProductionRewards()) {
            for (const auto& reward : group.ProductionRewards()) {
                // Matches the same object or, failing that, an equal key; a reward without a
                // config never matches. The first level found in list order wins.
                if (reward.ForPrestigeConfig() == config ||
                    (reward.ForPrestigeConfig() && reward.ForPrestigeConfig()->GetKey() == config->GetKey())) {
                    return level->Name();
                }
            }
        }
    }
    return {};
}

void ProductionItemLayout::OnDestroy() {
    if (_sequenceLogic) {
        // The condition's listener holds a raw pointer to the build button, so it is disposed of
        // along with the row.
        _sequenceLogic->Dispose();
        _sequenceLogic.reset();
    }
    if (_model) {
        // The model is shared and can outlive this row, and its listener captures the row.
        _model->RemoveOnLevelChangeListener(*this);
    }
    Layout::OnDestroy();
}

}  // namespace screens::shop
