/*
 * Plays the level through simulated drags and checks the winning, failing and refused placements.
 * The helpers read positions from the running level, drag a square and let time pass, after which
 * the tests look at states, sounds, haptics and line heights. Many checks fall inside a short
 * window between two delayed steps, so the waits depend on the level's default durations and must
 * change with them. A harness has to be open before the helpers can find the level.
 */
#include "game/levels/201-300/Level214/Level214.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/BuiltLevels.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/framework/LevelScenes.h"
#include "game/levels/kit/drag/Dragger.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level214;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;
using State = Level214::PieceState;

constexpr int LEVEL_ID = 214;
constexpr const char* WHOOSH_SFX = "57_Move_Whoosh_1";
constexpr const char* X_SFX = "214_X_Sequence";
// The circles, row by row from the top left; the middles of the edges are to be covered.
constexpr int TARGETS[] = {1, 3, 5, 7};
// Longer than a snap or a flight back.
constexpr double SETTLE_SECONDS = 0.25;

Level214& LevelOf() {
    return Plumwick::Testing::TheComponent<Level214>();
}

glm::vec3 SquareAt(size_t square) {
    return LevelOf().squares[square].tr->GetTransform().Position();
}

glm::vec3 CircleAt(int circle) {
    return LevelOf().circles[static_cast<size_t>(circle)].tr->GetTransform().Position();
}

void DragSquareTo(LevelHarness& harness, size_t square, const glm::vec3& to) {
    harness.DragThrough({SquareAt(square), to});
}

// The wait outlasts the 0.12 second snap and the 0.15 second flight back. It is still short of the
// 0.12 + 0.25 = 0.37 seconds after which a failed set starts to fly.
void Place(LevelHarness& harness, size_t square, int circle) {
    DragSquareTo(harness, square, CircleAt(circle));
    harness.RunFor(SETTLE_SECONDS);
}

// Counts since the last ClearRecord, so the tests clear the record once the level is open.
size_t Plays(const char* group) {
    return Engine::Audio::Silent().PlaysOf(group).size();
}

// Where the line's far end is: its pivot, pushed its height along its own up.
glm::vec3 LineEnd(const Level214::CrossLine& line) {
    const Engine::Transform& transform = line.sr->GetTransform();
    return transform.Position() + transform.Rotation() * glm::vec3(0.0f, line.sr->Size().y, 0.0f);
}

class Level214Solve : public ::testing::TestWithParam<const char*> {};

// The four squares on the middles of the edges: the corners and the centre light up, the diagonals
// are drawn from corner to corner, and the level is won.
TEST_P(Level214Solve, CoveringTheEdgeMiddlesLightsTheXDrawsBothDiagonalsAndWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    // PrepareLine has already run: the height is 0, and the target equals the anchor distance
    // because the scene gives the sprite a height of 1.
    for (const Level214::CrossLine* line : {&LevelOf().diagonalA, &LevelOf().diagonalB}) {
        EXPECT_FALSE(line->sr->GetSceneObject().ActiveSelf()) << "hidden until the win";
        EXPECT_EQ(line->sr->Size().y, 0.0f);
        EXPECT_NEAR(line->targetHeight,
                    glm::distance(line->startAnchor->GetTransform().Position(),
                                  line->endAnchor->GetTransform().Position()),
                    1e-4f);
    }
    Engine::Audio::Silent().ClearRecord();
    HapticsOn haptics;
    // Three of the four first, since each of these must leave the level going, with one whoosh and
    // one soft haptic apiece.
    for (size_t square = 0; square < 3; ++square) {
        Place(harness, square, TARGETS[square]);
        EXPECT_EQ(LevelOf().squares[square].state, State::Placed);
        EXPECT_LT(glm::distance(SquareAt(square), CircleAt(TARGETS[square])), 1e-3f);
        EXPECT_FALSE(LevelOf().squares[square].dragger->isActive);
        EXPECT_EQ(Plays(WHOOSH_SFX), square + 1);
        EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::SoftImpact), square + 1);
    }
    // A placed square is there for good.
    const glm::vec3 placed = SquareAt(0);
    // Square 0 lies on circle 1 while circle 0 is a free corner, so the square would snap over
    // there if its dragger still worked.
    DragSquareTo(harness, 0, CircleAt(0));
    harness.RunFor(SETTLE_SECONDS);
    EXPECT_LT(glm::distance(SquareAt(0), placed), 1e-3f);
    EXPECT_FALSE(LevelOf().Locked());

    // The snap takes about 0.12 of the 0.25 seconds waited here, so the lock is about 0.13 seconds
    // old when the checks begin and the rings are already lit.
    Place(harness, 3, TARGETS[3]);
    EXPECT_TRUE(LevelOf().Locked());
    EXPECT_EQ(Plays(WHOOSH_SFX), 3u) << "the last placement settles silently";
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::SoftImpact), 3u);
    for (size_t circle = 0; circle < LevelOf().circles.size(); ++circle) {
        EXPECT_EQ(LevelOf().circles[circle].ringFx->GetSceneObject().ActiveSelf(),
                  !LevelOf().circles[circle].isCoverTarget)
            << "circle " << circle;
    }
    harness.RunFor(0.1);
    EXPECT_EQ(Plays(X_SFX), 1u);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::RigidImpact), 1u);
    // Both lines are complete 0.28 seconds after drawing starts, so this wait also covers the
    // flashes that follow the second one.
    harness.RunFor(0.4);
    for (const Level214::CrossLine* line : {&LevelOf().diagonalA, &LevelOf().diagonalB}) {
        EXPECT_TRUE(line->sr->GetSceneObject().ActiveSelf());
        EXPECT_NEAR(line->sr->Size().y, line->targetHeight, 1e-4f);
        EXPECT_LT(
            glm::distance(line->sr->GetTransform().Position(), line->startAnchor->GetTransform().Position()),
            1e-4f)
            << "it grows from its start";
        EXPECT_LT(glm::distance(LineEnd(*line), line->endAnchor->GetTransform().Position()), 1e-3f)
            << "and reaches its end";
        EXPECT_TRUE(line->ringFx->GetSceneObject().ActiveSelf());
    }
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

// The whole solution is played once for each of the two language codes.
INSTANTIATE_TEST_SUITE_P(EnglishAndArabic, Level214Solve, ::testing::Values("en", "ar"));

// The first diagonal is under way before the second starts, both from nothing.
TEST(Level214Test, TheSecondDiagonalStartsAfterTheFirst) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    // No wait after the last drop, so that the loop below can catch the first frame of the
    // drawing.
    for (size_t square = 0; square < 4; ++square) {
        DragSquareTo(harness, square, CircleAt(TARGETS[square]));
        if (square < 3) {
            harness.RunFor(SETTLE_SECONDS);
        }
    }
    const Engine::SpriteRenderer& a = *LevelOf().diagonalA.sr;
    const Engine::SpriteRenderer& b = *LevelOf().diagonalB.sr;
    int frames = 0;
    // Steps one frame at a time to stop at the first height above 0. The limit of 60 ends the loop
    // if the line never starts, and the assertion after it then fails.
    while (a.Size().y == 0.0f && frames < 60) {
        harness.Frames(1);
        ++frames;
    }
    ASSERT_GT(a.Size().y, 0.0f);
    EXPECT_EQ(b.Size().y, 0.0f);
    EXPECT_TRUE(b.GetSceneObject().ActiveSelf()) << "shown at nothing";
    harness.Frames(1);
    EXPECT_EQ(b.Size().y, 0.0f) << "a frame later it still waits";
    // The second line starts 0.06 seconds after the first, so it has begun by now. Both share
    // length, duration and ease, so the later one must still be the shorter.
    harness.RunFor(0.06);
    EXPECT_GT(b.Size().y, 0.0f);
    EXPECT_LT(b.Size().y, a.Size().y);
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

// With one edge middle no longer marked, three squares on the other three win at once: the fourth
// square is never needed, and the unmarked edge lights up with the X.
TEST(Level214Test, CoveringEveryMarkedCircleWinsWithASquareLeftOver) {
    LevelHarness::Options options = LevelHarness::Level(LEVEL_ID);
    // Swaps the scene builder before the level boots: the usual one runs first, then the mark of
    // circle 7 is cleared on the component it has made.
    options.beforeBoot = [] {
        Plumwick::Levels::LevelScenes::RegisterOrReplaceForTests(LEVEL_ID, [](Engine::Scene& scene) {
            Plumwick::Levels::BuildLevel214Scene(scene);
            Engine::FindObjectOfType<Level214>()->circles[7].isCoverTarget = false;
        });
    };
    LevelHarness harness(options);
    ASSERT_TRUE(harness.LevelOpen());
    Engine::Audio::Silent().ClearRecord();
    // Circles 1, 3 and 5. The third completes the marks, so OnPlaced goes to the win before its
    // whoosh, which leaves two.
    for (size_t square = 0; square < 3; ++square) {
        Place(harness, square, TARGETS[square]);
    }
    EXPECT_TRUE(LevelOf().Locked());
    EXPECT_EQ(Plays(WHOOSH_SFX), 2u) << "the winning placement settles silently";
    EXPECT_EQ(LevelOf().squares[3].placedCircleIndex, -1);
    EXPECT_FALSE(LevelOf().squares[3].dragger->isActive);
    EXPECT_TRUE(LevelOf().circles[7].ringFx->GetSceneObject().ActiveSelf());
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

// A corner covered instead of an edge: the fourth placement locks the level, and the squares fly back
// to their starts a quarter second later, silently, to be placed again.
TEST(Level214Test, FourSquaresOnAWrongSetFlyBackAndCanBePlacedAgain) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    std::vector<glm::vec3> starts;
    for (size_t square = 0; square < 4; ++square) {
        starts.push_back(SquareAt(square));
    }
    Engine::Audio::Silent().ClearRecord();
    HapticsOn haptics;
    // Circle 0 is an unmarked corner, so the marked circle 7 is still uncovered when the board is
    // full.
    const int wrong[] = {0, 1, 3, 5};
    for (size_t square = 0; square < 4; ++square) {
        DragSquareTo(harness, square, CircleAt(wrong[square]));
        // The last wait covers the 0.12 second snap but only about 0.03 of the 0.25 second reset
        // delay, so the squares are found locked and not yet moving.
        harness.RunFor(square < 3 ? SETTLE_SECONDS : 0.15);
    }
    EXPECT_TRUE(LevelOf().Locked());
    EXPECT_TRUE(LevelOf().OccupiedCircles().empty());
    EXPECT_EQ(Plays(WHOOSH_SFX), 3u) << "the failed attempt plays nothing";
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::SoftImpact), 3u);
    EXPECT_LT(glm::distance(SquareAt(3), CircleAt(5)), 1e-3f) << "still there before the delay";
    for (size_t square = 0; square < 4; ++square) {
        EXPECT_FALSE(LevelOf().squares[square].dragger->isActive);
    }
    // Ends about 0.6 seconds after the last drop; the flight starts at about 0.37 and the unlock
    // comes at about 0.52.
    harness.RunFor(0.45);
    EXPECT_FALSE(LevelOf().Locked());
    for (size_t square = 0; square < 4; ++square) {
        EXPECT_LT(glm::distance(SquareAt(square), starts[square]), 1e-3f) << square;
        EXPECT_EQ(LevelOf().squares[square].state, State::Idle);
        EXPECT_EQ(LevelOf().squares[square].placedCircleIndex, -1);
        EXPECT_TRUE(LevelOf().squares[square].dragger->isActive);
    }
    EXPECT_FALSE(LevelOf().circles[0].ringFx->GetSceneObject().ActiveSelf());
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);

    // A second attempt can win only if the reset has freed both the circles and the squares.
    for (size_t square = 0; square < 4; ++square) {
        Place(harness, square, TARGETS[square]);
    }
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

struct ReturnCase {
    const char* what;
    // A circle the first square covers beforehand, or none.
    std::optional<int> covered;
    // The second square is let go amid these circles, moved by the offset.
    std::vector<int> amid;
    glm::vec3 offset;
};

// The average of the circles' middles plus the offset. At least one circle must be listed, as
// their number is the divisor.
glm::vec3 DropPoint(const ReturnCase& c) {
    glm::vec3 sum(0.0f);
    for (const int circle : c.amid) {
        sum += CircleAt(circle);
    }
    return sum / static_cast<float>(c.amid.size()) + c.offset;
}

class Level214Returns : public ::testing::TestWithParam<ReturnCase> {};

TEST_P(Level214Returns, ASquareLetGoOffAFreeCircleGoesBackToItsStart) {
    const ReturnCase& c = GetParam();
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    if (c.covered) {
        Place(harness, 0, *c.covered);
    }
    // A copy, because OccupiedCircles returns a reference to the live set, and comparing that with
    // itself later would prove nothing.
    const std::set<int> occupied = LevelOf().OccupiedCircles();
    const glm::vec3 start = SquareAt(1);
    Engine::Audio::Silent().ClearRecord();
    DragSquareTo(harness, 1, DropPoint(c));
    // Checked right after the release to show that the drag moved the square; one that was never
    // dragged would pass the position check below.
    EXPECT_GT(glm::distance(SquareAt(1), start), 0.5f) << c.what;
    harness.RunFor(SETTLE_SECONDS);
    EXPECT_LT(glm::distance(SquareAt(1), start), 1e-3f) << c.what;
    EXPECT_EQ(LevelOf().squares[1].state, State::Idle);
    EXPECT_EQ(LevelOf().squares[1].placedCircleIndex, -1);
    EXPECT_TRUE(LevelOf().squares[1].dragger->isActive);
    EXPECT_EQ(LevelOf().OccupiedCircles(), occupied);
    EXPECT_EQ(Plays(WHOOSH_SFX), 0u);
}

// The first drop is refused because circle 1 is taken. The second is at (-0.75, 0.75), where the
// collider's nearest corner is 0.71 from the centre circle's middle, beyond its radius of 0.5. The
// third is at (2.3, 1.7), where the collider's left side is 0.55 from the corner circle's middle,
// a miss by 0.05.
INSTANTIATE_TEST_SUITE_P(
    BesideOrCovered, Level214Returns,
    ::testing::Values(ReturnCase{"onto a covered circle", 1, {1}, {}},
                      ReturnCase{"diagonally between four circles", std::nullopt, {0, 4}, {}},
                      ReturnCase{"beside the grid", std::nullopt, {2}, {0.8f, 0.2f, 0.0f}}));

}  // namespace
