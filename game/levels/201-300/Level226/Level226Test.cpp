/*
 * Plays the level by carrying shapes with a simulated finger and checking where they end up, what
 * was heard and whether the level is over. The tests cover the right shape in two languages, a
 * wrong shape that returns and is tried again, and a shape dropped before it reaches the mark.
 * They share a helper that moves the finger in small steps until the level itself ends the drag.
 */
#include "game/levels/201-300/Level226/Level226.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/kit/drag/Dragger.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level226;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 226;

Level226& LevelOf() {
    return Plumwick::Testing::TheComponent<Level226>();
}

// Counts from the last ClearRecord, so tests clear the record just before the drag they measure.
size_t Whooshes() {
    return Engine::Audio::Silent().PlaysOf(LevelOf().moveWhooshShortSfx).size();
}

glm::vec3 MarkPoint(LevelHarness& harness) {
    return harness.Get("QuestionMark").GetTransform().Position();
}

float DistanceToMark(LevelHarness& harness, const std::string& shape) {
    return glm::length(harness.Get(shape).GetTransform().Position() - MarkPoint(harness));
}

// Presses the shape and moves the finger toward the question mark a step a frame until the drag
// has ended by itself, then lifts the finger; false when it never did.
bool CarryOntoMark(LevelHarness& harness, const std::string& shape) {
    const Plumwick::Tools::Dragger& dragger = *harness.Get(shape).GetComponent<Plumwick::Tools::Dragger>();
    const glm::vec3 start = harness.Get(shape).GetTransform().Position();
    const glm::vec3 mark = MarkPoint(harness);
    harness.Press(harness.ScreenPointOfWorld(start));
    // The hexagon has about 3.7 units to go, so a step is about 0.06, far less than the 1.1
    // between centres at first touch. The shape therefore cannot jump over the edge of the trigger
    // area.
    constexpr int STEPS = 60;
    bool letGo = false;
    // Kept outside the loop so that the finger lifts at its last position and adds no further
    // movement.
    glm::vec3 finger = start;
    for (int step = 1; step <= STEPS && !letGo; ++step) {
        finger = start + (mark - start) * (static_cast<float>(step) / STEPS);
        harness.MoveTo(harness.ScreenPointOfWorld(finger));
        letGo = !dragger.IsDragging();
    }
    harness.Release(harness.ScreenPointOfWorld(finger));
    return letGo;
}

class Level226Solve : public ::testing::TestWithParam<const char*> {};

TEST_P(Level226Solve, TheHexagonTouchingTheQuestionMarkLetsGoGlidesOntoItAndWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Frames(2);
    Engine::Audio::Silent().ClearRecord();
    HapticsOn haptics;
    ASSERT_TRUE(CarryOntoMark(harness, "ShapeHexagon"));
    // The win is declared in the same call that lets the shape go, while the glide is still
    // running; the finish status comes later.
    EXPECT_TRUE(LevelOf().IsOver()) << "won at once";
    EXPECT_EQ(Whooshes(), 1u);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::LightImpact), 2u) << "picked up and let go";
    // Timed from the distance left after the let-go: about 1.1 units at speed 1.5 come to roughly
    // 0.7 s.
    const double glide = DistanceToMark(harness, "ShapeHexagon") / LevelOf().moveSpeed;
    harness.RunFor(glide + 0.1);
    EXPECT_LT(DistanceToMark(harness, "ShapeHexagon"), 1e-3f) << "it stays on the mark";
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(EnglishAndArabic, Level226Solve, ::testing::Values("en", "ar"));

TEST(Level226Test, AWrongShapeGlidesOntoTheMarkAtItsSpeedThenBackToItsStartAndCanTryAgain) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Frames(2);
    Engine::Audio::Silent().ClearRecord();
    Engine::Transform& star = harness.Get("ShapeStar").GetTransform();
    const glm::vec3 start = star.Position();
    // Taken relative to the parent, so the glide does not count as movement and only the shake of
    // the picture does.
    const glm::vec3 pictureAt = star.GetChild(0).LocalPosition();
    ASSERT_TRUE(CarryOntoMark(harness, "ShapeStar"));
    EXPECT_FALSE(LevelOf().IsOver());
    EXPECT_EQ(Whooshes(), 1u);
    harness.Frames(2);
    EXPECT_GT(glm::length(star.GetChild(0).LocalPosition() - pictureAt), 1e-3f) << "its animation plays";

    const double glide = DistanceToMark(harness, "ShapeStar") / LevelOf().moveSpeed;
    ASSERT_GT(glide, 0.3) << "a glide long enough to time";
    // The duration follows from the distance; the ease is the default one, slowing at the end.
    harness.RunFor(glide - 0.1);
    EXPECT_GT(DistanceToMark(harness, "ShapeStar"), 2e-3f) << "on the way";
    // Ends about 0.05 s after the arrival. The way back has begun by then, hence the wide
    // tolerance of 0.1.
    harness.RunFor(0.15);
    EXPECT_LT(DistanceToMark(harness, "ShapeStar"), 0.1f) << "arrived, turning back";
    // Gliding out of the mark's area without a finger judges nothing.
    harness.RunFor(0.6);
    EXPECT_LT(glm::length(star.Position() - start), 1e-3f);
    EXPECT_EQ(Whooshes(), 1u);
    EXPECT_FALSE(LevelOf().IsOver());

    ASSERT_TRUE(CarryOntoMark(harness, "ShapeStar")) << "it can be tried again";
    // Long enough for the glide onto the mark and the way back together.
    harness.RunFor(3.0);
    EXPECT_LT(glm::length(star.Position() - start), 1e-3f);
    ASSERT_TRUE(CarryOntoMark(harness, "ShapeHexagon"));
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

TEST(Level226Test, AShapeLetGoShortOfTheMarkStaysWhereItWasDropped) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Frames(2);
    Engine::Audio::Silent().ClearRecord();
    const glm::vec3 start = harness.Get("ShapeHexagon").GetTransform().Position();
    // Leads from (0.65, -2.6) to (0.15, -1.1), about 2.7 from the mark at (1.95, 0.9) and so well
    // outside the 1.1 at which it would be judged.
    const glm::vec3 dropped = start + glm::vec3(-0.5f, 1.5f, 0.0f);
    harness.DragThrough({start, dropped});
    harness.RunFor(1.0);
    const glm::vec3 at = harness.Get("ShapeHexagon").GetTransform().Position();
    EXPECT_NEAR(at.x, dropped.x, 1e-3f);
    EXPECT_NEAR(at.y, dropped.y, 1e-3f);
    // Comes from lifting the finger, as the mark was never touched.
    EXPECT_EQ(Whooshes(), 1u) << "every let-go whooshes";
    EXPECT_FALSE(LevelOf().IsOver());
    ASSERT_TRUE(CarryOntoMark(harness, "ShapeHexagon")) << "and it goes on from there";
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

}  // namespace
