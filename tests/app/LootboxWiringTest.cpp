/*
 * Plays chests in the running game and follows each one from the roll to the wallet, the
 * analytics, the window and the chest stage. The wallet is copied into a map before a chest and
 * again after it, and the difference is compared with the rewards the service returned. Payment
 * happens when the chest is rolled or shown, so the window tests check that taps, skipping,
 * accepting and reopening only present rewards that are already held. Chest contents are random,
 * so the tests check ranges or repeat chests until the wanted case turns up.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>

#include "app/PrestigeGame.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/analytics/sdk/JsonLinesSinks.h"
#include "game/lootboxes/LootboxService.h"
#include "game/lootboxes/LootboxView.h"
#include "game/managers/ManagersContainer.h"
#include "game/quests/IAchievementsChannel.h"
#include "game/tutorial/FTUEContainer.h"
#include "game/tutorial/highlight/ContainerHighlighterObjects.h"
#include "screens/lootbox/LootboxUiService.h"
#include "screens/lootbox/LootboxWindowFactory.h"
#include "screens/managers/ManagerCardLayouts.h"
#include "screens/prestige/PrestigeWindowFactory.h"

namespace {

using game::lootboxes::LootboxRewards;
using game::lootboxes::LootboxService;
using game::lootboxes::TypeLootbox;
using game::managers::Rarity;
using game::wallet::ResourceIDs;
using screens::lootbox::LootboxWindowFactory;

/// The real game with its chest service, chest window and chest stage.
struct LootboxGame : testing_support::PrestigeGame {
    LootboxService& Chests() { return Get<LootboxService>(); }
    LootboxWindowFactory& Window() { return Interface().GetContainer()->Resolve<LootboxWindowFactory>(); }
    // Goes through the window's layout, so a chest must have been shown first.
    screens::lootbox::LootboxUiService& Opening() { return *Window().Layout()->Service(); }
    game::lootboxes::LootboxView& View() { return Get<game::lootboxes::LootboxView>(); }
    /// What the wallet holds of every resource the chests can pay.
    std::map<std::string, double> Holdings() {
        // Keyed by resource and compared by value, so two snapshots can be checked for equality as
        // a whole, which proves that no listed resource changed.
        std::map<std::string, double> held;
        for (const auto* resource : Wallet().GetAllResourceConfigsInSlots()) {
            held[resource->GetKey()] = Wallet().GetSlotData(*resource).Value();
        }
        return held;
    }
    /// The manager cards shown under the window, in order.
    std::vector<screens::managers::ManagerCardItemLayout*> Cards() {
        std::vector<screens::managers::ManagerCardItemLayout*> cards;
        for (auto* card :
             Window().Layout()->Object().GetComponentsInChildren<screens::managers::ManagerCardItemLayout>()) {
            // A card being destroyed can still be found among the children, so without this test
            // the cards of the previous round would be counted with the new ones.
            if (!card->Object().Destroying()) {
                cards.push_back(card);
            }
        }
        return cards;
    }
    static std::string TextAt(screens::managers::ManagerCardItemLayout& card, const char* path) {
        // Each step of the chain is used without a check, so the path must name an existing child
        // that carries a Text.
        return card.GetTransform().Find(path)->Object().GetComponent<engine::ui::Text>()->Content();
    }
    /// The cards shown under the window, each with the count in its bonus line, in order.
    std::vector<std::pair<std::string, std::string>> ShownCards() {
        std::vector<std::pair<std::string, std::string>> cards;
        for (auto* card : Cards()) {
            cards.emplace_back(TextAt(*card, "Face/Name"), TextAt(*card, "Progress/Bonus/Value"));
        }
        return cards;
    }
};

/// Checks one roll's rounds against its kind's rules and the wallet's change against the rounds.
void ExpectPaid(const LootboxRewards& rewards, const std::map<std::string, double>& before,
                const std::map<std::string, double>& after, TypeLootbox type, double revenue) {
    std::map<std::string, double> paid;
    for (const auto* round : {&rewards.Round1, &rewards.Round2}) {
        // A round has no cards when no manager fits the chest. It must then report a count of
        // zero, and its manager is not read.
        if (round->Empty()) {
            EXPECT_EQ(round->CountGenerate(), 0);
            continue;
        }
        EXPECT_GE(round->CountGenerate(), 1);
        EXPECT_LE(round->CountGenerate(), 2);
        const auto& metadata = round->ManagerConfig()->Metadata();
        // Sales chests deal Epic managers and Vinotheque chests Rare ones. The remaining kinds,
        // Free and Premium, both deal Common.
        const Rarity wanted = type == TypeLootbox::Sales        ? Rarity::Epic
                              : type == TypeLootbox::Vinotheque ? Rarity::Rare
                                                                : Rarity::Common;
        EXPECT_EQ(metadata.Rarity, wanted) << metadata.Name;
        EXPECT_LE(metadata.LevelPrestige, 0) << metadata.Name;
        // Added rather than assigned, because both rounds may deal the same manager: 2 cards and
        // then 1 must show up in the wallet as 3 under one key.
        paid[round->ManagerConfig()->CardResourceConfig()->GetKey()] += round->CountGenerate();
    }
    // Unlike the card rounds, the third round must name a resource. A failed assertion leaves this
    // helper only, and the calling test goes on.
    ASSERT_NE(rewards.Round3.ResourceConfig(), nullptr);
    const double amount = rewards.Round3.CountGenerate();
    // Soft currency scales with income, while other resources come in whole amounts from 23 to 47.
    // With a revenue of 10 the soft amount lies between 11 x 0.8 x 360 = 3168 and 11 x 1.4 x 360 =
    // 5544. The tiny factors on the bounds absorb rounding.
    if (rewards.Round3.ResourceConfig()->GetKey() == ResourceIDs::Soft) {
        // (1 + one cycle of every built building) x [0.8, 1.4] x 360.
        EXPECT_GE(amount, (1 + revenue) * 0.8 * 360 * (1 - 1e-6));
        EXPECT_LE(amount, (1 + revenue) * 1.4 * 360 * (1 + 1e-6));
    } else {
        EXPECT_EQ(amount, std::nearbyint(amount));
        EXPECT_GE(amount, 23);
        EXPECT_LE(amount, 47);
    }
    paid[rewards.Round3.ResourceConfig()->GetKey()] += amount;
    for (const auto& [key, value] : after) {
        // A resource the chest did not pay is expected to change by exactly nothing, so a payment
        // to the wrong slot fails too. The tolerance grows with the balance because subtracting
        // two large doubles loses digits: a balance of 1e9 allows an error of 1.
        const auto found = paid.find(key);
        EXPECT_NEAR(value - before.at(key), found == paid.end() ? 0.0 : found->second, 1e-9 * value) << key;
    }
}

TEST_F(LootboxGame, EveryKindRollsWithinItsRulesAndPaysTheWalletAtOnce) {
    Launch();
    Run(2);  // analytics starts last of the start steps
    EXPECT_GT(Chests().GetRevenueProductions(), 0) << "the first press stands in a new game";
    // Rounds without cards pass the checks in the helper, so this count shows that at least one
    // chest really dealt a manager.
    int withCards = 0;
    int chests = 0;
    for (TypeLootbox type : {TypeLootbox::Free, TypeLootbox::Premium, TypeLootbox::Sales, TypeLootbox::Vinotheque}) {
        // Fifteen chests of each of the four kinds make 60 in all, and the design events must
        // later hold exactly as many chest_open entries.
        for (int i = 0; i < 15; ++i, ++chests) {
            SCOPED_TRACE(std::string(game::lootboxes::ToString(type)) + " " + std::to_string(i));
            const auto before = Holdings();
            // The only call between the two snapshots, and no frame runs, so the payment has to be
            // finished when the rewards are returned.
            const LootboxRewards rewards = Chests().GetLootboxRewards(type);
            ExpectPaid(rewards, before, Holdings(), type, Chests().GetRevenueProductions());
            withCards += rewards.Round1.Empty() ? 0 : 1;
        }
    }
    EXPECT_GT(withCards, 0) << "the press's manager is a Common manager of an unlocked building";
    int opened = 0;
    for (const auto& label : events->DesignEvents()) {
        opened += label == "chest_open" ? 1 : 0;
    }
    EXPECT_EQ(opened, chests);
    bool named = false;
    for (const auto& line : AnalyticsLines(game::analytics::sdk::JsonLinesSinks::FirebaseFile)) {
        // All three fragments must be on the same line: the event, the Premium type, and a
        // managers value that begins with a comma. One such line is enough, since a chest may deal
        // no manager at all.
        if (line.find(R"("name":"chest_open")") != std::string::npos &&
            line.find(R"({"name":"chest-type","string":"Premium"})") != std::string::npos) {
            named = named || line.find(R"({"name":"managers","string":",)") != std::string::npos;
        }
    }
    EXPECT_TRUE(named) << "a Premium chest names its managers, each after a comma";
}

TEST_F(LootboxGame, OnlyAFreeChestIsCountedAndAnUnknownKindHasNoIconAndPaysNothing) {
    Launch();
    auto& achievements = Get<game::quests::IAchievementsChannel>();
    // The counter is compared with its starting value instead of zero, so the test does not depend
    // on what a new game has counted already.
    const double counted = achievements.GetValue(LootboxService::FreeCounterKey);
    Chests().ShowChestOfType(TypeLootbox::Premium);
    Run(0.2);
    EXPECT_EQ(achievements.GetValue(LootboxService::FreeCounterKey), counted);
    Chests().ShowChestOfType(TypeLootbox::Free);
    Run(0.2);
    EXPECT_EQ(achievements.GetValue(LootboxService::FreeCounterKey), counted + 1);

    EXPECT_EQ(Chests().GetLootboxIcon(TypeLootbox::Vinotheque), "Icons/ChestVinotheque");
    EXPECT_THROW(Chests().GetLootboxIcon(TypeLootbox::None), std::invalid_argument);
    const auto before = Holdings();
    // An unknown kind returns empty rewards instead of throwing as the icon lookup does. Its third
    // round has no resource, so the shared payment check cannot be used here and the snapshots are
    // compared directly.
    const LootboxRewards none = Chests().GetLootboxRewards(TypeLootbox::None);
    EXPECT_TRUE(none.Round1.Empty());
    EXPECT_EQ(none.Round3.ResourceConfig(), nullptr);
    EXPECT_EQ(Holdings(), before);
}

TEST_F(LootboxGame, AChestOpensThenTapsShowTwoCardRoundsAResourceAndTheSummaryWithTheRewardsAlreadyPaid) {
    Launch();
    // Taken before the chest is shown, because showing it already pays. The check below runs
    // before any frame or tap.
    const auto before = Holdings();
    Chests().ShowChestOfType(TypeLootbox::Premium);
    ASSERT_TRUE(Window().IsOpen());
    ASSERT_NE(Window().Layout(), nullptr);
    ASSERT_TRUE(Opening().HasRewards());
    // A copy, so the expected values stay as they were dealt while the window moves through its
    // rounds.
    const LootboxRewards rewards = Opening().Rewards();
    ASSERT_FALSE(rewards.Round1.Empty()) << "a new game has the press's manager to deal";
    ExpectPaid(rewards, before, Holdings(), TypeLootbox::Premium, Chests().GetRevenueProductions());
    ASSERT_NE(View().CurrentChest(), nullptr);

    // A tap while the chest opens only ends the opening; the first round comes when the opening state is left.
    Run(0.1);
    Window().Layout()->OnTabLayout.Raise();
    EXPECT_EQ(Opening().CurrentRound(), 0);
    Run(0.1);
    EXPECT_EQ(Opening().CurrentRound(), 1);
    EXPECT_TRUE(View().IsOpenChest());
    EXPECT_EQ(ShownCards().size(), 1U);
    // Each tap now advances one round, from the first cards to the second, then the resource, then
    // the summary as round 4. The short run after each tap lets the chest reach that round before
    // it is read.
    for (int round = 2; round <= 4; ++round) {
        Window().Layout()->OnTabLayout.Raise();
        Run(0.1);
        EXPECT_EQ(Opening().CurrentRound(), round);
    }
    // The summary swaps the buttons: there is nothing left to skip, and accepting is what closes
    // the window.
    EXPECT_FALSE(Window().Layout()->SkipButton()->Object().ActiveSelf());
    EXPECT_TRUE(Window().Layout()->AcceptButton()->Object().ActiveSelf());
    Window().Layout()->OnTabLayout.Raise();
    EXPECT_EQ(Opening().CurrentRound(), 4) << "taps after the summary do nothing";

    Window().Layout()->AcceptButton()->TryInvoke();
    Run(0.1);
    EXPECT_FALSE(Window().IsOpen());
    EXPECT_EQ(View().CurrentChest(), nullptr);
    EXPECT_FALSE(View().GetTransform().Parent()->Object().ActiveSelf()) << "the chest stage is off";
}

TEST_F(LootboxGame, TheSummaryMergesEqualCardsAndShowsEachOtherManagerWithItsOwnCount) {
    Launch();
    bool merged = false;
    bool apart = false;
    // Opens up to 30 chests and stops early once both outcomes were seen. Only the merged one is
    // required afterwards.
    for (int i = 0; i < 30 && !(merged && apart); ++i) {
        Chests().ShowChestOfType(TypeLootbox::Premium);
        const LootboxRewards rewards = Opening().Rewards();
        // Skipping jumps straight to the summary, so the cards read below are the merged list and
        // not those of a single round.
        Window().Layout()->SkipButton()->TryInvoke();
        Run(0.05);
        const auto cards = ShownCards();
        if (rewards.Round1.Empty()) {
            EXPECT_TRUE(cards.empty());
        } else if (rewards.Round1.ManagerConfig() == rewards.Round2.ManagerConfig()) {
            merged = true;
            ASSERT_EQ(cards.size(), 1U);
            EXPECT_EQ(cards[0].second, std::to_string(rewards.Round1.CountGenerate() + rewards.Round2.CountGenerate()));
        } else {
            apart = true;
            // The second round may be empty even when the first is not, in which case one card is
            // left with the first round's own count.
            ASSERT_EQ(cards.size(), rewards.Round2.Empty() ? 1U : 2U);
            EXPECT_EQ(cards[0].second, std::to_string(rewards.Round1.CountGenerate()));
        }
        Window().Layout()->AcceptButton()->TryInvoke();
        // Gives the closed window time to finish before the next chest, so no cards are carried
        // over into its summary.
        Run(2);
    }
    EXPECT_TRUE(merged);
}

// A chest's card is the shop's manager card drawn as a chest's: the manager's level and card progress as they stand,
// following the manager, the cards won in its bonus line, the template's unlock left hidden; Luigi's unlock button
// is the tutorial's "ftue_luigi" while the card is shown, and the key falls back once the window has closed.
TEST_F(LootboxGame, AChestsCardShowsTheManagersLevelAndProgressWithTheCardsWonInItsBonusLine) {
    Launch();
    // The highlight registry lives two containers below the project one, so it is resolved step by
    // step.
    auto& registry = game->ProjectContainer()
                         .Resolve<game::tutorial::FTUEContainer>()
                         .Resolve<game::tutorial::highlight::ContainerHighlighterObjects>();
    game::managers::IManagerModel* luigi = nullptr;
    // Every chest's first card is checked, whoever it shows. The loop ends with the first chest
    // that deals Luigi, since only his card can test the tutorial key and the level change.
    for (int i = 0; i < 30 && !luigi; ++i) {
        Chests().ShowChestOfType(TypeLootbox::Premium);
        const LootboxRewards rewards = Opening().Rewards();
        Run(0.1);
        Window().Layout()->OnTabLayout.Raise();
        Run(0.1);
        ASSERT_EQ(Opening().CurrentRound(), 1);
        const game::managers::ManagerConfig& config = *rewards.Round1.ManagerConfig();
        auto cards = Cards();
        ASSERT_EQ(cards.size(), 1U);
        screens::managers::ManagerCardItemLayout& card = *cards[0];
        EXPECT_EQ(card.Model(), rewards.Round1.ManagerModel());
        EXPECT_EQ(TextAt(card, "Face/Name"), config.Metadata().Name);
        EXPECT_EQ(TextAt(card, "Face/Portrait/Level/Text"), "0");
        // Read after the payment, so the progress label must include the cards this chest has just
        // won.
        const double held = Wallet().GetSlotData(*config.CardResourceConfig()).Value();
        // Builds the expected label as cards held over cards needed at the given level, both cut
        // to whole numbers: 3 cards held at level 1, where 4 are needed, read 3/4.
        const auto progress = [&](int level) {
            return std::to_string(static_cast<int>(held)) + "/" +
                   std::to_string(static_cast<int>(config.CardsAmountForUpgrade().GetValue(level)));
        };
        EXPECT_EQ(TextAt(card, "Progress/ProgressBox/Bar/Label"), progress(0));
        EXPECT_EQ(card.GetTransform().Find("Progress/Bonus/Icon")->Object().GetComponent<engine::ui::Image>()->Sprite(),
                  config.CardResourceConfig()->GetSprite());
        EXPECT_EQ(TextAt(card, "Progress/Bonus/Value"), std::to_string(rewards.Round1.CountGenerate()));
        EXPECT_TRUE(card.GetTransform().Find("Progress/ProgressBox")->Object().ActiveSelf());
        EXPECT_FALSE(card.GetTransform().Find("Progress/UnlockBox")->Object().ActiveSelf());
        if (config.Metadata().Name == "Luigi") {
            luigi = rewards.Round1.ManagerModel();
            ASSERT_NE(registry.Find("ftue_luigi"), nullptr);
            // Compares addresses, so the key has to lead to the button on this very card and not
            // to a lookalike elsewhere.
            EXPECT_EQ(&registry.Find("ftue_luigi")->Object(), &card.Progress()->UnlockButton()->Object());
            // No frame runs between this and the checks below, so the card must follow the
            // manager's change at once. Both the level text and the needed amount move, while the
            // cards held stay the same.
            luigi->SetLevel(1);
            EXPECT_EQ(TextAt(card, "Face/Portrait/Level/Text"), "1");
            EXPECT_EQ(TextAt(card, "Progress/ProgressBox/Bar/Label"), progress(1));
            EXPECT_EQ(progress(1), std::to_string(static_cast<int>(held)) + "/4") << "Luigi's level 1 needs 4 cards";
        }
        Window().Layout()->SkipButton()->TryInvoke();
        Run(0.05);
        Window().Layout()->AcceptButton()->TryInvoke();
        Run(2);
    }
    ASSERT_NE(luigi, nullptr) << "a new game's Premium chests deal Luigi";
    EXPECT_EQ(registry.Find("ftue_luigi"), nullptr) << "no card of Luigi is left on screen";
}

TEST_F(LootboxGame, AChestWindowBroughtBackByTheStackClosesItselfAndPaysNothingMore) {
    Launch();
    Chests().ShowChestOfType(TypeLootbox::Premium);
    Run(0.5);
    // Taken after the chest has paid. The later comparison is exact, so returning to the window
    // must not pay a second time.
    const auto paid = Holdings();
    // Another window over the chest, then closed: the chest window comes back with nothing to show.
    Windows().OpenWindowFor(screens::windows::MainButton::Prestige);
    Run(0.5);
    // Covering the chest window takes the chest off its stage at once, before either window is
    // closed.
    EXPECT_EQ(View().CurrentChest(), nullptr);
    Interface().GetContainer()->Resolve<screens::prestige::PrestigeWindowFactory>().Close();
    Run(0.1);
    EXPECT_FALSE(Window().IsOpen());
    EXPECT_EQ(Holdings(), paid);

    // Two chests in a row: each pays once; accepting the second leaves no window behind.
    Chests().ShowChestOfType(TypeLootbox::Premium);
    // Shown with no frame in between, so the second chest arrives while the first still has its
    // entry in the window stack.
    Chests().ShowChestOfType(TypeLootbox::Premium);
    Run(0.5);
    Window().Layout()->SkipButton()->TryInvoke();
    Window().Layout()->AcceptButton()->TryInvoke();
    Run(0.1);
    EXPECT_FALSE(Window().IsOpen());
    // The state is checked again after another short run, because the earlier entry could reopen
    // the window a moment after the second chest was accepted.
    Run(0.1);
    EXPECT_FALSE(Window().IsOpen()) << "the first chest's entry came back and closed itself";
}

}  // namespace
