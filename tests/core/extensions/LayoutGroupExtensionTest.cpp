/*
 * Checks helpers that rebuild a layout group at once and one that switches a group off without
 * moving its rows. The fixture builds a vertical column with rows A and B and runs a frame, so
 * both are already placed when a test starts. The tests then add or reorder rows and compare their
 * distances from the column's top edge.
 */
#include "core/extensions/LayoutGroupExtension.h"

#include <gtest/gtest.h>

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiFixture.h"

namespace {

using engine::ui::VerticalLayoutGroup;

/// A column of 50-unit rows in a canvas, laid out once.
class LayoutGroupExtensionTest : public engine::ui::test::UiTest {
protected:
    LayoutGroupExtensionTest() : canvas(MakeCanvas()) {
        column = &MakeRect(canvas, "Column", {0, 1}, {0, 1}, {0, 1}, {0, 0}, {200, 400});
        group = &column->Object().AddComponent<VerticalLayoutGroup>();
        AddRow("A");
        AddRow("B");
        Frame();
    }

    // Without a parent the row goes under the column; passing another row's object nests it one
    // level deeper.
    engine::ui::RectTransform& AddRow(const char* name, engine::SceneObject* parent = nullptr) {
        return MakeRect(parent ? *parent : column->Object(), name, {0, 1}, {0, 1}, {0, 1}, {0, 0}, {100, 50});
    }
    /// Pixels from the column's top edge down to the row's.
    float Drop(const engine::ui::RectTransform& row) const { return row.ScreenRect().y - column->ScreenRect().y; }

    engine::SceneObject& canvas;
    engine::ui::RectTransform* column = nullptr;
    VerticalLayoutGroup* group = nullptr;
};

TEST_F(LayoutGroupExtensionTest, ARowAddedIsPlacedAtOnceNotAtTheNextPass) {
    engine::ui::RectTransform& c = AddRow("C");
    // No frame has run since the row was added, so the placement seen below can only come from
    // ForceRebuild.
    EXPECT_FALSE(c.LaidOut());
    core::extensions::ForceRebuild(*group);
    ASSERT_TRUE(c.LaidOut());
    // B is the second row, so its drop is one full step, spacing included. The third row must then
    // lie at two steps, with no need to hard-code the step's size.
    const float step =
        Drop(*column->Object().GetTransform().Find("B")->Object().GetComponent<engine::ui::RectTransform>());
    EXPECT_GT(step, 0);
    EXPECT_FLOAT_EQ(Drop(c), 2 * step);
}

TEST_F(LayoutGroupExtensionTest, RowsOfAnInnerColumnArePlacedWithTheOuterOne) {
    engine::ui::RectTransform& inner = AddRow("Inner");
    inner.Object().AddComponent<VerticalLayoutGroup>();
    engine::ui::RectTransform& first = AddRow("First", &inner.Object());
    engine::ui::RectTransform& second = AddRow("Second", &inner.Object());
    core::extensions::ForceRebuildWithChildren(*group);
    ASSERT_TRUE(second.LaidOut());
    EXPECT_GT(Drop(second), Drop(first));
    // The inner column's first row starts at its top edge, so both have the same drop.
    EXPECT_FLOAT_EQ(Drop(first), Drop(inner));
}

TEST_F(LayoutGroupExtensionTest, ADisabledColumnKeepsThePlacesItLastGave) {
    engine::ui::RectTransform& b =
        *column->Object().GetTransform().Find("B")->Object().GetComponent<engine::ui::RectTransform>();
    const float before = Drop(b);
    // With a drop of zero, staying in place could not be told from moving to the top.
    ASSERT_GT(before, 0);
    core::extensions::Disable(*group);
    EXPECT_FALSE(group->Enabled());
    b.GetTransform().SetSiblingIndex(0);  // an active column would move it to the top
    Frame();
    EXPECT_FLOAT_EQ(Drop(b), before);
}

}  // namespace
