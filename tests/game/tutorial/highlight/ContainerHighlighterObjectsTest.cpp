#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/tutorial/highlight/ContainerHighlighterObjects.h"

namespace {

using game::tutorial::highlight::ContainerHighlighterObjects;
using game::tutorial::highlight::IHighlighter;

/// A keyed target without a scene: only its key and its life matter to the registry.
class Target : public IHighlighter, public engine::Owner {
public:
    explicit Target(std::string key) : _key(std::move(key)) {}
    std::string GetKey() const override { return _key; }
    // Throws so that a registry operation reaching for the scene object would fail the test at
    // once.
    engine::SceneObject& Object() const override { throw std::logic_error("no scene object"); }
    const std::shared_ptr<engine::Life>& GetLife() const override { return Owner::GetLife(); }
    engine::Connection AddClickListener(const engine::Owner&, std::function<void()>) override { return {}; }
    void RemoveClickListener(engine::Connection) override {}

private:
    std::string _key;
};

TEST(ContainerHighlighterObjects, EmptyAndMissingKeysAreNeverHeld) {
    ContainerHighlighterObjects registry;
    Target unkeyed("");
    registry.Add(unkeyed);
    // Removing a target that was never taken in must pass quietly, because an unkeyed target goes
    // through the same calls as a keyed one.
    registry.Remove(unkeyed);
    EXPECT_FALSE(registry.Contains(""));
    EXPECT_FALSE(registry.Contains("ftue_vineyard"));
    EXPECT_EQ(registry.Find("ftue_vineyard"), nullptr);
    // Get throws where Find returns null, so a caller unsure of the key has to use Find or
    // Contains first.
    EXPECT_THROW(registry.Get("ftue_vineyard"), std::out_of_range);
}

// Three cards of one manager hold one key: the newest answers, and one that goes takes only itself away.
TEST(ContainerHighlighterObjects, TheNewestLiveHolderAnswersAndEachRemovesOnlyItself) {
    ContainerHighlighterObjects registry;
    Target shopCard("ftue_luigi");
    Target lootboxCard("ftue_luigi");
    Target upgradeCard("ftue_luigi");
    Target other("ftue_vineyard");
    registry.Add(shopCard);
    registry.Add(other);
    registry.Add(lootboxCard);
    EXPECT_EQ(&registry.Get("ftue_luigi"), &lootboxCard);

    registry.Remove(lootboxCard);
    ASSERT_TRUE(registry.Contains("ftue_luigi"));
    EXPECT_EQ(&registry.Get("ftue_luigi"), &shopCard);

    registry.Add(upgradeCard);
    registry.Remove(shopCard);  // an older holder leaving does not unseat the newest
    EXPECT_EQ(&registry.Get("ftue_luigi"), &upgradeCard);
    registry.Remove(upgradeCard);
    EXPECT_FALSE(registry.Contains("ftue_luigi"));
    // Emptying one key leaves holders of other keys in place.
    EXPECT_EQ(&registry.Get("ftue_vineyard"), &other);
}

TEST(ContainerHighlighterObjects, AHolderWhoseLifeEndedIsSkipped) {
    ContainerHighlighterObjects registry;
    Target older("shop");
    auto newer = std::make_unique<Target>("shop");
    registry.Add(older);
    registry.Add(*newer);
    // No Remove is called, so the ended life is all that tells the registry to pass over this
    // entry.
    newer.reset();  // gone without removing itself
    ASSERT_TRUE(registry.Contains("shop"));
    EXPECT_EQ(&registry.Get("shop"), &older);
}

TEST(ContainerHighlighterObjects, AddingAHolderTwiceKeepsOneEntryAndTellsWaitersOnce) {
    ContainerHighlighterObjects registry;
    engine::Owner step;
    int told = 0;
    registry.Subscribe("shop", step, [&](IHighlighter&) { ++told; });
    Target first("shop");
    Target second("shop");
    registry.Add(first);
    registry.Add(second);
    // Moving the entry to the end would make first the newest and raise told to 3; the order stays
    // first, second.
    registry.Add(first);  // already a holder: stays where it is
    EXPECT_EQ(told, 2);
    EXPECT_EQ(&registry.Get("shop"), &second);
    registry.Remove(second);
    EXPECT_EQ(&registry.Get("shop"), &first);
    registry.Remove(first);
    EXPECT_FALSE(registry.Contains("shop"));
}

TEST(ContainerHighlighterObjects, WaitersHearEveryRegistrationUntilTheyUnsubscribe) {
    ContainerHighlighterObjects registry;
    engine::Owner step;
    std::vector<IHighlighter*> heard;
    const engine::Connection waiter = registry.Subscribe("shop", step, [&](IHighlighter& h) { heard.push_back(&h); });
    // Held in an optional so that the owner can end in mid-test; its subscription must end with
    // it, without an Unsubscribe.
    std::optional<engine::Owner> gone{std::in_place};
    int goneHeard = 0;
    registry.Subscribe("shop", *gone, [&](IHighlighter&) { ++goneHeard; });
    gone.reset();

    Target a("shop");
    Target b("shop");
    Target elsewhere("ftue_orders");
    registry.Add(a);
    registry.Add(elsewhere);
    registry.Add(b);
    EXPECT_EQ(heard, (std::vector<IHighlighter*>{&a, &b}));

    registry.Unsubscribe("shop", waiter);
    registry.Unsubscribe("nothing", waiter);  // a key without waiters is no error
    // Removing and adding again is a new registration, unlike a repeated Add, so a waiter still
    // subscribed would make the size 3.
    registry.Remove(a);
    registry.Add(a);
    EXPECT_EQ(heard.size(), 2U);
    EXPECT_EQ(goneHeard, 0);
}

// A waiter that unsubscribes itself while it is told, as a finger step does once its target arrives.
TEST(ContainerHighlighterObjects, AWaiterMayLeaveInsideItsOwnCall) {
    ContainerHighlighterObjects registry;
    engine::Owner step;
    int told = 0;
    // Declared before the call because the callback captures it by reference. It is assigned once
    // Subscribe returns, which is early enough here: no target holds the key until the Add below.
    engine::Connection waiter;
    waiter = registry.Subscribe("ftue_press_1", step, [&](IHighlighter&) {
        ++told;
        registry.Unsubscribe("ftue_press_1", waiter);
    });
    Target press("ftue_press_1");
    Target again("ftue_press_1");
    registry.Add(press);
    // The second registration shows that the unsubscription made during the first one took effect.
    registry.Add(again);
    EXPECT_EQ(told, 1);
}

}  // namespace
