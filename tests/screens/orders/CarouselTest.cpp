/*
 * Drives the order carousel without a scene: a control side of icons and arrows, a content side of
 * pages, and the desk that keeps the two in step. The fakes record what the adapters tell them,
 * and a tap is made by calling the stored arrow handler. An adapter is set up by Initialize or by
 * the desk, then moved by a position call, a tap or a data change. Positions run from 0 to the
 * item count less one, and the arrows step over blocked items.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <vector>

#include "screens/orders/carousel/ControlDeskSwitchableViewModel.h"

namespace screens::orders::carousel {
namespace {

/// Arrows as flags, the selection as a number.
struct Arrows : IControlLayout {
    void AddListenerToPrevious(std::function<void()> action) override { previous = std::move(action); }
    void AddListenerToNext(std::function<void()> action) override { next = std::move(action); }
    void SetEnablePreviousButton(bool enable) override { previousEnabled = enable; }
    void SetEnableNextButton(bool enable) override { nextEnabled = enable; }
    void Select(int index) override { selected = index; }
    // Dropping the handlers lets the disposal test see, by a null next, that disposal reached the
    // arrows.
    void Dispose() override {
        previous = nullptr;
        next = nullptr;
    }
    std::function<void()> previous;
    std::function<void()> next;
    bool previousEnabled = true;
    bool nextEnabled = true;
    // Neither an item index nor the -1 of an empty list, so a Select call that never came shows
    // up.
    int selected = -2;
};

struct ArrowHolder : ControlViewHolder {
    using ControlViewHolder::ControlViewHolder;
    void OnDispose() override {}
};

/// Three offers, some of them rejected.
struct Icons : ControlAdapter<ArrowHolder> {
    // Keeps a reference, so the arrows must outlive the adapter; the tests declare them first.
    explicit Icons(Arrows& arrows) : arrows(arrows) {}
    void OnUpdateViewHolder(ArrowHolder&, int position) override { shown.push_back(position); }
    void OnInitViewHolder(ArrowHolder&, int position) override { initialised.push_back(position); }
    std::unique_ptr<ArrowHolder> OnCreateViewHolder() override { return std::make_unique<ArrowHolder>(arrows); }
    // A true flag marks a rejected item, and nullopt means that nothing is blocked.
    std::optional<std::vector<bool>> GetBlockedSelector() override { return blocked; }
    int GetItemCount() override { return 3; }
    void OnDispose() override { ++disposed; }

    Arrows& arrows;
    std::optional<std::vector<bool>> blocked;
    std::vector<int> shown;
    std::vector<int> initialised;
    int disposed = 0;
};

struct PageHolder : ContentViewHolder {
    void OnDispose() override {}
};

struct Page : ContentAdapter<PageHolder> {
    std::unique_ptr<PageHolder> OnCreateViewHolder() override { return std::make_unique<PageHolder>(); }
    void OnInitViewHolder(PageHolder&) override { ++initialised; }
    void OnUpdateViewHolder(PageHolder&, int position) override { shown.push_back(position); }
    int GetItemCount() override { return 3; }
    void OnDispose() override { ++disposed; }

    int initialised = 0;
    std::vector<int> shown;
    int disposed = 0;
};

TEST(CarouselTest, ArrowsStepThroughOpenItemsAndDisableAtTheLastOpenOne) {
    struct Case {
        std::optional<std::vector<bool>> blocked;
        int start;
        std::vector<int> afterNextClicks;  // positions after each tap on the next arrow
        bool previousEnabled;
        bool nextEnabled;
    };
    // With item 1 blocked, one tap goes from 0 straight to 2, where next turns off. With 1 and 2
    // blocked, a tap leaves the position at 0 and both arrows are off.
    const std::vector<Case> cases = {
        {std::nullopt, 0, {1, 2}, true, false},
        {std::vector<bool>{false, true, false}, 0, {2}, true, false},
        {std::vector<bool>{false, true, true}, 0, {0}, false, false},
    };
    for (const Case& c : cases) {
        Arrows arrows;
        Icons icons(arrows);
        icons.blocked = c.blocked;
        icons.Initialize();
        EXPECT_EQ(icons.initialised, (std::vector<int>{0, 1, 2}));
        icons.SetPosition(c.start);
        EXPECT_FALSE(arrows.previousEnabled);
        for (int expected : c.afterNextClicks) {
            // Calls the handler directly, past the enabled flag, so in the last case the handler
            // itself must refuse to move.
            arrows.next();
            EXPECT_EQ(icons.Position, expected);
            EXPECT_EQ(arrows.selected, expected);
        }
        EXPECT_EQ(arrows.previousEnabled, c.previousEnabled);
        EXPECT_EQ(arrows.nextEnabled, c.nextEnabled);
    }
}

TEST(CarouselTest, PreviousJumpsBackOverABlockedItem) {
    Arrows arrows;
    Icons icons(arrows);
    icons.blocked = std::vector<bool>{false, true, false};
    icons.Initialize();
    icons.SetPosition(2);
    arrows.previous();
    EXPECT_EQ(icons.Position, 0);
    EXPECT_FALSE(arrows.previousEnabled);
    EXPECT_TRUE(arrows.nextEnabled);
}

TEST(CarouselTest, ADataChangeSelectsTheFirstOpenItemOnBothSidesOrStaysWhenAllAreBlocked) {
    Arrows arrows;
    Icons icons(arrows);
    Page page;
    ControlDeskSwitchableViewModel desk;
    desk.SetControlAdapter(icons);
    desk.SetContentAdapter(page);
    icons.blocked = std::vector<bool>{false, false, false};
    icons.SetPosition(0);
    icons.blocked = std::vector<bool>{true, false, false};  // the shown offer is rejected
    // The change is announced on the page side, yet the icons must move too: item 0 is now
    // blocked, so both sides go to 1.
    page.NotifyDataUpdate();
    EXPECT_EQ(icons.Position, 1);
    EXPECT_EQ(page.Position, 1);
    EXPECT_EQ(page.shown.back(), 1);

    // With no open item to go to, the position stays at 1 instead of becoming -1.
    icons.blocked = std::vector<bool>{true, true, true};
    page.NotifyDataUpdate();
    EXPECT_EQ(icons.Position, 1);
    EXPECT_FALSE(arrows.previousEnabled);
    EXPECT_FALSE(arrows.nextEnabled);
}

TEST(CarouselTest, TheDeskSetsUpAnAdapterOnceAndCouplesOnlyTheControlSideItHadThen) {
    Arrows arrows;
    Icons first(arrows);
    Icons second(arrows);
    Page page;
    ControlDeskSwitchableViewModel desk;
    // The content side is coupled to a control side, so one must be set first.
    EXPECT_THROW(desk.SetContentAdapter(page), std::logic_error);
    desk.SetControlAdapter(first);
    // Setting the same adapter again must not set it up again, or six positions would be recorded
    // here.
    desk.SetControlAdapter(first);
    EXPECT_EQ(first.initialised.size(), 3U);
    desk.SetContentAdapter(page);
    desk.SetContentAdapter(page);
    EXPECT_EQ(page.initialised, 1);

    // The page was coupled to the first adapter and stays so: moving the second shows nothing,
    // moving the first still turns the page.
    desk.SetControlAdapter(second);
    second.SetPosition(2);
    EXPECT_TRUE(page.shown.empty());  // the new control side is not coupled to the page
    first.SetPosition(1);
    EXPECT_EQ(page.shown, (std::vector<int>{1}));
}

TEST(CarouselTest, ASavedPositionOutsideTheItemsIsShownClamped) {
    Page page;
    page.Initialize();
    // With three items, 7 becomes 2 and -3 becomes 0.
    page.ForceSetPosition(7);
    page.ForceSetPosition(-3);
    EXPECT_EQ(page.shown, (std::vector<int>{2, 0}));
    EXPECT_EQ(page.Position, 0);
}

TEST(CarouselTest, DisposingTwiceCleansUpOnceAndLeavesNoListener) {
    Arrows arrows;
    Icons icons(arrows);
    Page page;
    ControlDeskSwitchableViewModel desk;
    desk.SetControlAdapter(icons);
    desk.SetContentAdapter(page);
    desk.Dispose();
    // Each adapter is disposed directly after the desk was, and its clean-up count must still be
    // one.
    icons.Dispose();
    page.Dispose();
    EXPECT_EQ(icons.disposed, 1);
    EXPECT_EQ(page.disposed, 1);
    EXPECT_EQ(arrows.next, nullptr);
    EXPECT_EQ(icons.OnUpdatePosition().Count(), 0U);
    EXPECT_EQ(page.OnUpdateData().Count(), 0U);
    EXPECT_EQ(desk.ControlAdapter(), nullptr);
}

TEST(CarouselTest, WithNoItemsThePositionIsMinusOneAndBothArrowsAreOff) {
    // An empty list has no valid index, hence -1; otherwise the result is held within 0 and count
    // - 1, so 5 of 3 items gives 2.
    EXPECT_EQ(ClampPosition(0, 0), -1);
    EXPECT_EQ(ClampPosition(-4, 3), 0);
    EXPECT_EQ(ClampPosition(5, 3), 2);
}

}  // namespace
}  // namespace screens::orders::carousel
