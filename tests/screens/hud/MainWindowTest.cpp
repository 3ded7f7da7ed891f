/*
 * Checks how far AppearingAnimLayout moves an element off towards its side of the screen, for
 * given screen sizes.
 */
#include <gtest/gtest.h>

#include "engine/EngineTypes.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "screens/hud/AppearingAnimLayout.h"

namespace screens::hud {
namespace {

TEST(AppearingAnimLayoutTest, AnEdgeElementStandsOffTowardsItsSideByAFifthOrATenthOfTheScreenInWholePixels) {
    engine::Engine engine{engine::EngineOptions{}, engine::PlatformSeams{}};
    engine::Scene& scene = engine.Services().scenes.ProjectScene();
    struct Case {
        Side side;
        glm::ivec2 screen;
        glm::vec2 offset;
    };
    // Left and right use a fifth of the width, 1080 / 5 = 216; top and bottom use a tenth of the
    // height, 1920 / 10 = 192, with up as positive. Fractions go: 108.4 gives 108 and 96.5 gives
    // 96. A value outside the enum moves nothing.
    for (const Case& c : {Case{Side::Left, {1080, 1920}, {-216, 0}}, Case{Side::Right, {1080, 1920}, {216, 0}},
                          Case{Side::Top, {1080, 1920}, {0, 192}}, Case{Side::Bottom, {1080, 1920}, {0, -192}},
                          Case{Side::Right, {542, 965}, {108, 0}}, Case{Side::Top, {542, 965}, {0, 96}},
                          Case{static_cast<Side>(7), {1080, 1920}, {0, 0}}}) {
        // A new object for each case keeps one side from affecting the next.
        auto& layout = scene.CreateObject("Edge").AddComponent<AppearingAnimLayout>();
        layout.SetSide(c.side);
        EXPECT_EQ(layout.HiddenOffset(c.screen), c.offset) << static_cast<int>(c.side);
    }
}

}  // namespace
}  // namespace screens::hud
