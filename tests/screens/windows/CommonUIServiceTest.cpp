/*
 * Tests how the window service stacks windows on a layer, using windows that log each request and
 * report back through events. Opening a window hides the one beneath and blocks clicks on the
 * world; a reported close removes the entry and reopens what lies below with its old context. The
 * fixture registers its windows on layer 0 before each test, and the tests read the shared log,
 * the stack and the blocker to see what the service did.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/widgets/RootLayouts.h"
#include "engine/EngineTypes.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "screens/windows/CommonUIService.h"

namespace screens::windows {
namespace {

using core::windows::CommonWindow;
using core::windows::WindowContext;

/// A window that records what it is asked to do and says so through its events, as the game's windows do.
class Probe : public CommonWindow {
public:
    // With reportsClose false the window closes without raising OnClose, so the service hears
    // nothing of it.
    Probe(std::string name, std::vector<std::string>& log, bool reportsClose = true)
        : _name(std::move(name)), _log(log), _reportsClose(reportsClose) {}

    // The context must not be null, as its trigger is read here. State and trigger are set before
    // OnOpen is raised, so listeners find the window already open.
    void OpenShop(std::shared_ptr<WindowContext> context) override {
        _log.push_back("open " + _name);
        lastContext = std::move(context);
        SetOpen(true);
        SetWindowTrigger(lastContext->WindowTrigger());
        OnOpen.Raise();
    }
    void Close() override {
        _log.push_back("close " + _name);
        SetOpen(false);
        SetWindowTrigger(nullptr);
        if (_reportsClose) {
            OnClose.Raise();
        }
    }
    void Hide() override {
        _log.push_back("hide " + _name);
        SetOpen(false);
        SetWindowTrigger(nullptr);
        OnHidden.Raise();
    }

    std::shared_ptr<WindowContext> lastContext;

private:
    std::string _name;
    std::vector<std::string>& _log;
    bool _reportsClose;
};
// A type of its own, so that OpenWindow<Other> can pick out b; a and silent share the type Probe.
class Other : public Probe {
    using Probe::Probe;
};

/// Tap routing that never casts: the test raises its hits by hand.
class HandRaycasts : public core::input::IRaycastService {
public:
    void Raycast() override {}
    void Raycast(std::uint32_t) override {}
    engine::Event<engine::SceneObject&>& OnRaycastHit() override { return hit; }
    void RemoveRaycastTarget() override {}
    void SetRaycastTarget(core::input::IRaycastable*) override {}

    engine::Event<engine::SceneObject&> hit;
};

class WindowServiceTest : public ::testing::Test {
protected:
    WindowServiceTest() {
        blocker.SetSceneObjectActive(false);
        // Only a is given a close callback. Its log line shows when a real close was reported, as
        // opposed to a hide.
        service.InitShop(a, 0, {}, [this] { log.emplace_back("a's own close"); });
        service.InitShop(b, 0, {}, {});
        service.InitShop(silent, 0, {}, {});
        service.OnCloseWindowEvent.Subscribe(service, [this] { ++closeEvents; });
    }

    std::shared_ptr<WindowContext> Context(core::windows::ShopTrigger* trigger = nullptr) {
        return std::make_shared<WindowContext>(trigger);
    }
    bool Blocking() const { return blocker.GetSceneObject().ActiveSelf(); }

    // The engine comes first because the scene and both layouts live in it. The log precedes the
    // windows, which keep a reference to it.
    engine::Engine engine{engine::EngineOptions{}, engine::PlatformSeams{}};
    engine::Scene& scene = engine.Services().scenes.ProjectScene();
    core::widgets::BlockClickLayout& blocker =
        scene.CreateObject("Blocker").AddComponent<core::widgets::BlockClickLayout>();
    core::widgets::PopupRootLayout& popups =
        scene.CreateObject("Popups").AddComponent<core::widgets::PopupRootLayout>();
    HandRaycasts raycasts;
    CommonUIServiceContainer registry;
    engine::Container container;
    CommonUIService service{raycasts, blocker, popups, registry, container, nullptr, nullptr};
    std::vector<std::string> log;
    Probe a{"a", log};
    Other b{"b", log};
    Probe silent{"silent", log, false};
    int closeEvents = 0;
};

TEST_F(WindowServiceTest, TheServicePutsItselfInItsRegistryAndHearsTapsOnceInitialised) {
    EXPECT_EQ(registry.GetItem().Get(), &service);
    // Constructing the service does not subscribe to taps; Initialize adds exactly one listener.
    EXPECT_EQ(raycasts.hit.Count(), 0U);
    service.Initialize();
    EXPECT_EQ(raycasts.hit.Count(), 1U);
    raycasts.hit.Raise(scene.CreateObject("Plain ground"));
    EXPECT_TRUE(service.StackOf(0).empty()) << "an object with no window opens none";
}

TEST_F(WindowServiceTest, ClosingTheTopReopensTheOneBeneathWithItsContextAndKeepsTheWorldBlocked) {
    auto first = Context();
    service.OpenWindow(a, first, 0);
    EXPECT_TRUE(Blocking());
    service.OpenWindow<Other>(Context(), 0);
    EXPECT_TRUE(Blocking());
    b.Close();
    // Opening b hides a instead of closing it, so a's close callback does not appear. Closing b
    // then opens a again.
    EXPECT_EQ(log, (std::vector<std::string>{"open a", "hide a", "open b", "close b", "open a"}));
    // Compares pointers: a must get back the same context object it was first opened with.
    EXPECT_EQ(a.lastContext, first);
    EXPECT_TRUE(Blocking());  // a is shown again
    a.Close();
    EXPECT_FALSE(Blocking());
    // One event for b and one for a; the hide in between adds none.
    EXPECT_EQ(closeEvents, 2);
    EXPECT_TRUE(service.StackOf(0).empty());
}

TEST_F(WindowServiceTest, ReopeningTheTopWindowStacksItTwice) {
    auto older = Context();
    service.OpenWindow(a, older, 0);
    // Both contexts have a null trigger, yet the window is stacked again, so two missing triggers
    // do not count as the same trigger.
    service.OpenWindow(a, Context(), 0);
    EXPECT_EQ(service.StackOf(0).size(), 2U);
    // Removes only the upper entry. The lower one opens the same window again, which is why a is
    // open right after its own Close.
    a.Close();
    EXPECT_EQ(a.lastContext, older);
    EXPECT_TRUE(a.IsOpen());
    EXPECT_EQ(service.StackOf(0).size(), 1U);
}

TEST_F(WindowServiceTest, TheSameTriggerOpensOnce) {
    auto& trigger = scene.CreateObject("Building").AddComponent<core::windows::ShopTrigger>();
    auto& another = scene.CreateObject("Other building").AddComponent<core::windows::ShopTrigger>();
    service.OpenWindow(a, Context(&trigger), 0);
    // Ignored, because the window is already on top for this trigger. A different trigger below
    // adds a second entry for the same window.
    service.OpenWindow(a, Context(&trigger), 0);
    EXPECT_EQ(service.StackOf(0).size(), 1U);
    service.OpenWindow(a, Context(&another), 0);
    EXPECT_EQ(service.StackOf(0).size(), 2U);
}

TEST_F(WindowServiceTest, CloseReportsWithoutEntryOrBelowTheTopReopenNothing) {
    a.Close();  // never opened: ignored
    EXPECT_TRUE(service.StackOf(0).empty());
    service.OpenWindow(a, Context(), 0);
    service.OpenWindow(b, Context(), 0);
    log.clear();
    a.Close();  // hidden beneath b: its entry goes, b stays as it is
    // No line for b appears: it is neither closed nor opened again.
    EXPECT_EQ(log, (std::vector<std::string>{"close a", "a's own close"}));
    ASSERT_EQ(service.StackOf(0).size(), 1U);
    EXPECT_EQ(&service.StackOf(0).front()->GetCommonWindow(), &b);
    EXPECT_TRUE(Blocking());
}

TEST_F(WindowServiceTest, ClosingALayerClosesEveryWindowEvenOneThatSaysNothing) {
    service.OpenWindow(a, Context(), 0);
    service.OpenWindow(b, Context(), 0);
    service.OpenWindow(silent, Context(), 0);
    // At this point a and b are hidden beneath silent. The service cannot wait for silent's
    // report, so its entry has to go without one.
    service.CloseAllWindowsOnLayer(0);
    EXPECT_TRUE(service.StackOf(0).empty());
    EXPECT_FALSE(a.IsOpen());
    EXPECT_FALSE(b.IsOpen());
    EXPECT_EQ(closeEvents, 2);  // the silent one raised nothing
    EXPECT_FALSE(Blocking());
    // The fixture registered windows on layer 0 only, so asking for one by type on layer 1 throws.
    EXPECT_THROW(service.OpenWindow<Probe>(Context(), 1), std::logic_error);
}

}  // namespace
}  // namespace screens::windows
