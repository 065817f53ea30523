/*
 * Plays the built level through a harness that taps triangles by name and advances time, then
 * reads the level's public state, the silent audio record and the haptics count. The tests cover
 * the grid arithmetic, single flights, the solving order and a wrong order that fails and resets.
 * Object indices follow the scene's build order, so a change of layout there changes the expected
 * values here. The waits in the failure test are tuned to the level's durations and must change
 * along with them.
 */
#include "game/levels/201-300/Level238/Level238.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/framework/Toucher.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level238;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;
using Dir = Level238::MoveDir;

constexpr int LEVEL_ID = 238;
// Objects in the level's list: the three triangles, then the six balls.
constexpr size_t RIGHTWARD = 0;
// Starts on (0, 0) and points up, so its path crosses (0, 2), where the rightward triangle stands.
constexpr size_t UPWARD = 1;
constexpr size_t LEFTWARD = 2;
// Balls take indices 3 to 8, on the cells (1, 2), (3, 2), (0, 1), (0, 3), (3, 4) and (1, 4) once
// snapped.
constexpr size_t OBJECTS = 9;
// Longer than any flight of this grid.
constexpr double FLIGHT_SECONDS = 2.0;

// Looks the component up in the current scene on each call, so a harness with an open level must
// exist first.
Level238& LevelOf() {
    return Plumwick::Testing::TheComponent<Level238>();
}

// Scene names count from 1: index 0 taps "Triangle1".
void Fire(LevelHarness& harness, size_t triangle) {
    harness.Tap("Triangle" + std::to_string(triangle + 1));
}

// One flag per object in list order, so a whole board state can be compared in a single
// expectation.
std::vector<bool> InPlay() {
    std::vector<bool> active;
    for (const Level238::GridObject& object : LevelOf()._gridObjects) {
        active.push_back(object.IsActive);
    }
    return active;
}

// Counts the particle systems whose start colour is the fail colour. The templates are purple or
// blue like their pieces, so what is counted are the copies made by the failure.
size_t RedBursts() {
    size_t count = 0;
    for (const Engine::ParticleSystem* particles : Engine::FindObjectsOfType<Engine::ParticleSystem>()) {
        if (particles->Main().startColor.Constant() == LevelOf()._failColor) {
            ++count;
        }
    }
    return count;
}

TEST(Level238Grid, CellsRoundHalvesToEvenAndStepsGrowUpward) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    const Level238& level = LevelOf();
    struct CellCase {
        glm::vec2 cells;  // the point, in cells from the origin
        glm::ivec2 cell;
    };
    // Halves go to the even neighbour: 0.5 gives 0, 1.5 gives 2, 2.5 gives 2 and -1.5 gives -2.
    // The values 4.49 and -0.51 lie just beside a half and round to the nearest cell, 4 and -1.
    for (const CellCase& c : {CellCase{{0.0f, 0.0f}, {0, 0}}, CellCase{{0.4f, 0.6f}, {0, 1}},
                              CellCase{{0.5f, 1.5f}, {0, 2}}, CellCase{{2.5f, 3.5f}, {2, 4}},
                              CellCase{{-0.5f, -1.5f}, {0, -2}}, CellCase{{4.49f, -0.51f}, {4, -1}}}) {
        const glm::vec3 world =
            level.gridOrigin + glm::vec3(c.cells.x * level.cellSize.x, c.cells.y * level.cellSize.y, 0.0f);
        EXPECT_EQ(level.WorldToGrid(world), c.cell) << c.cells.x << ", " << c.cells.y;
    }
    EXPECT_EQ(level.WorldToGrid(level.GridToWorld({3, 1})), glm::ivec2(3, 1));
    struct InsideCase {
        glm::ivec2 cell;
        bool inside;
    };
    // Besides two opposite corners, the cases step one cell past each of the four sides.
    for (const InsideCase& c :
         {InsideCase{{0, 0}, true}, InsideCase{{4, 4}, true}, InsideCase{{-1, 0}, false},
          InsideCase{{0, 5}, false}, InsideCase{{5, 2}, false}, InsideCase{{2, -1}, false}}) {
        EXPECT_EQ(level.IsInsideGrid(c.cell), c.inside) << c.cell.x << ", " << c.cell.y;
    }
    EXPECT_EQ(Level238::Step(Dir::Up), glm::ivec2(0, 1));
    EXPECT_EQ(Level238::Step(Dir::Down), glm::ivec2(0, -1));
    EXPECT_EQ(Level238::Step(Dir::Left), glm::ivec2(-1, 0));
    EXPECT_EQ(Level238::Step(Dir::Right), glm::ivec2(1, 0));
    // A value outside the enumerators falls through the switch to the zero step.
    EXPECT_EQ(Level238::Step(static_cast<Dir>(9)), glm::ivec2(0, 0));
    // The balls placed off their cells' middles were snapped onto them.
    for (const Level238::GridObject& object : level._gridObjects) {
        const glm::vec3 at = object.SceneNode->GetTransform().Position();
        const glm::vec3 cell = level.GridToWorld(object.GridPosition);
        EXPECT_NEAR(at.x, cell.x, 1e-4f);
        EXPECT_NEAR(at.y, cell.y, 1e-4f);
        EXPECT_EQ(object.StartGridPosition, object.GridPosition);
    }
}

// One flight from the untouched starting board. With turnedTo empty the triangle keeps the
// direction given by the scene.
struct FlightCase {
    const char* what;
    size_t triangle;
    std::optional<Dir> turnedTo;
    // Where the fired triangle ends, in cells.
    glm::ivec2 endsAt;
    // Which objects are out of play once it has landed.
    std::vector<size_t> burst;
};

class Level238Flights : public ::testing::TestWithParam<FlightCase> {};

TEST_P(Level238Flights, AFiredTriangleBurstsWhatIsOnItsPathAndEndsAtTheEdgeOrTheTriangleItMeets) {
    const FlightCase& c = GetParam();
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    Level238::GridObject& fired = LevelOf()._gridObjects[c.triangle];
    if (c.turnedTo) {
        // The direction is read when the triangle is fired, so turning it before the tap is
        // enough. The picture is not rotated along.
        fired.FacingDirection = *c.turnedTo;
    }
    std::vector<bool> expected(OBJECTS, true);
    expected[c.triangle] = false;
    for (const size_t index : c.burst) {
        expected[index] = false;
    }
    Fire(harness, c.triangle);
    // No time has run since the tap, which shows that the outcome is settled before the first
    // move.
    EXPECT_EQ(InPlay(), expected) << c.what << ": what it will hit leaves play when it is fired";
    EXPECT_EQ(LevelOf().ActiveMovingCount(), 1);
    harness.RunFor(FLIGHT_SECONDS);
    EXPECT_EQ(LevelOf().ActiveMovingCount(), 0);
    EXPECT_EQ(InPlay(), expected) << c.what;
    // The shrink changes the scale alone, so the node still stands where its last move ended, even
    // outside the grid.
    const glm::vec3 at = fired.SceneNode->GetTransform().Position();
    const glm::vec3 end = LevelOf().GridToWorld(c.endsAt);
    EXPECT_NEAR(at.x, end.x, 1e-3f) << c.what;
    EXPECT_NEAR(at.y, end.y, 1e-3f) << c.what;
    EXPECT_EQ(fired.GridPosition, fired.StartGridPosition) << "its cell is not changed";
    for (const size_t index : c.burst) {
        EXPECT_NEAR(LevelOf()._gridObjects[index].SceneNode->GetTransform().LocalScale().x, 0.0f, 1e-3f)
            << c.what;
    }
    EXPECT_NEAR(fired.SceneNode->GetTransform().LocalScale().x, 0.0f, 1e-3f);
    EXPECT_FALSE(LevelOf().IsLevelCompleted()) << "balls and triangles are left";
}

// In the third case the triangle goes up from (0, 0), bursts ball 5 on (0, 1) and ends on (0, 2)
// with the triangle there; ball 6 on (0, 3) stays in play. In the fourth it leaves (4, 4), bursts
// ball 7 in column 3 and ball 8 in column 1, and exits at column -1.
INSTANTIATE_TEST_SUITE_P(
    Paths, Level238Flights,
    ::testing::Values(
        FlightCase{"right through the middle row and one cell out", RIGHTWARD, std::nullopt, {5, 2}, {3, 4}},
        FlightCase{"turned to the edge, one cell out at once", RIGHTWARD, Dir::Left, {-1, 2}, {}},
        FlightCase{"up into the standing triangle, both burst", UPWARD, std::nullopt, {0, 2}, {RIGHTWARD, 5}},
        FlightCase{"left along the top row", LEFTWARD, std::nullopt, {-1, 4}, {7, 8}}));

class Level238Solve : public ::testing::TestWithParam<const char*> {};

// The upward triangle fired while the rightward one flies finds its cell empty and passes.
TEST_P(Level238Solve, TheRightwardTriangleFirstThenTheOthersBurstEveryBall) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    // Drops sounds recorded while the level opened, so the counts below cover the taps alone.
    Engine::Audio::Silent().ClearRecord();
    HapticsOn haptics;
    Fire(harness, RIGHTWARD);
    Fire(harness, UPWARD);
    // The rightward triangle took balls 3 and 4. The upward one, passing the cell it had left,
    // took 5 and also 6 beyond it. The leftward triangle and balls 7 and 8 remain.
    EXPECT_EQ(InPlay(), (std::vector<bool>{false, false, true, false, false, false, false, true, true}));
    Fire(harness, LEFTWARD);
    EXPECT_EQ(InPlay(), std::vector<bool>(OBJECTS, false));
    EXPECT_FALSE(LevelOf().IsLevelCompleted()) << "judged when a flight ends";
    harness.RunFor(FLIGHT_SECONDS);
    EXPECT_TRUE(LevelOf().IsLevelCompleted());
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(LevelOf()._triangleMoveSFX).size(), 3u);
    // Two triangles meeting would add a seventh impact, so six also confirms that no triangle was
    // hit.
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::LightImpact), 6u) << "one burst per ball";
    EXPECT_TRUE(Engine::Audio::Silent().PlaysOf(LevelOf()._failSFX).empty());
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(EnglishAndArabic, Level238Solve, ::testing::Values("en", "ar"));

// Upward first: it meets the rightward triangle, the middle row keeps its balls, and once the last
// triangle has flown the rest turn red and burst; the grid comes back 1 s of real time later.
TEST(Level238Test, AWrongOrderLeavesBallsFailsAndResetsAfterOneSecondOfRealTime) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    // Bursts ball 5 and the rightward triangle. The leftward one is still in play, so the balls
    // left over do not yet fail the level.
    Fire(harness, UPWARD);
    harness.RunFor(FLIGHT_SECONDS);
    EXPECT_FALSE(LevelOf().IsLevelCompleted()) << "a triangle is left";
    Engine::Audio::Silent().ClearRecord();
    HapticsOn haptics;
    Fire(harness, LEFTWARD);
    // The flight: two balls and four cells, then one out and the shrink.
    harness.RunFor(0.15 * 5 + 0.15 * 2 + 0.2 + 0.05);
    // The flight takes 1.25 s and the run was 1.3 s, so the failure is now about 0.05 s old.
    EXPECT_TRUE(LevelOf().IsLevelCompleted());
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(LevelOf()._failSFX).size(), 1u);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::Failure), 1u);
    // Balls 3 and 4 of the middle row and ball 6 above the spot where the two triangles met.
    const std::vector<size_t> left = {3, 4, 6};
    // Brings the failure to about 0.4 s: past the 0.3 s tint and before the bursts at 0.5 s.
    harness.RunFor(0.35);
    for (const size_t ball : left) {
        const Engine::Color color = LevelOf()._gridObjects[ball].Picture->GetColor();
        EXPECT_EQ(color, LevelOf()._failColor) << "ball " << ball;
    }
    Fire(harness, RIGHTWARD);
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(LevelOf()._triangleMoveSFX).size(), 1u) << "taps are ignored";
    // Now at about 0.75 s. The shrink ended at 0.65 s, so the reset delay has been running for
    // some 0.1 s.
    harness.RunFor(0.35);
    EXPECT_EQ(RedBursts(), left.size());
    for (const size_t ball : left) {
        EXPECT_NEAR(LevelOf()._gridObjects[ball].SceneNode->GetTransform().LocalScale().x, 0.0f, 1e-3f);
    }

    // Game time nearly stopped: the reset still comes on real time.
    Engine::Time::SetTimeScale(0.1f);
    // About 0.8 s of the delay has passed in real time, so the level is still closed; the next 0.3
    // s carries it beyond 1 s. Counted in game time, barely 0.2 s would have gone by and no reset
    // would come.
    harness.RunFor(0.7);
    EXPECT_TRUE(LevelOf().IsLevelCompleted());
    harness.RunFor(0.3);
    Engine::Time::SetTimeScale(1.0f);
    EXPECT_FALSE(LevelOf().IsLevelCompleted()) << "reset";
    EXPECT_EQ(InPlay(), std::vector<bool>(OBJECTS, true));
    for (const Level238::GridObject& object : LevelOf()._gridObjects) {
        const glm::vec3 at = object.SceneNode->GetTransform().Position();
        EXPECT_NEAR(at.x, LevelOf().GridToWorld(object.StartGridPosition).x, 1e-4f);
        EXPECT_EQ(object.SceneNode->GetTransform().LocalScale(), object.StartScale);
        EXPECT_TRUE(object.Picture->GetSceneObject().ActiveSelf());
        EXPECT_LT(object.Picture->GetColor().a, object.StartColor.a) << "it fades back in";
        if (object.Toucher.Get() != nullptr) {
            EXPECT_TRUE(object.Toucher->isActive);
        }
    }
    // Longer than the 0.5 s fade, so the colour must have arrived at its start value.
    harness.RunFor(0.6);
    EXPECT_EQ(LevelOf()._gridObjects[3].Picture->GetColor(), LevelOf()._gridObjects[3].StartColor);
    // The copies last their duration and their longest lifetime of game time (1.2 s).
    harness.RunFor(0.4);
    // The copies have had about 0.25 s before the slowdown, 0.1 s during it and 1 s after it: 1.35
    // s of game time against a life of 1.2 s.
    EXPECT_EQ(RedBursts(), 0u) << "the burst copies are gone after their time";

    // The right order on the restored board has to win, which shows that the reset gave back taps,
    // cells and the flight count, not just the looks.
    Fire(harness, RIGHTWARD);
    harness.RunFor(FLIGHT_SECONDS);
    Fire(harness, UPWARD);
    Fire(harness, LEFTWARD);
    EXPECT_EQ(harness.RunUntilFinished(8.0), LevelFinishStatus::Success);
}

}  // namespace
