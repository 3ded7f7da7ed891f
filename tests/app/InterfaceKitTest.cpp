#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/RegisterTypes.h"
#include "core/layouts/LayoutBuilderService.h"
#include "core/layouts/LayoutFactory.h"
#include "core/widgets/ButtonVariants.h"
#include "core/widgets/ProgressBars.h"
#include "engine/EngineTypes.h"
#include "engine/assets/Colour.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/RegisterTypes.h"
#include "screens/RegisterTypes.h"

namespace core::layouts {
namespace {

/// The shipped interface kit: every shipped style loads (with the types of every layer, as the game has them), and
/// the kit's sample window builds and lays out without an error.
TEST(InterfaceKit, TheShippedStylesLoadAndTheSampleWindowBuilds) {
    engine::Engine engine(engine::EngineOptions{VENDANGE_TEST_ASSETS}, engine::PlatformSeams{});
    engine::EngineServices& services = engine.Services();
    engine::RegisterEngineTypes(services.types);
    RegisterTypes(services.types);
    game::RegisterTypes(services.types);
    screens::RegisterTypes(services.types);
    services.ui.SetScreenSize({540, 960});
    engine::Scene& scene = services.scenes.ProjectScene();
    {
        engine::Container container(nullptr, engine::ContainerOptions{.name = "kit", .scene = &scene});
        startup::CreatorInDiContainer creator(container);
        startup::AssetProvider assets(services.assets);
        CreatorPoolObject poolCreator(container);
        PoolService pools(poolCreator);
        LayoutFactory factory(creator, pools, assets, services.diagnostics);
        for (LayoutStylesConfig* config : factory.Configs()) {
            for (Style& style : config->Styles()) {
                EXPECT_EQ(style.poolSize, 0) << style.name;  // pooled copies would miss the scene's bindings
            }
        }

        engine::SceneObject& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<engine::ui::RectTransform>();
        canvas.AddComponent<engine::ui::Canvas>();
        LayoutBuilderService builder(factory, services.diagnostics);
        Layout& root = canvas.AddComponent<Layout>();
        ILayout& window = builder.BuildLayoutOfType<Layout>(root, "Window");
        scene.Instantiate(*services.assets.Load<engine::SceneTemplate>("Templates/Kit/Sample"), &canvas.GetTransform(),
                          container);
        engine.Step(1.0 / 60);
        engine.Step(1.0 / 60);
        EXPECT_TRUE(window.GetSceneObject().ActiveInHierarchy());
        auto* accept = canvas.GetTransform().Find("KitSample/Window/Content/Accept");
        ASSERT_NE(accept, nullptr);
        auto* button = accept->Object().GetComponent<widgets::ButtonWithText>();
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->Text->Content(), "Accept");
        EXPECT_FALSE(services.ui.GetDrawList().commands.empty());
        scene.DestroyAll();
    }
    EXPECT_EQ(services.diagnostics.ErrorCount(), 0);
}

/// An engine with the types of every layer, a screen of 540x960 and a canvas on its project scene, to place the
/// kit's templates on.
class KitCanvas : public ::testing::Test {
protected:
    KitCanvas() {
        engine::RegisterEngineTypes(services.types);
        RegisterTypes(services.types);
        game::RegisterTypes(services.types);
        screens::RegisterTypes(services.types);
        services.ui.SetScreenSize({540, 960});
        canvas.AddComponent<engine::ui::RectTransform>();
        canvas.AddComponent<engine::ui::Canvas>();
    }

    engine::Engine engine{engine::EngineOptions{VENDANGE_TEST_ASSETS}, engine::PlatformSeams{}};
    engine::EngineServices& services = engine.Services();
    engine::Scene& scene = services.scenes.ProjectScene();
    engine::Container container{nullptr, engine::ContainerOptions{.name = "kit", .scene = &scene}};
    engine::SceneObject& canvas = scene.CreateObject("Canvas");
};

/// The kit's buttons and the main interface's, off: their own colours give way to a grey face drawn under their
/// words, and the kit's words are muted (a price in pink) while the interface's stay as they are; on again, all is as
/// before. An orange face darkened instead would read brown, not off.
TEST_F(KitCanvas, AButtonThatIsOffTurnsToAGreyFaceUnderItsWords) {
    // The button's own child that holds `part`: siblings are drawn in their order.
    const auto childHolding = [](engine::Transform& button, engine::Transform& part) {
        engine::Transform* child = &part;
        while (child->Parent() != &button) {
            child = child->Parent();
        }
        return child;
    };
    struct Case {
        const char* path;
        const char* words;
        const char* offColour;  // the words' colour when off; nullptr: as when on
    };
    for (const Case& c : {Case{"Templates/Kit/Buttons/PriceButton", "Price/Cost", "FF6F9C"},
                          Case{"Templates/Kit/Buttons/PricedButton", "Label", "FF6F9C"},
                          Case{"Templates/Kit/Buttons/OrangeButton", "Label", "7E7370"},
                          Case{"Templates/Hud/HudButtonWide", "Label", nullptr}}) {
        engine::SceneObject& button =
            scene.Instantiate(*services.assets.Load<engine::SceneTemplate>(c.path), &canvas.GetTransform(), container);
        auto* layout = button.GetComponent<widgets::ButtonLayout>();
        ASSERT_NE(layout, nullptr) << c.path;
        engine::Transform* grey = button.GetTransform().Find("Grey");
        engine::Transform* words = button.GetTransform().Find(c.words);
        ASSERT_NE(grey, nullptr) << c.path;
        ASSERT_NE(words, nullptr) << c.path;
        EXPECT_LT(grey->SiblingIndex(), childHolding(button.GetTransform(), *words)->SiblingIndex()) << c.path;
        auto* own = button.GetComponent<engine::ui::Panel>();
        auto* greyPanel = grey->Object().GetComponent<engine::ui::Panel>();
        auto* text = words->Object().GetComponent<engine::ui::Text>();
        ASSERT_NE(own, nullptr) << c.path;
        ASSERT_NE(greyPanel, nullptr) << c.path;
        ASSERT_NE(text, nullptr) << c.path;
        const glm::vec4 top = greyPanel->Top();
        EXPECT_LT(std::max({top.x, top.y, top.z}) - std::min({top.x, top.y, top.z}), 0.1F) << c.path;
        const glm::vec4 colour = text->Colour();
        const glm::vec4 offColour = c.offColour ? *engine::ParseColour(c.offColour) : colour;
        for (const bool on : {false, true}) {
            layout->SetInteractable(on);
            EXPECT_EQ(own->Colour().w, on ? 1.0F : 0.0F) << c.path << on;
            EXPECT_EQ(greyPanel->Colour().w, on ? 0.0F : 1.0F) << c.path << on;
            EXPECT_EQ(text->Colour(), on ? colour : offColour) << c.path << on;
        }
    }
    scene.DestroyAll();
    EXPECT_EQ(services.diagnostics.ErrorCount(), 0);
}

/// A button placed off from the start (the kit's grey one: the VIP club's "Tomorrow") looks as any kit button turned
/// off does, its label muted; and the arrows' grey face keeps their own tighter corners.
TEST_F(KitCanvas, TheGreyButtonIsDrawnOffAndTheArrowsKeepTheirCornersWhenOff) {
    struct Faces {
        engine::ui::Panel* own;
        engine::ui::Panel* grey;
        engine::ui::Text* label;
    };
    const auto place = [&](const char* path) {
        engine::SceneObject& button =
            scene.Instantiate(*services.assets.Load<engine::SceneTemplate>(path), &canvas.GetTransform(), container);
        Faces faces{button.GetComponent<engine::ui::Panel>(),
                    button.GetTransform().Find("Grey")->Object().GetComponent<engine::ui::Panel>(),
                    button.GetTransform().Find("Label")->Object().GetComponent<engine::ui::Text>()};
        EXPECT_TRUE(faces.own && faces.grey && faces.label) << path;
        return std::pair{faces, button.GetComponent<widgets::ButtonLayout>()};
    };
    auto [off, offLayout] = place("Templates/Kit/Buttons/OrangeButton");
    ASSERT_NE(offLayout, nullptr);
    offLayout->SetInteractable(false);
    auto [grey, greyLayout] = place("Templates/Kit/Buttons/GreyButton");
    EXPECT_EQ(grey.own->Colour(), off.own->Colour());
    EXPECT_EQ(grey.grey->Colour(), off.grey->Colour());
    EXPECT_EQ(grey.grey->Top(), off.grey->Top());
    EXPECT_EQ(grey.label->Colour(), off.label->Colour());
    EXPECT_EQ(grey.label->Colour(), *engine::ParseColour("7E7370"));

    for (const char* path : {"Templates/Kit/Buttons/ArrowButton", "Templates/Kit/Buttons/SlimArrowButton"}) {
        auto [arrow, layout] = place(path);
        EXPECT_LT(arrow.own->Radius(), off.own->Radius()) << path;
        EXPECT_EQ(arrow.grey->Radius(), arrow.own->Radius()) << path;
        EXPECT_EQ(arrow.label->Content(), "") << path;
    }
    scene.DestroyAll();
    EXPECT_EQ(services.diagnostics.ErrorCount(), 0);
}

/// The last level's badge stands alone where its button stood: while it shows, none of the button's faces casts its
/// shadow (which would lie under the badge), the button still takes the taps there, and the shadows come back when
/// the badge goes.
TEST_F(KitCanvas, TheMaxBadgeTakesAwayTheShadowsOfTheButtonItCovers) {
    for (const char* path : {"Templates/Building/UpgradeButton", "Templates/Vineyard/WindowBuyButton"}) {
        engine::SceneObject& button =
            scene.Instantiate(*services.assets.Load<engine::SceneTemplate>(path), &canvas.GetTransform(), container);
        auto* layout = button.GetComponent<widgets::ButtonLayout>();
        engine::Transform* badge = button.GetTransform().Find("Max");
        ASSERT_NE(layout, nullptr) << path;
        ASSERT_NE(badge, nullptr) << path;
        std::vector<engine::ui::Panel*> shadowed;
        const auto collect = [&](engine::SceneObject& face) {
            if (auto* panel = face.GetComponent<engine::ui::Panel>(); panel && panel->Shadow()) {
                shadowed.push_back(panel);
            }
        };
        collect(button);
        for (engine::Transform* child : button.GetTransform().Children()) {
            if (child != badge) {
                collect(child->Object());
            }
        }
        ASSERT_FALSE(shadowed.empty()) << path;
        layout->SetInteractable(false);
        for (const bool maxed : {true, false, true}) {
            badge->Object().SetActive(maxed);
            for (engine::ui::Panel* face : shadowed) {
                EXPECT_EQ(face->Shadow(), !maxed) << path << maxed;
            }
        }
        EXPECT_TRUE(button.GetComponent<engine::ui::Panel>()->ActiveAndEnabled()) << path;
        EXPECT_FALSE(badge->Object().GetComponent<engine::ui::Panel>()->RaycastTarget()) << path;
    }
    scene.DestroyAll();
    EXPECT_EQ(services.diagnostics.ErrorCount(), 0);
}

}  // namespace
}  // namespace core::layouts
