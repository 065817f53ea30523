/*
 * Plays level 37 through simulated touches and checks the result on scene objects, the level's
 * counters and the silent audio backend's record of plays. The helpers find objects by the names
 * the scene gives them, such as Circle1 and Position4, so renaming one there breaks the tests. A
 * drag is followed by enough game time for the snap and the unlocking of the next circle before
 * anything is checked. Beyond the plain win, the cases cover overlapping places, a release outside
 * every place and a circle dragged before its turn.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/001-100/Level37/Level37.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/kit/drag/Dragger.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level37;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;
using Plumwick::Testing::TheComponent;

constexpr int LEVEL_ID = 37;
constexpr const char* CHIME_SFX = "37_Chime";
constexpr int DRAG_STEPS = 30;
// The snap, then the half second before the next circle is free.
constexpr double PLACE_SECONDS = 1.2;

Level37& TheLevel() {
    return TheComponent<Level37>();
}

std::string Circle(int number) {
    return "Circle" + std::to_string(number);
}

// The dragger's isActive flag tells whose turn it is: the scene sets it for circle 1 alone.
bool Draggable(LevelHarness& harness, int circle) {
    return harness.Get(Circle(circle)).GetComponent<Plumwick::Tools::Dragger>()->isActive;
}

void DragOnto(LevelHarness& harness, int circle, const std::string& where) {
    harness.Drag(Circle(circle), harness.ScreenPointOf(harness.Get(where)), DRAG_STEPS);
    // Snap and unlock take 0.5 s each by the level's constants, so 1.2 s leaves 0.2 s to spare.
    harness.RunFor(PLACE_SECONDS);
}

float DistanceBetween(LevelHarness& harness, const std::string& a, const std::string& b) {
    const glm::vec3 offset =
        harness.Get(a).GetTransform().Position() - harness.Get(b).GetTransform().Position();
    return glm::length(glm::vec2(offset));
}

// A finger that presses circle 1 and glides through the given world points, a few frames to each.
void GlideCircleOne(LevelHarness& harness, const std::vector<glm::vec2>& points) {
    const Engine::Camera& camera = *Engine::Camera::Main();
    glm::vec2 from = harness.ScreenPointOf(harness.Get(Circle(1)));
    // The finger stays down until the single release at the end, so all points belong to one drag
    // and enter and exit events follow the order of the path.
    harness.Press(from);
    for (const glm::vec2& point : points) {
        const glm::vec3 screen = camera.WorldToScreenPoint({point.x, point.y, 0.0f});
        const glm::vec2 to{screen.x, screen.y};
        constexpr int STEPS = 20;
        // Starts at 1 because the finger is already at the leg's start, and ends at 20/20, exactly
        // on the point. Without the cast to float the fraction would be 0 until the last step.
        for (int i = 1; i <= STEPS; ++i) {
            harness.MoveTo(from + (to - from) * (static_cast<float>(i) / STEPS));
        }
        // Resting at the point for some frames lets the level react to it before the next leg
        // begins.
        harness.Frames(5);
        from = to;
    }
    harness.Release(from);
    harness.RunFor(PLACE_SECONDS);
}

// Places 1 (-1.6, 1.3) and 4 (-0.8, 0.3) both reach a circle halfway between them.
const glm::vec2 PLACE_1{-1.6f, 1.3f};
const glm::vec2 PLACE_4{-0.8f, 0.3f};
// The midpoint lies 0.64 from each of the two places, while the places themselves are 1.28 apart.
const glm::vec2 BETWEEN_1_AND_4{-1.2f, 0.8f};

TEST(Level37Test, ACircleOverTwoPlacesTakesTheOneEnteredLast) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, "en"));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.5);
    // The way from the circle's start at (-2.2, -2.9) up to place 1 passes about 0.93 from place
    // 4, too far to touch it, so place 1 is entered first and place 4 second.
    GlideCircleOne(harness, {PLACE_1, BETWEEN_1_AND_4});
    EXPECT_FALSE(harness.Get("Position4").ActiveSelf());
    EXPECT_TRUE(harness.Get("Position1").ActiveSelf());
    EXPECT_LT(DistanceBetween(harness, Circle(1), "Position4"), 1e-3f);
    EXPECT_TRUE(Draggable(harness, 2));
}

TEST(Level37Test, LeavingEitherOfTwoPlacesClearsTheChoice) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, "en"));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.5);
    // Into place 4 last, then out of place 1 while still over place 4.
    GlideCircleOne(harness, {PLACE_1, BETWEEN_1_AND_4, PLACE_4});
    // The last exit, from place 1, wiped out the choice of place 4, so this release counts as one
    // outside every place.
    EXPECT_EQ(TheLevel().Correct(), 0);
    EXPECT_TRUE(harness.Get("Position4").ActiveSelf()) << "nothing is placed";
    EXPECT_TRUE(Draggable(harness, 1));
}

TEST(Level37Test, FiveCirclesDraggedInTurnOntoTheFivePlacesWin) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, "en"));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.5);
    // Any circle may take any free place; here in an order of the player's own.
    const char* places[] = {"Position4", "Position1", "Position5", "Position3", "Position2"};
    for (int i = 1; i <= Level37::CIRCLE_COUNT; ++i) {
        SCOPED_TRACE(Circle(i));
        // From the second pass on, this also proves that placing the previous circle unlocked this
        // one in time.
        ASSERT_TRUE(Draggable(harness, i));
        // The last circle has no successor, and there is no Circle6 to look up.
        if (i < Level37::CIRCLE_COUNT) {
            EXPECT_FALSE(Draggable(harness, i + 1)) << "one circle at a time";
        }
        const std::string place = places[i - 1];
        DragOnto(harness, i, place);
        EXPECT_LT(DistanceBetween(harness, Circle(i), place), 1e-3f) << "the circle sits in the place";
        EXPECT_FALSE(harness.Get(place).ActiveSelf()) << "a place takes one circle";
        EXPECT_FALSE(Draggable(harness, i));
    }
    // One chime for each circle, the winning one included.
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(CHIME_SFX).size(), 5u);
    EXPECT_EQ(TheLevel().Correct(), Level37::CIRCLE_COUNT);
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

TEST(Level37Test, ACircleReleasedOutsideEveryPlaceGoesBackAndIsNotCounted) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, "en"));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.5);
    // Taken as a copy before the drag, to compare with where the circle ends up.
    const glm::vec3 start = harness.Get(Circle(1)).GetTransform().Position();
    const Engine::Camera& camera = *Engine::Camera::Main();
    // A point between the row of circles and the places; the nearest places, 4 and 5, are 1.7
    // away.
    const glm::vec3 between = camera.WorldToScreenPoint({0.0f, -1.2f, 0.0f});
    harness.Drag(Circle(1), {between.x, between.y}, DRAG_STEPS);
    harness.RunFor(PLACE_SECONDS);
    EXPECT_EQ(TheLevel().CurIndex(), -1);
    EXPECT_EQ(TheLevel().Correct(), 0);
    EXPECT_TRUE(Draggable(harness, 1)) << "it may be tried again";
    EXPECT_FALSE(Draggable(harness, 2));
    EXPECT_LT(glm::length(glm::vec2(harness.Get(Circle(1)).GetTransform().Position() - start)), 1e-2f);
    EXPECT_TRUE(Engine::Audio::Silent().PlaysOf(CHIME_SFX).empty());

    // The next circle does not move while it waits its turn.
    const glm::vec3 second = harness.Get(Circle(2)).GetTransform().Position();
    DragOnto(harness, 2, "Position1");
    // Compared exactly, z included, because a locked circle must not be moved at all, not even and
    // back with a small error.
    EXPECT_EQ(harness.Get(Circle(2)).GetTransform().Position(), second);
    EXPECT_EQ(TheLevel().Correct(), 0);
    EXPECT_EQ(harness.RunUntilFinished(1.0), std::nullopt);
}

}  // namespace
