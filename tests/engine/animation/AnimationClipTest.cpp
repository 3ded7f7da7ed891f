/*
 * Samples one hand-built track at chosen times: rotation is interpolated between its keys, the
 * active flag is stepped, and a channel without keys comes back empty.
 */
#include "engine/animation/AnimationClip.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(AnimationClipTest, SamplesANamedPartBetweenAndBeyondItsKeys) {
    ClipTrack lid;
    lid.path = "Body/Lid";
    lid.rotation = {{0, {0, 0, 0}}, {1, {-110, 0, 0}}, {2, {-90, 0, 0}}};
    lid.active = {{0, false}, {0.5F, true}};

    const PartPose start = AnimationClip::Sample(lid, 0);
    ASSERT_TRUE(start.euler);
    EXPECT_EQ(*start.euler, glm::vec3(0));
    EXPECT_FALSE(start.position);  // no keys: left alone
    EXPECT_FALSE(start.scale);
    EXPECT_EQ(start.active, false);

    const PartPose quarter = AnimationClip::Sample(lid, 0.25F);
    // A quarter of the way from 0 to -110.
    EXPECT_FLOAT_EQ(quarter.euler->x, -27.5F);
    EXPECT_EQ(quarter.active, false);  // flags hold until their next key

    const PartPose late = AnimationClip::Sample(lid, 1.5F);
    // Halfway from -110 at 1 to -90 at 2.
    EXPECT_FLOAT_EQ(late.euler->x, -100);
    EXPECT_EQ(late.active, true);

    // Times outside the keys hold the nearest end key; nothing is extrapolated.
    EXPECT_FLOAT_EQ(AnimationClip::Sample(lid, -1).euler->x, 0);
    EXPECT_FLOAT_EQ(AnimationClip::Sample(lid, 9).euler->x, -90);
}

}  // namespace
}  // namespace engine
