#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/RegisterTypes.h"
#include "core/startup/SceneLoader.h"
#include "core/startup/SceneLoaderService.h"
#include "engine/EngineTypes.h"
#include "engine/assets/Assets.h"
#include "engine/container/Container.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "screens/RegisterTypes.h"
#include "screens/loading/LoadingScreen.h"

namespace screens::loading {
namespace {

using namespace core::startup;

/// The start-up's scenes loaded by the real loader over small scene files: a loading screen with its bar, one
/// world, an interface and two locations. The loader starts when the project-wide container starts.
class SceneLoading : public ::testing::Test {
protected:
    SceneLoading() {
        engine::EngineServices& s = engine.Services();
        engine::RegisterEngineTypes(s.types);
        core::RegisterTypes(s.types);
        screens::RegisterTypes(s.types);
        s.scenes.SetProjectContainer(&project);
        project.Bind<engine::Scenes>().FromInstance(s.scenes);
        project.Bind<engine::Time>().FromInstance(s.time);
        project.Bind<engine::Assets>().FromInstance(s.assets);
        project.Bind<CoroutineRunner, ICoroutineRunner>().FromNewComponentOnNewObject<CoroutineRunner>("Runner");
        project.Bind<ScenesConfig, IScenesConfig>().FromAsset("Configs/ScenesConfig");
        project.Bind<ISceneLoaderService, ContainerSceneLoaderService>().NonLazy();
        project.Bind<SceneActivateService>().NonLazy();
        project.Bind<SceneLoader>().NonLazy();
        project.Start();

        SceneLoader& loader = project.Resolve<SceneLoader>();
        loader.OnUpdate.Subscribe(project, [this](float value, const std::string& name) {
            if (names.empty() || names.back() != name) {
                names.push_back(name);
            }
            // Each of the five scenes adds at most a fifth, and the bar never goes back. (A scene that loads
            // between two reports adds less, so the bar may end below full before the announcement fills it.)
            const auto n = static_cast<float>(names.size());
            EXPECT_LE(value, n / 5 + 1e-6F) << name;
            EXPECT_GE(value, lastProgress) << name;
            lastProgress = value;
        });
        loader.OnAllScenesLoaded.Subscribe(project, [this] {
            ++allLoaded;
            loadedAt = engine.Services().time.Now();
            loadedScenes.clear();
            for (engine::Scene* scene : engine.Services().scenes.Loaded()) {
                loadedScenes.push_back(scene->Path());
            }
        });
    }
    ~SceneLoading() override { EXPECT_EQ(engine.Services().diagnostics.ErrorCount(), 0); }

    engine::Scene* Loading() { return engine.Services().scenes.Find("Scenes/Loading"); }

    /// Loads with a first frame of `firstFrame` seconds and near-instant frames after it, so that loading takes
    /// that long; then plays on at 60 frames a second until the loading screen is gone. Returns how long after
    /// the announcement it went.
    double ClearedAfterLoadingFor(double firstFrame) {
        engine.Step(firstFrame);
        for (int i = 0; i < 200 && allLoaded == 0; ++i) {
            engine.Step(1e-4);
        }
        EXPECT_EQ(allLoaded, 1);
        engine::SceneObject* screen = Loading() ? Loading()->Find("Screen") : nullptr;
        auto* layout = screen ? screen->GetComponent<LoadingScreenLayout>() : nullptr;
        barWhenLoaded = layout ? layout->Progress() : -1;
        for (int i = 0; i < 600 && Loading() && !Loading()->Roots().empty(); ++i) {
            engine.Step(1.0 / 60);
        }
        return engine.Services().time.Now() - loadedAt;
    }

    engine::Engine engine{engine::EngineOptions{std::string(VENDANGE_TEST_DATA) + "/startup"}, engine::PlatformSeams{}};
    engine::Container project{
        nullptr, engine::ContainerOptions{.name = "project", .scene = &engine.Services().scenes.ProjectScene()}};
    std::vector<std::string> names;
    std::vector<std::string> loadedScenes;
    int allLoaded = 0;
    double loadedAt = -1;
    float barWhenLoaded = -1;
    float lastProgress = 0;
};

TEST_F(SceneLoading, LoadsTheLoadingScreenFirstThenTheConfiguredOrderAndAnnouncesOnce) {
    ClearedAfterLoadingFor(1.0);
    EXPECT_EQ(names, (std::vector<std::string>{"Loading", "World", "Interface", "Vineyard", "Cellar"}));
    EXPECT_EQ(loadedScenes, (std::vector<std::string>{"Scenes/Loading", "Scenes/World", "Scenes/Interface",
                                                      "Scenes/Vineyard", "Scenes/Cellar"}));
    EXPECT_FLOAT_EQ(barWhenLoaded, 1.0F);
    ASSERT_NE(engine.Services().scenes.Active(), nullptr);
    EXPECT_EQ(engine.Services().scenes.Active()->Path(), "Scenes/World") << "only the first world is made active";
    engine.Step(5.0);
    EXPECT_EQ(allLoaded, 1);
    ASSERT_NE(Loading(), nullptr) << "the loading scene stays loaded";
    EXPECT_TRUE(Loading()->Roots().empty()) << "but empty";
}

TEST_F(SceneLoading, TheLoadingScreenStaysAtLeastTwoAndAHalfSecondsFromTheStart) {
    const double after = ClearedAfterLoadingFor(1.0);
    EXPECT_GT(loadedAt, 1.0);
    EXPECT_LT(loadedAt, 1.05);
    EXPECT_GE(after, 2.5 - loadedAt - 1e-6);
    EXPECT_LE(after, 2.5 - loadedAt + 2.0 / 60);
}

TEST_F(SceneLoading, ALoadingLongerThanTheMinimumClearsTheScreenAtOnce) {
    const double after = ClearedAfterLoadingFor(3.0);
    EXPECT_GT(loadedAt, 3.0);
    EXPECT_LE(after, 2.0 / 60);
}

}  // namespace
}  // namespace screens::loading
