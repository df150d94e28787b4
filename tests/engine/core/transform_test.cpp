/*
 * Checks how an object's local position, rotation and scale combine with its parent's, in both
 * directions, and how changing the parent or the sibling order affects them. Expected values are
 * worked out by hand and compared within a small tolerance.
 */
#include <gtest/gtest.h>

#include "tests/engine/core/SceneFixture.h"

namespace lumora::test {
namespace {

class TransformTest : public SceneTest {};

void ExpectNear(const Vec3 a, const Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(TransformTest, WorldTransformComposesParentPositionRotationAndScale) {
    Object& parent = Object::Create("p");
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalRotation(90);
    parent.SetLocalScale({2, 2, 1});
    Object& child = Object::Create("c", &parent);
    child.SetLocalPosition({1, 0, 0});
    // The parent scales (1, 0) to (2, 0), turns it by 90 degrees to (0, 2), then adds (10, 0).
    ExpectNear(child.Position(), {10, 2, 0});
    EXPECT_NEAR(child.Rotation(), 90.0f, 1e-4f);
    ExpectNear(child.LossyScale(), {2, 2, 1});
    child.SetPosition({10, -4, 5});
    // The inverse path: the offset from the parent is (0, -4, 5), turned back it is (-4, 0, 5),
    // and divided by the scale (2, 2, 1) it is (-2, 0, 5).
    ExpectNear(child.LocalPosition(), {-2, 0, 5});
    ExpectNear(child.Position(), {10, -4, 5});
}

TEST_F(TransformTest, ReparentingKeepsWorldPositionWhenAsked) {
    Object& a = Object::Create("a");
    a.SetLocalPosition({5, 5, 0});
    Object& b = Object::Create("b");
    b.SetLocalPosition({1, 2, 0});
    b.SetParent(&a, true);
    ExpectNear(b.Position(), {1, 2, 0});
    ExpectNear(b.LocalPosition(), {-4, -3, 0});
    // With false the local position is kept, so (-4, -3, 0) now reads as the world position.
    b.SetParent(nullptr, false);
    ExpectNear(b.Position(), {-4, -3, 0});
}

TEST_F(TransformTest, SiblingOrderCanBeChanged) {
    Object& root = Object::Create("root");
    Object& a = Object::Create("a", &root);
    Object& b = Object::Create("b", &root);
    a.SetAsLastSibling();
    EXPECT_EQ(root.Child(0), &b);
    EXPECT_EQ(a.SiblingIndex(), 1u);
    a.SetSiblingIndex(0);
    EXPECT_EQ(root.Child(0), &a);
}

} // namespace
} // namespace lumora::test
