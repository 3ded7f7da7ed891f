/*
 * Tests a side panel whose slots are held by key and may count down and remove themselves. The
 * controller asks the factory for a slot of the kind its creation model calls for and keeps it in
 * the panel model, while the timers advance only when a test runs frames. The tests cover one slot
 * per key, timers tied to their own slot, replacement under a new key, clicks, and the choice of
 * slot kind.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/KeyHolder.h"
#include "screens/sidepanel/DynamicPanelController.h"
#include "support/Launch.h"

namespace {

using screens::sidepanel::ButtonSlotCreationModel;
using screens::sidepanel::DynamicPanelController;
using screens::sidepanel::DynamicPanelModel;
using screens::sidepanel::SlotFactory;
using screens::sidepanel::TimeSlotCreationModel;

struct Counter : core::IActionCommand {
    void Execute() override { ++runs; }
    int runs = 0;
};

/// The panel's registry and facade over a clock that moves with the test's frames.
struct PanelFixture : ::testing::Test {
    // StartTime is left unset here; the test that needs a start in the past sets it itself.
    std::shared_ptr<TimeSlotCreationModel> Timed(const std::string& key, float seconds) {
        auto model = std::make_shared<TimeSlotCreationModel>(core::KeyHolder(key));
        model->Duration = seconds;
        return model;
    }
    // The command may be null when a test only looks at the kind of slot that is made.
    std::shared_ptr<ButtonSlotCreationModel> Button(const std::string& key, std::shared_ptr<Counter> command) {
        auto model = std::make_shared<ButtonSlotCreationModel>(core::KeyHolder(key));
        model->OnClickCommand = std::move(command);
        return model;
    }
    bool Has(const std::string& key) const { return panel.HasSlot(core::KeyHolder(key)); }

    // The order of these members matters: launch takes the clock and preferences, the factory
    // takes launch's timers, and the panel takes the model and factory. They are destroyed in
    // reverse, so each user goes before what it refers to.
    testing_support::ManualClock wall;
    engine::MemoryPreferences preferences;
    testing_support::Launch launch{wall, preferences};
    DynamicPanelModel model;
    SlotFactory factory{launch.timers};
    DynamicPanelController panel{model, factory};
};

TEST_F(PanelFixture, ATimeSlotRemovesItselfWhenItsTimeIsUpAndAKeyHoldsOneSlot) {
    panel.AddSlot(core::KeyHolder("speed"), Timed("speed", 2));
    auto counter = std::make_shared<Counter>();
    // The key is taken, so this call leaves the panel as it was. Both slots would answer to the
    // same key, which is why the container's type is checked below to tell them apart.
    panel.AddSlot(core::KeyHolder("speed"), Button("speed", counter));
    ASSERT_TRUE(Has("speed"));
    EXPECT_NE(dynamic_cast<screens::sidepanel::TimeSlotContainer*>(model.FindSlot("speed")), nullptr)
        << "the first slot stays";
    // 150 frames of 1/60 second make 2.5 seconds, past the slot's 2.
    launch.Frames(150, 1.0 / 60);
    EXPECT_FALSE(Has("speed"));
}

TEST_F(PanelFixture, ATimeSlotWithNoTimeOrAnOldStartGoesAtOnce) {
    panel.AddSlot(core::KeyHolder("zero"), Timed("zero", 0));
    auto old = Timed("old", 60);
    // The start lies 120 seconds back and the duration is 60, so the time ran out 60 seconds ago.
    // No frame is run before the checks, so both slots must be gone by the time AddSlot returns.
    old->StartTime = std::make_shared<core::clock::Time>(launch.clock.Now().AddMilliseconds(-120000));
    panel.AddSlot(core::KeyHolder("old"), old);
    EXPECT_FALSE(Has("zero"));
    EXPECT_FALSE(Has("old"));
}

TEST_F(PanelFixture, ARemovedSlotsTimerNeverRemovesTheSlotThatTookItsKey) {
    panel.AddSlot(core::KeyHolder("boost"), Timed("boost", 1));
    panel.DestroySlot(core::KeyHolder("boost"));
    panel.AddSlot(core::KeyHolder("boost"), Timed("boost", 5));
    // Two seconds pass: enough for the first slot's 1 second timer to have fired, too few for the
    // second slot's 5.
    launch.Frames(120, 1.0 / 60);
    EXPECT_TRUE(Has("boost")) << "the first timer went with its slot";
}

TEST_F(PanelFixture, AReplacementTakesThePlaceOnlyOfAnExistingSlotOntoAFreeKey) {
    auto counter = std::make_shared<Counter>();
    // The target key is free, but there is no slot to replace, so nothing is added.
    panel.ReplaceSlotWithNew(core::KeyHolder("none"), core::KeyHolder("none/timer-slot"), Timed("x", 1));
    EXPECT_FALSE(Has("none/timer-slot"));

    panel.AddSlot(core::KeyHolder("a"), Button("a", counter));
    panel.AddSlot(core::KeyHolder("b"), Timed("b", 1));
    // Refused: "b" is taken, so nothing moves and the refused slot never counts down.
    panel.ReplaceSlotWithNew(core::KeyHolder("a"), core::KeyHolder("b"), Timed("b", 100));
    EXPECT_TRUE(Has("a"));
    // 90 frames make 1.5 seconds. The slot of 1 second is gone by then, while the refused one of
    // 100 seconds would still be there.
    launch.Frames(90, 1.0 / 60);
    EXPECT_FALSE(Has("b")) << "the slot that stayed under b kept its own one second";

    panel.ReplaceSlotWithNew(core::KeyHolder("a"), core::KeyHolder("a/timer-slot"), Timed("a/timer-slot", 10));
    EXPECT_FALSE(Has("a"));
    EXPECT_TRUE(Has("a/timer-slot"));
}

TEST_F(PanelFixture, AButtonRunsItsCommandAndAnUnknownKindIsRefused) {
    auto counter = std::make_shared<Counter>();
    panel.AddSlot(core::KeyHolder("tap"), Button("tap", counter));
    auto* button = dynamic_cast<screens::sidepanel::ButtonSlotContainer*>(model.FindSlot("tap"));
    ASSERT_NE(button, nullptr);
    button->ButtonSlotController().OnClick();
    EXPECT_EQ(counter->runs, 1);
    // Derives straight from the general model, so it matches none of the kinds the factory can
    // make. A null model is refused with the same exception.
    struct Other : screens::sidepanel::SlotCreationModel {
        Other() : SlotCreationModel(core::KeyHolder("other")) {}
    };
    EXPECT_THROW(panel.AddSlot(core::KeyHolder("other"), std::make_shared<Other>()), std::out_of_range);
    EXPECT_THROW(factory.CreateSlotContainer(nullptr), std::out_of_range);
}

TEST_F(PanelFixture, EachModelMakesTheSlotOfItsKindAndADerivedModelCountsAsItsBase) {
    using screens::sidepanel::SlotKind;
    // Adds nothing to its base, so the factory has to accept a derived type and not only an exact
    // match.
    struct LongBoost : TimeSlotCreationModel {
        LongBoost() : TimeSlotCreationModel(core::KeyHolder("long")) {}
    };
    auto buttonTime = std::make_shared<screens::sidepanel::ButtonTimeSlotCreationModel>(core::KeyHolder("both"));
    // Even with no time to run the slot gets a time controller; here the factory is called
    // directly, so no panel removes the slot.
    buttonTime->Duration = 0;
    const struct {
        std::shared_ptr<screens::sidepanel::ISlotCreationModel> model;
        SlotKind kind;
        // Whether the slot is expected to have a time controller.
        bool counts;
    } cases[] = {
        {Button("tap", nullptr), SlotKind::Button, false},
        {Timed("speed", 5), SlotKind::Time, true},
        {std::make_shared<LongBoost>(), SlotKind::Time, true},
        {buttonTime, SlotKind::ButtonTime, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model->GetSlotKeyHolder().GetKey());
        const std::unique_ptr<screens::sidepanel::SlotContainer> slot = factory.CreateSlotContainer(c.model);
        EXPECT_EQ(slot->Kind(), c.kind);
        // Compares addresses: the slot must refer to the very model it was made from, not to a
        // copy.
        EXPECT_EQ(&slot->CreationModel(), c.model.get());
        EXPECT_EQ(slot->TimeController() != nullptr, c.counts);
        switch (c.kind) {
            case SlotKind::Button:
                EXPECT_NE(dynamic_cast<screens::sidepanel::ButtonSlotContainer*>(slot.get()), nullptr);
                break;
            case SlotKind::Time:
                EXPECT_NE(dynamic_cast<screens::sidepanel::TimeSlotContainer*>(slot.get()), nullptr);
                break;
            case SlotKind::ButtonTime:
                EXPECT_NE(dynamic_cast<screens::sidepanel::ButtonTimeSlotContainer*>(slot.get()), nullptr);
                break;
        }
    }
}

}  // namespace
