/*
 * Checks the arithmetic of transforms: Euler angles against rotations, local against world values,
 * and the parent and sibling links between them. Several tests change a value after a world value
 * has been read, because transforms keep computed results and must notice when these are out of
 * date. Most vectors are compared with a small tolerance, while rotations that must be reproduced
 * exactly are compared for equality or byte by byte.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "support/SceneFixture.h"

namespace engine::test {
namespace {

using testing_support::SceneFixture;

using TransformTree = SceneFixture;

// Compares each component on its own within 0.0001, so a failure names the axis that is off.
void ExpectNear(glm::vec3 actual, glm::vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4F);
    EXPECT_NEAR(actual.y, expected.y, 1e-4F);
    EXPECT_NEAR(actual.z, expected.z, 1e-4F);
}

TEST_F(TransformTree, EulerAnglesRoundTripInDegrees) {
    Transform& t = Project().CreateObject("t").GetTransform();
    // The angles are picked so that they come back as they were set: each lies from 0 up to 360,
    // and the turns about x stay well short of 90, where Euler angles stop being unique.
    for (glm::vec3 angles : {glm::vec3(30, 45, 60), glm::vec3(0, 90, 0), glm::vec3(10, 200, 350)}) {
        t.SetLocalEuler(angles);
        ExpectNear(t.LocalEuler(), angles);
    }
    t.SetLocalEuler({0, 90, 0});
    // An unturned object faces +z; a quarter turn about y brings that to +x.
    ExpectNear(t.Forward(), {1, 0, 0});
    t.SetLocalEuler({-30, 0, 0});
    // Angles are read back as non-negative values: -30 + 360 = 330.
    ExpectNear(t.LocalEuler(), {330, 0, 0});
}

// Angles of nought take a shorter way to the rotation; it is the same to the bit, a negative nought's sign included.
TEST_F(TransformTree, EulerAnglesOfNoughtGiveTheFullTurnsRotationBitForBit) {
    Transform& t = Project().CreateObject("t").GetTransform();
    for (glm::vec3 angles : {glm::vec3(0, 0, 0), glm::vec3(-0.0F, 0, 0), glm::vec3(0, 37.5F, 0),
                             glm::vec3(12, 0, -0.0F), glm::vec3(-0.0F, -0.0F, -0.0F), glm::vec3(30, 45, 60)}) {
        const glm::vec3 r = glm::radians(angles);
        // Read from right to left, the product turns about z first, then x, then y. Another order
        // gives another rotation as soon as two angles are not zero.
        const glm::quat full =
            glm::normalize(glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
                           glm::angleAxis(r.z, glm::vec3(0, 0, 1)));
        // Moves the rotation away first, so that the angles under test really have to be worked
        // out and are not already in place.
        t.SetLocalEuler({90, 90, 90});
        t.SetLocalEuler(angles);
        const glm::quat held = t.LocalRotation();
        // Comparing with == would take 0 and -0 as equal; comparing the bytes tells them apart.
        EXPECT_EQ(std::memcmp(&held, &full, sizeof(glm::quat)), 0)
            << angles.x << " " << angles.y << " " << angles.z << ": " << held.w << " " << held.x << " " << held.y << " "
            << held.z;
    }
}

TEST_F(TransformTree, WorldValuesFollowTheParentAndReparentingKeepsWhatWasAskedFor) {
    Transform& parent = Project().CreateObject("parent").GetTransform();
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalEuler({0, 90, 0});
    parent.SetLocalScale({2, 2, 2});
    Transform& child = Project().CreateObject("child", &parent).GetTransform();
    child.SetLocalPosition({0, 0, 1});
    // Scale, then rotation, then position: (0, 0, 1) doubles to (0, 0, 2), turns to (2, 0, 0) and
    // moves by 10 to (12, 0, 0).
    ExpectNear(child.Position(), {12, 0, 0});

    parent.SetLocalPosition({0, 0, 0});  // the cached world value of the child follows
    ExpectNear(child.Position(), {2, 0, 0});

    Transform& other = Project().CreateObject("other").GetTransform();
    other.SetLocalPosition({0, 5, 0});
    // With true the world placement is kept and the local one worked out anew: (2, 0, 0) under a
    // parent at (0, 5, 0) becomes (2, -5, 0), and the old parent's scale of 2 passes into the
    // child.
    child.SetParent(&other, true);
    ExpectNear(child.Position(), {2, 0, 0});
    ExpectNear(child.LocalPosition(), {2, -5, 0});
    ExpectNear(child.LossyScale(), {2, 2, 2});

    // With false the local values stay as they are and the world placement changes instead.
    child.SetParent(&parent, false);
    ExpectNear(child.LocalPosition(), {2, -5, 0});
    // The child is already under this parent, so the move would close a loop.
    EXPECT_THROW(parent.SetParent(&child), std::invalid_argument);
}

// A value set again as it stands changes nothing; any other, a negative zero included, reaches the children's world
// values, even after a run of unchanged ones.
TEST_F(TransformTree, ChildrenFollowAChangeAfterValuesSetAgainUnchanged) {
    Transform& parent = Project().CreateObject("parent").GetTransform();
    Transform& child = Project().CreateObject("child", &parent).GetTransform();
    child.SetLocalPosition({0, 0, 1});
    parent.SetLocalPosition({1, 0, 0});
    ExpectNear(child.Position(), {1, 0, 1});
    // Two rounds of setting equal values, with a read after each, leave the child's world value
    // cached before the real changes begin.
    for (int i = 0; i < 2; ++i) {
        parent.SetLocalPosition({1, 0, 0});
        parent.SetLocalEuler({0, 0, 0});
        parent.SetLocalScale({1, 1, 1});
        ExpectNear(child.Position(), {1, 0, 1});
    }
    parent.SetLocalEuler({0, 90, 0});
    // The offset (0, 0, 1) turns to (1, 0, 0) and is added to the parent's (1, 0, 0). With scale 3
    // it becomes 3 + 1 = 4, and with the parent at the origin 3.
    ExpectNear(child.Position(), {2, 0, 0});
    parent.SetLocalScale({3, 3, 3});
    ExpectNear(child.Position(), {4, 0, 0});
    parent.SetLocalPosition({0, 0, 0});
    ExpectNear(child.Position(), {3, 0, 0});
    // -0 equals 0 in a plain comparison, so a check for unchanged values made that way would drop
    // this call; the sign bit shows that it was stored.
    parent.SetLocalPosition({-0.0F, 0, 0});
    EXPECT_TRUE(std::signbit(parent.LocalPosition().x));
}

// The same angles set again keep their rotation without working it out; once the rotation has been set another way
// (directly, or by a move to another parent that keeps the world rotation), the same angles give theirs again.
TEST_F(TransformTree, AnglesSetAgainAfterAnotherRotationTurnBack) {
    Transform& t = Project().CreateObject("t").GetTransform();
    Transform& turned = Project().CreateObject("turned").GetTransform();
    turned.SetLocalEuler({0, 90, 0});
    t.SetLocalEuler({0, 45, 0});
    const glm::quat rotation = t.LocalRotation();
    // Sets the identity directly, behind the back of the remembered angles. If the next call
    // trusted those angles alone, the object would stay unturned.
    t.SetLocalRotation(glm::quat(1, 0, 0, 0));
    t.SetLocalEuler({0, 45, 0});
    EXPECT_EQ(t.LocalRotation(), rotation);
    t.SetParent(&turned, true);
    // The world turn of 45 is kept under a parent turned by 90, which leaves 45 - 90 = -45, read
    // back as 315.
    ExpectNear(t.LocalEuler(), {0, 315, 0});
    t.SetLocalEuler({0, 45, 0});
    EXPECT_EQ(t.LocalRotation(), rotation);
}

TEST_F(TransformTree, SiblingOrderCanBeChangedAndActivityFollowsTheNewParent) {
    SceneObject& root = Project().CreateObject("root");
    Transform& a = Project().CreateObject("a", &root.GetTransform()).GetTransform();
    Transform& b = Project().CreateObject("b", &root.GetTransform()).GetTransform();
    Transform& c = Project().CreateObject("c", &root.GetTransform()).GetTransform();
    c.SetSiblingIndex(0);
    EXPECT_EQ(root.GetTransform().Children(), (std::vector<Transform*>{&c, &a, &b}));
    EXPECT_EQ(b.SiblingIndex(), 2);
    // An index past the end means the last place, here 2 among three siblings.
    a.SetSiblingIndex(99);
    EXPECT_EQ(a.SiblingIndex(), 2);

    SceneObject& off = Project().CreateObject("off");
    off.SetActive(false);
    b.SetParent(&off.GetTransform());
    // The object's own switch was not touched; it is off because of its new parent, and comes on
    // again once it has none.
    EXPECT_FALSE(b.Object().ActiveInHierarchy());
    b.SetParent(nullptr);
    EXPECT_TRUE(b.Object().ActiveInHierarchy());
    EXPECT_EQ(Project().Roots().back(), &b.Object());
}

}  // namespace
}  // namespace engine::test
