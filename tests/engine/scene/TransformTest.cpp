/*
 * Checks Transform's hierarchy maths on live scene objects: world values built from the parent
 * chain, reparenting, Euler angles, sibling order and lookups. The expected numbers can be worked
 * out by hand, since a point is scaled first, then rotated, then moved at each level going up. The
 * last tests change an ancestor after a world value was read, so that a stale result would show.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using Engine::SceneObject;
using Engine::Transform;

::testing::AssertionResult Near(const glm::vec3& a, const glm::vec3& b, float eps = 1e-4f) {
    // Compares axis by axis, so every component may be off by just under eps; it is not a limit on
    // the distance between the points.
    if (glm::all(glm::epsilonEqual(a, b, eps))) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x
                                         << ", " << b.y << ", " << b.z << ")";
}

class TransformTest : public ::testing::Test {
protected:
    Plumwick::Testing::HeadlessEngine engine;
};

TEST_F(TransformTest, WorldValuesComposeThroughTheParentChain) {
    auto& parent = SceneObject::Create("P").GetTransform();
    auto& child = SceneObject::Create("C", parent).GetTransform();
    parent.SetPosition({10, 0, 0});
    parent.SetEulerAngles({0, 0, 90});
    parent.SetLocalScale({2, 2, 2});
    child.SetLocalPosition({1, 0, 0});

    // The local (1,0,0) is doubled to (2,0,0), turned 90 degrees about z to (0,2,0) and moved by
    // (10,0,0). TransformPoint first adds the point to the child's own position, 1 + 1 = 2, which
    // doubles to 4 and ends at (10,4,0).
    EXPECT_TRUE(Near(child.Position(), {10, 2, 0}));
    EXPECT_TRUE(Near(child.LossyScale(), {2, 2, 2}));
    EXPECT_TRUE(Near(child.Right(), {0, 1, 0}));
    EXPECT_TRUE(Near(child.TransformPoint({1, 0, 0}), {10, 4, 0}));
    EXPECT_TRUE(Near(child.InverseTransformPoint({10, 4, 0}), {1, 0, 0}));

    child.SetPosition({10, 0, 0});
    EXPECT_TRUE(Near(child.LocalPosition(), {0, 0, 0}));
}

TEST_F(TransformTest, SetParentKeepsWorldPoseOrLocalValuesAsAsked) {
    auto& parent = SceneObject::Create("P").GetTransform();
    parent.SetPosition({5, 5, 0});
    parent.SetLocalScale({2, 2, 1});

    auto& kept = SceneObject::Create("Kept").GetTransform();
    kept.SetPosition({1, 1, 0});
    kept.SetParent(&parent, true);
    EXPECT_TRUE(Near(kept.Position(), {1, 1, 0}));
    // World (1,1) lies 4 below the parent's (5,5) on both axes, and the parent's scale of 2 halves
    // that to -2. Keeping a world scale of 1 likewise needs a local scale of 0.5 on x and y.
    EXPECT_TRUE(Near(kept.LocalPosition(), {-2, -2, 0}));
    EXPECT_TRUE(Near(kept.LossyScale(), {1, 1, 1}));

    auto& moved = SceneObject::Create("Moved").GetTransform();
    moved.SetPosition({1, 1, 0});
    moved.SetParent(&parent, false);
    EXPECT_TRUE(Near(moved.LocalPosition(), {1, 1, 0}));
    EXPECT_TRUE(Near(moved.Position(), {7, 7, 0}));

    moved.SetParent(nullptr, true);
    EXPECT_EQ(moved.Parent(), nullptr);
    EXPECT_TRUE(Near(moved.Position(), {7, 7, 0}));
}

TEST_F(TransformTest, EulerAnglesReadBackInZeroTo360) {
    struct Case {
        glm::vec3 set;
        glm::vec3 expected;
    };
    const Case cases[] = {
        {{0, 0, -30}, {0, 0, 330}},
        {{0, 0, 390}, {0, 0, 30}},
        {{10, 20, 30}, {10, 20, 30}},
        {{0, -90, 0}, {0, 270, 0}},
    };
    auto& t = SceneObject::Create("T").GetTransform();
    for (const auto& c : cases) {
        t.SetEulerAngles(c.set);
        EXPECT_TRUE(Near(t.EulerAngles(), c.expected, 1e-3f)) << c.set.x << "," << c.set.y << "," << c.set.z;
    }
}

TEST_F(TransformTest, EulerOrderIsZThenXThenY) {
    auto& t = SceneObject::Create("T").GetTransform();
    // The opposite order would give (1,0,0): Y would turn forward to right, and X would then leave
    // right alone.
    t.SetEulerAngles({90, 90, 0});
    // X first turns forward to down; Y then keeps down.
    EXPECT_TRUE(Near(t.Forward(), {0, -1, 0}));
    t.SetEulerAngles({0, 90, 90});
    // Z turns right to up, Y leaves up alone.
    EXPECT_TRUE(Near(t.Right(), {0, 1, 0}));
}

TEST_F(TransformTest, SiblingOrderAndChildLookups) {
    auto& parent = SceneObject::Create("P").GetTransform();
    auto& a = SceneObject::Create("A", parent).GetTransform();
    auto& b = SceneObject::Create("B", parent).GetTransform();
    auto& c = SceneObject::Create("C", b).GetTransform();
    EXPECT_EQ(b.GetSiblingIndex(), 1);
    b.SetAsFirstSibling();
    EXPECT_EQ(&parent.GetChild(0), &b);
    a.SetSiblingIndex(0);
    EXPECT_EQ(&parent.GetChild(0), &a);
    // Find follows a path of child names downwards and does not search deeper levels by itself, so
    // C is reached through B but not by its bare name.
    EXPECT_EQ(parent.Find("B/C"), &c);
    EXPECT_EQ(parent.Find("C"), nullptr);
    EXPECT_TRUE(c.IsChildOf(parent));
    EXPECT_FALSE(parent.IsChildOf(c));
    // Hanging parent below its own grandchild would close a loop. The refused call changes
    // nothing, as the Root check shows.
    EXPECT_THROW(parent.SetParent(&c), std::invalid_argument);
    EXPECT_EQ(&c.Root(), &parent);
}

TEST_F(TransformTest, WorldVersionChangesWhenAnAncestorMoves) {
    auto& parent = SceneObject::Create("P").GetTransform();
    auto& child = SceneObject::Create("C", parent).GetTransform();
    const auto before = child.WorldVersion();
    // Two reads with no change between them must agree, or the inequality below would prove
    // nothing.
    EXPECT_EQ(child.WorldVersion(), before);
    parent.SetLocalPosition({1, 0, 0});
    EXPECT_NE(child.WorldVersion(), before);
}

// The world matrix is kept between reads, so every change in the chain after a read must show.
TEST_F(TransformTest, WorldMatrixFollowsChangesAfterItWasRead) {
    auto& top = SceneObject::Create("Top").GetTransform();
    auto& middle = SceneObject::Create("Middle", top).GetTransform();
    auto& leaf = SceneObject::Create("Leaf", middle).GetTransform();
    leaf.SetLocalPosition({1, 0, 0});
    const auto worldOrigin = [&] { return glm::vec3(leaf.LocalToWorldMatrix() * glm::vec4(0, 0, 0, 1)); };
    EXPECT_TRUE(Near(worldOrigin(), {1, 0, 0}));

    top.SetLocalPosition({0, 10, 0});
    EXPECT_TRUE(Near(worldOrigin(), {1, 10, 0}));
    middle.SetLocalScale({3, 3, 1});
    EXPECT_TRUE(Near(worldOrigin(), {3, 10, 0}));

    auto& other = SceneObject::Create("Other").GetTransform();
    other.SetPosition({-5, 0, 0});
    // With local values kept, the leaf's 1 is tripled by middle and moved by -5 to -2, and top's
    // 10 no longer counts.
    middle.SetParent(&other, false);
    EXPECT_TRUE(Near(worldOrigin(), {-2, 0, 0}));
    EXPECT_TRUE(Near(leaf.Position(), {-2, 0, 0}));

    // The clone keeps middle's local values under top, so its leaf lands at (3,10,0). A world
    // matrix carried over from the original would still say (-2,0,0).
    SceneObject& clone = Engine::Instantiate(middle.GetSceneObject(), &top, false);
    Transform& cloneLeaf = clone.GetTransform().GetChild(0);
    EXPECT_TRUE(Near(glm::vec3(cloneLeaf.LocalToWorldMatrix() * glm::vec4(0, 0, 0, 1)), {3, 10, 0}));
}

}  // namespace
