/*
 * Fills the upgrade window for one manager. Initialize writes the texts and portrait, hands the
 * same model and config to the progress view, the order switch and the buttons, and then builds
 * the bonus rows. An unset reference skips just its own part. Inject must have run before, because
 * the rows are made through the creator; they are appended, so each call of Initialize adds a new
 * set.
 */
#include "screens/managers/ManagerUpgradeLayout.h"

#include <stdexcept>

#include "engine/container/Container.h"
#include "engine/scene/RefField.h"
#include "engine/scene/SceneObject.h"
#include "screens/managers/BonusProgressionLayout.h"

namespace screens::managers {

void ManagerUpgradeLayout::Describe(engine::Fields& f) {
    f("_nameText", _nameText);
    f("_typeText", _typeText);
    f("_buttonContainer", _buttonContainer);
    f("_rarityHeader", _rarityHeader);
    f("_rowsParent", _rowsParent);
    f("_portrait", _portrait);
    f("_rowTemplate", _rowTemplate);
    f("_progressLayout", _progressLayout);
    f("_switcher", _switcher);
    f("_closeButton", _closeButton);
}

void ManagerUpgradeLayout::Inject(engine::Container& container) {
    _creator = container.TryResolve<core::startup::ICreator>();
}

// The draw type passed in is ignored and the nested layouts get UpgradeItem. With it the progress
// view leaves its unlock and bar containers alone, as showing the unlock here is the work of the
// button container.
void ManagerUpgradeLayout::Initialize(game::managers::IManagerModel& model, const game::managers::ManagerConfig& config,
                                      DrawType) {
    const game::managers::ManagerMetadata& metadata = config.Metadata();
    if (_rarityHeader) {
        _rarityHeader->SetText(std::string(game::managers::ToString(metadata.Rarity)));
    }
    if (_nameText) {
        _nameText->SetText(metadata.Name);
    }
    if (_portrait) {
        _portrait->SetSprite(metadata.Icon);
    }
    if (_typeText) {
        _typeText->SetText(std::string(game::managers::ToString(metadata.Type)));
    }
    if (_progressLayout) {
        _progressLayout->Initialize(model, config, DrawType::UpgradeItem);
    }
    if (_switcher) {
        _switcher->Initialize(model, config, DrawType::UpgradeItem);
        _switcher->SetSceneObjectActive(model.Level() > 0);
    }
    if (_buttonContainer) {
        _buttonContainer->Initialize(config, model);
    }
    // The rows come last, so a missing template, parent or creator costs only them and the rest of
    // the window is already filled.
    if (!_rowTemplate || !_rowsParent || !_creator) {
        return;
    }
    for (const game::managers::DrawableProgressionValue* value : config.AllProgressions()) {
        engine::SceneObject& row = _creator->InstantiatePrefab(*_rowTemplate, &_rowsParent->GetTransform());
        // The component is looked up on the row's own object; a template without it throws, and no
        // further rows are built.
        auto* layout = row.GetComponent<BonusProgressionLayout>();
        if (!layout) {
            throw std::runtime_error("the bonus row template " + _rowTemplate->Path() +
                                     " has no BonusProgressionLayout at its root");
        }
        layout->Initialize(model, *value);
    }
}

}  // namespace screens::managers
