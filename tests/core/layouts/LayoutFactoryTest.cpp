/*
 * Checks the way from a template asset to a layout in the scene. A pool holds copies of a
 * template, the factory finds a style by layout type and name, and the builder attaches the result
 * to a root. Destroying a pooled layout sends it back to its pool, so the tests also look at what
 * a reused copy brings along. Each test builds its own factory on the fixture's shared services.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/layouts/LayoutBuilderService.h"
#include "core/layouts/LayoutFactory.h"
#include "core/support/InterfaceFixture.h"
#include "core/widgets/ButtonVariants.h"
#include "core/widgets/TapLayout.h"

namespace core::layouts {
namespace {

class LayoutFactoryTest : public test::InterfaceFixture {
protected:
    startup::CreatorInDiContainer creator{container};
    startup::AssetProvider assets{data};
    CreatorPoolObject creatorPool{container};
    // Takes `creatorPool` as an argument, so it has to be declared after it: members are
    // constructed in the order of declaration.
    PoolService pools{creatorPool};
    engine::Diagnostics& diagnostics = engine.Services().diagnostics;

    // Lists the names in child order, so position i here is the layout that
    // `GetChildElementLayout(i)` returns.
    std::vector<std::string> Names(ILayout& layout) {
        std::vector<std::string> names;
        for (ILayout* child : layout.GetAllChildrenElements()) {
            names.push_back(child->GetSceneObject().Name());
        }
        return names;
    }
};

TEST_F(LayoutFactoryTest, APoolMakesItsCopiesAheadAndMoreOnDemand) {
    auto* source = data.Load<engine::SceneTemplate>("Templates/Leaf");
    auto pool = pools.CreateAndInitialize(*source, "Leaf", 3);
    engine::Transform& parent = pool->ObjectParent();
    EXPECT_EQ(parent.Object().Name(), "Leaf Pool");
    EXPECT_FALSE(parent.Object().ActiveSelf());
    ASSERT_EQ(parent.ChildCount(), 3);
    for (engine::Transform* copy : parent.Children()) {
        EXPECT_EQ(copy->Object().Name(), "Leaf (Pooled)");
        EXPECT_FALSE(copy->Object().ActiveSelf());
    }
    // A second initialization is refused before it makes anything: the count below is still 3.
    EXPECT_THROW(pool->TryInitialize(), std::logic_error);
    EXPECT_EQ(parent.ChildCount(), 3);

    std::vector<engine::SceneObject*> taken;
    // Takes one more than the three made ahead. Taken copies stay below the pool's parent, so its
    // child count also tells how many copies exist.
    for (int i = 0; i < 4; ++i) {
        taken.push_back(&pool->GetSceneObject());
        EXPECT_TRUE(taken.back()->ActiveSelf());
    }
    EXPECT_EQ(parent.ChildCount(), 4);  // the fourth was made on demand
    EXPECT_FALSE(pool->HasPooledObjects());

    pool->Release(taken[0]);
    EXPECT_EQ(&pool->GetSceneObject(), taken[0]);  // the last returned comes out first
    pool->Release(taken[0]);
    // The copy is already back in the pool. Storing it twice would let two callers take the same
    // object, so the second return is refused, and the count of 1 below shows that neither bad
    // call added an entry.
    EXPECT_THROW(pool->Release(taken[0]), std::runtime_error);
    EXPECT_THROW(pool->Release(nullptr), std::invalid_argument);
    EXPECT_EQ(pool->PooledCount(), 1U);
}

TEST_F(LayoutFactoryTest, StylesAreFoundByTheExactTypeOfTheirTemplate) {
    LayoutFactory factory(creator, pools, assets, diagnostics);
    EXPECT_NE(factory.Create<widgets::TapLayout>("Plain"), nullptr);
    // `Default` is also the name of a `TapLayout` style further down; a name is looked up only
    // among the styles of the requested type.
    EXPECT_NE(factory.Create<widgets::ButtonWithText>("Default"), nullptr);
    EXPECT_EQ(factory.Create<widgets::TapLayout>("Leaf"), nullptr);        // a style of another type
    EXPECT_EQ(factory.Create<widgets::ButtonLayout>("Default"), nullptr);  // its base finds no subclass's style
    EXPECT_EQ(factory.Create<Layout>("Default"), nullptr);
    EXPECT_NE(factory.Create<Layout>("Leaf"), nullptr);
    EXPECT_NE(factory.PoolOf(typeid(widgets::TapLayout), "Default"), nullptr);
    // `Plain` can be created, as the first check shows, yet has no pool. A null here therefore
    // does not mean that the style is unknown.
    EXPECT_EQ(factory.PoolOf(typeid(widgets::TapLayout), "Plain"), nullptr);
}

TEST_F(LayoutFactoryTest, ARepeatedStyleStopsTheFactoryNamingTheSecondAsset) {
    engine::Assets repeated(std::string(VENDANGE_TEST_DATA) + "/layouts-repeated", engine.Services().types);
    try {
        // Provider and factory are both built inside the try, so the error may come from either of
        // them.
        startup::AssetProvider provider(repeated);
        LayoutFactory factory(creator, pools, provider, diagnostics);
        FAIL() << "built";
    } catch (const std::runtime_error& error) {
        const std::string message = error.what();
        // `rfind` with position 0 matches only at the start of the message, so whatever follows
        // the style name is left open.
        EXPECT_EQ(message.rfind("Error! Style repeats!:\nStyleFile: Second StyleName: Default", 0), 0U) << message;
    }
}

TEST_F(LayoutFactoryTest, APooledWindowComesBackWithItsTemplateChildrenAndOnlyItsRootReturns) {
    LayoutFactory factory(creator, pools, assets, diagnostics);
    LayoutBuilderService builder(factory, diagnostics);
    ObjectPool& pool = *factory.PoolOf(typeid(widgets::TapLayout), "Default");
    Layout& root = MakeLayout("Root");

    auto& first = builder.BuildLayoutOfType<widgets::TapLayout>(root, "Default");
    Frame();
    EXPECT_EQ(Names(first), (std::vector<std::string>{"A", "B", "Hidden"}));
    first.Destroy();
    Frame();
    EXPECT_TRUE(first.GetAllChildrenElements().empty());
    EXPECT_EQ(pool.AliveCount(), 0U);
    // Both copies of this pool are back and none is out, so the pool holds two in all. A nested
    // layout returned as well would raise the count.
    EXPECT_EQ(pool.PooledCount(), 2U);  // the nested layouts went nowhere

    auto& again = builder.BuildLayoutOfType<widgets::TapLayout>(root, "Default");
    Frame();
    // The last copy returned is the first one taken, so the same object comes back. Its child list
    // was emptied on the way in and has to be filled again from the objects still below it.
    EXPECT_EQ(&again, &first);
    EXPECT_EQ(Names(again), (std::vector<std::string>{"A", "B", "Hidden"}));
    ILayout* b = again.GetChildElementLayout(1);
    EXPECT_EQ(Names(*b), (std::vector<std::string>{"C"}));
    EXPECT_TRUE(b->GetSceneObject().ActiveInHierarchy());
    EXPECT_FALSE(again.GetChildElementLayout(2)->GetSceneObject().ActiveSelf());

    // Copies beyond the pool's size go back too.
    std::vector<widgets::TapLayout*> built{&again};
    // One pooled copy is left while `again` is out. This call takes it and the next has to make a
    // third, hence 3 in the pool after all are destroyed.
    built.push_back(&builder.BuildLayoutOfType<widgets::TapLayout>(root, "Default"));
    built.push_back(&builder.BuildLayoutOfType<widgets::TapLayout>(root, "Default"));
    for (auto* layout : built) {
        layout->Destroy();
    }
    Frame();
    EXPECT_EQ(pool.PooledCount(), 3U);
    EXPECT_TRUE(root.GetAllChildrenElements().empty());
}

TEST_F(LayoutFactoryTest, TheBuilderAppendsOrRaisesLeavingTheRootAsItWas) {
    LayoutFactory factory(creator, pools, assets, diagnostics);
    LayoutBuilderService builder(factory, diagnostics);
    Layout& root = MakeLayout("Root");
    // An unknown style raises before the root is touched, so a caller that catches the error finds
    // its child list unchanged.
    EXPECT_THROW(builder.BuildLayoutOfType<widgets::TapLayout>(root, "Missing"), std::runtime_error);
    EXPECT_TRUE(root.GetAllChildrenElements().empty());

    // This form takes the template itself instead of a style name, and returns a pointer.
    auto* button =
        builder.BuildLayout<widgets::ButtonWithText>(root, *data.Load<engine::SceneTemplate>("Templates/Button"));
    ASSERT_NE(button, nullptr);
    // Appending has to set both links: the entry in the root's child list and the parent in the
    // scene.
    EXPECT_EQ(root.GetChildElementLayout(0), button);
    EXPECT_EQ(button->GetTransform().Parent(), &root.GetTransform());
}

}  // namespace
}  // namespace core::layouts
