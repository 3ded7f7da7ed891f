#include <gtest/gtest.h>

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

/// The kit's priced buttons, unaffordable: their own colours give way to grey, with the price in pink; affordable
/// again, they are as before.
TEST(InterfaceKit, APricedButtonThatCannotBePaidIsGreyWithAPinkPrice) {
    engine::Engine engine(engine::EngineOptions{VENDANGE_TEST_ASSETS}, engine::PlatformSeams{});
    engine::EngineServices& services = engine.Services();
    engine::RegisterEngineTypes(services.types);
    RegisterTypes(services.types);
    services.ui.SetScreenSize({540, 960});
    engine::Scene& scene = services.scenes.ProjectScene();
    engine::Container container(nullptr, engine::ContainerOptions{.name = "kit", .scene = &scene});
    engine::SceneObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<engine::ui::RectTransform>();
    canvas.AddComponent<engine::ui::Canvas>();
    const glm::vec4 pink = *engine::ParseColour("FF6F9C");
    const glm::vec4 greyTop = *engine::ParseColour("D3CBC6");
    for (const auto& [path, price] : {std::pair{"Templates/Kit/Buttons/PriceButton", "Price/Cost"},
                                      std::pair{"Templates/Kit/Buttons/PricedButton", "Label"}}) {
        engine::SceneObject& button =
            scene.Instantiate(*services.assets.Load<engine::SceneTemplate>(path), &canvas.GetTransform(), container);
        auto* layout = button.GetComponent<widgets::ButtonLayout>();
        ASSERT_NE(layout, nullptr) << path;
        engine::Transform* grey = button.GetTransform().Find("Grey");
        engine::Transform* cost = button.GetTransform().Find(price);
        ASSERT_NE(grey, nullptr) << path;
        ASSERT_NE(cost, nullptr) << path;
        auto* own = button.GetComponent<engine::ui::Panel>();
        auto* greyPanel = grey->Object().GetComponent<engine::ui::Panel>();
        auto* costText = cost->Object().GetComponent<engine::ui::Text>();
        EXPECT_EQ(greyPanel->Top(), greyTop) << path;
        const glm::vec4 costColour = costText->Colour();
        for (const bool affordable : {false, true}) {
            layout->SetInteractable(affordable);
            EXPECT_EQ(own->Colour().w, affordable ? 1.0F : 0.0F) << path << affordable;
            EXPECT_EQ(greyPanel->Colour().w, affordable ? 0.0F : 1.0F) << path << affordable;
            EXPECT_EQ(costText->Colour(), affordable ? costColour : pink) << path << affordable;
        }
    }
    scene.DestroyAll();
    EXPECT_EQ(services.diagnostics.ErrorCount(), 0);
}

}  // namespace
}  // namespace core::layouts
