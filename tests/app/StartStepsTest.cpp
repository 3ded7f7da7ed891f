#include <gtest/gtest.h>

#include <vector>

#include "app/RunningGame.h"
#include "core/startup/StartSteps.h"
#include "game/analytics/AnalyticsBootstrap.h"
#include "game/offline/OfflineBootstraper.h"
#include "game/orders/OrderInstallers.h"
#include "game/tutorial/FTUEContainer.h"

namespace {

struct StartSteps : ::testing::Test, testing_support::RunningGame {
    using RunningGame::Run;
};

/// The start steps of the running game, as the project's services and the scenes' installers add them: the wine
/// bar's orders, income on return, the tutorial, analytics; by the end of the loading screen all have run.
TEST_F(StartSteps, TheWineBarIncomeOnReturnTutorialAndAnalyticsRunInThatOrder) {
    Launch();
    Run(4);
    const std::vector<engine::Container*> expected{
        &Get<game::orders::WineryDiContainer>(), &Get<game::offline::OfflineDiContainer>(),
        &Get<game::tutorial::FTUEContainer>(), &Get<game::analytics::AnalyticsContainer>()};
    EXPECT_EQ(Get<core::startup::StartStepContainers>().containers, expected);
    for (engine::Container* step : expected) {
        EXPECT_NE(step->TryResolve<core::startup::IBootstraper>(), nullptr) << step->Name();
    }
    auto* queue = FindScene("Scenes/Location")->GetContainer()->TryResolve<core::startup::QueueInitializerService>();
    ASSERT_NE(queue, nullptr);
    EXPECT_TRUE(queue->Finished());
}

}  // namespace
