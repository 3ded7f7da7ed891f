/*
 * Plays the order system for one launch, carries its stored order records into a second one, and
 * checks what comes back. The first launch is prepared in the constructor but started by each test
 * that needs it; Relaunch then builds the second, fills its preferences and starts it. Progress is
 * driven by hand: a short Play lets the runner take an order up, the loaders report units, and the
 * truck returns on request. The last test damages single fields of a real record to see what is
 * lost and what is given back.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/conditions/GameState.h"
#include "game/orders/OrderFlow.h"

namespace {

using namespace orders_test;

constexpr const char* ManualKey = "orders/manual-order";

/// A launch of the order system, and the next one on what it stored.
struct OrderSavesTest : ::testing::Test {
    // The fixture's members already exist when this body runs, so the first launch can be stocked
    // here. It is left unstarted so that each test decides when orders begin.
    OrderSavesTest() { Prepare(*first); }

    static void Prepare(OrderFlow& flow) {
        flow.Stock("resources/barrel_aged", 10);
        flow.OpenOrdersStage();
        flow.BuildCellar(1);
    }
    /// The next launch: the order records of the first, or `records` in their place.
    OrderFlow& Relaunch(const std::vector<std::pair<std::string, std::string>>& records = {}) {
        next = std::make_unique<OrderFlow>();
        Prepare(*next);
        // Records passed in replace those of the first launch entirely; they are not merged. Both
        // kinds are written before Start, because the order system has to find them when it
        // starts.
        for (const auto& [key, text] : records.empty() ? Stored(*first) : records) {
            next->preferences.SetString(key, text);
        }
        // The service wraps the new launch's warehouse and is handed over as a raw pointer, so the
        // fixture keeps it alive. It must be in place before Start, since goods from a record that
        // cannot be resumed are put back during the relaunch.
        finalService = std::make_unique<game_test::PlainWarehouseService>(*next->warehouse);
        next->state.services.FinalWarehouse.SetValue(finalService.get());
        next->Start();
        return *next;
    }
    static std::vector<std::pair<std::string, std::string>> Stored(const OrderFlow& flow) {
        std::vector<std::pair<std::string, std::string>> orders;
        for (const auto& [key, text] : flow.preferences.Entries()) {
            // Only order entries cross over, so wallet and other values of the first launch cannot
            // influence the second.
            if (key.starts_with("orders/")) {
                orders.emplace_back(key, text);
            }
        }
        return orders;
    }
    static std::string Text(const OrderFlow& flow, const std::string& key) { return flow.preferences.GetString(key); }
    // The slot must hold an order, and the reference cast throws std::bad_cast if that order is
    // not a manual one.
    ManualOrder& Manual(OrderFlow& flow) { return dynamic_cast<ManualOrder&>(*flow.ManualSlot().CurrentOrder()); }

    std::unique_ptr<OrderFlow> first = std::make_unique<OrderFlow>();
    std::unique_ptr<OrderFlow> next;
    std::unique_ptr<game_test::PlainWarehouseService> finalService;
};

TEST_F(OrderSavesTest, AnOrderLoadingComesBackWithItsOffersAndCountsAndLoadsOnlyWhatIsMissing) {
    first->Start();
    ManualOrder& order = Manual(*first);
    order.ManualData().SelectOrder(1);
    order.Select(1);
    order.Reject(2);
    order.MultiplyReward(2);
    order.Accept();
    // The accepted order has to be taken up by the runner before a loaded unit can count towards
    // it.
    first->Play(0.2);
    const int target = static_cast<int>(order.OrderData().TransportationsData().TargetValue);
    first->loaders.Unload(1);
    const std::string stored = Text(*first, ManualKey);
    ASSERT_NE(stored.find("\"CompletedValue\":1"), std::string::npos) << stored;

    OrderFlow& second = Relaunch();
    // The text is compared before any play in the second launch, so it shows that restoring and
    // saving again changes nothing.
    EXPECT_EQ(Text(second, ManualKey), stored) << "every field of the three offers, the choice and the card shown";
    ManualOrder& back = Manual(second);
    EXPECT_EQ(back.SelectedOrder, 1);
    EXPECT_TRUE(back.ManualData().Orders[2]->IsRejected);
    EXPECT_EQ(back.GetReward().Multiplier, 2);
    second.Play(0.2);
    EXPECT_EQ(second.Get<OrderRunner>().CurrentOrder().get(), &back) << "the runner takes it up first";
    ASSERT_EQ(second.loaders.started.size(), 1U);
    // With a target of 5 and one unit loaded earlier, for example, the loaders are asked for 4.
    EXPECT_EQ(second.loaders.started[0].second, target - 1) << "the unit loaded before stays loaded";
    second.loaders.Unload(target - 1);
    second.truck.Return();
    EXPECT_EQ(back.GetStatus(), OrderStatus::Completed);
    // The amount is read before the reward is taken, because taking it empties the stored record.
    const double soft = back.GetReward().Reward[0].Value;
    back.TakeReward();
    EXPECT_EQ(second.Wallet("resources/soft"), soft);
    EXPECT_NE(Text(second, ManualKey).find("\"Offers\":[]"), std::string::npos) << "taken: the record is empty";
}

TEST_F(OrderSavesTest, QueuedOrdersComeBackInTheirOrderWithTheRunnersFirst) {
    first->Start();
    ManualOrder& order = Manual(*first);
    order.Accept();
    first->Play(0.2);
    EXPECT_EQ(Text(*first, "orders/queue"), R"({"Running":"orders/manual-order","Queue":[]})");
    // Loading the full target and returning the truck completes the order, but its reward is
    // deliberately left untaken before the relaunch.
    first->loaders.Unload(static_cast<int>(order.OrderData().TransportationsData().TargetValue));
    first->truck.Return();

    OrderFlow& second = Relaunch();
    second.Play(0.2);
    ASSERT_TRUE(second.Get<OrderRunner>().CurrentOrder());
    EXPECT_EQ(second.Get<OrderRunner>().CurrentOrder()->GetStatus(), OrderStatus::Completed)
        << "delivered: it waits for Take, with nothing to load";
    EXPECT_TRUE(second.loaders.started.empty());
}

TEST_F(OrderSavesTest, ASaveFromBeforeOrdersWereKeptStartsWithAFreshOffer) {
    // The unrelated key keeps the list from being empty; an empty list would make Relaunch copy
    // the first launch's records instead.
    OrderFlow& second = Relaunch({{"unrelated", "{}"}});
    ASSERT_FALSE(second.ManualSlot().IsEmpty());
    EXPECT_EQ(second.ManualSlot().CurrentOrder()->GetStatus(), OrderStatus::None);
    EXPECT_EQ(second.Get<OrderQueue>().Count(), 0);
    EXPECT_EQ(second.Get<OrderRunner>().CurrentOrder(), nullptr);
}

TEST_F(OrderSavesTest, ARecordThatCannotBeResumedCostsOnlyItselfAndGivesItsLoadedGoodsBack) {
    first->Start();
    Manual(*first).Accept();
    first->Play(0.2);
    first->loaders.Unload(1);
    const std::string stored = Text(*first, ManualKey);
    // Edits the first match only, starting from the stored record unless another text is given,
    // which lets two edits be chained. The searched text must be present: otherwise find yields
    // npos and replace throws std::out_of_range.
    auto replaced = [&stored](const std::string& from, const std::string& to, std::string text = {}) {
        text = text.empty() ? stored : text;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    struct Case {
        const char* what;
        std::string record;
        double givenBack;
        const char* says = "";
    };
    // One unit was loaded, so 1 is expected back where the record still yields a known good and a
    // usable count. The index cases put digits in front of the stored number: a shown card 1
    // becomes 91, and the expected message still matches as a prefix.
    const std::vector<Case> cases{
        {"not JSON", "{\"Offers\":[{", 0},
        {"a status that cannot be", replaced("\"Status\":1", "\"Status\":7"), 1},
        {"a customer the configuration no longer has", replaced("\"IndexCharacter\":", "\"IndexCharacter\":99"), 1},
        {"a card shown that is no offer", replaced("\"ShownOrder\":", "\"ShownOrder\":9"), 1, "no offer shown at 9"},
        {"a resource the configuration no longer has", replaced("resources/barrel_aged", "resources/gone"), 0},
        {"a loading count that is no count", replaced("\"CompletedValue\":1", "\"CompletedValue\":1e300"), 0},
        {"a good that the final warehouse keeps no slot for",
         replaced("resources/barrel_aged", "resources/bottles_pack", replaced("\"Status\":1", "\"Status\":7")), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Capturing has to surround the relaunch, since the warnings are written while the records
        // are being restored.
        testing::internal::CaptureStderr();
        // The queue entry still names the manual order as running, so the queue must also cope
        // with a reference to a record that was dropped.
        OrderFlow& second = Relaunch({{ManualKey, c.record}, {"orders/queue", Text(*first, "orders/queue")}});
        const std::string warnings = testing::internal::GetCapturedStderr();
        EXPECT_NE(warnings.find(ManualKey), std::string::npos) << "a warning names the record";
        EXPECT_NE(warnings.find(c.says), std::string::npos) << "and what is wrong with it: " << warnings;
        EXPECT_EQ(second.launch.diagnostics.ErrorCount(), 0);
        EXPECT_EQ(second.Get<OrderQueue>().Count(), 0);
        ASSERT_FALSE(second.ManualSlot().IsEmpty()) << "play goes on: a fresh offer";
        EXPECT_EQ(second.ManualSlot().CurrentOrder()->GetStatus(), OrderStatus::None);
        // Relaunch has replaced the service, so this reads the second launch's stock: the 10
        // prepared, or 11 when the loaded unit is returned.
        EXPECT_EQ(finalService->GetResourceInMainWarehouse(second.Resource("resources/barrel_aged")), 10 + c.givenBack);
    }
}

}  // namespace
