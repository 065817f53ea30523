/*
 * Runs the static Physics2D queries and the collider methods beside them against small scenes and
 * checks what they return, in which order and with which distances. A test places named colliders,
 * queries them, often with no frame run in between, and compares object names. Overlap lists come
 * back by rising z with the newer collider first on a tie, while ray, line and cast results come
 * back by distance. Buffer overloads stop at the caller's capacity and return the number written.
 * Settings such as gravity and trigger hits belong to Physics2D as a whole, so the last test
 * starts the engine twice to check that they reset.
 */
#include "engine/physics/Physics2D.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HeadlessEngine.h"

using namespace Engine;

namespace {

class Physics2DTest : public ::testing::Test {
protected:
    // Declared before the engine, so it is built first and destroyed last and can capture messages
    // from engine start to shutdown.
    Plumwick::Testing::CapturingLogSink log;
    Plumwick::Testing::HeadlessEngine engine;

    // The position keeps its z because overlap results are sorted by it. A size of 1 by 1 reaches
    // 0.5 from the centre on each side, which the expected distances below rely on.
    static BoxCollider2D& Box(const std::string& name, glm::vec3 position, glm::vec2 size = {1.0f, 1.0f}) {
        SceneObject& object = SceneObject::Create(name);
        object.GetTransform().SetPosition(position);
        auto& box = object.AddComponent<BoxCollider2D>();
        box.SetSize(size);
        return box;
    }

    static CircleCollider2D& Circle(const std::string& name, glm::vec3 position, float radius = 0.5f) {
        SceneObject& object = SceneObject::Create(name);
        object.GetTransform().SetPosition(position);
        auto& circle = object.AddComponent<CircleCollider2D>();
        circle.SetRadius(radius);
        return circle;
    }

    // Keeps the order of the results, so comparing with a list of names checks sorting as well as
    // membership. Every pointer is dereferenced, so pass result lists and not a partly filled
    // buffer.
    static std::vector<std::string> Names(const std::vector<Collider2D*>& colliders) {
        std::vector<std::string> names;
        for (const Collider2D* c : colliders) {
            names.push_back(c->GetSceneObject().Name());
        }
        return names;
    }
    // Each hit must have a collider; a missed ray has a null one and cannot be passed here.
    static std::vector<std::string> Names(const std::vector<RaycastHit2D>& hits) {
        std::vector<std::string> names;
        for (const RaycastHit2D& h : hits) {
            names.push_back(h.collider->GetSceneObject().Name());
        }
        return names;
    }
};

using Strings = std::vector<std::string>;

}  // namespace

TEST_F(Physics2DTest, OverlapPointFindsWhatLiesUnderAPointNearestTheCameraFirst) {
    Box("Back", {0.0f, 0.0f, 5.0f}, {4.0f, 4.0f});
    Box("Front", {0.0f, 0.0f, -2.0f});
    Circle("Middle", {0.0f, 0.0f, 1.0f}).SetIsTrigger(true);
    // Shares z = 1 with Middle but is created later, which sets up the tie.
    Box("Newer", {0.0f, 0.0f, 1.0f});
    Box("Elsewhere", {10.0f, 0.0f, 0.0f});

    // Sorted by z this gives -2, 1, 1, 5. On the tie the later-created Newer comes before Middle.
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0.1f, 0.1f})), (Strings{"Front", "Newer", "Middle", "Back"}));
    ASSERT_NE(Physics2D::OverlapPoint({0.1f, 0.1f}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({0.1f, 0.1f})->GetSceneObject().Name(), "Front");
    // The 4 by 4 box reaches 2 from its centre, so it alone covers (1.5, 1.5); the others there
    // reach only 0.5.
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({1.5f, 1.5f})), (Strings{"Back"}));
    EXPECT_EQ(Physics2D::OverlapPoint({5.0f, 5.0f}), nullptr);

    // This switch acts on Physics2D and not on one call, so it is turned back on before the next
    // query.
    Physics2D::SetQueriesHitTriggers(false);
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0.1f, 0.1f})), (Strings{"Front", "Newer", "Back"}));
    Physics2D::SetQueriesHitTriggers(true);

    std::array<Collider2D*, 2> buffer{};
    ContactFilter2D filter = ContactFilter2D::NoFilter();
    // Four colliders lie under the point but the buffer has two slots, so the count is 2 and the
    // nearest come first.
    EXPECT_EQ(Physics2D::OverlapPoint({0.1f, 0.1f}, filter, buffer), 2);
    EXPECT_EQ(buffer[0]->GetSceneObject().Name(), "Front");
}

TEST_F(Physics2DTest, LayerMasksDecideAndTheDefaultLeavesOutIgnoreRaycast) {
    Box("Plain", {0.0f, 0.0f, 0.0f});
    Box("Hidden", {0.0f, 0.0f, 0.0f}).GetSceneObject().SetLayer(LAYER_IGNORE_RAYCAST);
    Box("Ui", {0.0f, 0.0f, 0.0f}).GetSceneObject().SetLayer(LAYER_UI);

    // All three share z = 0, so the order is newest first, and the default mask drops Hidden.
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0.0f, 0.0f})), (Strings{"Ui", "Plain"}));
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0.0f, 0.0f}, Physics2D::ALL_LAYERS)),
              (Strings{"Ui", "Hidden", "Plain"}));
    // A mask holds one bit per layer, so the layer number has to be shifted into place.
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0.0f, 0.0f}, 1u << LAYER_IGNORE_RAYCAST)),
              (Strings{"Hidden"}));
    // Naming the layer in the mask overrides the default exclusion for rays too, and the ray
    // passes the two boxes at the same place.
    EXPECT_EQ(Physics2D::Raycast({-5.0f, 0.0f}, {1.0f, 0.0f}, 10.0f, 1u << LAYER_IGNORE_RAYCAST)
                  .collider->GetSceneObject()
                  .Name(),
              "Hidden");
}

TEST_F(Physics2DTest, QueriesSeeMovesOfThisFrameAndSkipDestroyedOrDisabledColliders) {
    BoxCollider2D& box = Box("Box", {0.0f, 0.0f, 0.0f});
    // No frame runs after this move, so the query itself has to pick up the new position.
    box.GetTransform().SetPosition({3.0f, 0.0f, 0.0f});
    EXPECT_EQ(Physics2D::OverlapPoint({0.0f, 0.0f}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({3.0f, 0.0f}), &box);

    // Each way of switching the collider off is tried alone and undone before the next, so a null
    // result has one cause.
    box.SetEnabled(false);
    EXPECT_EQ(Physics2D::OverlapPoint({3.0f, 0.0f}), nullptr);
    box.SetEnabled(true);
    box.GetSceneObject().SetActive(false);
    EXPECT_EQ(Physics2D::OverlapPoint({3.0f, 0.0f}), nullptr);
    box.GetSceneObject().SetActive(true);

    auto& body = box.GetSceneObject().AddComponent<Rigidbody2D>();
    // A body that is not simulated takes its colliders out of queries although the collider and
    // the object stay enabled.
    body.SetSimulated(false);
    EXPECT_EQ(Physics2D::OverlapPoint({3.0f, 0.0f}), nullptr);
    body.SetSimulated(true);
    // Shows the box can be found again, so the null below comes from Destroy alone.
    EXPECT_EQ(Physics2D::OverlapPoint({3.0f, 0.0f}), &box);

    // Takes effect for queries at once, without waiting for a frame to end.
    Destroy(box.GetSceneObject());
    EXPECT_EQ(Physics2D::OverlapPoint({3.0f, 0.0f}), nullptr);
}

TEST_F(Physics2DTest, OverlapCircleAndTurnedBox) {
    Box("Right", {2.0f, 0.0f, 0.0f});  // left face at x = 1.5
    Circle("Up", {0.0f, 2.0f, 0.0f});  // lowest point at y = 1.5
    // Both shapes begin 1.5 from the origin, inside 1.6 and outside 1.4. Depth is equal, so the
    // newer Up is listed first.
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0.0f, 0.0f}, 1.6f)), (Strings{"Up", "Right"}));
    EXPECT_EQ(Physics2D::OverlapCircle({0.0f, 0.0f}, 1.4f), nullptr);

    // A thin box along the diagonal reaches a point that the same box unturned misses.
    Box("Corner", {-1.5f, -1.5f, 0.0f}, {0.2f, 0.2f});
    // Unturned, the box covers y from -1.1 to -0.9, while Corner covers -1.6 to -1.4 and is
    // missed.
    EXPECT_EQ(Names(Physics2D::OverlapBoxAll({-1.0f, -1.0f}, {2.0f, 0.2f}, 0.0f)), (Strings{}));
    // The angle is in degrees. At 45 the long half of 1 runs down the diagonal to about (-1.71,
    // -1.71), past Corner's centre.
    EXPECT_EQ(Names(Physics2D::OverlapBoxAll({-1.0f, -1.0f}, {2.0f, 0.2f}, 45.0f)), (Strings{"Corner"}));
    ASSERT_NE(Physics2D::OverlapBox({-1.0f, -1.0f}, {2.0f, 0.2f}, 45.0f), nullptr);
    // Reaches 2.5 from the origin on each side, enough to touch Right, Up and Corner.
    EXPECT_EQ(Physics2D::OverlapBoxAll({0.0f, 0.0f}, {5.0f, 5.0f}, 0.0f).size(), 3u);
}

TEST_F(Physics2DTest, OverlapColliderFillsTheCallersBufferIncludingTriggers) {
    BoxCollider2D& probe = Box("Probe", {0.0f, 0.0f, 0.0f}, {2.0f, 2.0f});
    // Even numbers become triggers, giving ten triggers and ten solid boxes, all inside the probe.
    for (int i = 0; i < 20; ++i) {
        BoxCollider2D& other = Box("Other" + std::to_string(i), {0.5f, 0.0f, 0.0f}, {0.5f, 0.5f});
        other.SetIsTrigger(i % 2 == 0);
    }
    Box("Far", {5.0f, 0.0f, 0.0f});
    std::array<Collider2D*, 32> big{};
    // Far is out of reach and the probe does not count itself, which leaves the twenty others.
    EXPECT_EQ(probe.OverlapCollider(ContactFilter2D::NoFilter(), big), 20);
    EXPECT_EQ(std::count(big.begin(), big.end(), &probe), 0);
    // Smaller than the number of overlaps, so the result is cut to 16 and nothing is written past
    // the end.
    std::array<Collider2D*, 16> small{};
    EXPECT_EQ(Physics2D::OverlapCollider(probe, ContactFilter2D::NoFilter(), small), 16);
    // The default filter leaves triggers out.
    EXPECT_EQ(probe.OverlapCollider(ContactFilter2D{}, big), 10);
}

TEST_F(Physics2DTest, RaycastGivesTheFirstHitWithPointNormalAndDistance) {
    Box("Near", {3.0f, 0.0f, 0.0f});
    Box("Far", {6.0f, 0.0f, 0.0f});
    // The direction has length 2, yet the expected distance is 2.5 in world units, so it must be
    // normalised before the ray is measured.
    const RaycastHit2D hit = Physics2D::Raycast({0.0f, 0.0f}, {2.0f, 0.0f});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->GetSceneObject().Name(), "Near");
    // Near is 1 wide around x = 3, so its left face is at 2.5 and its normal points back at the
    // ray.
    EXPECT_NEAR(hit.point.x, 2.5f, 1e-4f);
    EXPECT_NEAR(hit.distance, 2.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-5f);
    EXPECT_EQ(hit.transform, &hit.collider->GetTransform());

    // A length of 2 ends before the face at 2.5.
    EXPECT_FALSE(Physics2D::Raycast({0.0f, 0.0f}, {1.0f, 0.0f}, 2.0f));
    EXPECT_FALSE(Physics2D::Raycast({0.0f, 0.0f}, {-1.0f, 0.0f}));

    // Starting inside a collider hits it at once.
    const RaycastHit2D inside = Physics2D::Raycast({3.1f, 0.0f}, {1.0f, 0.0f}, 10.0f);
    // The start at x = 3.1 lies within Near, which spans 2.5 to 3.5, so the distance is exactly 0.
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside.collider->GetSceneObject().Name(), "Near");
    EXPECT_EQ(inside.distance, 0.0f);
}

TEST_F(Physics2DTest, LinecastAllReturnsEveryHitOnTheSegmentNearestFirst) {
    // B is created before A but lies farther away, so the expected order can only come from
    // distance.
    Box("B", {4.0f, 0.0f, 0.0f});
    Box("A", {2.0f, 0.0f, 0.0f});
    Box("Beyond", {9.0f, 0.0f, 0.0f});
    Box("Masked", {3.0f, 0.0f, 0.0f}, {0.2f, 2.0f}).GetSceneObject().SetLayer(9);
    PolygonCollider2D& split = SceneObject::Create("Concave").AddComponent<PolygonCollider2D>();
    split.GetTransform().SetPosition({6.0f, 0.0f, 0.0f});
    // The top edge dips to the centre, so the outline is not convex and needs more than one Box2D
    // polygon. The results must still list the collider once.
    split.SetPoints({{-0.5f, -1.0f}, {0.5f, -1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f}, {-0.5f, 1.0f}});

    // Clears bit 9 only, which drops Masked. Beyond starts at x = 8.5, past the segment's end at
    // 7.
    EXPECT_EQ(Names(Physics2D::LinecastAll({0.0f, 0.0f}, {7.0f, 0.0f}, ~(1u << 9))),
              (Strings{"A", "B", "Concave"}));
    EXPECT_EQ(Names(Physics2D::LinecastAll({0.0f, 0.0f}, {7.0f, 0.0f})),
              (Strings{"A", "Masked", "B", "Concave"}));
    // With no length given the ray also reaches Beyond, which makes five.
    EXPECT_EQ(Names(Physics2D::RaycastAll({0.0f, 0.0f}, {1.0f, 0.0f})).size(), 5u);
    EXPECT_EQ(Physics2D::Linecast({0.0f, 0.0f}, {1.0f, 0.0f}).collider, nullptr);
    // Run backwards, the segment meets Concave's right side at x = 6.5 first.
    EXPECT_EQ(Physics2D::Linecast({7.0f, 0.0f}, {0.0f, 0.0f}).collider->GetSceneObject().Name(), "Concave");
}

TEST_F(Physics2DTest, EdgeCollidersMeetRaysFromEitherSideButHoldNoPoints) {
    auto& edge = SceneObject::Create("Edge").AddComponent<EdgeCollider2D>();
    edge.SetPoints({{-1.0f, 0.0f}, {0.0f, 0.5f}, {1.0f, 0.0f}});
    // Three points join into two segments, one shape each.
    EXPECT_EQ(edge.ShapeCount(), 2);
    EXPECT_TRUE(Physics2D::Raycast({0.5f, 3.0f}, {0.0f, -1.0f}));
    EXPECT_TRUE(Physics2D::Raycast({0.5f, -3.0f}, {0.0f, 1.0f}));
    // The point is below the peak at y = 0.5, but an edge has no area to contain it.
    EXPECT_EQ(Physics2D::OverlapPoint({0.0f, 0.2f}), nullptr);
}

TEST_F(Physics2DTest, ColliderCastSweepsTheShapeWithAFilter) {
    CircleCollider2D& ball = Circle("Ball", {0.0f, 0.0f, 0.0f});
    ball.GetSceneObject().AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
    Box("Wall", {5.0f, 0.0f, 0.0f}, {1.0f, 4.0f});
    // A trigger spanning x = 1.75 to 2.25, nearest to the ball.
    Box("Gate", {2.0f, 0.0f, 0.0f}, {0.5f, 4.0f}).SetIsTrigger(true);
    Box("OtherLayer", {3.5f, 0.0f, 0.0f}, {0.2f, 4.0f}).GetSceneObject().SetLayer(6);

    std::array<RaycastHit2D, 16> hits{};
    // A default filter already leaves triggers out, and the mask removes layer 6, so of the three
    // obstacles only Wall remains.
    ContactFilter2D solidOnly;
    solidOnly.SetLayerMask(~(1u << 6));
    ASSERT_EQ(ball.Cast({1.0f, 0.0f}, solidOnly, hits, 10.0f), 1);
    EXPECT_EQ(hits[0].collider->GetSceneObject().Name(), "Wall");
    EXPECT_NEAR(hits[0].distance, 4.0f, 0.01f);  // the ball's edge meets the wall's face at x = 4.5
    EXPECT_NEAR(hits[0].normal.x, -1.0f, 1e-4f);
    EXPECT_NEAR(hits[0].point.x, 4.5f, 0.02f);

    ContactFilter2D withTriggers = ContactFilter2D::NoFilter();
    // Gate, OtherLayer and Wall all count now; the ball never reports itself.
    ASSERT_EQ(ball.Cast({1.0f, 0.0f}, withTriggers, hits, 10.0f), 3);
    EXPECT_EQ(hits[0].collider->GetSceneObject().Name(), "Gate");
    // The gate's face at 1.75 less the ball's radius of 0.5.
    EXPECT_NEAR(hits[0].distance, 1.25f, 0.01f);
    EXPECT_EQ(hits[1].collider->GetSceneObject().Name(), "OtherLayer");

    // A sweep of 1 stops short of the 1.25 needed to touch the gate.
    EXPECT_EQ(ball.Cast({1.0f, 0.0f}, withTriggers, hits, 1.0f), 0);
    EXPECT_EQ(ball.Cast({-1.0f, 0.0f}, withTriggers, hits, 10.0f), 0);
    // Three obstacles are in the way but one slot caps the count at 1.
    std::array<RaycastHit2D, 1> one{};
    EXPECT_EQ(ball.Cast({1.0f, 0.0f}, withTriggers, one, 10.0f), 1);
}

TEST_F(Physics2DTest, DistanceBetweenCollidersAndOverlap) {
    CircleCollider2D& a = Circle("A", {0.0f, 0.0f, 0.0f}, 1.0f);
    BoxCollider2D& b = Box("B", {3.0f, 0.0f, 0.0f}, {2.0f, 2.0f});
    ColliderDistance2D d = a.Distance(b);
    ASSERT_TRUE(d.isValid);
    EXPECT_FALSE(d.isOverlapped);
    // The circle ends at x = 1 and the box starts at 3 - 1 = 2. The normal points from the first
    // collider to the second.
    EXPECT_NEAR(d.distance, 1.0f, 1e-4f);
    EXPECT_NEAR(d.pointA.x, 1.0f, 1e-4f);
    EXPECT_NEAR(d.pointB.x, 2.0f, 1e-4f);
    EXPECT_NEAR(d.normal.x, 1.0f, 1e-4f);

    b.GetTransform().SetPosition({2.5f, 0.0f, 0.0f});
    EXPECT_NEAR(Physics2D::Distance(a, b).distance, 0.5f, 1e-4f);
    // The box now starts at 0.8, so it is 0.2 deep in the circle and the distance turns negative.
    b.GetTransform().SetPosition({1.8f, 0.0f, 0.0f});
    d = Physics2D::Distance(a, b);
    EXPECT_TRUE(d.isOverlapped);
    EXPECT_NEAR(d.distance, -0.2f, 1e-3f);
    // The circle's centre is now inside the box, whose left face is at -0.5. Backing out takes 1 +
    // 0.5 = 1.5, so the depth must exceed the radius.
    b.GetTransform().SetPosition({0.5f, 0.0f, 0.0f});
    d = Physics2D::Distance(a, b);
    EXPECT_TRUE(d.isOverlapped);
    EXPECT_LT(d.distance, -1.0f);

    // With one collider disabled there is nothing to measure, which isValid reports.
    a.SetEnabled(false);
    EXPECT_FALSE(Physics2D::Distance(a, b).isValid);
}

TEST_F(Physics2DTest, ColliderContainsPoint) {
    BoxCollider2D& box = Box("Turned", {0.0f, 0.0f, 0.0f}, {4.0f, 0.5f});
    // After a quarter turn the long side runs along y, so the box covers 2 up and down but only
    // 0.25 to each side.
    box.GetTransform().SetEulerAngles({0.0f, 0.0f, 90.0f});
    EXPECT_TRUE(box.OverlapPoint({0.0f, 1.8f}));
    EXPECT_FALSE(box.OverlapPoint({1.8f, 0.0f}));

    // An L shape: the notch is outside though it lies inside the bounding box.
    auto& shape = SceneObject::Create("L").AddComponent<PolygonCollider2D>();
    shape.GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    shape.SetPoints({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
    EXPECT_TRUE(shape.OverlapPoint({10.5f, 1.5f}));
    EXPECT_TRUE(shape.OverlapPoint({11.5f, 0.5f}));
    EXPECT_FALSE(shape.OverlapPoint({11.5f, 1.5f}));
    // A single convex shape cannot hold the notch, so at least two pieces are needed.
    EXPECT_GE(shape.ShapeCount(), 2);
}

TEST_F(Physics2DTest, WorldGravityIsASetting) {
    EXPECT_EQ(Physics2D::Gravity(), glm::vec2(0.0f, -9.81f));
    SceneObject& ball = SceneObject::Create("Ball");
    auto& body = ball.AddComponent<Rigidbody2D>();
    ball.AddComponent<CircleCollider2D>();
    // Set after the body exists, so the change has to reach bodies already in the world.
    Physics2D::SetGravity({2.0f, 0.0f});
    engine.RunFor(0.5);
    // 2 units per second squared over 0.5 s gives 1; the tolerance covers a step more or less.
    EXPECT_NEAR(body.Velocity().x, 1.0f, 0.05f);
    EXPECT_NEAR(body.Velocity().y, 0.0f, 1e-6f);
}

// Uses no fixture, because a fixture would keep one engine alive for the whole test. The braces
// end the first engine before the second one starts.
TEST(Physics2DBoot, EveryBootStartsWithDefaultSettings) {
    Plumwick::Testing::CapturingLogSink log;
    {
        Plumwick::Testing::HeadlessEngine engine;
        Physics2D::SetGravity({0.0f, 1.0f});
        Physics2D::IgnoreLayerCollision(3, 4);
        SceneObject::Create("Box").AddComponent<BoxCollider2D>();
    }
    Plumwick::Testing::HeadlessEngine engine;
    EXPECT_EQ(Physics2D::Gravity(), glm::vec2(0.0f, -9.81f));
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(3, 4));
    // The box from the first engine is gone along with its settings.
    EXPECT_EQ(Physics2D::OverlapPoint({0.0f, 0.0f}), nullptr);
}
