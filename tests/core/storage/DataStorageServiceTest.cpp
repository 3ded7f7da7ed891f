/*
 * Exercises the record store through the calls a game makes: records are read and written by key,
 * listeners are told of writes, and a restart puts a new store over the same in-memory
 * preferences. A test can therefore tell the live record in the cache from the text that was
 * saved, since only the saved text outlasts `Restart`. `StorageData` and `RecordHold` are checked
 * against plain `GetData` and `SetData` on the same key. Listeners are small owners that log their
 * calls, so both the number and the order of calls can be compared.
 */
#include "core/storage/DataStorageService.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/storage/FirstPlayChecker.h"
#include "core/storage/JsonDataSaver.h"
#include "core/storage/StorageData.h"
#include "engine/platform/MemoryPreferences.h"
#include "support/RecordStore.h"

namespace {

using core::storage::Data;
using core::storage::SaveMode;

// The defaults matter: a record made for a missing or damaged key is recognised by count 0. The
// order of the calls in `Describe` is the order of members in the saved text, which later tests
// compare character for character.
struct Counter : Data {
    int count = 0;
    std::string label = "none";
    void Describe(engine::Fields& f) override {
        f("count", count);
        f("label", label);
    }
};
// A second record type with no relation to `Counter`, for storing under a key that is read or
// listened to as `Counter`.
struct Other : Data {
    double value = 0;
    void Describe(engine::Fields& f) override { f("value", value); }
};

/// A store over an in-memory preferences store, which can be "restarted": a new store on the same preferences.
struct StoreFixture : ::testing::Test, testing_support::StoreOnPreferences {};

/// Listens to a key and records what it saw.
struct Listener : engine::Owner {
    // Holds one number per call: the record's count, or -1 when the listener was told of a null
    // record.
    std::vector<int> seen;
    void OnCounter(const std::shared_ptr<Counter>& record) { seen.push_back(record ? record->count : -1); }
    // Adds 100 so that the number tells which callback ran: a record with count 0 gives 100 here
    // and 0 in `OnCounter`.
    void OnOther(const std::shared_ptr<Counter>& record) { seen.push_back(100 + (record ? record->count : -1)); }
};

TEST_F(StoreFixture, ReadsAreLazyLiveAndSurviveARestartOnlyWhenSaved) {
    auto first = store->GetData<Counter>("score");
    EXPECT_EQ(first, store->GetData<Counter>("score")) << "every reader gets the same live object";
    EXPECT_FALSE(preferences.HasKey("score")) << "a default record is not written until saved";

    // 5 is saved and 9 only replaces the live record, so the same key reads 9 before the restart
    // and 5 after it.
    first->count = 5;
    store->SetData<Counter>("score", first);
    auto changed = std::make_shared<Counter>();
    changed->count = 9;
    store->SetData<Counter>("score", changed, SaveMode::NotSave);
    EXPECT_EQ(store->GetData<Counter>("score")->count, 9);

    Restart();
    EXPECT_EQ(store->GetData<Counter>("score")->count, 5);
    // Writing null removes the saved text, and the next read gives null rather than a new default
    // record.
    store->SetData<Counter>("score", nullptr);
    EXPECT_FALSE(preferences.HasKey("score"));
    EXPECT_EQ(store->GetData<Counter>("score"), nullptr);
    EXPECT_THROW(store->GetData<Counter>(""), std::invalid_argument);
}

TEST_F(StoreFixture, UnreadableTextIsKeptAsideAndReadsAsADefaultRecord) {
    // Only "score" is damaged. The valid text under "other" shows that the recovery is limited to
    // the key being read.
    preferences.SetString("score", "{not json");
    preferences.SetString("other", R"({"value":2.5})");
    auto record = store->GetData<Counter>("score");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->count, 0);
    EXPECT_EQ(preferences.GetString("score.unreadable"), "{not json");
    EXPECT_DOUBLE_EQ(store->GetData<Other>("other")->value, 2.5) << "other records are untouched";
    EXPECT_EQ(diagnostics.ErrorCount(), 0) << "a damaged record is survivable, not a fault of the game";

    // Damaged again on a later launch: the text kept before stays, the new one goes beside it.
    preferences.SetString("score", "{not json either");
    // The restart is needed because the running store already holds a live record for "score" and
    // would not read the new text.
    Restart();
    EXPECT_EQ(store->GetData<Counter>("score")->count, 0);
    EXPECT_EQ(preferences.GetString("score.unreadable"), "{not json");
    EXPECT_EQ(preferences.GetString("score.unreadable-2"), "{not json either");
}

TEST_F(StoreFixture, UnsavedNamesTheRecordsALaunchWouldReadOtherwiseAfterEveryWrite) {
    auto record = store->GetData<Counter>("score");
    EXPECT_TRUE(store->Unsaved().empty()) << "a new record is what a launch would make";
    // The record is changed in place with no call to the store, and `Unsaved` must still name it,
    // so its answer has to depend on the record's present content and not just on which keys were
    // written.
    record->count = 1;
    EXPECT_EQ(store->Unsaved(), std::vector<std::string>{"score"});
    store->SetData<Counter>("score", record);
    EXPECT_TRUE(store->Unsaved().empty());

    // Each write replaces what a launch would read: the text read back before it must not stand.
    record->count = 2;
    store->SetData<Counter>("score", record);
    EXPECT_TRUE(store->Unsaved().empty());
    // The `NotSave` write leaves the saved text with the old label, so the key is listed until
    // `Save` writes it out.
    record->label = "kept";
    store->SetData<Counter>("score", record, SaveMode::NotSave);
    EXPECT_EQ(store->Unsaved(), std::vector<std::string>{"score"});
    store->Save();
    EXPECT_TRUE(store->Unsaved().empty());
    // After the null write there is no saved text to differ from. The default `Counter` put in the
    // cache equals what a launch would build, so it counts as nothing unsaved.
    store->SetData<Counter>("score", nullptr);
    store->SetData<Counter>("score", std::make_shared<Counter>(), SaveMode::NotSave);
    EXPECT_TRUE(store->Unsaved().empty()) << "with none stored, a launch makes a new record";
}

TEST_F(StoreFixture, ListenersAreCalledPerTypeAndKeyAndNeverAfterTheirOwnerIsGone) {
    auto listener = std::make_unique<Listener>();
    store->AddUpdateDataListener<Counter>(*listener, "score", &Listener::OnCounter);
    // The same registration again is not merged with the first: one write calls the listener
    // twice, which gives {0, 0}.
    store->AddUpdateDataListener<Counter>(*listener, "score", &Listener::OnCounter);
    store->SetData<Counter>("score", std::make_shared<Counter>());
    store->SetData<Other>("score", std::make_shared<Other>());  // another record type: not this listener's
    EXPECT_EQ(listener->seen, (std::vector<int>{0, 0}));

    store->RemoveUpdateDataListener<Counter>(*listener, "score", &Listener::OnCounter);
    store->SetData<Counter>("score", std::make_shared<Counter>());
    EXPECT_EQ(listener->seen.size(), 2U) << "one removal takes both equal registrations";

    store->AddUpdateDataListener<Counter>(*listener, "score", &Listener::OnCounter);
    // The owner goes while still registered. The write after it must skip the registration, since
    // its callback would run on a destroyed object.
    listener.reset();
    EXPECT_NO_THROW(store->SetData<Counter>("score", std::make_shared<Counter>()));
}

TEST_F(StoreFixture, QueuedRemovalsSpareRegistrationsMadeAfterThem) {
    Listener listener;
    store->AddUpdateDataListener<Counter>(listener, "score", &Listener::OnCounter);
    // The removal is asked for before `OnOther` is added. If it swept up everything present when
    // it ran, nothing would be seen; if it missed `OnCounter`, a 0 would come before the 100.
    store->RemoveAllUpdateDataListenersOnObject(listener);
    store->AddUpdateDataListener<Counter>(listener, "score", &Listener::OnOther);
    store->SetData<Counter>("score", std::make_shared<Counter>());
    EXPECT_EQ(listener.seen, (std::vector<int>{100}));
}

/// Stores another record under the key it is told of, once.
struct Replacer : engine::Owner {
    core::storage::IDataStorageService* store = nullptr;
    bool done = false;
    void OnCounter(const std::shared_ptr<Counter>&) {
        if (!done) {
            // Set before the nested write, because that write calls this listener again and would
            // otherwise recurse without end.
            done = true;
            auto newer = std::make_shared<Counter>();
            newer->count = 77;
            store->SetData<Counter>("score", newer);
        }
    }
};

TEST_F(StoreFixture, AWriteFromAListenerIsWhatEndsUpStored) {
    Replacer replacer;
    replacer.store = store;
    store->AddUpdateDataListener<Counter>(replacer, "score", &Replacer::OnCounter);
    auto older = std::make_shared<Counter>();
    older->count = 1;
    // This write calls the listener, which stores 77 before the call returns. The outer write of 1
    // must not then overwrite the newer record, either in the cache or in the preferences; the
    // restart checks the latter.
    store->SetData<Counter>("score", older);
    EXPECT_EQ(store->GetData<Counter>("score")->count, 77);
    Restart();
    EXPECT_EQ(store->GetData<Counter>("score")->count, 77) << "the store and the cache agree";
}

/// Writes down who was told, in order; its callback may do one thing to the store first.
struct Told : engine::Owner {
    std::vector<std::string>* log = nullptr;
    std::string name;
    // Run at most once, from inside the next `OnCounter`, so that the store is changed in the
    // middle of telling its listeners.
    std::function<void()> first;
    void OnCounter(const std::shared_ptr<Counter>&) {
        log->push_back(name);
        // The callable is moved out before it runs: a later call finds `first` empty, and the
        // local keeps it alive while it executes.
        if (auto once = std::exchange(first, nullptr)) {
            once();
        }
    }
    void OnAgain(const std::shared_ptr<Counter>&) { log->push_back(name + " again"); }
};

TEST_F(StoreFixture, AWriteTellsHandlersInTheOrderOfTheirFirstRegistrationAsTheyStandWhenTheirTurnComes) {
    std::vector<std::string> log;
    auto make = [&](std::string name) {
        auto told = std::make_unique<Told>();
        told->log = &log;
        told->name = std::move(name);
        return told;
    };
    auto early = make("early");  // first registered, on another key: its turn is first
    auto b = make("b");
    auto late = make("late");  // registered before the write, on another key
    auto gone = make("gone");
    // These registrations fix the turns as early, b, late; a, gone and newcomer follow as they
    // first register. The key does not matter for the turn, only for whether the handler is told.
    store->AddUpdateDataListener<Counter>(*early, "other", &Told::OnCounter);
    store->AddUpdateDataListener<Counter>(*b, "other", &Told::OnCounter);
    store->AddUpdateDataListener<Counter>(*late, "other", &Told::OnCounter);
    auto a = make("a");
    store->AddUpdateDataListener<Counter>(*a, "score", &Told::OnCounter);
    store->AddUpdateDataListener<Counter>(*b, "score", &Told::OnCounter);  // b's turn comes before a's
    store->AddUpdateDataListener<Counter>(*gone, "score", &Told::OnCounter);

    auto newcomer = make("newcomer");
    // Runs during b's turn in the first write to "score", when early's turn has passed and those
    // of late, a and gone are still ahead.
    b->first = [&] {
        store->AddUpdateDataListener<Counter>(*newcomer, "score", &Told::OnCounter);  // waits for the next write
        store->AddUpdateDataListener<Counter>(*early, "score", &Told::OnCounter);     // its turn is past
        store->AddUpdateDataListener<Counter>(*late, "score", &Told::OnCounter);      // its turn is to come
        store->AddUpdateDataListener<Counter>(*a, "score", &Told::OnAgain);           // its list is not yet copied
        gone.reset();
    };
    store->SetData<Counter>("score", std::make_shared<Counter>());
    // "gone" was registered for this key but was destroyed before its turn, so it leaves no entry.
    EXPECT_EQ(log, (std::vector<std::string>{"b", "late", "a", "a again"}));

    log.clear();
    store->SetData<Counter>("score", std::make_shared<Counter>());
    // The additions made during the first write now all count: early is told first although it was
    // the last but two to join this key, and newcomer, the last to register at all, comes last.
    EXPECT_EQ(log, (std::vector<std::string>{"early", "b", "late", "a", "a again", "newcomer"}));
    log.clear();
    store->SetData<Counter>("other", std::make_shared<Counter>());
    EXPECT_EQ(log, (std::vector<std::string>{"early", "b", "late"}));
    log.clear();
    store->SetData<Other>("score", std::make_shared<Other>());
    EXPECT_TRUE(log.empty()) << "nobody listens to this key as another record type";
}

TEST_F(StoreFixture, EachSaveStoresExactlyItsRecordsText) {
    auto longer = std::make_shared<Counter>();
    longer->count = 123456;
    // The long text is saved first and the short one after it, so that anything left over from the
    // longer save would show up in the exact comparison of "short".
    longer->label = std::string(300, 'x');
    store->SetData<Counter>("long", longer);
    auto shorter = std::make_shared<Counter>();
    shorter->label = "a\"b";
    store->SetData<Counter>("short", shorter);
    EXPECT_EQ(preferences.GetString("long"), R"({"count":123456,"label":")" + std::string(300, 'x') + R"("})");
    EXPECT_EQ(preferences.GetString("short"), R"({"count":0,"label":"a\"b"})");
    longer->count = 7;
    store->SetData<Counter>("long", longer);
    EXPECT_EQ(preferences.GetString("long"), R"({"count":7,"label":")" + std::string(300, 'x') + R"("})")
        << "a record changed in place is written as it is at its save";
}

TEST_F(StoreFixture, HandleKeepsItsRecordUntilUpdated) {
    engine::Owner owner;
    // The handle takes its record when it is built, while the key still gives a default one; this
    // is why it reads 0 after a record with 3 has been stored.
    core::storage::StorageData<Counter> handle(owner, *store, "score");
    auto replacement = std::make_shared<Counter>();
    replacement->count = 3;
    store->SetData<Counter>("score", replacement);
    EXPECT_EQ(handle.Value()->count, 0);
    handle.Update();
    EXPECT_EQ(handle.Value()->count, 3);
}

// Adds no fields; it only serves to store a record whose real type is derived from the type asked
// for.
struct Labelled : Counter {};

// A hold goes straight to the key's entry in the cache from its first read or write on: whatever happens to the key
// by other ways, it must read and write what the key's `GetData` and `SetData` would.
TEST_F(StoreFixture, AHeldKeyReadsAndWritesWhatTheKeyWould) {
    core::storage::RecordHold<Counter> held(*store, "score");
    const std::shared_ptr<Counter> first = held.Get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, store->GetData<Counter>("score"));
    EXPECT_FALSE(preferences.HasKey("score")) << "a default record is not written until saved";

    // Replaces the record behind the hold's back after its first read; the hold must follow the
    // key and not keep the old object.
    auto other = std::make_shared<Counter>();
    other->count = 4;
    store->SetData<Counter>("score", other, SaveMode::NotSave);
    EXPECT_EQ(held.Get(), other);
    Listener listener;
    store->AddUpdateDataListener<Counter>(listener, "score", &Listener::OnCounter);
    auto mine = std::make_shared<Counter>();
    mine->count = 8;
    // A write through the hold does all that `SetData` does: it replaces the live record, tells
    // the listener and saves the text.
    held.Set(mine);
    EXPECT_EQ(store->GetData<Counter>("score"), mine);
    EXPECT_EQ(listener.seen, std::vector<int>{8});
    EXPECT_EQ(preferences.GetString("score"), R"({"count":8,"label":"none"})");

    store->RemoveData("score");
    EXPECT_EQ(held.Get(), nullptr);
    auto derived = std::make_shared<Labelled>();
    store->SetData<Counter>("score", derived);
    EXPECT_EQ(held.Get(), derived) << "a record of a type derived from the one asked for";
    // The key now holds a type that is not a `Counter`. Both ways of reading throw instead of
    // returning null, so a wrong type cannot be mistaken for a removed record.
    store->SetData<Other>("score", std::make_shared<Other>());
    EXPECT_THROW(held.Get(), std::runtime_error);
    EXPECT_THROW(store->GetData<Counter>("score"), std::runtime_error);
    // Writing null works even though the hold cannot read the record that is there now.
    held.Set(nullptr);
    EXPECT_FALSE(preferences.HasKey("score"));
    EXPECT_EQ(store->GetData<Counter>("score"), nullptr);

    core::storage::RecordHold<Counter> unnamed(*store, "");
    EXPECT_THROW(unnamed.Get(), std::invalid_argument);
    unnamed.Set(std::make_shared<Counter>());  // writing does not check the key, reading does
    EXPECT_THROW(unnamed.Get(), std::invalid_argument);

    // `held` was made on the store from before the restart, so reading afterwards takes a new hold
    // on the new store.
    held.Set(mine);
    Restart();
    core::storage::RecordHold<Counter> next(*store, "score");
    EXPECT_EQ(next.Get()->count, 8) << "what a hold saved is what the next launch reads";
}

TEST_F(StoreFixture, AReadThroughAHoldRunsTheQueuedRemovalsAsAnyRead) {
    // Three equal registrations: a removal takes two of those there are when it is queued, so whether the first
    // removal ran before the second was asked for decides whether the third registration goes too.
    Listener listener;
    for (int i = 0; i < 3; ++i) {
        store->AddUpdateDataListener<Counter>(listener, "score", &Listener::OnCounter);
    }
    core::storage::RecordHold<Counter> held(*store, "score");
    // Ties the hold to its cache entry, so that the reads below take the direct way.
    held.Get();
    store->RemoveUpdateDataListener<Counter>(listener, "score", &Listener::OnCounter);
    // This read must run the queued removal, leaving one of three registrations for the second
    // removal to take. Were it still queued, both removals would count the same two, and the third
    // would log a 0 at the `Set`.
    held.Get();
    store->RemoveUpdateDataListener<Counter>(listener, "score", &Listener::OnCounter);
    held.Set(std::make_shared<Counter>());
    EXPECT_TRUE(listener.seen.empty());
}

TEST(FirstPlayChecker, AnswersTrueForTheWholeFirstRunOnly) {
    engine::MemoryPreferences preferences;
    core::storage::FirstPlayChecker first(preferences);
    EXPECT_TRUE(first.IsFirstPlay());
    // Asked twice because the first answer must not use up the first run; only a new checker on
    // the same preferences answers false.
    EXPECT_TRUE(first.IsFirstPlay());
    core::storage::FirstPlayChecker later(preferences);
    EXPECT_FALSE(later.IsFirstPlay());
}

}  // namespace
