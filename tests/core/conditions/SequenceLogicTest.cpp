/*
 * Exercises a condition that holds when all its member conditions hold, and the announcements it
 * makes as they change. Members announce through OnChangeAvailable; the sequence listens, works
 * out the conjunction again and announces the result to its own subscribers. Add evaluates
 * nothing, so a value is available only after Check or a member's announcement. Dispose also
 * disposes the members, and it has to work even in the middle of an announcement.
 */
#include "core/conditions/SequenceLogic.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/conditions/DirectLogic.h"

namespace {

using core::conditions::DirectLogic;
using core::conditions::SequenceLogic;

/// Records every announcement of a condition.
struct Heard : engine::Owner {
    std::vector<bool> values;
    void On(bool value) { values.push_back(value); }
};

TEST(SequenceLogic, AnEmptySequenceTakesTheValuePassedToCheck) {
    SequenceLogic s;
    s.Check(true);
    EXPECT_TRUE(s.IsAvailable());
    s.Check(false);
    EXPECT_FALSE(s.IsAvailable());
}

TEST(SequenceLogic, EveryMemberAnnouncementReEvaluatesAndReAnnouncesTheConjunction) {
    auto yes = std::make_shared<DirectLogic>(true);
    auto no = std::make_shared<DirectLogic>(false);
    SequenceLogic s;
    Heard heard;
    s.OnChangeAvailable.Subscribe(heard, &Heard::On);
    s.Add(yes);
    s.Add(no);
    EXPECT_TRUE(heard.values.empty());  // adding checks nothing
    s.Check(true);
    no->SetValue(true);
    yes->SetValue(true);  // unchanged, still announced
    no->SetValue(false);
    // Check gives true and false, so false; the second member turning true gives true; the
    // repeated true gives true again; the last change gives false.
    EXPECT_EQ(heard.values, (std::vector<bool>{false, true, true, false}));
}

TEST(SequenceLogic, AMemberAddedAfterCheckCountsOnlyFromTheNextChange) {
    auto yes = std::make_shared<DirectLogic>(true);
    auto no = std::make_shared<DirectLogic>(false);
    SequenceLogic s;
    s.Add(yes);
    // The argument counts only while the sequence is empty: with one true member the result is
    // true despite the false passed here.
    s.Check(false);
    EXPECT_TRUE(s.IsAvailable());
    s.Add(no);
    EXPECT_TRUE(s.IsAvailable());
    // Setting the value it already has is still an announcement, so the sequence evaluates again
    // and now takes in the false member.
    yes->SetValue(true);
    EXPECT_FALSE(s.IsAvailable());
}

TEST(UnitLogic, SameValueTwiceAnnouncesTwiceAndDisposeSilencesFormerListeners) {
    DirectLogic d(false);
    Heard heard;
    d.OnChangeAvailable.Subscribe(heard, &Heard::On);
    d.SetValue(true);
    d.SetValue(true);
    d.Dispose();
    d.SetValue(false);
    EXPECT_EQ(heard.values, (std::vector<bool>{true, true}));
}

TEST(SequenceLogic, DisposeUnhooksAndDisposesEveryMemberAndEmptiesTheList) {
    auto member = std::make_shared<DirectLogic>(true);
    auto sequence = std::make_shared<SequenceLogic>();
    Heard ofMember;
    Heard ofSequence;
    member->OnChangeAvailable.Subscribe(ofMember, &Heard::On);
    sequence->OnChangeAvailable.Subscribe(ofSequence, &Heard::On);
    sequence->Add(member);
    sequence->Add(member);  // twice: heard twice
    // The sequence subscribed once for each Add, so this single change makes it evaluate and
    // announce twice.
    member->SetValue(true);
    EXPECT_EQ(ofSequence.values, (std::vector<bool>{true, true}));

    sequence->Dispose();
    EXPECT_TRUE(sequence->Units().empty());
    member->SetValue(false);
    EXPECT_EQ(ofMember.values, (std::vector<bool>{true}));  // the member's own listeners were cleared too
    EXPECT_EQ(ofSequence.values.size(), 2u);
    EXPECT_EQ(member->OnChangeAvailable.Count(), 0u);
}

/// Drops its sequence when told it is available: an owner that lets go inside the notification.
struct DropsOnAvailable : engine::Owner {
    std::shared_ptr<SequenceLogic> sequence;
    int calls = 0;
    // Dispose clears subscriptions while they are being notified, and reset drops the test's only
    // reference to the sequence while its code is still on the call stack. Both the sequence and
    // the event must stay usable until the notification returns.
    void On(bool available) {
        ++calls;
        if (available) {
            sequence->Dispose();
            sequence.reset();
        }
    }
};

TEST(SequenceLogic, MayBeDisposedAndReleasedInsideItsMembersNotification) {
    auto member = std::make_shared<DirectLogic>(false);
    DropsOnAvailable owner;
    owner.sequence = std::make_shared<SequenceLogic>();
    owner.sequence->OnChangeAvailable.Subscribe(owner, &DropsOnAvailable::On);
    owner.sequence->Add(member);
    member.reset();  // the sequence holds the only reference
    owner.sequence->Check(false);
    // This copies the shared pointer, so the member outlives the sequence's Dispose while its own
    // SetValue is still running.
    auto held = owner.sequence->Units().front();
    std::static_pointer_cast<DirectLogic>(held)->SetValue(true);
    EXPECT_EQ(owner.sequence, nullptr);
    // One call came from Check with false, the other from SetValue with true, which dropped the
    // sequence.
    EXPECT_EQ(owner.calls, 2);
}

}  // namespace
