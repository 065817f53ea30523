/*
 * Plays the built level through the harness, either by feeding accelerometer readings or by giving
 * the ball a velocity, and then checks the outcome from the scene's objects, the sounds played and
 * the finish status. One group covers the win by a jerk in two languages, one the gentle roll that
 * bounces, and one the exact speed at which the wall gives way. Objects are looked up by the names
 * the scene builder gives them, so renaming one there breaks these tests.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/001-100/Level60/Level60.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/PhonePoses.h"

namespace {

using Plumwick::Levels::Level60;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::FLAT;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 60;
// Both names must match those the scene builder sets on the level. With a stale name, the checks
// that a sound was not played would pass without testing anything.
constexpr const char* BOUNCE_SFX = "14_Ball_Bounce";
constexpr const char* BREAK_SFX = "60_Break_Scifi_Hit";
// Readings in g, gravity included: the phone lying flat, tipped a little to the right, jerked right.
const glm::vec3 GENTLE{0.3f, 0.0f, -0.95f};
const glm::vec3 JERK{2.0f, 0.0f, -1.0f};

// Throws because GoogleTest's ASSERT macros cannot be used in a function that returns a value; the
// exception still fails the test.
Level60& TheLevel() {
    auto* level = Engine::FindObjectOfType<Level60>();
    if (level == nullptr) {
        throw std::logic_error("no Level60");
    }
    return *level;
}

// A missing collider also reads as false.
bool BallBounces(LevelHarness& harness) {
    const auto* collider = harness.Get("Ball").GetComponent<Engine::CircleCollider2D>();
    return collider != nullptr && collider->SharedMaterial() != nullptr;
}

class Level60Test : public ::testing::TestWithParam<const char*> {};

TEST_P(Level60Test, AGentleTiltThenAJerkSendsTheBallThroughTheWall) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Device().acceleration = GENTLE;
    harness.RunFor(0.3);
    harness.Device().acceleration = JERK;
    harness.RunFor(0.25);
    harness.Device().acceleration = FLAT;
    harness.RunFor(1.0);
    EXPECT_FALSE(harness.Get("Wall").ActiveSelf());
    EXPECT_TRUE(harness.Get("BrokenWall").ActiveSelf());
    // Exactly one play, so the break must not be triggered again while the ball goes on through
    // the gap.
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(BREAK_SFX).size(), 1u);
    EXPECT_TRUE(Engine::Audio::Silent().PlaysOf(BOUNCE_SFX).empty());
    EXPECT_GT(harness.Get("Ball").GetTransform().Position().x,
              harness.Get("Wall").GetTransform().Position().x)
        << "it went through";
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(EnglishAndArabic, Level60Test, ::testing::Values("en", "ar"));

// A plain TEST does not use the fixture class of the same name. The parameterized tests run under
// the prefix EnglishAndArabic/, so the two suites do not clash.
TEST(Level60Test, AGentleRollIntoTheWallOnlyBouncesOff) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, "en"));
    ASSERT_TRUE(harness.LevelOpen());
    EXPECT_FALSE(BallBounces(harness));
    harness.Device().acceleration = GENTLE;
    // Long enough for repeated contact with the wall, which would show up a ball that gathers
    // speed from bounce to bounce.
    harness.RunFor(4.0);
    EXPECT_TRUE(harness.Get("Wall").ActiveSelf());
    EXPECT_FALSE(Engine::Audio::Silent().PlaysOf(BOUNCE_SFX).empty());
    EXPECT_TRUE(BallBounces(harness)) << "the ball took the bouncing material";
    EXPECT_TRUE(Engine::Audio::Silent().PlaysOf(BREAK_SFX).empty());
    // No status means the level was still running when the second was up.
    EXPECT_EQ(harness.RunUntilFinished(1.0), std::nullopt);
}

// speed is the ball's velocity to the right in units per second, and breaks tells whether the wall
// should give way.
struct HitCase {
    float speed;
    bool breaks;
};

class Level60HitTest : public ::testing::TestWithParam<HitCase> {};

TEST_P(Level60HitTest, TheWallBreaksFromTheThresholdSpeedUp) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, "en"));
    ASSERT_TRUE(harness.LevelOpen());
    // No tilt reading: the ball coasts at the speed it is given, undamped and without gravity.
    auto* ball = harness.Get("Ball").GetComponent<Engine::Rigidbody2D>();
    ASSERT_NE(ball, nullptr);
    ball->SetVelocity({GetParam().speed, 0.0f});
    // The centre travels from -1.8 to 0.5 before the ball touches the wall, 2.3 units. Even the
    // slowest case, 4.0, needs just 0.58 s, so the hit falls within this second.
    harness.RunFor(1.0);
    EXPECT_EQ(!harness.Get("Wall").ActiveSelf(), GetParam().breaks);
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(BOUNCE_SFX).empty(), GetParam().breaks);
    EXPECT_EQ(TheLevel().IsOver(), GetParam().breaks);
}

// 4.79 and 4.8 bracket the limit: a hit at exactly 4.8 has to break the wall.
INSTANTIATE_TEST_SUITE_P(Speeds, Level60HitTest,
                         ::testing::Values(HitCase{4.0f, false}, HitCase{4.79f, false}, HitCase{4.8f, true},
                                           HitCase{6.0f, true}));

}  // namespace
