/*
 * Shows the bar's construction as two steps and connects the first one to the builder. The window
 * layout turns a building level into a state of each step, and the view model opens it at level 0,
 * then lets the resource checker switch the buy button. A tap on that button changes the step to
 * its bought look and starts listening to the build timer, whose updates fill in the remaining
 * time and the progress bar. Parts missing from a step are skipped, but both steps themselves are
 * required.
 */
#include "screens/winery/WineryBuildWindow.h"

#include <stdexcept>
#include <string>

#include "engine/runtime/Cast.h"
#include "engine/scene/RefField.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/ScenePath.h"

namespace screens::winery {

namespace {

void Show(const engine::Ref<core::layouts::Layout>& layout, bool shown) {
    if (layout) {
        layout->SetSceneObjectActive(shown);
    }
}

}  // namespace

void BuildingViewElement::Describe(engine::Fields& f) {
    f("BuyButton", BuyButton);
    f("SkipButton", SkipButton);
    f("TimeLeft", TimeLeft);
    f("Progress", Progress);
    f("InProgress", InProgress);
    f("Complete", Complete);
    f("CompleteImage", CompleteImage);
}

// Sets every part that the other states change, apart from the complete image, so it can serve as
// the starting point for SetBought. The in-progress part is shown already here, with its bar at
// zero.
void BuildingViewElement::SetAvailable() {
    SetSceneObjectActive(true);
    if (BuyButton) {
        BuyButton->SetActive(true);
    }
    if (SkipButton) {
        SkipButton->SetActive(false);
    }
    Show(InProgress, true);
    Show(Complete, false);
    if (Progress) {
        Progress->SetValue(0);
    }
}

// Swaps the two buttons and nothing else, so the step must have gone through SetAvailable first,
// as Init does for level 1.
void BuildingViewElement::SetBought() {
    if (BuyButton) {
        BuyButton->SetActive(false);
    }
    if (SkipButton) {
        SkipButton->SetActive(true);
    }
}

void BuildingViewElement::SetComplete() {
    SetSceneObjectActive(true);
    if (BuyButton) {
        BuyButton->SetActive(false);
    }
    if (SkipButton) {
        SkipButton->SetActive(false);
    }
    Show(InProgress, false);
    Show(Complete, true);
    if (CompleteImage) {
        CompleteImage->Object().SetActive(true);
    }
}

void BuildingViewElement::SetInteractable(bool interactable) {
    if (BuyButton) {
        BuyButton->SetInteractable(interactable);
    }
}

void WineryBuildingWindowLayout::Describe(engine::Fields& f) {
    f("_stepOne", _stepOne);
    f("_stepTwo", _stepTwo);
}

void WineryBuildingWindowLayout::Init(int level) {
    if (!_stepOne || !_stepTwo) {
        throw std::invalid_argument("the construction window needs both of its steps");
    }
    // Level 0 offers step one, level 1 shows it bought, and level 2 shows it complete and offers
    // step two. Step two stays hidden until level 2.
    if (level == 0) {
        _stepOne->SetAvailable();
        _stepTwo->SetSceneObjectActive(false);
    } else if (level == 1) {
        _stepOne->SetAvailable();
        _stepOne->SetBought();
        _stepTwo->SetSceneObjectActive(false);
    } else if (level == 2) {
        _stepOne->SetComplete();
        _stepTwo->SetAvailable();
    }
}

BuildingViewElement& WineryBuildingWindowLayout::GetElementForLevel(int level) {
    // A missing step falls through to the same exception as an unknown level.
    if ((level == 0 || level == 1) && _stepOne) {
        return *_stepOne;
    }
    if ((level == 2 || level == 3) && _stepTwo) {
        return *_stepTwo;
    }
    throw std::out_of_range("no construction step for building level " + std::to_string(level));
}

WineryBuildingViewModel::WineryBuildingViewModel(WineryBuildingWindowLayout& layout, game::winery::WineryModel& model,
                                                 game::conditions::UnitLogicFactory& unitLogicFactory)
    : _layout(layout), _builder(model.Builder()) {
    _layout.Init(0);
    BuildingViewElement& step = _layout.GetElementForLevel(0);
    const float need = _builder.RequiredResource(0);
    _affordable = unitLogicFactory.CreateCheckerForFinalWarehouse("resources/barrel_aged", need);
    // The listener holds a reference to the step, so the layout's element must outlive this
    // subscription, which ends with the view model.
    _affordable->OnChangeAvailable.Subscribe(*this, [&step](bool available) { step.SetInteractable(available); });
    // The checker's present state is applied directly, since the listener above hears only later
    // announcements.
    step.SetInteractable(_affordable->IsAvailable());
    if (step.BuyButton) {
        step.BuyButton->SetTextCost(std::to_string(engine::SaturatingCast<int>(need)));
        step.BuyButton->AddOnClickListener(*this, [this] { OnBuy(); });
    }
    if (step.SkipButton) {
        step.SkipButton->AddOnClickListener(*this, [this] { _builder.SkipTime(); });
    }
}

WineryBuildingViewModel::~WineryBuildingViewModel() {
    if (_affordable) {
        _affordable->Dispose();
    }
}

// Listening begins with the tap, so timer updates before it don't touch the step's text or bar.
void WineryBuildingViewModel::OnBuy() {
    _layout.GetElementForLevel(0).SetBought();
    _builder.TimeLeft.OnUpdate.Subscribe(*this, [this](float seconds) { OnTimeLeft(seconds); });
}

void WineryBuildingViewModel::OnTimeLeft(float seconds) {
    BuildingViewElement& step = _layout.GetElementForLevel(0);
    if (step.TimeLeft) {
        step.TimeLeft->SetText(std::to_string(engine::SaturatingCast<int>(seconds)) + "sec");
    }
    // TimeToBuild is multiplied by 60 to match the timer's seconds. For a value of 10 the whole is
    // 600, and with 150 seconds left the bar stands at (600 - 150) / 600 = 0.75. A whole of zero
    // is skipped, as it would be a division by zero.
    const double whole = _builder.TimeToBuild(0) * 60.0;
    if (step.Progress && whole > 0) {
        step.Progress->SetValue(static_cast<float>((whole - seconds) / whole));
    }
}

void WineryBuildingInstaller::InstallBindings(engine::Container& container) {
    if (!_layout) {
        throw engine::InjectionError("WineryBuildingInstaller on " + engine::ScenePath(Object()) + " needs its window");
    }
    // Bound ahead of the view model, whose constructor asks for this layout.
    container.Bind<WineryBuildingWindowLayout>().FromInstance(*_layout);
    container.Bind<WineryBuildingViewModel>().NonLazy();
}

}  // namespace screens::winery
