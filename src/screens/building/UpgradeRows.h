#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/formatting/BoundFormat.h"
#include "core/layouts/ILayoutBuilderService.h"
#include "core/layouts/Layout.h"
#include "core/widgets/ButtonVariants.h"
#include "core/widgets/ImagePlus.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace screens::building {

/// One purchasable step of a building as a row of the building panel: a picture, a title, a description and a price
/// button. It holds no state of the game; the panel writes every text and picture and hears its clicks.
class UpgradeBaseLayout : public core::layouts::Layout {
public:
    core::widgets::ButtonWithResource* UpgradeButton() const { return _upgradeButton.Get(); }
    void SetUpgradeButtonInteractable(bool value);
    void SetButtonCaption(std::string caption);
    /// An amount already formatted, "Free" or "MAX".
    void SetUpgradeCost(std::string cost);
    /// No picture hides the currency icon.
    void SetResourceIcon(const std::string& sprite);
    void SetNameUpgrade(std::string upgradeName);
    void SetDescriptionUpgrade(std::string description);
    /// No picture leaves the row without one.
    void SetUpgradeIcon(const std::string& sprite);
    void AddUpgradeListener(const engine::Owner& owner, std::function<void()> onClick);
    /// At the last level the price button gives way to a "MAX" badge.
    void SetMaxed(bool maxed);

    void OnDestroy() override;
    void Describe(engine::Fields& f) override;

private:
    engine::Ref<core::widgets::ImagePlus> _upgradeIcon;
    engine::Ref<engine::ui::Text> _nameUpgradeText;
    engine::Ref<engine::ui::Text> _descriptionUpgradeText;
    engine::Ref<core::widgets::ButtonWithResource> _upgradeButton;
    engine::Ref<engine::ui::RectTransform> _maxBadge;
};

/// A row with a level line under its title.
class UpgradeLayout : public UpgradeBaseLayout {
public:
    void ShowLvlContainer(bool show, std::string value);
    const engine::ui::Text* LvlText() const { return _lvlText.Get(); }

    void Describe(engine::Fields& f) override;

private:
    engine::Ref<core::layouts::Layout> _lvlContainer;
    engine::Ref<engine::ui::Text> _lvlText;
};

/// A row with a bar over the block of levels it is in, and the multiplier that the level gives.
class UpgradeWithProgressLayout : public UpgradeBaseLayout {
public:
    /// "lvl. min" under the bar's start, "lvl. max" under its end.
    void SetProgressMinMaxLvl(int min, int max);
    /// The last level reached: the bar stands full from "lvl. min" to an end that reads "MAX".
    void SetProgressMaxed(int min, int max);
    void SetCurrentLvl(int currentLvl);
    /// "x" and the value with one decimal: x1.5, x2.0.
    void SetMultiplicatorValue(double multValue);
    const engine::ui::Slider* ProgressLevel() const { return _progressLevel.Get(); }

    void Describe(engine::Fields& f) override;
    void Inject(engine::Container& container) override { _format = &core::formatting::BoundFormat(container); }

private:
    engine::Ref<engine::ui::Slider> _progressLevel;
    engine::Ref<engine::ui::Text> _minLvlText;
    engine::Ref<engine::ui::Text> _maxLvlText;
    engine::Ref<engine::ui::Text> _multiplicatorText;
    const core::formatting::DoubleExtensions* _format = &core::formatting::PointFormat();
};

/// The panel's list of rows: it makes them from row templates under its items and destroys them all at once when the
/// panel moves to another building or closes. Rows are never reused.
class UpgradesContainerLayout : public core::layouts::Layout {
public:
    /// A copy of `rowTemplate` appended under the items; the caller knows which kind of row it asked for.
    UpgradeBaseLayout& AddUpgradeLayout(const engine::SceneTemplate& rowTemplate);
    void ClearContainer();
    std::vector<UpgradeBaseLayout*> Rows() const;

    void Inject(engine::Container& container) override;
    void Describe(engine::Fields& f) override { f("containerItems", containerItems); }

    engine::Ref<core::layouts::Layout> containerItems;

private:
    core::layouts::ILayoutBuilderService* _builder = nullptr;
    std::vector<engine::Ref<UpgradeBaseLayout>> _list;
};

}  // namespace screens::building
