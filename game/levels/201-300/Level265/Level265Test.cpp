/*
 * Plays level 265 through a harness by dragging balls and setting the device's acceleration, then
 * reads the bar's scale, the recorded sounds and the haptics. Each run boots with the phone
 * upright, so growth can start only once a test turns it. The waits leave room for the detector,
 * which smooths its reading and wants a pose held before it counts. The last test puts gravity
 * vectors straight to the classifier instead.
 */
#include "game/levels/201-300/Level265/Level265.h"

#include <gtest/gtest.h>

#include <string>

#include <glm/vec3.hpp>

#include <cstdio>
#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/device/HapticPreset.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/kit/readers/DeviceOrientationDetector.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/PhonePoses.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level265;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;
using Plumwick::Testing::UPRIGHT;

constexpr int LEVEL_ID = 265;
// Has to match the scene's own START_SCALE_X, which is private to that source file.
constexpr float START_SCALE_X = 2.0f;
constexpr const char* BASS = "265_Sub_Bass_Loop";
constexpr const char* DONG = "265_Dong_Reverb";

const glm::vec3 LANDSCAPE_LEFT{-1.0f, 0.0f, 0.0f};
const glm::vec3 LANDSCAPE_RIGHT{1.0f, 0.0f, 0.0f};

Level265& LevelOf() {
    return Plumwick::Testing::TheComponent<Level265>();
}

float BarLength(LevelHarness& harness) {
    return harness.Get("Bar").GetTransform().LocalScale().x;
}

// The pose is set at boot, so the level does not start from some other reading.
LevelHarness::Options HeldUpright() {
    LevelHarness::Options options = LevelHarness::Level(LEVEL_ID);
    options.deviceAtBoot = [](Engine::DeviceState& device) { device.acceleration = UPRIGHT; };
    return options;
}

// Lifts a ball well above the bar, or lays it back on the bar's path.
void MoveBall(LevelHarness& harness, const std::string& ball, float x, float y) {
    harness.Drag(ball, harness.ScreenPointOfWorld({x, y, 0.0f}));
    // A few frames for physics to report that the ball has left the zone, or entered it.
    harness.Frames(3);
}

// Upright, held long enough for the reading to settle.
void TurnUpright(LevelHarness& harness) {
    harness.Device().acceleration = UPRIGHT;
    harness.RunFor(0.6);
}

void ClearTheBalls(LevelHarness& harness) {
    // Both spots are 2.6 above the bar's line, far more than the ball's radius of 0.35 and the
    // zone's half height of 0.25 together.
    MoveBall(harness, "Ball1", -1.0f, 2.0f);
    MoveBall(harness, "Ball2", 1.0f, 2.0f);
}

size_t Plays(const char* group) {
    return Engine::Audio::Silent().PlaysOf(group).size();
}

TEST(Level265Test, ClearingTheBallsAndTurningThePhoneSidewaysGrowsTheBarToTheWin) {
    for (const glm::vec3& sideways : {LANDSCAPE_LEFT, LANDSCAPE_RIGHT}) {
        LevelHarness harness(HeldUpright());
        ASSERT_TRUE(harness.LevelOpen());
        HapticsOn haptics;
        harness.RunFor(0.5);
        ClearTheBalls(harness);
        EXPECT_EQ(LevelOf().BlockingCount(), 0);
        harness.RunFor(1.0);
        EXPECT_FLOAT_EQ(BarLength(harness), START_SCALE_X) << "upright, the bar waits";

        harness.Device().acceleration = sideways;
        // Growth needs (10 - 2) / 4 = 2 s, so after 1.5 s the bar must still be short of its
        // target, whatever time the detector took.
        harness.RunFor(1.5);
        const float grown = BarLength(harness);
        EXPECT_GT(grown, START_SCALE_X);
        EXPECT_LT(grown, LevelOf().targetScaleX);
        EXPECT_TRUE(Engine::Audio::IsSoundGroupPlaying(BASS));
        // At one pulse every 0.12 s, more than five need only about 0.6 s of growth.
        EXPECT_GT(haptics.PresetCount(Engine::HapticPreset::LightImpact), 5u)
            << "a pulse train while growing";

        // Eight units at four a second from the start of the growth.
        harness.RunFor(1.0);
        EXPECT_TRUE(LevelOf().IsCompleted());
        EXPECT_NEAR(BarLength(harness), LevelOf().targetScaleX, 1e-4f);
        EXPECT_FALSE(Engine::Audio::IsSoundGroupPlaying(BASS));
        EXPECT_EQ(Plays(BASS), 1u) << "one loop for one unbroken growth";
        EXPECT_EQ(Plays(DONG), 1u) << "only the win's";
        EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
    }
}

TEST(Level265Test, NoOrientationButLandscapeGrowsTheBar) {
    const struct {
        glm::vec3 acceleration;
        const char* what;
    } cases[] = {
        {UPRIGHT, "portrait"},
        {{0.0f, 1.0f, 0.0f}, "upside down"},
        {{0.0f, 0.0f, -1.0f}, "face up"},
        {{0.0f, 0.0f, 1.0f}, "face down"},
        {{-0.5f, -0.5f, -0.7f}, "between orientations"},
    };
    // With the balls out of the way, orientation alone can hold the bar back. The last case has x
    // at -0.5, short of the 0.6 needed for a side.
    for (const auto& c : cases) {
        LevelHarness harness(HeldUpright());
        ASSERT_TRUE(harness.LevelOpen());
        harness.RunFor(0.5);
        ClearTheBalls(harness);
        harness.Device().acceleration = c.acceleration;
        harness.RunFor(2.0);
        EXPECT_FLOAT_EQ(BarLength(harness), START_SCALE_X) << c.what;
        EXPECT_EQ(Plays(BASS), 0u) << c.what;
    }
}

TEST(Level265Test, ABallInTheWayStopsTheBarUntilItIsMovedAgain) {
    LevelHarness harness(HeldUpright());
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.5);
    harness.Device().acceleration = LANDSCAPE_LEFT;
    // Long enough for the detector to settle on landscape, so it is the balls that stop the bar.
    harness.RunFor(1.5);
    EXPECT_EQ(LevelOf().BlockingCount(), 2) << "both balls lie in its way from the start";
    EXPECT_FLOAT_EQ(BarLength(harness), START_SCALE_X);
    EXPECT_EQ(Plays(BASS), 0u);

    // The balls are moved with the phone upright, then it is turned again.
    TurnUpright(harness);
    MoveBall(harness, "Ball1", -1.0f, 2.0f);
    harness.Device().acceleration = LANDSCAPE_LEFT;
    harness.RunFor(1.0);
    EXPECT_EQ(LevelOf().BlockingCount(), 1);
    EXPECT_FLOAT_EQ(BarLength(harness), START_SCALE_X) << "one ball still blocks it";

    TurnUpright(harness);
    MoveBall(harness, "Ball2", 1.0f, 2.0f);
    harness.Device().acceleration = LANDSCAPE_LEFT;
    harness.RunFor(1.0);
    EXPECT_EQ(LevelOf().BlockingCount(), 0);
    // One second adds about 4 units at most, so the bar is no longer than about 6 and the level
    // cannot have been won yet.
    const float grown = BarLength(harness);
    EXPECT_GT(grown, START_SCALE_X);
    EXPECT_EQ(Plays(DONG), 0u);

    // Ends the growth by pose while the zone is empty. The bar may grow a little further until the
    // reading settles, so its length is read again afterwards.
    TurnUpright(harness);
    EXPECT_EQ(Plays(DONG), 1u) << "growth that stops sounds once";
    const float stopped = BarLength(harness);
    EXPECT_FALSE(Engine::Audio::IsSoundGroupPlaying(BASS));
    harness.RunFor(1.0);
    EXPECT_FLOAT_EQ(BarLength(harness), stopped) << "it keeps its length and never shrinks";

    harness.Device().acceleration = LANDSCAPE_LEFT;
    // At most 8 units were left, which take 2 s; the third second covers the detector's delay.
    harness.RunFor(3.0);
    EXPECT_TRUE(LevelOf().IsCompleted());
    EXPECT_EQ(Plays(DONG), 2u) << "and the win again";
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

TEST(Level265Test, SidewaysOnlyCountsOnceItHasBeenHeldForTheHoldTime) {
    LevelHarness harness(HeldUpright());
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.5);
    ClearTheBalls(harness);
    // A flick: the smoothed reading crosses the threshold, then turns back before the hold time.
    harness.Device().acceleration = LANDSCAPE_LEFT;
    // Too short for the detector to accept the new pose. Had it been accepted, the bar would show
    // it later, as it keeps any length it has gained.
    harness.RunFor(0.25);
    harness.Device().acceleration = UPRIGHT;
    harness.RunFor(1.0);
    EXPECT_FLOAT_EQ(BarLength(harness), START_SCALE_X);

    harness.Device().acceleration = LANDSCAPE_LEFT;
    harness.RunFor(1.0);
    EXPECT_GT(BarLength(harness), START_SCALE_X);
}

TEST(Level265Test, TheSideThresholdIsSixTenthsOfGravityEitherWay) {
    LevelHarness harness(HeldUpright());
    ASSERT_TRUE(harness.LevelOpen());
    // Classify is called directly, so the hold time plays no part and no frames have to run.
    const auto& detector = Plumwick::Testing::TheComponent<::DeviceOrientationDetector>();
    const struct {
        float x;
        DeviceOrientation expected;
    } cases[] = {
        {-0.6f, DeviceOrientation::LandscapeLeft},  {-0.59f, DeviceOrientation::Unknown},
        {0.6f, DeviceOrientation::LandscapeRight},  {0.59f, DeviceOrientation::Unknown},
        {-0.95f, DeviceOrientation::LandscapeLeft}, {0.95f, DeviceOrientation::LandscapeRight},
    };
    // The threshold itself counts as sideways: 0.6 is landscape and 0.59 is not. The scene sets
    // the detector's hysteresis to 0, so no margin is added to it.
    for (const auto& c : cases) {
        // Tilted back enough that neither a face-up nor an upright reading wins first.
        const glm::vec3 gravity{c.x, -0.3f, -0.5f};
        EXPECT_EQ(detector.Classify(gravity), c.expected) << c.x;
    }
}

}  // namespace
