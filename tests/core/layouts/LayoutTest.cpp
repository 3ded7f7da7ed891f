/*
 * Checks that a layout's child list, its `Parent()` and the scene hierarchy agree while layouts
 * are appended, adopted and destroyed. Destroying a layout first destroys its children, then
 * announces its own start, and only then takes it off its parent's list. Several tests therefore
 * look both at the lists and at the state of the scene objects.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/layouts/Layout.h"
#include "core/support/InterfaceFixture.h"
#include "core/widgets/TapLayout.h"

namespace core::layouts {
namespace {

using Layouts = test::InterfaceFixture;

TEST_F(Layouts, ChildrenGoLastFirstBeforeTheParentLeavesItsOwnParent) {
    Layout& root = MakeLayout("Root");
    Layout& parent = MakeLayout("Parent");
    root.AppendChildElement(parent);
    std::vector<std::string> log;
    for (const char* name : {"A", "B", "C"}) {
        Layout& child = MakeLayout(name);
        parent.AppendChildElement(child);
        // Copies `name`, because the loop variable is gone when the handler runs; `log` outlives
        // the handlers' use of it and is taken by reference.
        child.OnStartDestroy().Subscribe(child, [&log, name] { log.emplace_back(name); });
    }
    Layout& a = dynamic_cast<Layout&>(*parent.GetChildElementLayout(0));
    // A position other than the origin, so that attaching the child a second time would show if it
    // reset the position.
    const glm::vec3 moved{3, 4, 0};
    a.GetTransform().SetLocalPosition(moved);
    parent.AppendChildElement(a);  // already listed: no second entry, no move
    EXPECT_EQ(parent.GetAllChildrenElements().size(), 3U);
    EXPECT_EQ(a.GetTransform().Parent(), &parent.GetTransform());
    EXPECT_EQ(a.GetTransform().LocalPosition(), moved);

    parent.OnStartDestroy().Subscribe(parent, [&] {
        log.emplace_back("parent");
        EXPECT_EQ(root.GetAllChildrenElements().size(), 1U);  // still listed while it starts
    });
    parent.Destroy();
    EXPECT_EQ(log, (std::vector<std::string>{"C", "B", "A", "parent"}));
    EXPECT_TRUE(root.GetAllChildrenElements().empty());
    EXPECT_TRUE(parent.GetSceneObject().Destroying());
}

TEST_F(Layouts, ADeactivatedLayoutStaysSwitchedOffWithNoChildren) {
    Layout& root = MakeLayout("Root");
    Layout& layout = MakeLayout("Deactivated");
    root.AppendChildElement(layout);
    layout.AppendChildElement(MakeLayout("Child"));
    layout.SetDestroyType(DestroyType::Deactivate);
    layout.Destroy();
    Frame();
    // The reference tests as empty once its object is destroyed. It is checked before `layout` is
    // used again, after a frame in which a pending destruction could have taken place.
    engine::Ref<Layout> alive(&layout);
    ASSERT_TRUE(alive);
    EXPECT_FALSE(layout.GetSceneObject().ActiveSelf());
    EXPECT_TRUE(layout.GetAllChildrenElements().empty());
    EXPECT_TRUE(root.GetAllChildrenElements().empty());
}

TEST_F(Layouts, DestroyEndsWhenAChildBelongsToAnotherLayout) {
    Layout& first = MakeLayout("First");
    Layout& second = MakeLayout("Second");
    Layout& shared = MakeLayout("Shared");
    second.AppendChildElement(shared);
    first.AppendChildElement(shared);  // listed twice; its parent is now the first...
    shared.SetParent(&second);         // ...until someone points it back at the second
    // The shared layout now names the second as its parent, so leaving its parent does not take it
    // off the first's list. A loop that waits for that list to empty would never end unless the
    // entry is removed there too.
    first.Destroy();
    EXPECT_TRUE(first.GetAllChildrenElements().empty());
    EXPECT_TRUE(second.GetAllChildrenElements().empty());
    EXPECT_TRUE(shared.GetSceneObject().Destroying());
}

TEST_F(Layouts, ALayoutAdoptsTheLayoutsOnItsDirectChildrenWhenItAwakes) {
    engine::SceneObject& panel = Build("Templates/Panel");
    auto& root = *panel.GetComponent<widgets::TapLayout>();
    std::vector<std::string> names;
    for (ILayout* child : root.GetAllChildrenElements()) {
        names.push_back(child->GetSceneObject().Name());
        EXPECT_EQ(child->Parent(), &root);
    }
    // `C` is missing because only direct children are adopted; it sits below `B`, which has
    // adopted it in turn.
    EXPECT_EQ(names, (std::vector<std::string>{"A", "B", "Hidden"}));
    ILayout* b = root.GetChildElementLayout(1);
    ASSERT_EQ(b->GetAllChildrenElements().size(), 1U);
    EXPECT_EQ(b->GetChildElementLayout(0)->GetSceneObject().Name(), "C");
    root.HideChildElements();
    EXPECT_FALSE(b->GetSceneObject().ActiveSelf());
}

}  // namespace
}  // namespace core::layouts
