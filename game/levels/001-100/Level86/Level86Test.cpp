/*
 * Plays the level in two ways: by tilting a simulated phone until the ball has solved the board,
 * and by firing a cell's trigger events by hand. The first covers the whole path from device
 * acceleration through physics to the finish status, in two languages. The second isolates the tag
 * check and the cooldown, which are hard to time with a rolling ball.
 */
#include <gtest/gtest.h>

#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/001-100/Level86/Level86.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/PhonePoses.h"

namespace {

using Plumwick::Levels::Level86;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::FLAT;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 86;
// Unit length, as 0.36 + 0.64 = 1, with the sideways part along positive x.
const glm::vec3 TILTED_RIGHT{0.6f, 0.0f, -0.8f};

Level86& LevelOf(LevelHarness& harness) {
    return *harness.Get("Level86").GetComponent<Level86>();
}

class Level86Solve : public ::testing::TestWithParam<const char*> {};

TEST_P(Level86Solve, TiltingRightRollsTheBallAlongTheMiddleRowAndLightsItToWin) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    Engine::SceneObject& ball = harness.Get("Ball");
    EXPECT_TRUE(ball.CompareTag("Ball"));
    EXPECT_FLOAT_EQ(ball.GetComponent<Engine::Rigidbody2D>()->GravityScale(), 0.0f);

    harness.Device().acceleration = FLAT;
    // Half a second on a flat phone shows that the ball does not drift into a cell by itself.
    harness.RunFor(0.5);
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);
    for (const Level86::Cell& cell : LevelOf(harness).cells) {
        EXPECT_FALSE(cell.isOn) << "a flat phone leaves the ball where it is";
    }

    harness.Device().acceleration = TILTED_RIGHT;
    // Stops at the win or after 600 frames, so a stuck ball fails the assertion below instead of
    // hanging the test.
    for (int frame = 0; frame < 600 && !LevelOf(harness).HasWon(); ++frame) {
        harness.Frames(1);
    }
    ASSERT_TRUE(LevelOf(harness).HasWon());
    for (const Level86::Cell& cell : LevelOf(harness).cells) {
        EXPECT_EQ(cell.isOn, cell.targetOn);
    }
    EXPECT_EQ(ball.GetComponent<Engine::Rigidbody2D>()->BodyType(), Engine::RigidbodyType2D::Static);
    EXPECT_EQ(harness.RunUntilFinished(8.0), LevelFinishStatus::Success);
}

// The same tilt to the right has to win in a left-to-right and in a right-to-left language, so the
// board must not be mirrored with the text.
INSTANTIATE_TEST_SUITE_P(EnglishAndArabic, Level86Solve, ::testing::Values("en", "ar"));

struct EntryCase {
    const char* what;
    const char* tag;
    double secondEntryAfter;  // below 0: one entry only
    bool on;
};

class Level86CellGuard : public ::testing::TestWithParam<EntryCase> {};

TEST_P(Level86CellGuard, ACellTogglesOncePerGuardAndOnlyForTheBall) {
    const EntryCase& c = GetParam();
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    Engine::SceneObject& ball = harness.Get("Ball");
    // Set after the level has opened, because Start gives the ball its own tag and would overwrite
    // an earlier one.
    ball.SetTag(c.tag);
    Engine::Collider2D& collider = *ball.GetComponent<Engine::Collider2D>();
    // A corner cell, far from the ball, whose target is off.
    Plumwick::Tools::TriggerEmitter& cell =
        *harness.Get("Cell00").GetComponent<Plumwick::Tools::TriggerEmitter>();

    // Invoked directly, so the ball stays at its starting place and the moment of entry is exact.
    cell.onTriggerEnter2D.Invoke(collider);
    cell.onTriggerExit2D.Invoke(collider);
    if (c.secondEntryAfter >= 0.0) {
        harness.RunFor(c.secondEntryAfter);
        cell.onTriggerEnter2D.Invoke(collider);
    }
    EXPECT_EQ(LevelOf(harness).cells[0].isOn, c.on) << c.what;
    // Lighting a corner cell cannot win: its target is off, and the middle row is still dark.
    EXPECT_FALSE(LevelOf(harness).HasWon());
}

// The waits lie on both sides of the 0.1 second cooldown: 0.05 falls inside it and keeps the cell
// on, 0.2 falls after it and turns the cell off.
INSTANTIATE_TEST_SUITE_P(
    Entries, Level86CellGuard,
    ::testing::Values(EntryCase{"one entry switches on", "Ball", -1.0, true},
                      EntryCase{"a re-entry within the guard is ignored", "Ball", 0.05, true},
                      EntryCase{"a re-entry after the guard switches back", "Ball", 0.2, false},
                      EntryCase{"an untagged collider does nothing", "Untagged", -1.0, false}));

}  // namespace
