/*
 * Checks a Warehouse, which gives access by resource to the slots of a record held in a store
 * under the configuration's key. Changes go through three doors: Can only answers, Try refuses
 * what does not fit, and Do applies regardless. Several warehouses may work on one record, and the
 * record under a key may be replaced while they live, so the tests watch where each read and write
 * lands. The rest covers the stored text, reading it back in a later launch, and the errors for
 * resources that do not belong.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Json.h"
#include "game/warehouses/Warehouse.h"
#include "support/StoreWithCreator.h"

namespace {

using core::resources::ResourceConfig;
using game::warehouses::IReadOnlySlotData;
using game::warehouses::ResourceAmounts;
using game::warehouses::SlotConfig;
using game::warehouses::Warehouse;
using game::warehouses::WarehouseConfig;
using game::warehouses::WarehouseData;

struct WarehouseFixture : ::testing::Test {
    engine::MemoryPreferences preferences;
    // Declared after preferences, which it is built over; a second StoreWithCreator over the same
    // preferences plays the next launch.
    testing_support::StoreWithCreator records{preferences};
    ResourceConfig grapes{"resources/grapes", "Grapes"};
    ResourceConfig barrel{"resources/barrel", "Barrel"};
    ResourceConfig soft{"resources/soft", "Coins"};
    // Built in code, so its record is found under "/press" and not under "press".
    WarehouseConfig config{"press",
                           {SlotConfig(&grapes, false, 10), SlotConfig(&barrel, false, 5), SlotConfig(&soft, true, 0)}};

    // Hands out the very record the warehouses work on, so a change made through the pointer is a
    // change to their slots.
    std::shared_ptr<WarehouseData> Record(const std::string& key) { return records.store.GetData<WarehouseData>(key); }
};

TEST_F(WarehouseFixture, ANewKeyGetsOneSlotPerConfiguredResource) {
    Warehouse warehouse(records.creator, config);
    const auto record = Record("/press");
    ASSERT_EQ(record->Slots.size(), 3U);
    EXPECT_EQ(record->Slots[0].GetKey(), "resources/grapes");
    EXPECT_EQ(record->Slots[1].Capacity(), 5);
    // An unlimited slot ignores the 0 it was configured with and gets the largest double, so Full
    // needs no special case for it.
    EXPECT_EQ(record->Slots[2].Capacity(), std::numeric_limits<double>::max());
    EXPECT_FALSE(record->Slots[2].Full());
    // Creating the warehouse is enough to store the record; no amount has been changed yet.
    EXPECT_TRUE(preferences.HasKey("/press"));
    EXPECT_EQ(warehouse.GetAllResourceConfigsInSlots(),
              (std::vector<const core::resources::IResourceConfig*>{&grapes, &barrel, &soft}));
}

// Records are stored under this key, so a different way of joining would leave existing saves
// unfound.
TEST(WarehouseConfig, KeysJoinPrefixAndKeyUnlessThePrefixIsEmpty) {
    const auto read = [](const std::string& text) {
        WarehouseConfig config;
        engine::json::Read(text, config);
        return config.GetKey();
    };
    EXPECT_EQ(read(R"({"_key":"press","_prefixKey":""})"), "press");
    EXPECT_EQ(read(R"({"_key":"press","_prefixKey":"zone"})"), "zone/press");
    EXPECT_EQ(WarehouseConfig("press_Reserved", {}).GetKey(), "/press_Reserved");  // built in code: no prefix
}

TEST_F(WarehouseFixture, TryRefusesWhatDoesNotFitAndTellsOnlyOfWhatIsApplied) {
    Warehouse warehouse(records.creator, config);
    std::vector<double> seen;
    engine::Owner listener;
    warehouse.GetSlotTrackable(grapes).OnValueChange().Subscribe(listener, [&](double v) { seen.push_back(v); });

    // Only asks: the Add after it still finds the whole capacity free, and the listener hears
    // nothing of this call.
    EXPECT_TRUE(warehouse.Can().Add(grapes, 10));
    EXPECT_TRUE(warehouse.Try().Add(grapes, 10));  // exactly to capacity
    EXPECT_FALSE(warehouse.Try().Add(grapes, 1));
    EXPECT_TRUE(warehouse[grapes].SlotData().Full());
    EXPECT_FALSE(warehouse.Try().Substract(grapes, 11));
    EXPECT_TRUE(warehouse.Try().Substract(grapes, 10));
    EXPECT_TRUE(warehouse.Try().Add(grapes, 0));  // a change of zero is a change
    // The add, the subtraction and the add of zero are heard; the question and the two refusals
    // are not.
    EXPECT_EQ(seen, (std::vector<double>{10, 0, 0}));
    // Far below the largest double that stands for unlimited, so it fits.
    EXPECT_TRUE(warehouse.Try().Add(soft, 1e300));
}

TEST_F(WarehouseFixture, TryAddManyKeepsWhatWentInBeforeTheFirstRefusal) {
    Warehouse warehouse(records.creator, config);
    ResourceAmounts amounts;
    amounts[&grapes] = 4;
    amounts[&barrel] = 6;  // does not fit
    amounts[&soft] = 7;
    // Grapes go in, 6 barrels fail against a capacity of 5, and the coins are never reached
    // although they would fit. What went in is not taken back.
    EXPECT_FALSE(warehouse.Try().AddMany(amounts));
    EXPECT_EQ(warehouse[grapes].SlotData().Value(), 4);
    EXPECT_EQ(warehouse[barrel].SlotData().Value(), 0);
    EXPECT_EQ(warehouse[soft].SlotData().Value(), 0);
    // The part that was applied is in the record too, not just in the warehouse's view of it.
    EXPECT_EQ(Record("/press")->Slots[0].Value(), 4);
}

TEST_F(WarehouseFixture, DoAppliesPastZeroAndPastCapacity) {
    Warehouse warehouse(records.creator, config);
    EXPECT_TRUE(warehouse.Do().Substract(barrel, 2));
    const IReadOnlySlotData& slot = warehouse[barrel].SlotData();
    EXPECT_EQ(slot.Value(), -2);
    // Capacity less value: 5 - (-2) = 7.
    EXPECT_EQ(slot.EmptySpace(), 7);
    EXPECT_TRUE(warehouse.Do().Add(barrel, 9));
    // -2 + 9 = 7 lies above the capacity of 5: the slot counts as full, and its empty space goes
    // negative instead of stopping at 0.
    EXPECT_TRUE(warehouse[barrel].SlotData().Full());
    EXPECT_EQ(warehouse[barrel].SlotData().EmptySpace(), -2);
}

TEST_F(WarehouseFixture, StoredCapacityWinsOverALaterConfiguration) {
    { Warehouse first(records.creator, config); }
    testing_support::StoreWithCreator next(preferences);
    WarehouseConfig raised{"press", {SlotConfig(&grapes, false, 50)}};
    Warehouse warehouse(next.creator, raised);
    // The slot keeps the 10 it was first stored with, so raising a capacity in the configuration
    // does not reach players who already have a record.
    EXPECT_EQ(warehouse[grapes].SlotData().Capacity(), 10);
}

TEST_F(WarehouseFixture, AStoredNegativeAmountIsKeptAndOnlyOneThatIsNoNumberIsMended) {
    {
        Warehouse first(records.creator, config);
        first.Do().Substract(grapes, 3.5);
    }
    testing_support::StoreWithCreator next(preferences);
    {
        Warehouse reread(next.creator, config);
        EXPECT_EQ(reread[grapes].SlotData().Value(), -3.5) << "as stored";
        // A debt adds to the free space: 10 + 3.5.
        EXPECT_EQ(reread[grapes].SlotData().EmptySpace(), 13.5);
        // Amounts that no stored text can hold, left in the record kept in memory.
        reread.Do().Add(barrel, std::numeric_limits<double>::infinity());
        reread.Do().Add(soft, std::numeric_limits<double>::quiet_NaN());
    }
    // Built over the same store as reread, so it meets the infinity and the NaN still in memory; a
    // new store would read the text instead.
    Warehouse mended(next.creator, config);
    EXPECT_EQ(mended[grapes].SlotData().Value(), -3.5);
    EXPECT_EQ(mended[barrel].SlotData().Value(), 0);
    EXPECT_EQ(mended[soft].SlotData().Value(), 0);
    EXPECT_EQ(mended[barrel].SlotData().Capacity(), 5) << "the stored capacity stays";
    // The mended record has also been written out. The unlimited capacity appears as the largest
    // double in full digits, so that it reads back as the same number.
    EXPECT_EQ(preferences.GetString("/press", ""),
              R"({"Slots":[{"warehouseItemDataData":{"Value":-3.5,"Id":"resources/grapes"},"_capacity":10},)"
              R"({"warehouseItemDataData":{"Value":0,"Id":"resources/barrel"},"_capacity":5},)"
              R"({"warehouseItemDataData":{"Value":0,"Id":"resources/soft"},"_capacity":1.7976931348623157e+308}]})");
}

// A save makes again only the text of the slots that changed: whatever changed, the stored text must be the one the
// writer makes of the whole record.
TEST_F(WarehouseFixture, TheStoredTextIsTheWritersWhateverChangedSinceTheLastSave) {
    Warehouse warehouse(records.creator, config);
    const std::shared_ptr<WarehouseData> record = Record("/press");
    using Change = std::function<void(WarehouseData&)>;
    // The changes pile up on one record, so their order matters: the swap needs the fourth slot
    // added just before it, and clearing comes last. Two cases defeat a plain == check for
    // changes: -0.0 equals 0.0 although the sign differs, and NaN does not even equal itself.
    const std::vector<std::pair<std::string, Change>> changes = {
        {"nothing", [](WarehouseData&) {}},
        {"an amount", [](WarehouseData& r) { r.Slots[0].SetValue(2.5); }},
        {"a zero of the other sign", [](WarehouseData& r) { r.Slots[1].SetValue(-0.0); }},
        {"and back", [](WarehouseData& r) { r.Slots[1].SetValue(0.0); }},
        {"an amount that is no number", [](WarehouseData& r) { r.Slots[0].SetValue(std::nan("")); }},
        {"an endless amount", [](WarehouseData& r) { r.Slots[0].SetValue(-std::numeric_limits<double>::infinity()); }},
        {"a capacity", [](WarehouseData& r) { r.Slots[2].SetCapacity(12); }},
        {"an id", [](WarehouseData& r) { r.Slots[1].warehouseItemDataData.Id = "resources/\"odd\"\n"; }},
        {"a slot more", [](WarehouseData& r) { r.Slots.emplace_back("resources/cheese", 3); }},
        {"two slots swapped", [](WarehouseData& r) { std::swap(r.Slots[0], r.Slots[3]); }},
        {"a slot fewer", [](WarehouseData& r) { r.Slots.pop_back(); }},
        {"every slot", [](WarehouseData& r) { r.Slots.clear(); }},
    };
    for (const auto& [what, change] : changes) {
        change(*record);
        records.store.SetData<WarehouseData>("/press", record);
        // Written afresh from the whole record, this shows any slot whose text was wrongly kept
        // from an earlier save.
        EXPECT_EQ(preferences.GetString("/press", ""), engine::json::Write(*record)) << what;
    }

    // A record made from another's slots, then changed: the texts it copied must not stand for the new amounts.
    auto copy = std::make_shared<WarehouseData>();
    copy->Slots.emplace_back("resources/grapes", 10);
    // Stored before it is copied, so that a save has already made the text of its slot when the
    // copy is taken.
    records.store.SetData<WarehouseData>("/press", copy);
    auto next = std::make_shared<WarehouseData>(*copy);
    next->Slots[0].SetValue(4);
    records.store.SetData<WarehouseData>("/press", next);
    EXPECT_EQ(preferences.GetString("/press", ""),
              R"({"Slots":[{"warehouseItemDataData":{"Value":4,"Id":"resources/grapes"},"_capacity":10}]})");
}

TEST_F(WarehouseFixture, TwoWarehousesOnOneKeyShareValuesButNotEvents) {
    Warehouse a(records.creator, config);
    Warehouse b(records.creator, config);
    int heardByB = 0;
    engine::Owner listener;
    b[grapes].Observable().SlotChange().Subscribe(listener, [&](const IReadOnlySlotData&) { ++heardByB; });
    a.Do().Add(grapes, 3);
    // The amount lives in the shared record, so b sees it at once. Listeners belong to the
    // warehouse they were attached to, and a change made through a does not reach those of b.
    EXPECT_EQ(b[grapes].SlotData().Value(), 3);
    EXPECT_EQ(heardByB, 0);
}

TEST_F(WarehouseFixture, SlotsAreFoundAgainInARecordStoredInPlaceOfTheirs) {
    Warehouse warehouse(records.creator, config);
    warehouse.Do().Add(barrel, 2);
    // Read once before the record is replaced, so the warehouse has already found its slot in the
    // old record and must look again.
    EXPECT_EQ(warehouse[barrel].SlotData().Value(), 2);

    // Another record under the key, its slots in another order and one of them twice: the first one counts.
    auto other = std::make_shared<WarehouseData>();
    other->Slots.emplace_back("resources/barrel", 5);
    other->Slots.emplace_back("resources/barrel", 5);
    other->Slots.emplace_back("resources/soft", 0);
    other->Slots[0].SetValue(4);
    records.store.SetData<WarehouseData>("/press", other);
    EXPECT_EQ(warehouse[barrel].SlotData().Value(), 4);
    EXPECT_TRUE(warehouse.Do().Add(barrel, 1));
    // The write goes to the same duplicate the read came from, 4 + 1 = 5, and the second one is
    // left alone.
    EXPECT_EQ(other->Slots[0].Value(), 5);
    EXPECT_EQ(other->Slots[1].Value(), 0);

    // One that has lost the slot, then none at all.
    auto lost = std::make_shared<WarehouseData>();
    lost->Slots.emplace_back("resources/grapes", 10);
    records.store.SetData<WarehouseData>("/press", lost);
    // The configuration knows barrel but the record lacks it: a runtime_error. A resource that the
    // configuration lacks gives out_of_range instead.
    EXPECT_THROW(warehouse[barrel], std::runtime_error);
    // One missing slot does not spoil the others in the same record.
    EXPECT_EQ(warehouse[grapes].SlotData().Capacity(), 10);
    records.store.RemoveData("/press");
    EXPECT_THROW(warehouse.Do().Add(grapes, 1), std::runtime_error);

    // The first record again, as it was left.
    records.store.SetData<WarehouseData>("/press", other);
    // Having failed before does not disable the warehouse: it recovers as soon as a record with
    // the slot is back.
    EXPECT_EQ(warehouse[barrel].SlotData().Value(), 5);
    EXPECT_EQ(warehouse[soft].SlotData().Value(), 0);
}

TEST_F(WarehouseFixture, AWalkOverTheSlotsReadsWhatEachSlotReads) {
    Warehouse warehouse(records.creator, config);
    Warehouse other(records.creator, config);  // the same record, through slots of its own
    const auto walk = [&] {
        std::vector<std::pair<const core::resources::IResourceConfig*, double>> seen;
        warehouse.ForEachSlot([&](const core::resources::IResourceConfig& resource, const IReadOnlySlotData& slot) {
            // The walk must hand out the same slot object that indexing gives, not a copy. EXPECT
            // is used because a fatal ASSERT needs a function returning void, and this lambda
            // returns a value.
            EXPECT_EQ(&slot, &warehouse[resource].SlotData());
            seen.emplace_back(&resource, slot.Value());
        });
        return seen;
    };
    using Seen = std::vector<std::pair<const core::resources::IResourceConfig*, double>>;
    EXPECT_EQ(walk(), (Seen{{&grapes, 0}, {&barrel, 0}, {&soft, 0}}));
    warehouse.Do().Add(grapes, 3);
    other.Do().Add(barrel, 2);
    warehouse.Do().Substract(grapes, 1);
    // Grapes 3 - 1 = 2 through this warehouse, and 2 barrels added through the other one.
    EXPECT_EQ(walk(), (Seen{{&grapes, 2}, {&barrel, 2}, {&soft, 0}}));

    // A record stored in place of theirs, its slots in another order, is walked in configuration order (the first
    // record held on to, so that its slots could still be read by mistake).
    const std::shared_ptr<WarehouseData> first = Record("/press");
    auto moved = std::make_shared<WarehouseData>();
    moved->Slots.emplace_back("resources/soft", 0);
    moved->Slots.emplace_back("resources/barrel", 5);
    moved->Slots.emplace_back("resources/grapes", 10);
    moved->Slots[2].SetValue(7);
    records.store.SetData<WarehouseData>("/press", moved);
    // Grapes stand last in the new record but first in the walk.
    EXPECT_EQ(walk(), (Seen{{&grapes, 7}, {&barrel, 0}, {&soft, 0}}));
    // This slot was stored with capacity 0. Do applies the 9 all the same, where Try would refuse.
    other.Do().Add(soft, 9);
    EXPECT_EQ(walk(), (Seen{{&grapes, 7}, {&barrel, 0}, {&soft, 9}}));

    // One that has lost a slot, then none at all.
    auto lost = std::make_shared<WarehouseData>();
    lost->Slots.emplace_back("resources/grapes", 10);
    records.store.SetData<WarehouseData>("/press", lost);
    // The grapes slot is still there, yet the walk as a whole throws; it does not skip what it
    // cannot find.
    EXPECT_THROW(walk(), std::runtime_error);
    records.store.RemoveData("/press");
    EXPECT_THROW(walk(), std::runtime_error);
}

TEST_F(WarehouseFixture, MistakesNameTheResource) {
    Warehouse warehouse(records.creator, config);
    ResourceConfig other{"resources/cheese", "Cheese"};
    try {
        // Try answers false only for an amount that does not fit; a resource without a slot is an
        // error even here. The exception is caught by hand so that its text can be checked, and
        // FAIL covers the case where nothing is thrown.
        warehouse.Try().Add(other, 1);
        FAIL();
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "resources/cheese");
    }
    EXPECT_THROW(warehouse[other], std::out_of_range);
    WarehouseConfig twice{"twice", {SlotConfig(&grapes, false, 1), SlotConfig(&grapes, false, 1)}};
    try {
        // A resource named by two slots is rejected on construction, so no warehouse ever exists
        // with an ambiguous slot.
        Warehouse broken(records.creator, twice);
        FAIL();
    } catch (const std::invalid_argument& error) {
        // what() returns a C string, so the texts are compared; EXPECT_EQ would compare the
        // pointers.
        EXPECT_STREQ(error.what(), "Key resources/grapes already exist");
    }
}

}  // namespace
