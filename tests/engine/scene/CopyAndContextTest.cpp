/*
 * Checks that copying an object tree gives an independent tree, and that a context on an object
 * gives its branch a container of its own. Instantiate copies, remaps references and injects
 * before the copy wakes; injection that meets a context leaves the branch to that context, whose
 * installers bind into a child container. The tests tell from the greeting a holder received which
 * container served it. Destroyed objects and their containers are gone after the next Frame.
 */
#include <gtest/gtest.h>

#include "TestComponents.h"
#include "engine/container/ObjectContext.h"
#include "engine/scene/FieldCopy.h"
#include "engine/scene/SceneTemplate.h"
#include "support/SceneFixture.h"

namespace engine::test {
namespace {

using testing_support::SceneFixture;

class CopyAndContext : public SceneFixture {
protected:
    // A new fixture is built for each test, so each one starts with these types registered.
    CopyAndContext() {
        types.Register<Holder, Component>("Holder");
        types.Register<GreetingInstaller, Component>("GreetingInstaller");
        types.Register<ObjectContext, Component>("ObjectContext");
        types.Register<SceneTemplate, Asset>("SceneTemplate");
    }
};

TEST_F(CopyAndContext, CopyRemapsReferencesInsideTheTreeAndKeepsThoseOutside) {
    container.Bind<Greeting>().FromValue(Greeting{});
    SceneObject& outside = Project().CreateObject("outside");
    SceneObject& original = Project().CreateObject("original");
    original.GetTransform().SetLocalPosition({1, 2, 3});
    SceneObject& child = Project().CreateObject("child", &original.GetTransform());
    child.SetActive(false);
    Holder& top = original.AddComponent<Holder>();
    Holder& bottom = child.AddComponent<Holder>();
    top.count = 7;
    top.values = {1, 2};
    top.target = child;
    // The two holders point at each other, so no order of copying settles both links in one pass:
    // they can be set only once both copies exist.
    top.peer = bottom;
    bottom.target = outside;
    bottom.peer = top;

    SceneObject& copy = Project().Instantiate(original, nullptr, container);
    ASSERT_NE(&copy, &original);
    SceneObject& copiedChild = copy.GetTransform().Child(0).Object();
    auto* copiedTop = copy.GetComponent<Holder>();
    auto* copiedBottom = copiedChild.GetComponent<Holder>();
    ASSERT_TRUE(copiedTop && copiedBottom);
    EXPECT_EQ(copiedTop->count, 7);
    EXPECT_EQ(copiedTop->values, (std::vector<int>{1, 2}));
    EXPECT_EQ(copiedTop->target.Get(), &copiedChild);
    EXPECT_EQ(copiedTop->peer.Get(), copiedBottom);
    EXPECT_EQ(copiedBottom->target.Get(), &outside);
    EXPECT_EQ(copiedBottom->peer.Get(), copiedTop);
    EXPECT_EQ(copy.GetTransform().LocalPosition(), glm::vec3(1, 2, 3));
    EXPECT_FALSE(copiedChild.ActiveSelf());
    EXPECT_NE(copy.InstanceId(), original.InstanceId());
    // Injected before its first activation, inactive objects included.
    EXPECT_TRUE(copiedTop->injectedBeforeAwake);
    EXPECT_NE(copiedBottom->greeting, nullptr);
    EXPECT_EQ(top.peer.Get(), &bottom);  // the original is untouched
}

TEST_F(CopyAndContext, ContextOnACopyIsAChildOfTheCreatorsContainerAndDiesWithTheObject) {
    container.Bind<Greeting>().FromValue(Greeting{"outer"});
    SceneObject& original = Project().CreateObject("window");
    original.SetActive(false);
    original.AddComponent<ObjectContext>();
    original.AddComponent<GreetingInstaller>().text = "inner";
    SceneObject& inside = Project().CreateObject("inside", &original.GetTransform());
    inside.AddComponent<Holder>();

    SceneObject& copy = Project().Instantiate(original, nullptr, container);
    auto* context = copy.GetComponent<ObjectContext>();
    // Instantiate alone has made the context run; no frame passes in between, and the original is
    // switched off.
    ASSERT_TRUE(context->HasRun());
    EXPECT_EQ(context->GetContainer()->Parent(), &container);
    EXPECT_EQ(copy.GetComponent<GreetingInstaller>()->installs, 1);
    // The passed container binds outer, so inner proves that the nearer container answered.
    EXPECT_EQ(copy.GetTransform().Child(0).Object().GetComponent<Holder>()->greeting->text, "inner");

    // Taken while the context still exists, because the copy and its context go in the Frame
    // below; the reference then reads as empty.
    Ref<Container> inner(context->GetContainer());
    copy.Destroy();
    Frame();
    EXPECT_FALSE(inner);
}

TEST_F(CopyAndContext, ContextRunsOnDemandOnceWhenNotRunOnInjection) {
    Scene& scene = Project();
    // Run is given no container; the parent expected further down is the one set here on the
    // scene.
    scene.SetContainer(&container);
    SceneObject& agent = scene.CreateObject("agent");
    auto& context = agent.AddComponent<ObjectContext>();
    // Switched off in data, as an agent that is set up later would be.
    FieldNode fields;
    fields.children.push_back(FieldNode{.name = "runOnInject", .value = false});
    FieldReplayer reader(fields, types, {});
    // Describe visits the fields and the reader supplies the value from the node, which turns
    // runOnInject off.
    context.Describe(reader);
    auto& installer = agent.AddComponent<GreetingInstaller>();
    Holder& holder = scene.CreateObject("part", &agent.GetTransform()).AddComponent<Holder>();

    container.InjectObject(agent);
    EXPECT_FALSE(context.HasRun());
    EXPECT_EQ(holder.greeting, nullptr);  // outer injection stopped at the context

    context.Run();
    // The second call must change nothing, which the count of installs below shows.
    context.Run();
    EXPECT_TRUE(context.HasRun());
    EXPECT_EQ(installer.installs, 1);
    EXPECT_EQ(context.GetContainer()->Parent(), &container);
    ASSERT_NE(holder.greeting, nullptr);
    EXPECT_EQ(holder.greeting->text, "hello");
}

TEST_F(CopyAndContext, NestedContextsEachServeTheirOwnBranchAndOuterInjectionStopsAtEach) {
    container.Bind<Greeting>().FromValue(Greeting{"project"});
    SceneObject& transport = Project().CreateObject("transport");
    auto& outer = transport.AddComponent<ObjectContext>();
    transport.AddComponent<GreetingInstaller>().text = "transport";
    Holder& body = Project().CreateObject("body", &transport.GetTransform()).AddComponent<Holder>();
    SceneObject& agent = Project().CreateObject("agent", &transport.GetTransform());
    auto& inner = agent.AddComponent<ObjectContext>();
    auto& agentInstaller = agent.AddComponent<GreetingInstaller>();
    agentInstaller.text = "agent";
    Holder& part = Project().CreateObject("part", &agent.GetTransform()).AddComponent<Holder>();

    container.InjectObject(transport);
    ASSERT_TRUE(outer.HasRun() && inner.HasRun());
    EXPECT_EQ(outer.GetContainer()->Parent(), &container);
    // A context takes as parent the container whose injection reached it: the fixture's for the
    // outer one, and the outer one's own for the inner.
    EXPECT_EQ(inner.GetContainer()->Parent(), outer.GetContainer());
    EXPECT_EQ(body.greeting->text, "transport");
    EXPECT_EQ(part.greeting->text, "agent") << "injected once, by its own context only";
    EXPECT_EQ(agentInstaller.installs, 1);

    container.InjectObject(transport);  // again: both have run, nothing is installed twice
    EXPECT_EQ(agentInstaller.installs, 1);

    // Watches the inner container, to show that destroying the outermost object takes the nested
    // one along.
    Ref<Container> innerContainer(inner.GetContainer());
    transport.Destroy();
    Frame();
    EXPECT_FALSE(innerContainer);
}

TEST_F(CopyAndContext, BindingFromATemplateRootMakesOneInjectedCopyInTheContainersScene) {
    container.Bind<Assets>().FromInstance(assets);
    // Names the scene that copies made for this container go into.
    Container& window = container.CreateChild(ContainerOptions{.name = "window", .scene = &Project()});
    window.Bind<Greeting>().FromValue(Greeting{"window"});
    window.Bind<Holder>().FromComponentOnTemplateRoot("Templates/Window");
    // Same template, but its root lacks this component; the binding is accepted, and the failure
    // comes when it is resolved.
    window.Bind<GreetingInstaller>().FromComponentOnTemplateRoot("Templates/Window");
    window.Start();
    EXPECT_TRUE(Project().Roots().empty()) << "lazy: nothing is made before it is asked for";

    Holder& root = window.Resolve<Holder>();
    // The second Resolve gives the same object, so the template is copied once, not per call.
    EXPECT_EQ(&window.Resolve<Holder>(), &root);
    EXPECT_EQ(root.Object().Name(), "Window");
    EXPECT_EQ(root.Object().GetTransform().Parent(), nullptr);
    ASSERT_NE(root.greeting, nullptr);
    EXPECT_EQ(root.greeting->text, "window");
    EXPECT_TRUE(root.injectedBeforeAwake);
    EXPECT_EQ(root.peer->Object().Name(), "Ok");

    // The copy has to be made before the missing component can be noticed, so the throw leaves one
    // to remove; Frame collects it, and the copy made for Holder stays as the one root.
    EXPECT_THROW(window.Resolve<GreetingInstaller>(), InjectionError);
    Frame();
    EXPECT_EQ(Project().Roots().size(), 1U) << "the copy without the component is gone";
}

}  // namespace
}  // namespace engine::test
