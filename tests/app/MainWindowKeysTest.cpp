#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/Game.h"
#include "app/RunningGame.h"
#include "core/widgets/ButtonLayout.h"
#include "engine/platform/FakeHttp.h"
#include "engine/platform/MemoryPreferences.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/tutorial/FTUEContainer.h"
#include "game/tutorial/highlight/ContainerHighlighterObjects.h"
#include "support/ManualClock.h"
#include "support/SaveDir.h"

namespace {

// Each button of the main window that the tutorial points at is held under its key by the button itself: an
// interface object with its button and its picture on it, so the finger lands on it and its click is the tap.
TEST(MainWindowKeys, EachKeyNamesItsButton) {
    testing_support::RunningGame running;
    running.Launch();
    running.Step(420);
    auto& registry = running.game->ProjectContainer()
                         .Resolve<game::tutorial::FTUEContainer>()
                         .Resolve<game::tutorial::highlight::ContainerHighlighterObjects>();
    const struct {
        const char* key;
        const char* button;
    } keys[] = {{"ftue_facilities", "Bottom Bar/Row/Facilities"},
                {"ftue_managers", "Bottom Bar/Row/Managers"},
                {"ftue_orders", "Bottom Bar/Row/Orders"},
                {"ftue_winery", "Bottom Bar/Row/Winery"},
                {"shop", "Right Side/Column/Store"},
                {"ftue_prestige", "Right Side/Column/Prestige"}};
    for (const auto& entry : keys) {
        game::tutorial::highlight::IHighlighter* held = registry.Find(entry.key);
        ASSERT_NE(held, nullptr) << entry.key;
        engine::SceneObject& object = held->Object();
        EXPECT_TRUE(object.Path().ends_with(std::string("Main Window/") + entry.button)) << object.Path();
        EXPECT_NE(object.GetComponent<core::widgets::ButtonLayout>(), nullptr) << entry.key;
        EXPECT_NE(object.GetComponent<engine::ui::Graphic>(), nullptr) << entry.key;
        EXPECT_NE(object.GetComponent<engine::ui::RectTransform>(), nullptr) << entry.key;
    }
}

}  // namespace
