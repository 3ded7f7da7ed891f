/*
 * Writes the building panel's values into its widgets and sizes the panel to its purchase rows.
 * The panel class hands its values to small sub-layouts, and a widget that the template lacks is
 * skipped, so its value is dropped without an error. InitContainers has to run before the setters
 * for a new building, because it wipes what they write. FitToRows measures rows that are already
 * in place, and TopOnScreen reads the height that FitToRows leaves, so the two belong in that
 * order.
 */
#include "screens/building/DownTabContainerLayout.h"

#include <algorithm>

#include "engine/container/Container.h"
#include "engine/scene/RefField.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace screens::building {

namespace {

// Stands in for the income and the cycle time until a building has figures to show.
constexpr const char* Empty = "---";

void Show(core::widgets::ImagePlus* image, bool show) {
    if (image != nullptr) {
        image->Object().SetActive(show);
    }
}

// An empty sprite name leaves the old picture on the image, so a caller that wants no picture has
// to hide the image instead, as SetManagerIcon does.
void Paint(core::widgets::ImagePlus* image, const std::string& sprite) {
    if (image != nullptr && !sprite.empty()) {
        image->SetSprite(sprite);
    }
}

}  // namespace

void RevenueContainerLayout::SetEmpty() {
    ShowResourceIcon(false);
    SetRevenueText(Empty);
}

void RevenueContainerLayout::ShowResourceIcon(bool show) { Show(_resourseIcon.Get(), show); }

void RevenueContainerLayout::SetRevenueText(std::string text) {
    if (auto* label = _revenueText.Get()) {
        label->SetText(std::move(text));
    }
}

void RevenueContainerLayout::Describe(engine::Fields& f) {
    f("_resourseIcon", _resourseIcon);
    f("_revenueText", _revenueText);
}

// Resets the time alone: both icons keep their sprites until SetProcessResourceIcons gets
// non-empty names.
void ProductionProcessContainerLayout::SetEmpty() { SetIncomeText(Empty); }

void ProductionProcessContainerLayout::SetIncomeText(std::string text) {
    if (auto* label = _speedProcessText.Get()) {
        label->SetText(std::move(text));
    }
}

void ProductionProcessContainerLayout::SetProcessResourceIcons(const std::string& input, const std::string& output) {
    Paint(_inputResourseIcon.Get(), input);
    Paint(_outputResourseIcon.Get(), output);
}

void ProductionProcessContainerLayout::Describe(engine::Fields& f) {
    f("_inputResourseIcon", _inputResourseIcon);
    f("_outputResourseIcon", _outputResourseIcon);
    f("_speedProcessText", _speedProcessText);
}

void ManagerContainerLayout::SetEmpty() {
    SetManagerIcon({});
    SetManagerLvlText({});
    SetTexts({}, {});
}

void ManagerContainerLayout::SetTexts(std::string title, std::string hint) {
    // The template's words are read once, before the first write to either label. Read any later,
    // they would be the name and bonus of a manager already shown, and SetEmpty would bring those
    // back.
    if (!_templateTexts) {
        _templateTexts.emplace(_title ? _title->Content() : std::string(), _hint ? _hint->Content() : std::string());
    }
    if (auto* label = _title.Get()) {
        // The stored words are copied here while the caller's text is moved, so the template's
        // words can be restored any number of times.
        label->SetText(title.empty() ? _templateTexts->first : std::move(title));
    }
    if (auto* label = _hint.Get()) {
        label->SetText(hint.empty() ? _templateTexts->second : std::move(hint));
    }
}

void ManagerContainerLayout::SetManagerIcon(const std::string& sprite) {
    // The two pictures share one condition, so the placeholder and the manager's picture are never
    // both switched on by this call.
    Show(_voprosIcon.Get(), sprite.empty());
    Show(_managerIcon.Get(), !sprite.empty());
    Paint(_managerIcon.Get(), sprite);
}

void ManagerContainerLayout::SetManagerLvlText(std::string text) {
    if (auto* container = _lvlContainer.Get()) {
        // Has to come before the text is moved into the label below, since a moved-from string can
        // no longer tell whether it was empty.
        container->SetSceneObjectActive(!text.empty());
    }
    if (auto* label = _managerLvl.Get()) {
        label->SetText(std::move(text));
    }
}

void ManagerContainerLayout::Describe(engine::Fields& f) {
    f("_voprosIcon", _voprosIcon);
    f("_managerIcon", _managerIcon);
    f("_managerLvl", _managerLvl);
    f("_lvlContainer", _lvlContainer);
    f("_buttonLayout", _buttonLayout);
    f("_title", _title);
    f("_hint", _hint);
}

// Clears what the previous building left, so that a building with no income or manager to show
// does not keep its neighbour's.
void DownTabContainerLayout::InitContainers() {
    if (auto* revenue = _revenueContainerLayout.Get()) {
        revenue->SetEmpty();
    }
    if (auto* process = _processContainerLayout.Get()) {
        process->SetEmpty();
    }
    if (auto* manager = _managerContainerLayout.Get()) {
        manager->SetEmpty();
    }
    if (auto* buildings = _buildingsContainerLayout.Get()) {
        buildings->SetActive(false);
    }
}

void DownTabContainerLayout::SetIncome(double value) {
    if (auto* revenue = _revenueContainerLayout.Get()) {
        revenue->ShowResourceIcon(true);
        revenue->SetRevenueText(_format->FormatBigNum(value, 1) + "/min");
    }
}

void DownTabContainerLayout::SetProductionSpeed(double value) {
    if (auto* process = _processContainerLayout.Get()) {
        process->SetIncomeText(_format->FormatBigNum(value, 1) + " sec");
    }
}

void DownTabContainerLayout::SetManedgerCard(const std::string& sprite, int lvl, std::string name, std::string bonus,
                                             const engine::Owner& owner, std::function<void()> onClick) {
    ManagerContainerLayout* manager = _managerContainerLayout.Get();
    if (manager == nullptr) {
        return;
    }
    if (auto* button = manager->ButtonLayout()) {
        // The same button serves each building in turn. Without this, a tap would also run the
        // handlers of managers shown earlier. An empty `onClick` leaves the card without a
        // listener.
        button->RemoveAllListeners();
        if (onClick) {
            button->AddOnClickListener(owner, std::move(onClick));
        }
    }
    manager->SetManagerIcon(sprite);
    manager->SetManagerLvlText(std::to_string(lvl));
    manager->SetTexts(std::move(name), std::move(bonus));
}

void DownTabContainerLayout::SetProcessResources(const std::string& input, const std::string& output) {
    if (auto* process = _processContainerLayout.Get()) {
        process->SetProcessResourceIcons(input, output);
    }
}

void DownTabContainerLayout::SetProductionName(std::string name) {
    if (auto* label = _buildingName.Get()) {
        label->SetText(std::move(name));
    }
}

void DownTabContainerLayout::SetProductionIcon(const std::string& sprite) { Paint(_buildingIcon.Get(), sprite); }

void DownTabContainerLayout::Inject(engine::Container& container) {
    // Without a registered formatter the panel keeps its own, so `_format` is not null either way.
    if (const auto* format = container.TryResolve<core::formatting::DoubleExtensions>()) {
        _format = format;
    }
}

void DownTabContainerLayout::OnDestroy() {
    // The service's teardown frees the arrows but not this card, whose handler holds the service
    // and a manager, so the handler is dropped here.
    if (auto* manager = _managerContainerLayout.Get()) {
        if (auto* button = manager->ButtonLayout()) {
            button->RemoveAllListeners();
        }
    }
    TapLayout::OnDestroy();
    if (auto* rows = _upgradeContainers.Get()) {
        rows->ClearContainer();
    }
}

void DownTabContainerLayout::Describe(engine::Fields& f) {
    TapLayout::Describe(f);
    f("_buildingName", _buildingName);
    f("_buildingIcon", _buildingIcon);
    f("_tabContainer", _tabContainer);
    f("_revenueContainerLayout", _revenueContainerLayout);
    f("_processContainerLayout", _processContainerLayout);
    f("_managerContainerLayout", _managerContainerLayout);
    f("_buildingsContainerLayout", _buildingsContainerLayout);
    f("_upgradeContainers", _upgradeContainers);
    f("_leftScroll", _leftScroll);
    f("_rightScroll", _rightScroll);
}

void DownTabContainerLayout::FitToRows() {
    auto* panel = Object().GetComponent<engine::ui::RectTransform>();
    UpgradesContainerLayout* rows = _upgradeContainers.Get();
    if (panel == nullptr || rows == nullptr) {
        return;
    }
    // A negative value means not measured yet. The drawn height is taken once, before the first
    // resize; read again later it would be an already fitted height, and the panel could not grow
    // back.
    if (_fullHeight < 0) {
        _fullHeight = panel->SizeDelta().y;
    }
    const auto* area = rows->Object().GetComponent<engine::ui::RectTransform>();
    float spacing = 0;
    float needed = 0;
    int count = 0;
    for (UpgradeBaseLayout* row : rows->Rows()) {
        // A row without a rectangle adds neither height nor a gap.
        if (const auto* rect = row->Object().GetComponent<engine::ui::RectTransform>()) {
            needed += rect->SizeDelta().y;
            ++count;
        }
    }
    for (engine::Transform* child : rows->GetTransform().Children()) {
        if (const auto* group = child->Object().GetComponent<engine::ui::VerticalLayoutGroup>()) {
            spacing = group->Spacing();
        }
    }
    // With nothing to measure the panel returns to its drawn height instead of shrinking to its
    // insets.
    if (area == nullptr || count == 0) {
        panel->SetSizeDelta({panel->SizeDelta().x, _fullHeight});
        return;
    }
    // Gaps lie between rows only: two rows of 120 with a spacing of 10 need 120 + 120 + 10 = 250.
    needed += spacing * static_cast<float>(count - 1);
    // The rows' area is the panel less its fixed insets above and below.
    const float insets = -area->SizeDelta().y;
    // With an area size of -180 the insets are 180, so rows needing 250 ask for 430. A drawn
    // height of 600 gives 430, while one of 400 holds the panel at 400.
    panel->SetSizeDelta({panel->SizeDelta().x, std::min(_fullHeight, insets + needed)});
}

std::optional<float> DownTabContainerLayout::TopOnScreen() const {
    const auto* panel = Object().GetComponent<engine::ui::RectTransform>();
    const engine::Transform* above = GetTransform().Parent();
    const auto* parent = above != nullptr ? above->Object().GetComponent<engine::ui::RectTransform>() : nullptr;
    // The height check also keeps the division below from running on zero.
    if (panel == nullptr || parent == nullptr || !parent->LaidOut() || parent->ScreenHeight() <= 0) {
        return std::nullopt;
    }
    // The panel stands on its parent's bottom edge.
    const engine::ui::PixelRect& area = parent->ScreenRect();
    // The scale turns the panel's units into pixels. In a parent at y 0 and 1920 high, a panel of
    // 800 at scale 1 has its top at 1120, which is about 0.58 of a 1920 screen.
    const float top = area.y + area.height - panel->SizeDelta().y * parent->Space().scale.y;
    return std::clamp(top / parent->ScreenHeight(), 0.0F, 1.0F);
}

}  // namespace screens::building
