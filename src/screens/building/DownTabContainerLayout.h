#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/formatting/DoubleExtensions.h"
#include "core/widgets/ButtonLayout.h"
#include "core/widgets/ImagePlus.h"
#include "core/widgets/TapLayout.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "screens/building/UpgradeRows.h"

namespace screens::building {

/// The building's income per minute beside a coin.
class RevenueContainerLayout : public core::layouts::Layout {
public:
    void SetEmpty();
    void ShowResourceIcon(bool show);
    void SetRevenueText(std::string text);
    void Describe(engine::Fields& f) override;

private:
    engine::Ref<core::widgets::ImagePlus> _resourseIcon;
    engine::Ref<engine::ui::Text> _revenueText;
};

/// What the building takes and gives, with the time of one cycle between them.
class ProductionProcessContainerLayout : public core::layouts::Layout {
public:
    void SetEmpty();
    void SetIncomeText(std::string text);
    void SetProcessResourceIcons(const std::string& input, const std::string& output);
    void Describe(engine::Fields& f) override;

private:
    engine::Ref<core::widgets::ImagePlus> _inputResourseIcon;
    engine::Ref<core::widgets::ImagePlus> _outputResourseIcon;
    engine::Ref<engine::ui::Text> _speedProcessText;
};

/// The card of the building's hired manager: a question mark and the template's words while none is shown, the
/// manager's picture, level, name and bonus once one is hired.
class ManagerContainerLayout : public core::layouts::Layout {
public:
    void SetEmpty();
    /// Empty texts bring back the template's own.
    void SetTexts(std::string title, std::string hint);
    /// No picture shows the placeholder.
    void SetManagerIcon(const std::string& sprite);
    /// The level box shows only with a text.
    void SetManagerLvlText(std::string text);
    core::widgets::ButtonLayout* ButtonLayout() const { return _buttonLayout.Get(); }
    void Describe(engine::Fields& f) override;

private:
    engine::Ref<core::widgets::ImagePlus> _voprosIcon;
    engine::Ref<core::widgets::ImagePlus> _managerIcon;
    engine::Ref<engine::ui::Text> _managerLvl;
    engine::Ref<core::layouts::Layout> _lvlContainer;
    engine::Ref<core::widgets::ButtonLayout> _buttonLayout;
    engine::Ref<engine::ui::Text> _title;
    engine::Ref<engine::ui::Text> _hint;
    std::optional<std::pair<std::string, std::string>> _templateTexts;
};

/// A list of buildings that the panel keeps hidden.
class BuildingsContainerLayout : public core::layouts::Layout {
public:
    void SetActive(bool active) {
        if (auto* container = _containerLayout.Get()) {
            container->SetSceneObjectActive(active);
        }
    }
    void Describe(engine::Fields& f) override { f("_containerLayout", _containerLayout); }

private:
    engine::Ref<core::layouts::Layout> _containerLayout;
};

/// The building panel: the bottom panel of the building window, with the building's name, what it turns into what,
/// its income and cycle time, its manager's card, its purchase rows and two arrows to its neighbours of the same
/// kind. It only shows what its service writes.
class DownTabContainerLayout : public core::widgets::TapLayout {
public:
    void InitContainers();
    void SetIncome(double value);
    void SetProductionSpeed(double value);
    /// Shows the manager's picture and level; `onClick` becomes the card's only listener.
    void SetManedgerCard(const std::string& sprite, int lvl, std::string name, std::string bonus,
                         const engine::Owner& owner, std::function<void()> onClick);
    void SetProcessResources(const std::string& input, const std::string& output);
    void SetProductionName(std::string name);
    /// The building's picture in the header.
    void SetProductionIcon(const std::string& sprite);
    /// Makes the panel as tall as its purchase rows need, so that a building with a single row leaves no empty
    /// space below it. The panel's height as drawn is the most it grows to.
    void FitToRows();
    /// Where the panel's top edge stands once it has opened, as a share of the screen's height from its top: from
    /// its parent's last layout and the height the panel is given, whatever its opening animation shows now. None
    /// before its parent was ever laid out.
    std::optional<float> TopOnScreen() const;

    core::widgets::ButtonLayout* LeftScrollButton() const { return _leftScroll.Get(); }
    core::widgets::ButtonLayout* RightScrollButton() const { return _rightScroll.Get(); }
    UpgradesContainerLayout* UpgradesContainer() const { return _upgradeContainers.Get(); }
    ManagerContainerLayout* ManagerContainer() const { return _managerContainerLayout.Get(); }

    void Inject(engine::Container& container) override;
    void OnDestroy() override;
    void Describe(engine::Fields& f) override;

private:
    engine::Ref<engine::ui::Text> _buildingName;
    engine::Ref<core::widgets::ImagePlus> _buildingIcon;
    engine::Ref<core::layouts::Layout> _tabContainer;
    engine::Ref<RevenueContainerLayout> _revenueContainerLayout;
    engine::Ref<ProductionProcessContainerLayout> _processContainerLayout;
    engine::Ref<ManagerContainerLayout> _managerContainerLayout;
    engine::Ref<BuildingsContainerLayout> _buildingsContainerLayout;
    engine::Ref<UpgradesContainerLayout> _upgradeContainers;
    engine::Ref<core::widgets::ButtonLayout> _leftScroll;
    engine::Ref<core::widgets::ButtonLayout> _rightScroll;
    core::formatting::DoubleExtensions _ownFormat;
    const core::formatting::DoubleExtensions* _format = &_ownFormat;
    float _fullHeight = -1;
};

}  // namespace screens::building
