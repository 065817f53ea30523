/*
 * Plays the built level 28 through a harness that feeds it gravity readings and steps time, then
 * checks its circles, sounds and finish status. Level28Harness opens the level and gives a first
 * upright reading; after that Hold turns the phone and running time lets the current circle grow.
 * The upright circle is already growing when a test begins, so the second test saves times and
 * sound counts as it goes and compares later values with those.
 */
#include <gtest/gtest.h>

#include <glm/vec3.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/001-100/Level28/Level28.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/LevelHarness.h"

namespace {

using Plumwick::Levels::Level28;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 28;
// The circles in scene order, and the gravity of the phone held their way.
const glm::vec3 PORTRAIT{0.0f, -1.0f, 0.0f};
const glm::vec3 LANDSCAPE_LEFT{-1.0f, 0.0f, 0.0f};
const glm::vec3 UPSIDE_DOWN{0.0f, 1.0f, 0.0f};
const glm::vec3 LANDSCAPE_RIGHT{1.0f, 0.0f, 0.0f};
const glm::vec3 FACE_UP{0.0f, 0.0f, -1.0f};
// Enough for the detector's smoothing and hold time to take a new way of holding the phone.
constexpr double TURN_SECONDS = 1.0;

// Counts the plays the silent backend has recorded for a sound group. A test that starts mid-level
// reads the count first and checks the difference.
size_t Plays(const char* group) {
    return Engine::Audio::Silent().PlaysOf(group).size();
}

class Level28Harness {
public:
    explicit Level28Harness(const char* locale) : harness(LevelHarness::Level(LEVEL_ID, locale)) {
        // The first reading sets the detector's orientation without an event.
        harness.Device().acceleration = PORTRAIT;
        harness.Frames(1);
    }
    // The component is dereferenced unchecked, so the scene must hold a Level28 object carrying
    // it.
    const Level28& Level() { return *harness.Get("Level28").GetComponent<Level28>(); }
    const Level28::OrientationCircles& Circle(size_t index) { return Level().orientationCircles.at(index); }
    // The reading stays in place after the call returns, so a later RunFor goes on with the phone
    // held the same way.
    void Hold(const glm::vec3& gravity, double seconds) {
        harness.Device().acceleration = gravity;
        harness.RunFor(seconds);
    }

    LevelHarness harness;
};

class Level28Test : public ::testing::TestWithParam<const char*> {};

TEST_P(Level28Test, HoldingThePhoneEachWayForItsTimeFillsEveryCircleAndWins) {
    Level28Harness level(GetParam());
    ASSERT_TRUE(level.harness.LevelOpen());
    ASSERT_TRUE(level.Level().Initialized()) << "the circles have popped up";
    ASSERT_EQ(level.Level().orientationCircles.size(), 4u);

    // In the order of orientationCircles, because the loop uses one index for both.
    const glm::vec3 ways[] = {PORTRAIT, LANDSCAPE_LEFT, UPSIDE_DOWN, LANDSCAPE_RIGHT};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        level.Hold(ways[i], TURN_SECONDS);
        // Compares addresses, so the current circle must be the very element in the vector.
        ASSERT_EQ(level.Level().CurrentEffectingCircle(), &level.Circle(i));
        // The circle is current by now, so its whole required time from here is enough, however
        // much of the turn it already grew in.
        level.harness.RunFor(level.Circle(i).requiredTime);
        EXPECT_TRUE(level.Circle(i).isDone);
        level.harness.RunFor(1.0);
        EXPECT_NEAR(level.Circle(i).circleParentTransform->LocalScale().x, level.Circle(i).targetRadius,
                    1e-3f)
            << "a full circle settles at its goal size";
    }
    EXPECT_EQ(level.harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
    EXPECT_EQ(Plays("28_Wrong"), 0u) << "every circle was left full";
}

INSTANTIATE_TEST_SUITE_P(EnglishAndArabic, Level28Test, ::testing::Values("en", "ar"));

// Follows the upright circle through a pause and back, with the left circle begun and left
// unfinished in between.
TEST(Level28Test, LeavingAHalfGrownCircleIsWrongAndItsTimeIsKeptForTheReturn) {
    Level28Harness level("en");
    ASSERT_TRUE(level.harness.LevelOpen());
    ASSERT_TRUE(level.Level().Initialized());
    ASSERT_FALSE(level.Circle(0).isDone) << "the upright circle has grown a little since the start";

    // Lying flat is no circle's way: the upright circle stops without a wrong sound.
    const size_t growStarts = Plays("28_Grow");
    // Gravity runs along z alone here, which matches none of the four circles.
    level.Hold(FACE_UP, TURN_SECONDS);
    EXPECT_EQ(level.Level().CurrentEffectingCircle(), nullptr);
    EXPECT_EQ(Plays("28_Wrong"), 0u);
    EXPECT_EQ(Plays("28_Grow"), growStarts + 1) << "the growing sound starts again all the same";
    const float uprightSaved = level.Circle(0).passedTime;
    EXPECT_GT(uprightSaved, 0.0f);
    level.harness.RunFor(0.5);
    EXPECT_FLOAT_EQ(level.Circle(0).passedTime, uprightSaved) << "a circle only grows while it is held";

    // From no circle to the left one, and away from it before it is full.
    level.Hold(LANDSCAPE_LEFT, TURN_SECONDS + 0.5);
    EXPECT_EQ(Plays("28_Wrong"), 0u);
    const float leftScale = level.Circle(1).circleGrowingEffect->GetTransform().LocalScale().x;
    EXPECT_GT(leftScale, level.Circle(1).startRadius);
    level.harness.Device().acceleration = PORTRAIT;
    level.harness.RunFor(TURN_SECONDS);
    EXPECT_EQ(Plays("28_Wrong"), 1u) << "the left circle was left before it was full";
    // Three starts since the count was taken: lying flat, turning left and turning upright again.
    EXPECT_EQ(Plays("28_Grow"), growStarts + 3);
    const float leftSaved = level.Circle(1).passedTime;
    // The left way was held for 1.5 seconds and the turn takes at most 1.0 of them, so at least
    // half a second of growing remains.
    EXPECT_GT(leftSaved, 0.5f);
    EXPECT_LT(leftSaved, level.Circle(1).requiredTime);
    level.harness.RunFor(0.3);
    EXPECT_FLOAT_EQ(level.Circle(1).passedTime, leftSaved);
    EXPECT_GT(level.Circle(1).circleParentTransform->LocalScale().x, level.Circle(1).startRadius)
        << "the left circle keeps the size it had grown to";

    // The upright circle went on from its saved time and is full before a fresh start could be.
    EXPECT_GT(level.Circle(0).passedTime, uprightSaved);
    // With 3 seconds required and 1.2 saved, for example, this runs 1.9 seconds, too short for a
    // circle that began again at zero.
    level.harness.RunFor(level.Circle(0).requiredTime - uprightSaved + 0.1);
    EXPECT_TRUE(level.Circle(0).isDone);
    EXPECT_EQ(Plays("28_Wrong"), 1u);
    EXPECT_EQ(level.harness.RunUntilFinished(2.0), std::nullopt) << "three circles are still to fill";
}

}  // namespace
