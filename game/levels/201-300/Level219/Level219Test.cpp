/*
 * Plays the level through LevelHarness the way a finger would and checks what comes of it.
 * LeadThrough is the driver for whole drags: it turns world points into screen touches and gathers
 * the outlines that flash on the way. Results are then read from Level219's records, the scene
 * objects, the silent audio backend's list of plays and the haptics counter. The suites cover a
 * full solve, single contacts between two shapes, the body's state around a drag, and the push
 * geometry without any drag.
 */
#include "game/levels/201-300/Level219/Level219.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/kit/drag/DraggerWithPhysics.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level219;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 219;
constexpr const char* POP_SFX = "45_Poof_Explosion_Pop";
constexpr const char* GOLD_SFX = "61_Flute_Triumph_Positive";
// Has to equal the number of Circle rows in the scene's PIECES.
constexpr int CIRCLES = 3;
// Small against a shape 0.9 across, so a dragged shape passes through the contacts on its way
// instead of jumping over them.
constexpr float WORLD_STEP = 0.1f;

Level219& LevelOf() {
    return Plumwick::Testing::TheComponent<Level219>();
}

glm::vec3 PositionOf(LevelHarness& harness, const std::string& name) {
    return harness.Get(name).GetTransform().Position();
}

// Counts from the last ClearRecord, so a test clears the record just before the part it wants to
// measure.
size_t Plays(const char* sound) {
    return Engine::Audio::Silent().PlaysOf(sound).size();
}

// The finger presses the first point and leads the shape under it through the others, about
// WORLD_STEP a frame, then lets go; the names of the shapes whose outline showed on the way.
std::set<std::string> LeadThrough(LevelHarness& harness, const std::vector<glm::vec3>& points) {
    // A set, because an outline stays visible for several frames and should count once.
    std::set<std::string> outlined;
    auto look = [&] {
        for (const Level219::DraggableObject& record : LevelOf()._draggableObjects) {
            const Engine::SceneObject& shape = record.Dragger->GetSceneObject();
            const Engine::SceneObject* outline = harness.Find(shape.Name() + "Outline");
            // Outlines are built at alpha 0, so one above 0.3 has been triggered. Sampling after
            // each move is needed because the flash fades again before the drag is over.
            if (outline != nullptr && outline->GetComponent<Engine::SpriteRenderer>()->GetColor().a > 0.3f) {
                outlined.insert(shape.Name());
            }
        }
    };
    harness.Press(harness.ScreenPointOfWorld(points.front()));
    glm::vec3 at = points.front();
    for (size_t i = 1; i < points.size(); ++i) {
        // Rounding up keeps a step no longer than WORLD_STEP: from (-1.5, -3.4) to (-0.6, -2.0) is
        // about 1.66, which gives 17 steps of about 0.098. The minimum of 1 avoids a division by
        // zero when two points coincide.
        const int steps =
            std::max(1, static_cast<int>(std::ceil(glm::distance(points[i - 1], points[i]) / WORLD_STEP)));
        for (int step = 1; step <= steps; ++step) {
            at = points[i - 1] + (points[i] - points[i - 1]) * (static_cast<float>(step) / steps);
            harness.MoveTo(harness.ScreenPointOfWorld(at));
            look();
        }
    }
    // The shape catches up with the finger before it lets go.
    for (int frame = 0; frame < 10; ++frame) {
        harness.MoveTo(harness.ScreenPointOfWorld(at));
        look();
    }
    // The outlines are gathered up to here; what flashes after the release is not in the result.
    harness.Release(harness.ScreenPointOfWorld(at));
    return outlined;
}

// Reads the level's own flag, not whether the object is active. A popped circle keeps its record
// in the list, so it can still be found by name.
bool Popped(const std::string& name) {
    for (const Level219::DraggableObject& record : LevelOf()._draggableObjects) {
        if (record.Dragger->GetSceneObject().Name() == name) {
            return record.IsDestroyed;
        }
    }
    // ADD_FAILURE marks the test as failed but lets it run on, so a value still has to be
    // returned.
    ADD_FAILURE() << "no shape " << name;
    return false;
}

// One triangle pops the middle circle, goes up between the squares and pops the two upper ones.
const std::vector<glm::vec3> SOLVE_PATH = {{-1.5f, -3.4f, 0.0f}, {-0.6f, -2.0f, 0.0f}, {0.0f, -0.7f, 0.0f},
                                           {0.0f, 1.2f, 0.0f},   {-1.5f, 1.8f, 0.0f},  {1.5f, 1.8f, 0.0f}};

// The parameter is the locale the level is opened in.
class Level219Solve : public ::testing::TestWithParam<const char*> {};

// Follows one solve along its timeline: the state at rest, the drag with its three pops, the
// gold's arrival, the shine, and the win. The waits are tied to the level's animation times, so a
// changed duration there means changing the RunFor values here.
TEST_P(Level219Solve, OneTrianglePopsEveryCircleAndTheGoldComesToTheMiddleAndWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Frames(2);
    Level219& level = LevelOf();
    EXPECT_EQ(level.TotalCircleCount(), CIRCLES);
    EXPECT_FALSE(harness.Get("Gold").ActiveSelf()) << "the gold waits hidden";
    for (const Level219::DraggableObject& record : level._draggableObjects) {
        EXPECT_EQ(record.PhysicsBody->BodyType(), Engine::RigidbodyType2D::Kinematic)
            << "shapes rest kinematic";
    }

    // Cleared after the level has opened, so that the counts below cover the drag alone.
    Engine::Audio::Silent().ClearRecord();
    HapticsOn haptics;
    LeadThrough(harness, SOLVE_PATH);
    // TotalCircleCount falls with each pop: it is the number of circles left, not the number the
    // level began with.
    EXPECT_EQ(level.TotalCircleCount(), 0);
    EXPECT_EQ(Plays(POP_SFX), static_cast<size_t>(CIRCLES));
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::RigidImpact), static_cast<size_t>(CIRCLES));
    EXPECT_EQ(Plays(GOLD_SFX), 1u);
    // The gold sound has played by now, but the win waits for the gold sequence to end.
    EXPECT_FALSE(harness.FinishStatus().has_value());
    harness.Frames(20);
    for (const char* circle : {"Circle1", "Circle2", "Circle3"}) {
        EXPECT_FALSE(harness.Get(circle).ActiveSelf()) << circle << " faded away";
    }

    harness.RunFor(1.1);
    const Engine::SceneObject& gold = harness.Get("Gold");
    EXPECT_TRUE(gold.ActiveSelf());
    EXPECT_LT(glm::length(gold.GetTransform().Position()), 0.01f) << "the gold rests at the middle";
    EXPECT_NEAR(gold.GetTransform().LocalScale().x, level._goldTargetScale, 0.01f);
    // The squares stood inside the push radius and were moved out to it.
    for (const char* square : {"Square1", "Square2"}) {
        // Square1 starts at (-1.5, 0.5), about 1.58 from the middle, and is pushed along that same
        // direction to about (-2.37, 0.79), which is 2.5 away.
        const glm::vec3 at = PositionOf(harness, square);
        EXPECT_NEAR(std::hypot(at.x, at.y), level._pushRadius, 0.02f) << square;
    }
    // Triangle2 was not dragged and stands at (1.5, -3.4), about 3.72 from the middle, so the push
    // leaves it where it is. Triangle1 did the solving and has moved, so its start says nothing
    // about where it is now.
    EXPECT_GT(std::hypot(PositionOf(harness, "Triangle2").x, PositionOf(harness, "Triangle2").y),
              level._pushRadius);

    // The shine, the gold's outline and a second's wait: the win call comes 3 s after the last pop.
    harness.RunFor(2.0);
    EXPECT_TRUE(level.IsLevelCompleted());
    EXPECT_FLOAT_EQ(
        gold.GetComponent<Engine::SpriteRenderer>()->GetMaterial().GetFloat(Engine::Material::SHINE_LOCATION),
        1.0f);
    // Popped circles are checked too: the level switches off the dragger and fixes the body of
    // each record, whether or not its shape is still there.
    for (const Level219::DraggableObject& record : level._draggableObjects) {
        EXPECT_FALSE(record.Dragger->isActive);
        EXPECT_EQ(record.PhysicsBody->BodyType(), Engine::RigidbodyType2D::Static);
    }
    const std::optional<LevelFinishStatus> status = harness.RunUntilFinished();
    // An assertion, not an expectation, because the next line reads the optional and must not run
    // when it is empty.
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(*status, LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(Locales, Level219Solve, ::testing::Values("en", "ar"));

// One drag and its full outcome: the named shape is led from where it stands to a point on another
// shape.
struct ContactCase {
    const char* what;
    const char* dragged;
    glm::vec3 to;
    // The circle that pops, or null.
    const char* pops;
    // Compared as an exact set, so an extra flash fails the case just as a lacking one does.
    std::set<std::string> outlined;
};

class Level219Contacts : public ::testing::TestWithParam<ContactCase> {};

TEST_P(Level219Contacts, ACircleMeetingATrianglePopsOnceASquareFlashesBothAndLikeShapesNothing) {
    const ContactCase& c = GetParam();
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Frames(2);
    Engine::Audio::Silent().ClearRecord();
    const std::set<std::string> outlined = LeadThrough(harness, {PositionOf(harness, c.dragged), c.to});
    // Gives a popped circle time to fade and switch itself off, which the ActiveSelf check below
    // relies on.
    harness.RunFor(0.5);

    EXPECT_EQ(outlined, c.outlined);
    const int popped = c.pops != nullptr ? 1 : 0;
    EXPECT_EQ(LevelOf().TotalCircleCount(), CIRCLES - popped);
    // A contact reaches the level from both shapes, so a second play here would mean the same pop
    // was handled twice.
    EXPECT_EQ(Plays(POP_SFX), static_cast<size_t>(popped)) << "both sides report the contact";
    for (const char* circle : {"Circle1", "Circle2", "Circle3"}) {
        const bool expected = c.pops != nullptr && std::string(c.pops) == circle;
        EXPECT_EQ(Popped(circle), expected) << circle;
        EXPECT_EQ(harness.Get(circle).ActiveSelf(), !expected) << circle;
    }
    // At most one of three circles has popped, which must bring neither the gold nor the end of
    // the level.
    EXPECT_FALSE(harness.Get("Gold").ActiveSelf());
    EXPECT_FALSE(harness.FinishStatus().has_value());
}

// The targets are starting positions from the scene's PIECES, so moving a piece there means
// updating them here. The straight way to a target has to stay clear of other shapes: Square1
// going to Square2 along y = 0.5 passes Circle3 at a distance of 1.2, while their half sizes add
// up to 0.9.
INSTANTIATE_TEST_SUITE_P(
    Shapes, Level219Contacts,
    ::testing::Values(
        ContactCase{"TriangleIntoCircle", "Triangle1", {0.0f, -0.7f, 0.0f}, "Circle3", {}},
        ContactCase{"CircleIntoTriangle", "Circle3", {-1.5f, -3.4f, 0.0f}, "Circle3", {}},
        ContactCase{"SquareIntoCircle", "Square1", {-1.5f, 1.8f, 0.0f}, nullptr, {"Square1", "Circle1"}},
        ContactCase{"CircleIntoSquare", "Circle1", {-1.5f, 0.5f, 0.0f}, nullptr, {"Square1", "Circle1"}},
        ContactCase{
            "TriangleIntoSquare", "Triangle1", {-1.5f, 0.5f, 0.0f}, nullptr, {"Square1", "Triangle1"}},
        ContactCase{"CircleIntoCircle", "Circle1", {1.5f, 1.8f, 0.0f}, nullptr, {}},
        ContactCase{"SquareIntoSquare", "Square1", {1.5f, 0.5f, 0.0f}, nullptr, {}},
        ContactCase{"TriangleIntoTriangle", "Triangle1", {1.5f, -3.4f, 0.0f}, nullptr, {}}),
    [](const ::testing::TestParamInfo<ContactCase>& info) { return std::string(info.param.what); });

TEST(Level219Drag, OnlyTheDraggedShapeIsDynamicAndALetGoShapeStopsDead) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Frames(2);
    // The last row of PIECES, hence Triangle2; the name check below catches a reordered layout.
    // The reference stays valid because nothing adds to the list during the test.
    const Level219::DraggableObject& triangle = LevelOf()._draggableObjects.back();
    ASSERT_EQ(triangle.Dragger->GetSceneObject().Name(), "Triangle2");
    const glm::vec3 start = PositionOf(harness, "Triangle2");
    harness.Press(harness.ScreenPointOfWorld(start));
    EXPECT_EQ(triangle.PhysicsBody->BodyType(), Engine::RigidbodyType2D::Dynamic);
    EXPECT_EQ(LevelOf()._draggableObjects.front().PhysicsBody->BodyType(),
              Engine::RigidbodyType2D::Kinematic);
    // A fast flick: the finger lets go while the shape still races after it.
    const glm::vec3 flick = start + glm::vec3(0.0f, 1.2f, 0.0f);
    // A single jump of 1.2, twelve times the usual step, leaves the body well behind the finger.
    // Two frames are enough to set it moving but not meant to let it arrive.
    harness.MoveTo(harness.ScreenPointOfWorld(flick));
    harness.MoveTo(harness.ScreenPointOfWorld(flick));
    harness.Release(harness.ScreenPointOfWorld(flick));
    EXPECT_EQ(triangle.PhysicsBody->BodyType(), Engine::RigidbodyType2D::Kinematic);
    EXPECT_EQ(triangle.PhysicsBody->Velocity(), glm::vec2(0.0f));
    const glm::vec3 released = PositionOf(harness, "Triangle2");
    // Without this, a shape that had not moved at all would pass the drift check below.
    EXPECT_GT(released.y, start.y + 0.05f) << "the flick moved it";
    harness.RunFor(0.5);
    EXPECT_LT(glm::distance(PositionOf(harness, "Triangle2"), released), 0.02f) << "no drift after release";
}

// Calls PushTarget directly, so no shape has to be dragged and no animation has to run.
TEST(Level219Gold, ShapesInsideThePushRadiusGoOutToItAndTheOthersStay) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    const Level219& level = LevelOf();
    const float r = level._pushRadius;
    struct PushCase {
        glm::vec3 from;
        glm::vec3 to;
    };
    // The second case lies at distance 1 in the plane, so with a radius of 2.5 it goes to (-1.5,
    // -2.0) and keeps its z of 0.3. The next two stand exactly on the radius and the last about
    // 3.6 out, so all three stay put.
    for (const PushCase& c :
         {PushCase{{1.0f, 0.0f, 0.0f}, {r, 0.0f, 0.0f}},
          PushCase{{-0.6f, -0.8f, 0.3f}, {-0.6f * r, -0.8f * r, 0.3f}},
          PushCase{{r, 0.0f, 0.0f}, {r, 0.0f, 0.0f}}, PushCase{{0.0f, -r, 0.0f}, {0.0f, -r, 0.0f}},
          PushCase{{3.0f, 2.0f, 0.0f}, {3.0f, 2.0f, 0.0f}}}) {
        const glm::vec3 to = level.PushTarget(c.from);
        EXPECT_NEAR(glm::distance(to, c.to), 0.0f, 1e-4f) << c.from.x << ", " << c.from.y;
    }
    // On the centre itself: out to the radius in some direction of the plane.
    for (int i = 0; i < 8; ++i) {
        // The centre gives no direction to push along, so the test leaves the direction open and
        // checks the distance and z. Repeated calls allow for a direction that differs from one
        // call to the next.
        const glm::vec3 to = level.PushTarget(glm::vec3(0.0f));
        EXPECT_NEAR(std::hypot(to.x, to.y), r, 1e-4f);
        EXPECT_EQ(to.z, 0.0f);
    }
}

}  // namespace
