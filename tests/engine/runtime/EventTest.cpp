/*
 * Checks what an event does when its listener list changes under it: while a raise runs, inside a
 * raise nested in another, or when owners or the event itself are destroyed. The tests subscribe
 * lambdas or member functions under an owner, raise the event and compare the log or counter that
 * the callbacks wrote. An owner ties a callback to a lifetime: destroying it silences its
 * listeners without an unsubscribe.
 */
#include "engine/runtime/Event.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Event;
using engine::Owner;

// Serves both as the object whose methods are called and as the owner they are subscribed under.
// The log must be set before the first raise, because both methods write through it.
struct Listener : Owner {
    std::vector<std::string>* log = nullptr;
    std::string name;
    void Heard(int value) { log->push_back(name + std::to_string(value)); }
    void Other(int value) { log->push_back(name + "-other" + std::to_string(value)); }
};

TEST(Event, RaiseCallsTheListenersItBeganWithInOrder) {
    Event<int> event;
    Owner owner;
    std::vector<std::string> log;
    engine::Connection second;
    event.Subscribe(owner, [&](int v) {
        log.push_back("a" + std::to_string(v));
        event.Unsubscribe(second);  // removed meanwhile: still called
        event.Subscribe(owner, [&](int w) { log.push_back("late" + std::to_string(w)); });  // waits
    });
    second = event.Subscribe(owner, [&](int v) { log.push_back("b" + std::to_string(v)); });

    event.Raise(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1"}));

    log.clear();
    event.Raise(2);
    // The late listener added during the raise of 1 is called now; the one added during this raise
    // is not. The first listener also unsubscribes the same connection a second time here, which
    // must do nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"a2", "late2"}));
}

TEST(Event, NeverCallsAListenerWhoseOwnerIsGone) {
    Event<> event;
    Owner keeper;
    auto early = std::make_unique<Owner>();
    auto doomed = std::make_unique<Owner>();
    int calls = 0;
    event.Subscribe(*early, [&] { ++calls; });
    early.reset();
    event.Subscribe(keeper, [&] { doomed.reset(); });  // kills the next listener's owner during the raise
    event.Subscribe(*doomed, [&] { ++calls; });

    event.Raise();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(event.Count(), 1u);
}

TEST(Event, ListenerMayDestroyTheEventMidRaise) {
    auto event = std::make_unique<Event<>>();
    Owner owner;
    int after = 0;
    // The running callback destroys the event that holds it, so Raise has to stop there without
    // touching its members again or calling the second listener.
    event->Subscribe(owner, [&] { event.reset(); });
    event->Subscribe(owner, [&] { ++after; });
    event->Raise();
    EXPECT_EQ(event, nullptr);
    EXPECT_EQ(after, 0);
}

TEST(Event, ListenerMayDestroyTheEventInARaiseWithinARaise) {
    auto event = std::make_unique<Event<int>>();
    Owner owner;
    std::vector<int> heard;
    event->Subscribe(owner, [&](int v) {
        heard.push_back(v);
        if (v == 1) {
            // The inner raise takes the else branch and destroys the event under both raises.
            // Neither may go on to the second listener, which would add 12 or 11.
            event->Raise(2);
        } else {
            event.reset();
        }
    });
    event->Subscribe(owner, [&](int v) { heard.push_back(10 + v); });
    event->Raise(1);
    EXPECT_EQ(event, nullptr);
    EXPECT_EQ(heard, (std::vector<int>{1, 2}));
}

// A listener's callback is let go once it can no longer be called: a removed one when no raise runs any more, and
// one whose owner is gone once a raise has passed it, also when the removal or the raise came inside another raise.
TEST(Event, LetsGoOfRemovedAndOrphanedListeners) {
    Event<int> event;
    Owner owner;
    auto doomed = std::make_unique<Owner>();
    auto token = std::make_shared<int>(0);
    std::weak_ptr<int> removedHeld = token;
    auto orphanToken = std::make_shared<int>(0);
    std::weak_ptr<int> orphanHeld = orphanToken;
    std::vector<std::string> log;

    engine::Connection removed =
        event.Subscribe(owner, [&log, token](int v) { log.push_back("r" + std::to_string(v)); });
    event.Subscribe(*doomed, [&log, orphanToken](int v) { log.push_back("o" + std::to_string(v)); });
    // Once the local pointers are dropped, the callbacks' captures hold the last references, so an
    // expired weak pointer proves that the callback itself was destroyed.
    token.reset();
    orphanToken.reset();
    event.Subscribe(owner, [&](int v) {
        log.push_back("n" + std::to_string(v));
        if (v == 1) {
            event.Unsubscribe(removed);
            doomed.reset();
            // The raise of 2 begins after the removal and the owner's death, so it reaches just
            // this listener and logs n2; v is then 2, which ends the recursion.
            event.Raise(2);
            EXPECT_FALSE(removedHeld.expired());  // the outer raise still calls it
        }
    });

    event.Raise(1);
    EXPECT_EQ(log, (std::vector<std::string>{"r1", "o1", "n1", "n2"}));
    EXPECT_TRUE(removedHeld.expired());
    EXPECT_TRUE(orphanHeld.expired());

    auto late = std::make_unique<Owner>();
    auto lateToken = std::make_shared<int>(0);
    std::weak_ptr<int> lateHeld = lateToken;
    event.Subscribe(*late, [&log, lateToken](int v) { log.push_back("l" + std::to_string(v)); });
    lateToken.reset();
    late.reset();
    log.clear();
    event.Raise(3);
    EXPECT_EQ(log, (std::vector<std::string>{"n3"}));
    EXPECT_TRUE(lateHeld.expired());
    EXPECT_EQ(event.Count(), 1u);
}

TEST(Event, MethodListenersAreRemovedByObjectAndMethod) {
    Event<int> event;
    std::vector<std::string> log;
    Listener x;
    Listener y;
    x.log = y.log = &log;
    x.name = "x";
    y.name = "y";
    event.Subscribe(x, &Listener::Heard);
    event.Subscribe(x, &Listener::Other);
    event.Subscribe(y, &Listener::Heard);

    event.Unsubscribe(x, &Listener::Heard);
    EXPECT_FALSE(event.Contains(x, &Listener::Heard));
    EXPECT_TRUE(event.Contains(x, &Listener::Other));
    event.Raise(3);
    EXPECT_EQ(log, (std::vector<std::string>{"x-other3", "y3"}));

    log.clear();
    // Given as a plain owner, x loses whatever it still has subscribed, here Other.
    event.Unsubscribe(static_cast<const Owner&>(x));
    event.Raise(4);
    EXPECT_EQ(log, (std::vector<std::string>{"y4"}));
}

TEST(Event, AnExceptionLeavesRaiseAndTheEventStaysUsable) {
    Event<> event;
    Owner owner;
    std::vector<std::string> log;
    bool fail = true;
    event.Subscribe(owner, [&] {
        log.push_back("first");
        if (fail) {
            throw std::runtime_error("boom");
        }
    });
    event.Subscribe(owner, [&] { log.push_back("second"); });
    EXPECT_THROW(event.Raise(), std::runtime_error);
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));

    fail = false;
    log.clear();
    // The raise cut short by the exception must leave no trace: this one starts at the first
    // listener again and reaches the second.
    event.Raise();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
}

}  // namespace
