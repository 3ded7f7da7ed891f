/*
 * Runs scene objects through creation, switching, frames and destruction, and checks which
 * callbacks arrive and in what order. Probe components append "callback name" lines to a log owned
 * by the fixture, and many tests clear it between steps so that an expectation covers one stretch
 * of time. Destroy and RemoveComponent take effect at the end of a frame, so their results are
 * read after Frame(). Ticker and Walker count the passes of a routine, while routines.Count()
 * tells how many routines are still held. Grower, Chain and Thrower disturb the engine from inside
 * a callback, and diagnostics.ErrorCount() shows whether anything was reported.
 */
#include <gtest/gtest.h>

#include "support/SceneFixture.h"

namespace engine::test {
namespace {

using testing_support::SceneFixture;

using Log = std::vector<std::string>;

/// Writes each callback it receives, with its object's name, to a shared log.
class Probe : public Component {
public:
    // The log is borrowed and must outlive the component, since even OnDisable and OnDestroy write
    // to it. The frames value picks the frame callbacks: with Frames::Update, for example, no
    // LateUpdate line is expected.
    explicit Probe(Log* log, Frames frames = Frames::Both) : Component(frames), _log(log) {}
    void Awake() override { Write("Awake"); }
    void OnEnable() override { Write("OnEnable"); }
    void OnDisable() override { Write("OnDisable"); }
    void Start() override { Write("Start"); }
    void Update() override {
        Write("Update");
        // Calling an empty std::function throws std::bad_function_call, and a probe has no action
        // until a test gives it one.
        if (onUpdate) {
            onUpdate(*this);
        }
    }
    void LateUpdate() override { Write("LateUpdate"); }
    void OnDestroy() override { Write("OnDestroy"); }

    std::function<void(Probe&)> onUpdate;

private:
    void Write(const std::string& what) { _log->push_back(what + " " + Object().Name()); }
    Log* _log;
};

class SceneLifecycle : public SceneFixture {
protected:
    // A derived destructor's body runs before its members are destroyed, and the base destructor
    // only after that. Left to the base, a shutdown would have probes writing to a log that is
    // already gone.
    ~SceneLifecycle() override { scenes.Shutdown(); }  // the objects write to the log until they go
    Log log;
};

TEST_F(SceneLifecycle, CallbacksFollowActivityAndStartWaitsForTheFrame) {
    SceneObject& a = Project().CreateObject("a");
    a.AddComponent<Probe>(&log);
    // Both lines are there before any frame has run, so AddComponent itself wakes and enables a
    // component on an active object. Start is still owed.
    EXPECT_EQ(log, (Log{"Awake a", "OnEnable a"}));

    log.clear();
    Frame();
    EXPECT_EQ(log, (Log{"Start a", "Update a", "LateUpdate a"}));

    log.clear();
    a.SetActive(false);
    // This frame runs while the object is off. An Update or LateUpdate delivered here would show
    // up between the two lines expected below.
    Frame();
    a.SetActive(true);
    EXPECT_EQ(log, (Log{"OnDisable a", "OnEnable a"}));  // no second Awake, no frames while off

    log.clear();
    Frame();
    EXPECT_EQ(log, (Log{"Update a", "LateUpdate a"}));  // Start ran once
}

TEST_F(SceneLifecycle, ObjectsUnderAnInactiveParentWaitForItsActivation) {
    SceneObject& parent = Project().CreateObject("parent");
    // The parent goes off before the child exists, so the probe is added to an object that has not
    // yet been active and even its Awake is held back.
    parent.SetActive(false);
    SceneObject& child = Project().CreateObject("child", &parent.GetTransform());
    child.AddComponent<Probe>(&log, Frames::None);
    // ActiveSelf is the object's own switch, still on here; ActiveInHierarchy also takes the
    // ancestors into account.
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(child.ActiveInHierarchy());
    Frame();
    EXPECT_TRUE(log.empty());

    parent.SetActive(true);
    EXPECT_EQ(log, (Log{"Awake child", "OnEnable child"}));
    EXPECT_TRUE(child.ActiveInHierarchy());
}

TEST_F(SceneLifecycle, DestroyInsideItsOwnCallbackTakesEffectAtFrameEnd) {
    SceneObject& parent = Project().CreateObject("parent");
    Probe& probe = parent.AddComponent<Probe>(&log);
    SceneObject& child = Project().CreateObject("child", &parent.GetTransform());
    child.AddComponent<Probe>(&log, Frames::None);
    // The plain references dangle once the frame has collected the objects. A Ref can still be
    // asked afterwards whether its target lives.
    Ref<SceneObject> parentRef = parent;
    Ref<Probe> probeRef = probe;
    Ref<SceneObject> childRef = child;
    bool aliveInCallback = false;
    probe.onUpdate = [&](Probe& self) {
        self.Object().Destroy();
        self.Object().Destroy();  // twice is harmless
        // Destroy only marks the object: inside the callback the probe is still alive while its
        // object already reports Destroying.
        aliveInCallback = probeRef.Alive() && self.Object().Destroying();
    };
    Frame();
    EXPECT_TRUE(aliveInCallback);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(probeRef);
    EXPECT_FALSE(childRef);
    EXPECT_TRUE(Project().Roots().empty());
    // Children go first; a dying object takes no more frame callbacks.
    const Log tail(log.end() - 4, log.end());
    // The log also holds the lines from setup and from the frame itself, so just the last four
    // entries are compared. The child was never destroyed by name; it goes because its parent
    // does.
    EXPECT_EQ(tail, (Log{"OnDisable child", "OnDestroy child", "OnDisable parent", "OnDestroy parent"}));
    EXPECT_EQ(std::count(log.begin(), log.end(), "LateUpdate parent"), 0);
    EXPECT_EQ(diagnostics.ErrorCount(), 0);
}

/// Adds components to its own object when switched off, as a callback of a dying object may.
class Grower : public Component {
public:
    explicit Grower(Log* log) : _log(log) {}
    void OnDisable() override {
        // The object's components grow in number while they are being switched off. The test below
        // expects the probes already there to get both closing callbacks, and these eight
        // newcomers to log nothing.
        for (int i = 0; i < 8; ++i) {
            Object().AddComponent<Probe>(_log, Frames::None);
        }
    }

private:
    // Handed on to the probes it adds; Grower writes no line of its own, so it is absent from the
    // expected log.
    Log* _log;
};

TEST_F(SceneLifecycle, ComponentsAddedWhileAnObjectDiesLeaveItsOtherComponentsSwitchedOffAndDestroyed) {
    SceneObject& a = Project().CreateObject("a");
    // One probe is added before the Grower and one after it, so a walk over the components that is
    // upset by the additions would lose a line on one side or the other.
    a.AddComponent<Probe>(&log, Frames::None);
    a.AddComponent<Grower>(&log);
    a.AddComponent<Probe>(&log, Frames::None);
    Frame();
    log.clear();
    a.Destroy();
    Frame();
    // Two probes give two lines each, and both are switched off before either is destroyed.
    EXPECT_EQ(log, (Log{"OnDisable a", "OnDisable a", "OnDestroy a", "OnDestroy a"}));
    EXPECT_TRUE(Project().Roots().empty());
    EXPECT_EQ(diagnostics.ErrorCount(), 0);
}

TEST_F(SceneLifecycle, ObjectsMadeDuringUpdateWaitForTheNextFrameAndStartFirst) {
    SceneObject& maker = Project().CreateObject("maker");
    Probe& probe = maker.AddComponent<Probe>(&log, Frames::Update);
    // This first frame uses up the maker's own Start, which would otherwise appear in the next
    // expectation.
    Frame();
    probe.onUpdate = [&](Probe& self) {
        self.onUpdate = nullptr;
        Project().CreateObject("made").AddComponent<Probe>(&log, Frames::Update);
    };
    log.clear();
    Frame();
    // The new object wakes at once, in the middle of the maker's Update, but gets neither Start
    // nor Update in the frame that made it.
    EXPECT_EQ(log, (Log{"Update maker", "Awake made", "OnEnable made"}));

    log.clear();
    Frame();
    // Pending Starts run ahead of the frame's Updates, so "Start made" comes even before the
    // Update of the older maker.
    EXPECT_EQ(log, (Log{"Start made", "Update maker", "Update made"}));
}

TEST_F(SceneLifecycle, RemovedComponentGoesAtFrameEnd) {
    SceneObject& a = Project().CreateObject("a");
    Probe& probe = a.AddComponent<Probe>(&log, Frames::None);
    Ref<Probe> ref = probe;
    a.RemoveComponent(probe);
    // Removal is deferred like Destroy, so the component can still be used until the frame ends.
    EXPECT_TRUE(ref);
    Frame();
    EXPECT_FALSE(ref);
    EXPECT_TRUE(a.Components().empty());
    EXPECT_EQ(log.back(), "OnDestroy a");
}

class Ticker : public Component {
public:
    void Begin() { StartRoutine(Tick()); }
    int ticks = 0;

private:
    // The loop has no exit, so the routine ends only when the engine drops it. Each pass must
    // reach co_await, or the call would not return.
    Routine Tick() {
        while (true) {
            ++ticks;
            co_await NextFrame();
        }
    }
};

TEST_F(SceneLifecycle, RoutinesEndWhenTheObjectIsSwitchedOffOrDestroyed) {
    SceneObject& a = Project().CreateObject("a");
    Ticker& ticker = a.AddComponent<Ticker>();
    ticker.Begin();
    Frame();
    // The first pass up to co_await plus one resume after it make 2.
    EXPECT_EQ(ticker.ticks, 2);
    a.SetActive(false);
    Frame();
    // Switching the object back on does not revive the routine: the count stays at 2 through the
    // next frame, and Begin has to be called again.
    a.SetActive(true);
    Frame();
    EXPECT_EQ(ticker.ticks, 2);
    // A routine cannot be started on an inactive object. The block leaves the object off, hence
    // the SetActive(true) that follows.
    EXPECT_THROW(
        {
            a.SetActive(false);
            ticker.Begin();
        },
        std::logic_error);

    a.SetActive(true);
    ticker.Begin();
    a.Destroy();
    Frame();
    EXPECT_EQ(routines.Count(), 0U);
}

/// Counts its frames, and can destroy an object from inside a step.
class Walker : public Component {
public:
    void Begin() { StartRoutine(Walk()); }
    int steps = 0;
    // Borrowed, and null for a walker that merely counts. While it is set, each step asks for the
    // destruction again.
    SceneObject* destroyInStep = nullptr;

private:
    Routine Walk() {
        while (true) {
            ++steps;
            if (destroyInStep) {
                // Since Destroy only marks its target, a routine that destroys its own object
                // still gets to the co_await below with its owner alive.
                destroyInStep->Destroy();
            }
            co_await NextFrame();
        }
    }
};

TEST_F(SceneLifecycle, DestroyingObjectsEndsTheirRoutinesAndNoOthers) {
    // Among many objects without routines, some with: destroying a share of each kind ends exactly the routines
    // of the destroyed ones, also for an owner whose earlier routines were already collected.
    std::vector<Walker*> walkers;
    std::vector<SceneObject*> plain;
    SceneObject& estate = Project().CreateObject("estate");
    // Each walker has a plain child, which gives six objects with a routine and six without.
    for (int i = 0; i < 6; ++i) {
        SceneObject& o = Project().CreateObject("walker", &estate.GetTransform());
        walkers.push_back(&o.AddComponent<Walker>());
        walkers.back()->Begin();
        plain.push_back(&Project().CreateObject("plain", &o.GetTransform()));
        plain.back()->AddComponent<Probe>(&log, Frames::None);
    }
    walkers[0]->Object().SetActive(false);  // its routine is collected; a new one starts when it is back
    Frame();
    walkers[0]->Object().SetActive(true);
    walkers[0]->Begin();
    // Five routines went on undisturbed and the first walker's new one makes six; had the old one
    // been kept, there would be seven.
    EXPECT_EQ(routines.Count(), 6U);

    // The raw pointers in both lists dangle for whatever the next frame collects, so the walker
    // that stays is read through a Ref.
    Ref<Walker> kept = walkers[1];
    walkers[0]->Object().Destroy();
    walkers[2]->Object().Destroy();
    plain[1]->Destroy();  // an object without routines under a walker that stays
    Frame();
    // Walkers 0 and 2 take their routines with them, 6 - 2 = 4. Destroying plain[1] must not touch
    // the routine of its parent, walker 1.
    EXPECT_EQ(routines.Count(), 4U);
    ASSERT_TRUE(kept);
    const int before = kept->steps;
    Frame();
    EXPECT_EQ(kept->steps, before + 1);

    // The four remaining walkers are reached only through their common parent.
    estate.Destroy();
    Frame();
    EXPECT_EQ(routines.Count(), 0U);
    EXPECT_EQ(diagnostics.ErrorCount(), 0);
}

TEST_F(SceneLifecycle, ARoutineThatDestroysItsOwnObjectStepsNoMore) {
    SceneObject& a = Project().CreateObject("a");
    Walker& walker = a.AddComponent<Walker>();
    Ref<Walker> ref = walker;
    walker.Begin();
    Frame();
    walker.destroyInStep = &a;  // the next step destroys the object it runs on
    Frame();
    EXPECT_FALSE(ref);
    EXPECT_EQ(routines.Count(), 0U);
    // A further frame would resume a routine left behind by the destroyed owner.
    Frame();
    EXPECT_EQ(diagnostics.ErrorCount(), 0);
}

/// Destroys one object and makes another under a given parent when it is destroyed.
class Chain : public Component {
public:
    SceneObject* destroy = nullptr;
    Transform* makeUnder = nullptr;
    // Must be set before the object is destroyed, as OnDestroy writes to it without a check; the
    // two pointers above may stay null.
    Log* log = nullptr;
    void OnDestroy() override {
        log->push_back("OnDestroy " + Object().Name());
        if (destroy) {
            destroy->Destroy();
        }
        if (makeUnder) {
            // The scene is reached through the dying object itself, which is still whole during
            // its OnDestroy.
            Object().GetScene().CreateObject("late", makeUnder).AddComponent<Probe>(log, Frames::None);
        }
    }
};

TEST_F(SceneLifecycle, DestroyDuringDestroyIsCollectedInTheSameFrame) {
    // One object's end destroys a second (taken in a further round) and makes a child under a third that is
    // dying in the same round, which dies with it.
    SceneObject& first = Project().CreateObject("first");
    SceneObject& second = Project().CreateObject("second");
    SceneObject& third = Project().CreateObject("third");
    SceneObject& survivor = Project().CreateObject("survivor");
    Chain& chain = first.AddComponent<Chain>();
    chain.log = &log;
    chain.destroy = &second;
    chain.makeUnder = &third.GetTransform();
    second.AddComponent<Chain>().log = &log;
    third.AddComponent<Chain>().log = &log;
    Ref<SceneObject> secondRef = second;
    // Both are marked before the frame, so the third is already dying when the first's OnDestroy
    // makes a child under it.
    first.Destroy();
    third.Destroy();
    Frame();
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(Project().Roots(), (std::vector<SceneObject*>{&survivor}));
    // Roots would not reveal a "late" object left without its parent; the count over the whole
    // scene does.
    EXPECT_EQ(Project().AllObjects().size(), 1U);
    EXPECT_NE(std::find(log.begin(), log.end(), "OnDestroy late"), log.end());
    EXPECT_EQ(std::count(log.begin(), log.end(), "OnDestroy second"), 1);
    EXPECT_EQ(diagnostics.ErrorCount(), 0);
}

class Thrower : public Component {
public:
    void Awake() override { throw std::runtime_error("broken"); }
};

TEST_F(SceneLifecycle, AnExceptionEndsOnlyThatCallback) {
    SceneObject& a = Project().CreateObject("a");
    // The exception does not come out of AddComponent. It is counted as one error, and the next
    // component on the same object still gets its callbacks.
    a.AddComponent<Thrower>();
    a.AddComponent<Probe>(&log, Frames::None);
    EXPECT_EQ(diagnostics.ErrorCount(), 1);
    EXPECT_EQ(log, (Log{"Awake a", "OnEnable a"}));
}

TEST_F(SceneLifecycle, InstanceIdsAreUniqueAndPathsNameTheChain) {
    SceneObject& a = Project().CreateObject("a");
    SceneObject& b = Project().CreateObject("b", &a.GetTransform());
    SceneObject& c = Project().CreateObject("c", &b.GetTransform());
    EXPECT_NE(a.InstanceId(), b.InstanceId());
    EXPECT_NE(b.InstanceId(), c.InstanceId());
    EXPECT_EQ(c.Path(), "a/b/c");
    EXPECT_EQ(Project().Find("a/b/c"), &c);
    EXPECT_EQ(Project().Find("a/x"), nullptr);
    // A transform's Find starts below itself, so the path leaves out "a", while the scene's Find
    // starts with the root's name.
    EXPECT_EQ(a.GetTransform().Find("b/c"), &c.GetTransform());
}

}  // namespace
}  // namespace engine::test
