/*
 * Puts party data on the scene's widgets and switches the panels of the party window. The Describe
 * methods name the widget references, and the setters test a reference before using it, so an
 * empty one leaves just that part unset. Large amounts are turned into text through _format, which
 * starts at the layout's own formatter and moves to the container's when Inject finds one. The
 * five view setters of the window all go through Show, which sets every group at each call, so no
 * view depends on the one shown before it.
 */
#include "screens/winery/WineryLayouts.h"

#include "engine/container/Container.h"
#include "engine/scene/RefField.h"
#include "engine/scene/SceneObject.h"

namespace screens::winery {

namespace {

void SetText(const engine::Ref<engine::ui::Text>& text, std::string value) {
    if (text) {
        text->SetText(std::move(value));
    }
}

void ShowGroup(const engine::Ref<core::layouts::Layout>& group, bool shown) {
    if (group) {
        group->SetSceneObjectActive(shown);
    }
}

// The amount is not limited to the need: 7 in stock against a need of 5 reads "7/5".
std::string Stock(int amount, int need) { return std::to_string(amount) + "/" + std::to_string(need); }

}  // namespace

// Both texts arrive already formatted; WineryOrderInfoLayout::SetReward shortens the numbers
// before calling this.
void RewardLayout::SetReward(std::string soft, std::string hard) {
    if (Soft) {
        Soft->SetText(std::move(soft));
    }
    if (Hard) {
        Hard->SetText(std::move(hard));
    }
}

void RewardLayout::Describe(engine::Fields& f) {
    f("Soft", Soft);
    f("Hard", Hard);
}

// _format is not listed here, as it is set by Inject and not by a scene reference.
void WineryOrderInfoLayout::Describe(engine::Fields& f) {
    f("Character", Character);
    f("DialogLayout", DialogLayout);
    f("EventName", EventName);
    f("CompleteTime", CompleteTime);
    f("RewardLayout", RewardLayout);
    f("RejectButton", RejectButton);
    f("AcceptButton", AcceptButton);
    f("RefreshButton", RefreshButton);
    f("_barrelsIcon", _barrelsIcon);
    f("_countBarrels", _countBarrels);
    f("_countCheese", _countCheese);
    f("_countGlasses", _countGlasses);
}

// A container without a formatter is no error: _format then keeps pointing at _ownFormat, so it is
// never null and SetReward can use it unchecked.
void WineryOrderInfoLayout::Inject(engine::Container& container) {
    if (const auto* format = container.TryResolve<core::formatting::DoubleExtensions>()) {
        _format = format;
    }
}

void WineryOrderInfoLayout::SetCharacter(const std::string& body, const std::string& phrase) {
    if (Character) {
        Character->SetSprite(body);
    }
    if (DialogLayout) {
        DialogLayout->SetValue(phrase, nullptr, 0);
    }
}

// The formatter counts in seconds, hence the factor: 90 minutes become 5400 seconds and read
// "01h:30m".
void WineryOrderInfoLayout::SetTime(int minutes) {
    SetText(CompleteTime, core::formatting::DoubleExtensions::FormatToDDHHMM(minutes * 60.0));
}

void WineryOrderInfoLayout::SetReward(double soft, double hard) {
    if (RewardLayout) {
        RewardLayout->SetReward(_format->FormatBigNum(soft, 1), _format->FormatBigNum(hard, 1));
    }
}

// The icon and the count are set independently, so a page without the icon still shows the count.
void WineryOrderInfoLayout::SetBarrel(const std::string& icon, int amount, int need) {
    if (_barrelsIcon) {
        _barrelsIcon->SetSprite(icon);
    }
    SetText(_countBarrels, Stock(amount, need));
}

void WineryOrderInfoLayout::SetCheese(int amount, int need) { SetText(_countCheese, Stock(amount, need)); }

void WineryOrderInfoLayout::SetGlasses(int amount, int need) { SetText(_countGlasses, Stock(amount, need)); }

void WineryOrderInfoLayout::SetNameEvent(std::string text) { SetText(EventName, std::move(text)); }

// Writes to the same DialogLayout as SetCharacter, but through SetDialog and with the text alone.
void WineryOrderInfoLayout::SetMessageEvent(std::string text) {
    if (DialogLayout) {
        DialogLayout->SetDialog(std::move(text));
    }
}

void WineryProgressLayout::Describe(engine::Fields& f) {
    f("ProgressBarView", ProgressBarView);
    f("TextTime", TextTime);
    f("TextStage", TextStage);
}

void WineryContinueLayout::Describe(engine::Fields& f) {
    f("ButtonContinue", ButtonContinue);
    f("BarrelImage", BarrelImage);
    f("BarrelCount", BarrelCount);
}

void WineryOrderWindow::Describe(engine::Fields& f) {
    f("OrderInfoLayout", OrderInfoLayout);
    f("characterSwitcher", characterSwitcher);
    f("WineryProgressLayout", WineryProgressLayout);
    f("WineryContinueLayout", WineryContinueLayout);
    f("CompleteButton", CompleteButton);
    f("SkipPartButton", SkipPartButton);
    f("SkipFullButton", SkipFullButton);
    f("TakeLayout", TakeLayout);
    f("ProgressLayout", ProgressLayout);
    f("ProgressBarLayout", ProgressBarLayout);
    f("ContinueLayout", ContinueLayout);
    f("SkipLayout", SkipLayout);
    f("CompleteLayout", CompleteLayout);
    f("RefreshLayout", RefreshLayout);
}

// Works as in WineryOrderInfoLayout: without a formatter in the container the window keeps its
// own, so SetCostForSkip always has one to use.
void WineryOrderWindow::Inject(engine::Container& container) {
    if (const auto* format = container.TryResolve<core::formatting::DoubleExtensions>()) {
        _format = format;
    }
}

// The flags are positional and all of one type, so a swapped pair still compiles; keep their order
// in step with the calls below.
void WineryOrderWindow::Show(bool switcher, bool take, bool progress, bool progressBar, bool continueGroup, bool skip,
                             bool complete, bool refresh) {
    // The switcher is tested here by itself because its reference has another type than the plain
    // Layout references that ShowGroup takes.
    if (characterSwitcher) {
        characterSwitcher->SetSceneObjectActive(switcher);
    }
    ShowGroup(TakeLayout, take);
    ShowGroup(ProgressLayout, progress);
    ShowGroup(ProgressBarLayout, progressBar);
    ShowGroup(ContinueLayout, continueGroup);
    ShowGroup(SkipLayout, skip);
    ShowGroup(CompleteLayout, complete);
    ShowGroup(RefreshLayout, refresh);
}

// Choosing an offer is the one view with the switcher, the take group and the refresh group, and
// the one without the progress groups.
void WineryOrderWindow::SetNewOrdersView() { Show(true, true, false, false, false, false, false, true); }
// Between stages: the progress groups stay and the continue group joins them.
void WineryOrderWindow::SetContinueView() { Show(false, false, true, true, true, false, false, false); }
// Progress alone, with no group of buttons to press beside it.
void WineryOrderWindow::SetWaitForProgressView() { Show(false, false, true, true, false, false, false, false); }
// While a stage runs, the skip group is offered beside the progress.
void WineryOrderWindow::SetInProgressView() { Show(false, false, true, true, false, true, false, false); }
// The progress groups stay on screen beside the complete group.
void WineryOrderWindow::SetCompleteView() { Show(false, false, true, true, false, false, true, false); }

// Concerns the full skip alone; SkipPartButton gets neither a cost nor an interactable state from
// this class.
void WineryOrderWindow::SetCostForSkip(double cost) {
    if (SkipFullButton) {
        SkipFullButton->SetText(_format->FormatBigNum(cost, 1));
    }
}

void WineryOrderWindow::SetInteractableSkipForGems(bool interactable) {
    if (SkipFullButton) {
        SkipFullButton->SetInteractable(interactable);
    }
}

}  // namespace screens::winery
