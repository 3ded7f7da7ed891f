/*
 * Fills a manager's card and keeps its level current. The item layout passes one model and config
 * to its progress part and its face, and the draw type decides whether the face reacts to taps.
 * Model and config are held by pointer, so they must outlive the card.
 */
#include "screens/managers/ManagerCardLayouts.h"

#include <memory>

#include "engine/container/Container.h"
#include "engine/scene/RefField.h"
#include "screens/managers/ManagerUpgradeWindowFactory.h"
#include "screens/managers/ManagerWindowContext.h"

namespace screens::managers {

void ManagerCardLayout::Describe(engine::Fields& f) {
    f("_nameText", _nameText);
    f("_levelText", _levelText);
    f("_portrait", _portrait);
    f("_button", _button);
}

void ManagerCardLayout::Inject(engine::Container& container) {
    // The service is optional: where none is bound the card still draws, and OpenUpgradeWindow
    // does nothing.
    _commonUIService = container.TryResolve<windows::CommonUIService>();
}

void ManagerCardLayout::Initialize(game::managers::IManagerModel& model, const game::managers::ManagerConfig& config,
                                   DrawType drawType) {
    _model = &model;
    _config = &config;
    // Only the level is followed; name and portrait come from the config and are set once.
    _model->OnLevelChange().Subscribe(*this, [this] { UpdateLevel(); });
    if (_button) {
        if (drawType == DrawType::ShopItem) {
            _button->AddOnClickListener(*this, [this] { OpenUpgradeWindow(); });
        } else {
            // Elsewhere the face is no button: a tap on it goes to the window beneath, as a chest's next round.
            _button->SetEnable(false);
        }
    }
    if (_nameText) {
        _nameText->SetText(config.Metadata().Name);
    }
    if (_portrait) {
        _portrait->SetSprite(config.Metadata().Icon);
    }
    // The subscription reports later changes only, so the present level is written here.
    UpdateLevel();
}

void ManagerCardLayout::UpdateLevel() {
    if (_levelText && _model) {
        _levelText->SetText(std::to_string(_model->Level()));
    }
}

void ManagerCardLayout::OpenUpgradeWindow() {
    if (_commonUIService && _model && _config) {
        _commonUIService->OpenWindow<ManagerUpgradeWindowFactory>(
            std::make_shared<ManagerWindowContext>(*_config, *_model), 0);
    }
}

// The click listener captures this card, so it is removed before the base class finishes the
// destruction.
void ManagerCardLayout::OnDestroy() {
    if (_button) {
        _button->RemoveAllListeners();
    }
    Layout::OnDestroy();
}

void ManagerCardItemLayout::Describe(engine::Fields& f) {
    f("_progressLayout", _progressLayout);
    f("_cardLayout", _cardLayout);
}

// Either part may be absent from a template; the other is still filled.
void ManagerCardItemLayout::Initialize(game::managers::IManagerModel& model,
                                       const game::managers::ManagerConfig& config, DrawType drawType) {
    _model = &model;
    if (_progressLayout) {
        _progressLayout->Initialize(model, config, drawType);
    }
    if (_cardLayout) {
        _cardLayout->Initialize(model, config, drawType);
    }
}

// Meant to follow Initialize, which fills the same progress part from the model and config.
// Without a progress part the override is dropped.
void ManagerCardItemLayout::OverrideBonus(const std::string& icon, const std::string& text) {
    if (_progressLayout) {
        _progressLayout->OverrideBonus(icon, text);
    }
}

}  // namespace screens::managers
