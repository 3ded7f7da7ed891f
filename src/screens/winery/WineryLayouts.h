#pragma once

#include <string>

#include "core/formatting/DoubleExtensions.h"
#include "core/layouts/Layout.h"
#include "core/widgets/ButtonVariants.h"
#include "core/widgets/ProgressBars.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/orders/carousel/CharacterSwitcherLayout.h"
#include "screens/orders/layouts/ResourceLayouts.h"

namespace screens::winery {

/// A party's two rewards: soft currency and prestige coins.
class RewardLayout : public core::layouts::Layout {
public:
    void SetReward(std::string soft, std::string hard);
    void Describe(engine::Fields& f) override;

    engine::Ref<orders::layouts::ResourceLayout> Soft;
    engine::Ref<orders::layouts::ResourceLayout> Hard;
};

/// The offer page: the customer, what they say, the party's name and shown length, what it needs beside what the
/// bar holds, its reward, and the buttons.
class WineryOrderInfoLayout : public core::layouts::Layout {
public:
    void SetCharacter(const std::string& body, const std::string& phrase);
    /// Minutes shown as two-digit days, hours and minutes ("01h:30m").
    void SetTime(int minutes);
    void SetReward(double soft, double hard);
    void SetBarrel(const std::string& icon, int amount, int need);
    void SetCheese(int amount, int need);
    void SetGlasses(int amount, int need);
    void SetNameEvent(std::string text);
    void SetMessageEvent(std::string text);

    void Describe(engine::Fields& f) override;
    void Inject(engine::Container& container) override;

    engine::Ref<engine::ui::Image> Character;
    engine::Ref<orders::layouts::OrderDialogLayout> DialogLayout;
    engine::Ref<engine::ui::Text> EventName;
    engine::Ref<engine::ui::Text> CompleteTime;
    engine::Ref<winery::RewardLayout> RewardLayout;
    engine::Ref<core::widgets::ButtonLayout> RejectButton;
    engine::Ref<core::widgets::ButtonLayout> AcceptButton;
    engine::Ref<core::widgets::ButtonLayout> RefreshButton;

private:
    engine::Ref<engine::ui::Image> _barrelsIcon;
    engine::Ref<engine::ui::Text> _countBarrels;
    engine::Ref<engine::ui::Text> _countCheese;
    engine::Ref<engine::ui::Text> _countGlasses;
    core::formatting::DoubleExtensions _ownFormat;
    const core::formatting::DoubleExtensions* _format = &_ownFormat;
};

/// The running party: the stage number, the time left, and a bar of the whole party's time over the goods in the
/// bar.
class WineryProgressLayout : public core::layouts::Layout {
public:
    void Describe(engine::Fields& f) override;

    engine::Ref<core::widgets::DoubleProgressBarView> ProgressBarView;
    engine::Ref<engine::ui::Text> TextTime;
    engine::Ref<engine::ui::Text> TextStage;
};

/// Continue, and the bar's barrels against a stage's third of the need.
class WineryContinueLayout : public core::layouts::Layout {
public:
    void Describe(engine::Fields& f) override;

    engine::Ref<core::widgets::ButtonLayout> ButtonContinue;
    engine::Ref<engine::ui::Image> BarrelImage;
    engine::Ref<engine::ui::Text> BarrelCount;
};

/// The party window: the offer carousel while no party is accepted, and the stage panels after; seven groups are
/// switched by the party's status.
class WineryOrderWindow : public core::layouts::Layout {
public:
    void SetNewOrdersView();
    void SetContinueView();
    void SetWaitForProgressView();
    void SetInProgressView();
    void SetCompleteView();
    void SetCostForSkip(double cost);
    void SetInteractableSkipForGems(bool interactable);

    void Describe(engine::Fields& f) override;
    void Inject(engine::Container& container) override;

    engine::Ref<WineryOrderInfoLayout> OrderInfoLayout;
    engine::Ref<orders::carousel::CharacterSwitcherLayout> characterSwitcher;
    engine::Ref<winery::WineryProgressLayout> WineryProgressLayout;
    engine::Ref<winery::WineryContinueLayout> WineryContinueLayout;
    engine::Ref<core::widgets::ButtonWithText> CompleteButton;
    engine::Ref<core::widgets::ButtonWithText> SkipPartButton;
    engine::Ref<core::widgets::ButtonWithText> SkipFullButton;
    engine::Ref<core::layouts::Layout> TakeLayout;
    engine::Ref<core::layouts::Layout> ProgressLayout;
    engine::Ref<core::layouts::Layout> ProgressBarLayout;
    engine::Ref<core::layouts::Layout> ContinueLayout;
    engine::Ref<core::layouts::Layout> SkipLayout;
    engine::Ref<core::layouts::Layout> CompleteLayout;
    engine::Ref<core::layouts::Layout> RefreshLayout;

private:
    void Show(bool switcher, bool take, bool progress, bool progressBar, bool continueGroup, bool skip, bool complete,
              bool refresh);

    core::formatting::DoubleExtensions _ownFormat;
    const core::formatting::DoubleExtensions* _format = &_ownFormat;
};

}  // namespace screens::winery
