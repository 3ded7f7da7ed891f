/*
 * Tests the window service when it works from a list that says which button or tap opens each
 * window. Windows are bound by type in a container, and a group window passes its opening, closing
 * and hiding on to whichever window it selects. Recording windows write their events to one shared
 * log, so the tests can check both the order of events and that a close is reported once. The last
 * test runs frames to see windows prebuilt ahead of their first opening.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/widgets/RootLayouts.h"
#include "core/windows/IPrebuiltWindow.h"
#include "engine/EngineTypes.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "screens/windows/CommonUIService.h"
#include "screens/windows/GroupWindowFactory.h"
#include "screens/windows/WindowPrebuilder.h"
#include "support/Runtime.h"

namespace screens::windows {
namespace {

using core::windows::CommonWindow;
using core::windows::WindowContext;

/// Records its events as the window service and the group see them.
class Recorded : public CommonWindow, public core::windows::IPrebuiltWindow {
public:
    // Subscribes during construction, before the service or a group can, and logs the events
    // themselves, so whoever asked for the change does not matter.
    Recorded(std::string name, std::vector<std::string>& log) : _name(std::move(name)), _log(log) {
        OnOpen.Subscribe(*this, [this] { _log.push_back(_name + " OnOpen"); });
        OnClose.Subscribe(*this, [this] { _log.push_back(_name + " OnClose"); });
        OnHidden.Subscribe(*this, [this] { _log.push_back(_name + " OnHidden"); });
    }
    // The open flag and trigger are set before the event, so a listener sees the final state;
    // Close and Hide keep the same order.
    void OpenShop(std::shared_ptr<WindowContext> context) override {
        SetOpen(true);
        SetWindowTrigger(context->WindowTrigger());
        OnOpen.Raise();
    }
    void Close() override {
        SetOpen(false);
        SetWindowTrigger(nullptr);
        OnClose.Raise();
    }
    // Raises OnHidden and not OnClose. That difference tells the service to keep the window's
    // entry on the stack.
    void Hide() override {
        SetOpen(false);
        SetWindowTrigger(nullptr);
        OnHidden.Raise();
    }
    void Prebuild() override { _log.push_back(_name + " prebuilt"); }

private:
    std::string _name;
    std::vector<std::string>& _log;
};
// Adds no behaviour; the separate type lets the container and the window list tell this window
// from the others.
class Shop : public Recorded {
    using Recorded::Recorded;
};
class Panel : public Recorded {
    using Recorded::Recorded;
};

// The pointer must be set before the group opens or is prebuilt, because Select dereferences it
// unchecked.
class Choice : public ISelectionWindow {
public:
    CommonWindow& Select() override { return *chosen; }
    CommonWindow* chosen = nullptr;
};

// Logs only the group's close and hide, so an opening of the group shows up as its inner window's
// OnOpen.
class Group : public GroupWindowFactory {
public:
    Group(Choice& choice, std::vector<std::string>& log) : GroupWindowFactory(choice) {
        OnClose.Subscribe(*this, [&log] { log.emplace_back("group OnClose"); });
        OnHidden.Subscribe(*this, [&log] { log.emplace_back("group OnHidden"); });
    }
};

/// A window that only code opens.
class Notice : public Recorded {
    using Recorded::Recorded;
};

/// A building, as the world has one: the trigger that a tap finds.
class BuildingSpot : public core::windows::ShopTrigger {};

class HandRaycasts : public core::input::IRaycastService {
public:
    void Raycast() override {}
    void Raycast(std::uint32_t) override {}
    engine::Event<engine::SceneObject&>& OnRaycastHit() override { return hit; }
    void RemoveRaycastTarget() override {}
    void SetRaycastTarget(core::input::IRaycastable*) override {}

    engine::Event<engine::SceneObject&> hit;
};

/// The window service over a list of windows bound in a container, as the interface scene has it.
class GameWindowsTest : public ::testing::Test {
protected:
    // The list is filled first, then each entry binds its window, and only then does the container
    // start and the service begin to listen for taps.
    GameWindowsTest() {
        windows.Add<Shop>([this](engine::Container& c) { c.Bind<Shop>().FromInstance(shop); })
            .OpenedBy(MainButton::ProductionShop);
        windows.Add<Panel>([this](engine::Container& c) { c.Bind<Panel>().FromInstance(panel); })
            .OpenedOnTap<BuildingSpot>()
            .AsBuildingPanel();
        windows.Add<Group>([this](engine::Container& c) { c.Bind<Group>().FromInstance(group); })
            .OpenedBy(MainButton::Winery);
        // Neither a button nor a tap is given, so the prebuilder has no reason to build this one.
        windows.Add<Notice>([this](engine::Container& c) { c.Bind<Notice>().FromInstance(notice); });
        for (const auto& entry : windows.Entries()) {
            entry.bind(container);
        }
        container.Start();
        service.Initialize();
        // Only the panel is marked as a building panel, so a shop or group opening adds no such
        // line.
        service.OnBuildingWindowOpened.Subscribe(service, [this](core::windows::ShopTrigger& trigger) {
            log.push_back("panel for " + trigger.Object().Name());
        });
        // The inner window is not in the list; the service reaches it only through the group.
        choice.chosen = &inner;
    }

    engine::Engine engine{engine::EngineOptions{}, engine::PlatformSeams{}};
    engine::Scene& scene = engine.Services().scenes.ProjectScene();
    core::widgets::BlockClickLayout& blocker =
        scene.CreateObject("Blocker").AddComponent<core::widgets::BlockClickLayout>();
    core::widgets::PopupRootLayout& popups =
        scene.CreateObject("Popups").AddComponent<core::widgets::PopupRootLayout>();
    HandRaycasts raycasts;
    CommonUIServiceContainer registry;
    std::vector<std::string> log;
    // The windows are declared after the log they write to, and before the container and service
    // that use them.
    Shop shop{"shop", log};
    Panel panel{"panel", log};
    Notice notice{"notice", log};
    Recorded inner{"inner", log};
    Choice choice;
    Group group{choice, log};
    GameWindows windows;
    engine::Container container;
    // Passing the list lets the service resolve buttons and tapped triggers to windows without
    // separate registration calls.
    CommonUIService service{raycasts, blocker, popups, registry, container, &windows, nullptr};
};

TEST_F(GameWindowsTest, ButtonsOpenTheirWindowAndAButtonWithoutOneHasNone) {
    EXPECT_TRUE(service.HasWindowFor(MainButton::ProductionShop));
    EXPECT_FALSE(service.HasWindowFor(MainButton::Managers));
    EXPECT_FALSE(service.HasWindowFor(MainButton::None));
    // No entry is opened by this button, so the call leaves the stack empty and does not throw.
    service.OpenWindowFor(MainButton::Managers);
    EXPECT_TRUE(service.StackOf(0).empty());
    service.OpenWindowFor(MainButton::ProductionShop);
    EXPECT_TRUE(shop.IsOpen());
    EXPECT_TRUE(blocker.GetSceneObject().ActiveSelf());
    // A window opened by a button still gets a context, but one with no trigger.
    EXPECT_EQ(service.StackOf(0).back()->GetWindowContext()->WindowTrigger(), nullptr);
}

TEST_F(GameWindowsTest, ATappedTriggerOpensItsWindowForThatObjectOnce) {
    auto& building = scene.CreateObject("Press").AddComponent<BuildingSpot>();
    // This object carries no BuildingSpot, so the tap finds nothing to open.
    raycasts.hit.Raise(scene.CreateObject("Ground"));
    EXPECT_TRUE(service.StackOf(0).empty());
    raycasts.hit.Raise(building.Object());
    // The second tap finds the panel already open for this building, so the stack keeps one entry
    // and the log one OnOpen.
    raycasts.hit.Raise(building.Object());
    EXPECT_EQ(service.StackOf(0).size(), 1U);
    EXPECT_EQ(panel.WindowTrigger(), &building);
    // The building event follows the window's own OnOpen, so its listeners can count on the panel
    // being open.
    EXPECT_EQ(log, (std::vector<std::string>{"panel OnOpen", "panel for Press"}));
}

TEST_F(GameWindowsTest, ClosingTheGroupDirectlyReportsOneClose) {
    service.OpenWindowFor(MainButton::Winery);
    ASSERT_TRUE(inner.IsOpen());
    // Drops the lines from the opening, leaving only what the close writes.
    log.clear();
    // The group closes its inner window, whose OnClose comes back to the group. That echo must not
    // make the group report a second close.
    group.Close();
    EXPECT_EQ(log, (std::vector<std::string>{"inner OnClose", "group OnClose"}));
    EXPECT_FALSE(group.IsOpen());
    EXPECT_TRUE(service.StackOf(0).empty());
}

TEST_F(GameWindowsTest, TheChosenWindowsOwnCloseClosesTheGroupOnce) {
    service.OpenWindowFor(MainButton::Winery);
    log.clear();
    // The same two lines as for a direct close, though here the close starts from the inner window
    // and travels up to the group.
    inner.Close();
    EXPECT_EQ(log, (std::vector<std::string>{"inner OnClose", "group OnClose"}));
    EXPECT_TRUE(service.StackOf(0).empty());
}

TEST_F(GameWindowsTest, AHiddenGroupKeepsItsEntryAndComesBackWhenTheWindowAboveCloses) {
    service.OpenWindowFor(MainButton::Winery);
    service.OpenWindowFor(MainButton::ProductionShop);
    // Hiding the group closes its inner window, but the group must not take that close as its own.
    // It reports OnHidden, with no group OnClose, and so keeps its place under the shop.
    EXPECT_EQ(log, (std::vector<std::string>{"inner OnOpen", "inner OnClose", "group OnHidden", "shop OnOpen"}));
    ASSERT_EQ(service.StackOf(0).size(), 2U);
    EXPECT_EQ(&service.StackOf(0).front()->GetCommonWindow(), &group);
    log.clear();
    shop.Close();
    // Reopening the group opens its selected window again.
    EXPECT_EQ(log, (std::vector<std::string>{"shop OnClose", "inner OnOpen"}));
    EXPECT_TRUE(group.IsOpen());
    EXPECT_TRUE(inner.IsOpen());
    log.clear();
    // The group must hear its inner window again after the hide and reopening, and only once: a
    // leftover subscription could report the close twice.
    inner.Close();  // its own close button, after the re-opening
    EXPECT_EQ(log, (std::vector<std::string>{"inner OnClose", "group OnClose"}));
    EXPECT_TRUE(service.StackOf(0).empty());
}

TEST_F(GameWindowsTest, TheWindowsAPlayerOpensArePrebuiltOneAFrameOnceTheScenesHaveLoadedAndAnOpenOneIsLeftAlone) {
    // Runs on the engine's own routines, so each engine.Step below also moves the prebuilder on.
    testing_support::Runner runner(engine.Services().routines);
    core::startup::CheckLoadingAllSceneService scenesLoaded;
    WindowPrebuilder prebuilder(runner, scenesLoaded, container, &windows);
    // Counts finished prebuilds from the log, whichever window wrote them.
    auto prebuilt = [this] {
        return std::count_if(log.begin(), log.end(),
                             [](const std::string& line) { return line.ends_with("prebuilt"); });
    };
    // Ten frames pass without the scenes being reported as loaded, and nothing may be prebuilt.
    for (int frame = 0; frame < 10; ++frame) {
        engine.Step(1.0 / 60);
    }
    EXPECT_EQ(prebuilt(), 0);
    scenesLoaded.LoadComplete();
    // Opened before the prebuilder has had a frame to work in, so it meets the shop already open
    // and must skip it.
    service.OpenWindowFor(MainButton::ProductionShop);
    // The limit of 20 frames ends the loop if the prebuilder never finishes; the check after it
    // then fails.
    for (int frame = 0; frame < 20 && !prebuilder.Done(); ++frame) {
        const auto before = prebuilt();
        engine.Step(1.0 / 60);
        // At most one more than before the step; frames that build nothing are allowed.
        EXPECT_LE(prebuilt(), before + 1) << "frame " << frame;
    }
    EXPECT_TRUE(prebuilder.Done());
    // The shop was open, the group prebuilds the window it would choose, and the notice has no opener.
    EXPECT_EQ(log, (std::vector<std::string>{"shop OnOpen", "panel prebuilt", "inner prebuilt"}));
    // Prebuilding through the group must leave the selected window closed.
    EXPECT_FALSE(inner.IsOpen());
}

}  // namespace
}  // namespace screens::windows
