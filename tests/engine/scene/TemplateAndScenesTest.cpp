/*
 * Builds object trees from template and scene assets and checks that references, overrides and
 * injected values end up where they belong. The fixture registers the component and asset types by
 * name, and the tests then load assets by path and instantiate templates with a container that
 * supplies the dependencies. References between objects must point inside the tree just built,
 * while references to assets must lead to the one shared asset. The scene test follows an
 * asynchronous load frame by frame, through to its container and the later unload.
 */
#include <gtest/gtest.h>

#include "TestComponents.h"
#include "engine/assets/AssetRef.h"
#include "engine/scene/ScenePath.h"
#include "engine/scene/SceneTemplate.h"
#include "support/SceneFixture.h"

namespace engine::test {
namespace {

using testing_support::SceneFixture;

struct Tone : Asset {
    float pitch = 0;
    void Describe(Fields& f) override { f("pitch", pitch); }
};

/// Points at a shared asset from a scene object.
struct Voice : Component {
    AssetRef<Tone> tone;
    void Describe(Fields& f) override { f("tone", tone); }
};

class TemplateAndScenes : public SceneFixture {
protected:
    // Registration comes before any Load, because the assets refer to these types by the names
    // given here. Each type is registered under the base it is used as, Component or Asset.
    TemplateAndScenes() {
        types.Register<Holder, Component>("Holder");
        types.Register<GreetingInstaller, Component>("GreetingInstaller");
        types.Register<SceneTemplate, Asset>("SceneTemplate");
        types.Register<SceneFile, Asset>("SceneFile");
        types.Register<Tone, Asset>("Tone");
        types.Register<Voice, Component>("Voice");
    }

    // Only an AssetError becomes text; any other exception escapes and fails the test. The
    // fallback "no error" contains none of the words searched for, so a missing error fails the
    // expectations too.
    std::string ErrorOf(const std::function<void()>& action) {
        try {
            action();
        } catch (const AssetError& error) {
            return error.what();
        }
        return "no error";
    }
};

TEST_F(TemplateAndScenes, UsedTemplateIsBuiltWithItsOverridesAndEveryReferenceAimedInside) {
    // Holder takes its Greeting when injected, so the binding has to exist before Instantiate.
    // Without it greeting stays null and injectedBeforeAwake false.
    container.Bind<Greeting>().FromValue(Greeting{});
    auto* window = assets.Load<SceneTemplate>("Templates/Window");
    ASSERT_NE(window, nullptr);
    SceneObject& root = Project().Instantiate(*window, nullptr, container);

    SceneObject* ok = Project().Find("Window/Ok");
    SceneObject* label = Project().Find("Window/Ok/Label");
    ASSERT_TRUE(ok && label);
    auto* top = root.GetComponent<Holder>();
    auto* button = ok->GetComponent<Holder>();
    auto* text = label->GetComponent<Holder>();
    EXPECT_EQ(top->peer.Get(), button);
    EXPECT_EQ(top->target.Get(), label);
    EXPECT_EQ(button->count, 1);
    EXPECT_EQ(button->target.Get(), label);  // the used template's own reference, aimed at this copy
    EXPECT_EQ(text->count, 5);
    EXPECT_EQ(text->peer.Get(), button);
    EXPECT_FALSE(label->ActiveSelf());
    EXPECT_TRUE(top->injectedBeforeAwake);
    // The instance's own placement wins over the used template's root; what it leaves out stays the template's.
    EXPECT_EQ(ok->GetTransform().LocalPosition(), glm::vec3(1, 2, 3));
    EXPECT_EQ(ok->GetTransform().LocalScale(), glm::vec3(2, 2, 2));

    // A second build is a separate tree.
    SceneObject& again = Project().Instantiate(*window, nullptr, container);
    // The second tree's peer must be the Holder on its own first child. A reference still aimed at
    // the first tree would fail here.
    EXPECT_EQ(again.GetComponent<Holder>()->peer.Get(), again.GetTransform().Child(0).Object().GetComponent<Holder>());
}

TEST_F(TemplateAndScenes, ReferencesToAssetsSurviveTemplatesOverridesAndCopies) {
    // Loaded up front to compare addresses: Get() must return this same object, not another Tone
    // with equal values.
    const Tone* high = assets.Load<Tone>("Tones/High");
    const Tone* low = assets.Load<Tone>("Tones/Low");
    ASSERT_TRUE(high && low);
    SceneObject& root = Project().Instantiate(*assets.Load<SceneTemplate>("Templates/LowChime"), nullptr, container);
    SceneObject* bell = Project().Find("LowChime/Bell");
    SceneObject* echo = Project().Find("LowChime/Bell/Echo");
    ASSERT_TRUE(bell && echo);
    EXPECT_EQ(bell->GetComponent<Voice>()->tone.Get(), high);
    EXPECT_EQ(echo->GetComponent<Voice>()->tone.Get(), low);

    // This copies a live object rather than a template. Child indexes lead into the copy itself,
    // whereas a search by path from the scene could find the original.
    SceneObject& copy = Project().Instantiate(root, nullptr, container);
    const SceneObject& copiedEcho = copy.GetTransform().Child(0).Child(0).Object();
    EXPECT_EQ(copiedEcho.GetComponent<Voice>()->tone.Get(), low);
}

TEST_F(TemplateAndScenes, StrictLoadingNamesTheFileAndThePlace) {
    const std::string dangling =
        ErrorOf([&] { Project().Instantiate(*assets.Load<SceneTemplate>("Templates/Dangling"), nullptr, container); });
    EXPECT_NE(dangling.find("Templates/Dangling"), std::string::npos) << dangling;
    EXPECT_NE(dangling.find("/components/0/target"), std::string::npos) << dangling;
    EXPECT_NE(dangling.find("Missing"), std::string::npos) << dangling;

    // Loading alone is enough to fail here; nothing is instantiated. The message must contain the
    // offending name.
    const std::string unknown = ErrorOf([&] { assets.Load<SceneTemplate>("Templates/BadOverride"); });
    EXPECT_NE(unknown.find("nope"), std::string::npos) << unknown;
}

TEST_F(TemplateAndScenes, SceneLoadsOverFramesAndIsDoneOnlyOnceItsContainerIsBuilt) {
    std::vector<float> progress;
    std::vector<std::string> events;
    Scene* loaded = nullptr;
    scenes.OnLoaded.Subscribe(container, [&](Scene&) { events.push_back("loaded"); });
    auto load = scenes.LoadAsync(
        "Scenes/Main", [&](float p) { progress.push_back(p); },
        [&](Scene& scene) {
            events.push_back("done");
            loaded = &scene;
            // Built before done: the installers ran and the objects were injected.
            EXPECT_EQ(scene.GetContainer()->Resolve<Greeting>().text, "scene");
            EXPECT_EQ(scene.GetContainer()->Parent(), &container);
        });
    // LoadAsync returns before anything has happened: no progress, and no scene in the list yet.
    EXPECT_FALSE(load->done);
    EXPECT_EQ(load->progress, 0.0F);
    EXPECT_TRUE(scenes.Loaded().empty());

    // The load is spread over frames. It is still unfinished after the first and complete after
    // the second.
    Frame();
    EXPECT_FALSE(load->done);
    Frame();
    ASSERT_TRUE(load->done);
    EXPECT_EQ(load->scene, loaded);
    // Subscribers of OnLoaded hear of the scene before the caller's own done callback does.
    EXPECT_EQ(events, (std::vector<std::string>{"loaded", "done"}));
    ASSERT_FALSE(progress.empty());
    // The last value reported is 0.9, not 1; completion is told by the done callback and
    // load->done.
    EXPECT_EQ(progress.back(), 0.9F);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(scenes.Loaded(), (std::vector<Scene*>{loaded}));
    EXPECT_EQ(loaded->Path(), "Scenes/Main");

    SceneObject* world = loaded->Find("World");
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(ScenePath(*world), "Main/World") << "messages name an object by its scene's name, not its file";
    auto* holder = world->GetComponent<Holder>();
    // The text "scene" comes from the scene's own container, built by its installers.
    EXPECT_EQ(holder->greeting->text, "scene");
    EXPECT_EQ(holder->target.Get(), loaded->Find("Context"));

    // A Ref notices when the container is destroyed; the raw pointer could not be asked after the
    // unload.
    Ref<Container> sceneContainer(loaded->GetContainer());
    scenes.Unload(*loaded);
    Frame();
    EXPECT_TRUE(loaded->Roots().empty());
    EXPECT_FALSE(sceneContainer);
    EXPECT_EQ(scenes.Loaded(), (std::vector<Scene*>{loaded}));  // still loaded, empty
    EXPECT_EQ(diagnostics.ErrorCount(), 0);
}

}  // namespace
}  // namespace engine::test
