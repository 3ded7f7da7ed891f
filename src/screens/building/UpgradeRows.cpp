/*
 * Writes the texts, pictures and bar of the building panel's rows, and builds and destroys those
 * rows. The setters test their reference first, so a row whose template lacks a part skips that
 * part without error. The container makes rows through the layout builder taken in Inject, hands
 * each one out to be filled and keeps a reference to it until ClearContainer. On a progress row
 * the range is set before the current level.
 */
#include "screens/building/UpgradeRows.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/container/Container.h"
#include "engine/scene/RefField.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/ScenePath.h"

namespace screens::building {

void UpgradeBaseLayout::SetUpgradeButtonInteractable(bool value) {
    if (auto* button = _upgradeButton.Get()) {
        button->SetInteractable(value);
    }
}

void UpgradeBaseLayout::SetButtonCaption(std::string caption) {
    if (auto* button = _upgradeButton.Get()) {
        button->SetTextHeader(std::move(caption));
    }
}

void UpgradeBaseLayout::SetUpgradeCost(std::string cost) {
    if (auto* button = _upgradeButton.Get()) {
        button->SetTextCost(std::move(cost));
    }
}

void UpgradeBaseLayout::SetResourceIcon(const std::string& sprite) {
    if (auto* button = _upgradeButton.Get()) {
        // The currency icon is only switched off for an empty name; its old sprite stays until a
        // new name arrives.
        button->SetActiveImageResource(!sprite.empty());
        if (!sprite.empty()) {
            button->SetResourceIcon(sprite);
        }
    }
}

void UpgradeBaseLayout::SetNameUpgrade(std::string upgradeName) {
    if (auto* text = _nameUpgradeText.Get()) {
        text->SetText(std::move(upgradeName));
    }
}

void UpgradeBaseLayout::SetDescriptionUpgrade(std::string description) {
    if (auto* text = _descriptionUpgradeText.Get()) {
        text->SetText(std::move(description));
    }
}

void UpgradeBaseLayout::SetUpgradeIcon(const std::string& sprite) {
    if (auto* icon = _upgradeIcon.Get()) {
        icon->Object().SetActive(!sprite.empty());
        if (!sprite.empty()) {
            icon->SetSprite(sprite);
        }
    }
}

void UpgradeBaseLayout::AddUpgradeListener(const engine::Owner& owner, std::function<void()> onClick) {
    if (auto* button = _upgradeButton.Get()) {
        // An empty callback is accepted: the test runs at click time, so such a button does
        // nothing instead of throwing.
        button->AddOnClickListener(owner, [onClick = std::move(onClick)] {
            if (onClick) {
                onClick();
            }
        });
    }
}

void UpgradeBaseLayout::SetMaxed(bool maxed) {
    // Only the badge object is switched here; the button's caption, cost and interactable state
    // stay as they were last set.
    if (auto* badge = _maxBadge.Get()) {
        badge->Object().SetActive(maxed);
    }
}

void UpgradeBaseLayout::OnDestroy() {
    Layout::OnDestroy();
    if (auto* button = _upgradeButton.Get()) {
        button->RemoveAllListeners();
        button->Destroy();
    }
}

void UpgradeBaseLayout::Describe(engine::Fields& f) {
    f("_upgradeIcon", _upgradeIcon);
    f("_nameUpgradeText", _nameUpgradeText);
    f("_descriptionUpgradeText", _descriptionUpgradeText);
    f("_upgradeButton", _upgradeButton);
    f("_maxBadge", _maxBadge);
}

void UpgradeLayout::ShowLvlContainer(bool show, std::string value) {
    if (auto* container = _lvlContainer.Get()) {
        container->SetSceneObjectActive(show);
    }
    // The text is written even when the container is being hidden.
    if (auto* text = _lvlText.Get()) {
        text->SetText(std::move(value));
    }
}

void UpgradeLayout::Describe(engine::Fields& f) {
    UpgradeBaseLayout::Describe(f);
    f("_lvlContainer", _lvlContainer);
    f("_lvlText", _lvlText);
}

void UpgradeWithProgressLayout::SetProgressMinMaxLvl(int min, int max) {
    if (auto* text = _minLvlText.Get()) {
        text->SetText(fmt::format("lvl. {}", min));
    }
    if (auto* text = _maxLvlText.Get()) {
        text->SetText(fmt::format("lvl. {}", max));
    }
    if (auto* slider = _progressLevel.Get()) {
        // The end moves first against the old start, then the start moves: going from 1..10 to
        // 10..25, the slider passes through 1..25.
        slider->SetRange(slider->MinValue(), static_cast<float>(max));
        slider->SetRange(static_cast<float>(min), static_cast<float>(max));
    }
}

// Relies on order: SetProgressMinMaxLvl writes "lvl. max" under the end, which "MAX" then
// replaces, and the value comes after the range. With 50 and 100 the labels read "lvl. 50" and
// "MAX", and the value is 100.
void UpgradeWithProgressLayout::SetProgressMaxed(int min, int max) {
    SetProgressMinMaxLvl(min, max);
    if (auto* text = _maxLvlText.Get()) {
        text->SetText("MAX");
    }
    SetCurrentLvl(max);
}

void UpgradeWithProgressLayout::SetCurrentLvl(int currentLvl) {
    if (auto* slider = _progressLevel.Get()) {
        slider->SetValue(static_cast<float>(currentLvl));
    }
}

void UpgradeWithProgressLayout::SetMultiplicatorValue(double multValue) {
    if (auto* text = _multiplicatorText.Get()) {
        text->SetText("x" + _format->FormatFixed(multValue, 1));
    }
}

void UpgradeWithProgressLayout::Describe(engine::Fields& f) {
    UpgradeBaseLayout::Describe(f);
    f("_progressLevel", _progressLevel);
    f("_minLvlText", _minLvlText);
    f("_maxLvlText", _maxLvlText);
    f("_multiplicatorText", _multiplicatorText);
}

// Needs Inject to have found a builder and containerItems to be set, or it throws before building
// anything. The returned row belongs to the scene, so the reference must not be used after
// ClearContainer.
UpgradeBaseLayout& UpgradesContainerLayout::AddUpgradeLayout(const engine::SceneTemplate& rowTemplate) {
    if (_builder == nullptr || !containerItems) {
        throw std::logic_error("the rows of " + engine::ScenePath(Object()) + " need their items and a layout builder");
    }
    auto* row = _builder->BuildLayout<UpgradeBaseLayout>(*containerItems, rowTemplate);
    if (row == nullptr) {
        throw std::runtime_error("the row template " + rowTemplate.Path() + " holds no upgrade row");
    }
    _list.emplace_back(row);
    return *row;
}

void UpgradesContainerLayout::ClearContainer() {
    std::vector<engine::Ref<UpgradeBaseLayout>> rows;
    // The list is emptied before the first row is destroyed, so code that runs during the
    // destruction sees no rows and cannot disturb this loop.
    rows.swap(_list);
    for (auto& row : rows) {
        if (UpgradeBaseLayout* layout = row.Get()) {
            layout->Destroy();
        }
    }
}

std::vector<UpgradeBaseLayout*> UpgradesContainerLayout::Rows() const {
    std::vector<UpgradeBaseLayout*> rows;
    for (const auto& row : _list) {
        // A row destroyed by other means leaves an empty reference in the list; it is skipped, and
        // the rest keep the order they were added in.
        if (row) {
            rows.push_back(row.Get());
        }
    }
    return rows;
}

void UpgradesContainerLayout::Inject(engine::Container& container) {
    // A missing builder is tolerated here and becomes an error only when a row is added.
    _builder = container.TryResolve<core::layouts::ILayoutBuilderService>();
}

}  // namespace screens::building
