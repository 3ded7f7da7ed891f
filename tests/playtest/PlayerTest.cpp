#include "playtest/Player.h"

#include <gtest/gtest.h>

#include "FakeSession.h"

namespace playtest {
namespace {

using testing::FakeSession;
using testing::FakeWorld;
using testing::MakeElement;

// The element a move's finger lands on.
std::optional<std::int32_t> Target(FakeSession& session, const std::optional<Move>& move) {
    return move ? session.HitTest(move->point) : std::nullopt;
}

// A shop over the HUD: an affordable and a dear building, a cheaper upgrade, a tab, a close cross; behind the
// window the HUD's buttons cannot be reached.
FakeWorld Shop(double soft) {
    FakeWorld world;
    world.wallet = std::map<std::string, double>{{"resources/soft", soft}, {"soft", soft}};
    world.elements = {
        MakeElement(1, "Hud/Shop", {0, 180, 50, 20}, true, "Shop"),
        MakeElement(2, "Window", {0, 0, 100, 200}, true),
        MakeElement(3, "Window/Tab", {0, 0, 50, 10}, true, "Buildings"),
        MakeElement(4, "Window/Cellar", {0, 20, 100, 20}, true, "BUILD"),
        MakeElement(5, "Window/Cellar/Price", {60, 20, 40, 20}, false, "1.5K", 4),
        MakeElement(6, "Window/Press", {0, 50, 100, 20}, true, "UPGRADE"),
        MakeElement(7, "Window/Press/Price", {60, 50, 40, 20}, false, "300", 6),
        MakeElement(8, "Window/Bottling", {0, 80, 100, 20}, true, "BUILD"),
        MakeElement(9, "Window/Bottling/Price", {60, 80, 40, 20}, false, "2M", 8),
        MakeElement(10, "Window/Close", {90, 0, 10, 10}, true, "×"),
    };
    return world;
}

TEST(PlayerTest, ReadsPricesAsLabelsShowThem) {
    const std::vector<std::pair<std::string, std::optional<double>>> cases{
        {"build 1.5k", 1500},   {"300", 300},          {"upgrade 2m", 2e6},
        {"lvl. 3 1,200", 1200}, {"buy", std::nullopt}, {"x2 mk7", std::nullopt}};
    for (const auto& [words, price] : cases) {
        EXPECT_EQ(Player::ReadPrice(words), price) << words;
    }
}

TEST(PlayerTest, AChestsFreeSkipHurriesItsCardsButAPaidOrAnOrdersSkipIsRefused) {
    const auto button = [](std::string path, std::string words) {
        Button b;
        b.path = std::move(path);
        b.words = std::move(words);
        b.price = Player::ReadPrice(b.words);
        return b;
    };
    EXPECT_EQ(Player::Judge(button("Lootbox Canvas/LootboxWindow/Skip", "skip"), 100), Urge::Reward);
    EXPECT_EQ(Player::Judge(button("Lootbox Canvas/LootboxWindow/Skip", "skip 31"), 100), Urge::None);
    EXPECT_EQ(Player::Judge(button("Orders Canvas/TaskWindow/Wait/Skip", "skip"), 100), Urge::None);
}

TEST(PlayerTest, TheWakeUpButtonIsFollowedByATapOnTheSleeperTheCameraBroughtToTheMiddle) {
    FakeWorld world;
    // A sleeper holds up the chain: the wake-up button comes before a window's turn.
    world.elements = {MakeElement(2, "Hud/Shop", {0, 180, 50, 20}, true, "Shop"),
                      MakeElement(1, "Hud/Sleep/Button", {0, 150, 30, 30}, true, "Wake up")};
    world.focusPoints = {{"ftue_sleeping_truck", {20, 30}}, {"ftue_clickable_order_agent", {55, 95}}};
    FakeSession session(world);
    Player player(session);
    EXPECT_EQ(Target(session, player.Next(0)), 1);
    const std::optional<Move> soon = player.Next(0.5);
    EXPECT_FALSE(soon) << "the camera is still on its way: no other touch takes it elsewhere";
    const std::optional<Move> wake = player.Next(1.5);
    ASSERT_TRUE(wake);
    EXPECT_EQ(wake->point, glm::vec2(session.ScreenSize()) / 2.0F) << "any truck may sleep: the middle first";
    // Still asleep (the sleeper stood near the estate's edge, off the middle): the next try is at the agent nearest
    // to the middle.
    EXPECT_EQ(Target(session, player.Next(30)), 1);
    const std::optional<Move> again = player.Next(31.5);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->point, glm::vec2(55, 95)) << "the agent nearest to the middle";
}

TEST(PlayerTest, BuysWhatIsNewBeforeWhatIsBetterThenTurnsTheTabThenCloses) {
    FakeWorld world = Shop(2000);
    FakeSession session(world);
    Player player(session);
    // The building it can pay (1.5K; 2M is out of reach) before the cheaper upgrade: no window has been looked into
    // yet.
    EXPECT_EQ(Target(session, player.Next(0)), 4);
    // The purchase changed nothing on screen: it rests, the upgrade still waits, so the tab, then the cross.
    EXPECT_EQ(Target(session, player.Next(0.5)), 3);
    EXPECT_EQ(Target(session, player.Next(0.6)), 10);
}

TEST(PlayerTest, OnceEveryWindowIsSeenTheCheapestComesFirstAndAThingNotOwnedBeforeAnotherOfOne) {
    FakeWorld world = Shop(2000);
    world.elements.erase(world.elements.begin() + 1);  // no window over the HUD's button
    FakeSession session(world);
    Player player(session);
    EXPECT_EQ(Target(session, player.Next(0)), 4);  // the HUD's button is not looked into yet
    EXPECT_EQ(Target(session, player.Next(0.1)), 3);
    EXPECT_EQ(Target(session, player.Next(0.2)), 10);  // the cross before another window
    EXPECT_EQ(Target(session, player.Next(0.3)), 1);
    EXPECT_EQ(Target(session, player.Next(0.4)), 6) << "the upgrade at 300, now that every window has been seen";
    // Richer, with both cheap ones bought once: the dear building, never bought, comes first.
    world.elements[5].text = "350";  // the upgrade's price rises: a new screen
    world.wallet = std::map<std::string, double>{{"resources/soft", 3e6}};
    EXPECT_EQ(Target(session, player.Next(0.5)), 8);
}

// A building's panel of endless upgrades: with a wallet that plainly does not run short, twenty in a row and the
// upgrades rest while the cross takes its turn; with one that an upgrade dents, they go on.
TEST(PlayerTest, UpgradesThatCostATrifleOfTheWalletRestAfterARunSoThatThePanelIsLeft) {
    for (const auto& [soft, run] : {std::pair{1e13, 20}, std::pair{1e5, 30}}) {
        SCOPED_TRACE(soft);
        FakeWorld world;
        world.wallet = std::map<std::string, double>{{"resources/soft", soft}};
        world.elements = {MakeElement(1, "Hud/Shop", {0, 180, 50, 20}, true, "Shop")};
        FakeSession session(world);
        Player player(session);
        EXPECT_EQ(Target(session, player.Next(0)), 1);
        player.Next(0.05);  // the HUD again, its one window looked into: improvements are bought from now on
        world.elements.insert(
            world.elements.end(),
            {MakeElement(2, "Panel", {0, 0, 100, 200}, true), MakeElement(3, "Panel/Close", {80, 0, 20, 20}, true, "×"),
             MakeElement(4, "Panel/Upgrade", {0, 50, 100, 20}, true, "UPGRADE"),
             MakeElement(5, "Panel/Upgrade/Price", {60, 50, 40, 20}, false, "100", 4)});
        double now = 0.1;
        for (int i = 0; i < run; ++i, now += 0.1) {
            ASSERT_EQ(Target(session, player.Next(now)), 4) << i;
            world.elements[4].text = std::to_string(101 + i);  // the next level's price
        }
        EXPECT_EQ(Target(session, player.Next(now)), soft > 1e12 ? 3 : 4);
    }
}

TEST(PlayerTest, TheTutorialsFingerAndDialogsComeFirstAndRewardsBeforePurchases) {
    FakeWorld world = Shop(2000);
    world.elements.push_back(MakeElement(11, "Window/Quest/Take", {0, 110, 100, 20}, true, "TAKE"));
    FakeSession session(world);
    Player player(session);
    EXPECT_EQ(Target(session, player.Next(0)), 11);

    world.moves = {Move{8, {}, 0}};  // the finger points at the dear building
    EXPECT_EQ(Target(session, player.Next(1)), 8);

    // A dialog over everything is tapped away before the finger's target.
    world.elements.push_back(MakeElement(12, "Dialogs/Dialog/Tap", {0, 0, 100, 200}, true));
    EXPECT_EQ(Target(session, player.Next(2)), 12);

    // A finger on the world, nothing over it: the point itself.
    world.elements = {};
    world.moves = {Move{std::nullopt, {40, 60}, 0}};
    const std::optional<Move> world_tap = player.Next(3);
    ASSERT_TRUE(world_tap);
    EXPECT_EQ(world_tap->point, glm::vec2(40, 60));
}

TEST(PlayerTest, OpensEachWindowInTurnAndNeverPressesWhatCostsRealMoneyOrRefuses) {
    FakeWorld world;
    world.wallet = std::map<std::string, double>{{"soft", 0}};
    world.elements = {
        MakeElement(1, "Hud/Shop", {0, 180, 25, 20}, true, "Shop"),
        MakeElement(2, "Hud/Fields", {25, 180, 25, 20}, true, "Fields"),
        MakeElement(3, "Hud/Store", {50, 180, 25, 20}, true, "Store"),
        MakeElement(4, "Hud/Order/Reject", {75, 180, 25, 20}, true, "Reject"),
    };
    FakeSession session(world);
    Player player(session);
    std::vector<std::int32_t> pressed;
    for (double t = 0; t < 60; t += 1) {
        if (const std::optional<std::int32_t> hit = Target(session, player.Next(t))) {
            pressed.push_back(*hit);
        }
    }
    // Each window's button at most once every twenty seconds, in turn; the store and the refusal never.
    EXPECT_EQ(pressed, (std::vector<std::int32_t>{1, 2, 1, 2, 1, 2}));
}

TEST(PlayerTest, TapsTheWorldsPlacesInTurnWithTheWindowsButNotThroughAWindow) {
    FakeWorld world;
    world.elements = {MakeElement(1, "Hud/Shop", {0, 180, 50, 20}, true, "Shop")};
    world.worldTaps = {{20, 40}, {80, 40}, {30, 190}};  // the last stands under the HUD's button
    FakeSession session(world);
    Player player(session);
    std::vector<glm::vec2> points;
    for (double t = 0; t < 3; t += 1) {
        if (const std::optional<Move> move = player.Next(t)) {
            points.push_back(move->point);
        }
    }
    EXPECT_EQ(points, (std::vector<glm::vec2>{{25, 190}, {20, 40}, {80, 40}}));
    // Every place seen: the finger slides over the world from its middle, bringing other places into sight.
    const std::optional<Move> look = player.Next(3);
    ASSERT_TRUE(look && look->to);
    EXPECT_EQ(look->point, glm::vec2(50, 100));
    EXPECT_NE(*look->to, look->point);

    world.elements.push_back(MakeElement(2, "Panel", {0, 0, 100, 200}, true));
    EXPECT_FALSE(player.Next(30)) << "a window without words covers the places and the button";
}

TEST(PlayerTest, WithNoPlaceInViewTheLookDragsTheFirstPressBackTowardsTheMiddle) {
    FakeWorld world;
    world.focusPoints["ftue_press_1"] = {-500, 130};  // far to the left of a 100x200 screen, a little low
    FakeSession session(world);
    Player player(session);
    const std::optional<Move> home = player.Next(0);
    ASSERT_TRUE(home && home->to);
    EXPECT_EQ(home->point, glm::vec2(50, 100));
    // Towards the press, as far as the finger can slide from the middle.
    const glm::vec2 step = *home->to - home->point;
    EXPECT_FLOAT_EQ(step.x, 45);
    EXPECT_NEAR(step.y, -45.0F * 30 / 550, 1e-4);

    // A place in view: the round goes on as before, whatever the press's point.
    world.worldTaps = {{20, 40}};
    ASSERT_TRUE(player.Next(1));  // the place's tap
    const std::optional<Move> look = player.Next(30);
    ASSERT_TRUE(look && look->to);
    EXPECT_FLOAT_EQ((*look->to - look->point).x, 0) << "the round's second step is upwards";
}

}  // namespace
}  // namespace playtest
