/*
 * Checks how PolygonCollider2D turns outlines into physics shapes and what happens when it cannot.
 * Long or separate outlines become several shapes that answer queries and collide as one collider.
 * Outlines that cross themselves or are too thin give no shapes and a log message. Scale changes
 * rebuild the shapes, and the tests call SyncTransforms to trigger that without running a frame.
 * The last two tests separate a collider that is small only because of its scale, which stays
 * silent, from one too thin at its own size, which is reported once.
 */
#include "engine/physics/PolygonCollider2D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HeadlessEngine.h"

using namespace Engine;

namespace {

class PolygonCollider2DTest : public ::testing::Test {
protected:
    // Comes before the engine so that it outlives it; several tests read the messages it gathers.
    Plumwick::Testing::CapturingLogSink log;
    Plumwick::Testing::HeadlessEngine engine;
};

}  // namespace

TEST_F(PolygonCollider2DTest, ManyCornersBecomeSeveralShapesThatActAsOne) {
    std::vector<glm::vec2> round;
    // Places 24 corners on a circle of radius 1, 15 degrees apart and anticlockwise.
    for (int i = 0; i < 24; ++i) {
        const float t = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / 24.0f;
        round.push_back({std::cos(t), std::sin(t)});
    }
    SceneObject& wheel = SceneObject::Create("Wheel");
    wheel.GetTransform().SetPosition({0.0f, 3.0f, 0.0f});
    wheel.AddComponent<Rigidbody2D>();
    auto& polygon = wheel.AddComponent<PolygonCollider2D>();
    polygon.SetPoints(round);
    // A Box2D polygon takes eight corners by default, so 24 have to be split, while the point
    // count still describes the outline as given.
    EXPECT_GT(polygon.ShapeCount(), 1);
    EXPECT_EQ(polygon.GetTotalPointCount(), 24);

    SceneObject& ground = SceneObject::Create("Ground");
    // Centre at -0.5 and height 1 put the top face at y = 0.
    ground.GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
    ground.AddComponent<BoxCollider2D>().SetSize({20.0f, 1.0f});
    engine.RunFor(2.0);
    // The rim is 1 from the centre at a corner and cos(7.5 degrees) = 0.991 at the middle of a
    // side, both within the tolerance.
    EXPECT_NEAR(wheel.GetTransform().Position().y, 1.0f, 0.05f) << "rests on its rim";
    // The mass belongs to the body and does not grow with the number of pieces.
    EXPECT_FLOAT_EQ(wheel.GetComponent<Rigidbody2D>()->Mass(), 1.0f);
}

TEST_F(PolygonCollider2DTest, PathsOffsetAndScale) {
    SceneObject& object = SceneObject::Create("Two");
    object.GetTransform().SetLocalScale({2.0f, 1.0f, 1.0f});
    auto& polygon = object.AddComponent<PolygonCollider2D>();
    // Creates the slots that SetPath fills, so it has to come first; index 2 is then out of range
    // and throws.
    polygon.SetPathCount(2);
    polygon.SetPath(0, {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    polygon.SetPath(1, {{3, 0}, {4, 0}, {4, 1}});
    // The offset is in local space, so it is applied before the object's scale.
    polygon.SetOffset({0.0f, 1.0f});
    EXPECT_EQ(polygon.PathCount(), 2);
    EXPECT_EQ(polygon.ShapeCount(), 2);
    // Undoing the scale and offset gives (0.95, 0.5), inside the square of path 0.
    EXPECT_TRUE(polygon.OverlapPoint({1.9f, 1.5f}));
    // Local x is 1.25, in the gap between the two paths.
    EXPECT_FALSE(polygon.OverlapPoint({2.5f, 1.5f}));
    // Becomes (3.95, 0.1), just inside the triangle of path 1.
    EXPECT_TRUE(polygon.OverlapPoint({7.9f, 1.1f}));
    // The paths together run from x = 0 to 4, doubled by the scale.
    EXPECT_NEAR(polygon.GetBounds().Size().x, 8.0f, 1e-5f);
    EXPECT_THROW(polygon.SetPath(2, {}), std::invalid_argument);
}

TEST_F(PolygonCollider2DTest, AnOutlineThatCannotBeFilledAddsNothingAndSaysSo) {
    auto& polygon = SceneObject::Create("Knot").AddComponent<PolygonCollider2D>();
    // The first and third sides cross at (1, 1), so this order of corners has no simple inside.
    polygon.SetPoints({{0, 0}, {2, 2}, {2, 0}, {0, 2}});
    EXPECT_EQ(polygon.ShapeCount(), 0);
    EXPECT_TRUE(log.Contains("Knot: PolygonCollider2D path 0"));
    EXPECT_EQ(Physics2D::OverlapPoint({1.0f, 0.5f}), nullptr);

    // So does a piece too thin for the physics engine, without tripping it.
    auto& sliver = SceneObject::Create("Sliver").AddComponent<PolygonCollider2D>();
    sliver.SetPoints({{0, 0}, {1, 0}, {1, 0.0001f}});
    EXPECT_EQ(sliver.ShapeCount(), 0);
    EXPECT_TRUE(log.Contains("Sliver: a collider piece is too small"));
    auto& tiny = SceneObject::Create("Tiny").AddComponent<BoxCollider2D>();
    EXPECT_EQ(tiny.ShapeCount(), 1);
    // Shrinks a box that had a valid shape to a side of 0.001, so the rebuild has to drop the
    // shape it already had.
    tiny.GetTransform().SetLocalScale({0.001f, 0.001f, 1.0f});
    Physics2D::SyncTransforms();
    EXPECT_EQ(tiny.ShapeCount(), 0);
}

// Objects that grow in from scale 0 (an entrance tween) get their shapes once they are big enough,
// without reporting their collider as broken on the way.
TEST_F(PolygonCollider2DTest, AColliderGrownFromScaleZeroWaitsSilentlyForAUsableSize) {
    SceneObject& square = SceneObject::Create("Square");
    // Set before the collider is added, so its first build already happens at zero size.
    square.GetTransform().SetLocalScale({0.0f, 0.0f, 1.0f});
    square.AddComponent<Rigidbody2D>().SetGravityScale(0.0f);
    auto& box = square.AddComponent<BoxCollider2D>();
    SceneObject& wedge = SceneObject::Create("Wedge");
    wedge.GetTransform().SetLocalScale({0.0f, 0.0f, 1.0f});
    auto& polygon = wedge.AddComponent<PolygonCollider2D>();
    polygon.SetPoints({{0, 0}, {1, 0}, {0, 1}});
    EXPECT_EQ(box.ShapeCount(), 0);
    EXPECT_EQ(polygon.ShapeCount(), 0);
    // Grows through sizes that may still be too small, rebuilding at each one, and ends at full
    // size.
    for (const float scale : {0.0001f, 0.002f, 0.5f, 1.0f}) {
        square.GetTransform().SetLocalScale({scale, scale, 1.0f});
        wedge.GetTransform().SetLocalScale({scale, scale, 1.0f});
        Physics2D::SyncTransforms();
    }
    EXPECT_EQ(box.ShapeCount(), 1);
    EXPECT_EQ(polygon.ShapeCount(), 1);
    // At scale 0.5 the box would reach only 0.25, so this point shows that the shape was rebuilt
    // at the final scale.
    EXPECT_TRUE(box.OverlapPoint({0.4f, 0.4f}));
    EXPECT_FALSE(log.Contains("too small"));
}

TEST_F(PolygonCollider2DTest, AShapeTooThinAtItsOwnSizeIsReportedOnceAcrossRebuilds) {
    SceneObject& sliver = SceneObject::Create("Sliver");
    auto& polygon = sliver.AddComponent<PolygonCollider2D>();
    // The height is 0.0001 before any scaling, so the outline itself is at fault and not a passing
    // scale.
    polygon.SetPoints({{0, 0}, {1, 0}, {1, 0.0001f}});
    // Each scale causes another rebuild, and even at 3 the height is only 0.0003.
    for (const float scale : {0.5f, 2.0f, 3.0f}) {
        sliver.GetTransform().SetLocalScale({scale, scale, 1.0f});
        Physics2D::SyncTransforms();
    }
    EXPECT_EQ(polygon.ShapeCount(), 0);
    // An exact count, because a message on every rebuild would flood the log of an animated
    // object.
    EXPECT_EQ(log.Count("Sliver: a collider piece is too small or too thin"), 1u);
}
