#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/device/HapticPreset.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/201-300/Level235/Level235.h"
#include "game/levels/BuiltLevels.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/framework/LevelScenes.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/PhonePoses.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level235;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::HeldAt;
using Plumwick::Testing::LevelHarness;
using Plumwick::Testing::Shake;
using Plumwick::Testing::UPRIGHT;

constexpr int LEVEL_ID = 235;
constexpr int BOXES = 3;
// More than the longest leg takes, slow legs included.
constexpr int MAX_WAIT_FRAMES = 60 * 40;

Level235& LevelOf() {
    return Plumwick::Testing::TheComponent<Level235>();
}

// The ball crawls, so its first leg is still under way once the level is open.
constexpr float SLOW_LEG_SECONDS = 30.0f;

LevelHarness::Options UprightWithSlowLegs() {
    LevelHarness::Options options = HeldAt(UPRIGHT, LEVEL_ID);
    options.beforeBoot = [] {
        Plumwick::Levels::LevelScenes::RegisterOrReplaceForTests(LEVEL_ID, [](Engine::Scene& scene) {
            Plumwick::Levels::BuildLevel235Scene(scene);
            Engine::FindObjectOfType<Level235>()->_travelTimePerBox = SLOW_LEG_SECONDS;
        });
    };
    return options;
}

std::string BoxName(int index) {
    return "Box" + std::to_string(index + 1);
}

float BallY(LevelHarness& harness) {
    return harness.Get("Ball").GetTransform().Position().y;
}

int BurstCount() {
    int burst = 0;
    for (int i = 0; i < BOXES; ++i) {
        burst += LevelOf().IsBurst(i) ? 1 : 0;
    }
    return burst;
}

TEST(Level235, AShakeInEachBoxTheBallReachesBurstsItAndTheLastOneWins) {
    LevelHarness harness(HeldAt(UPRIGHT, LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    HapticsOn haptics;
    // Whichever box the ball sits in next; a burst box rocks no more, so each turn finds a new one.
    for (int burst = 0; burst < BOXES; ++burst) {
        ASSERT_TRUE(harness.FramesUntil(
            [] { return LevelOf().ShakingBox() >= 0 && LevelOf().CurrentIndex() == LevelOf().ShakingBox(); },
            MAX_WAIT_FRAMES));
        harness.Frames(6);
        const int box = LevelOf().ShakingBox();
        SCOPED_TRACE(BoxName(box));
        ASSERT_GE(box, 0);
        EXPECT_NE(harness.Get(BoxName(box)).GetTransform().LocalEulerAngles().z, 0.0f) << "the box rocks";
        const size_t warnings = haptics.PresetCount(Engine::HapticPreset::Warning);
        EXPECT_GT(warnings, 0u);
        Shake(harness, UPRIGHT);
        EXPECT_TRUE(LevelOf().IsBurst(box));
        EXPECT_EQ(BurstCount(), burst + 1) << "a shake bursts the rocking box only";
        EXPECT_FALSE(harness.Get(BoxName(box)).GetComponent<Engine::SpriteRenderer>()->Enabled());
        EXPECT_TRUE(harness.Get(BoxName(box) + "Explosion").ActiveSelf());
        EXPECT_EQ(LevelOf().ShakingBox(), -1);
        EXPECT_FLOAT_EQ(harness.Get(BoxName(box)).GetTransform().LocalEulerAngles().z, 0.0f);
    }
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::RigidImpact), static_cast<size_t>(BOXES));
    ASSERT_TRUE(LevelOf().Won());
    // The ball glides to the middle before the level reports its win.
    harness.RunFor(LevelOf()._winMoveDuration + 0.1);
    const glm::vec3 ball = harness.Get("Ball").GetTransform().Position();
    EXPECT_NEAR(ball.x, 0.0f, 1e-3f);
    EXPECT_NEAR(ball.y, 0.0f, 1e-3f);
    EXPECT_EQ(harness.RunUntilFinished(), LevelFinishStatus::Success);
}

struct OffTargetMoment {
    const char* name;
    // The shake comes once the ball has climbed to this height on its first leg, towards the top box.
    float ballY;
};

// The first leg climbs through the two lower boxes.
const OffTargetMoment OFF_TARGET[] = {
    {"InsideTheLowestBoxOnTheWayUp", -2.4f},
    {"BetweenTheLowerBoxes", -1.4f},
    {"InsideTheMiddleBoxOnTheWayUp", -0.4f},
};

class Level235OffTarget : public ::testing::TestWithParam<OffTargetMoment> {};

TEST_P(Level235OffTarget, AShakeBurstsNothingAndTheTopBoxStillBursts) {
    LevelHarness harness(UprightWithSlowLegs());
    ASSERT_TRUE(harness.LevelOpen());
    ASSERT_LT(BallY(harness), OFF_TARGET[0].ballY) << "the first leg is still under way";
    ASSERT_TRUE(harness.FramesUntil([&] { return BallY(harness) >= GetParam().ballY; }, MAX_WAIT_FRAMES));
    EXPECT_EQ(LevelOf().TargetIndex(), 0);
    EXPECT_EQ(LevelOf().ShakingBox(), -1) << "only the box the ball travels to rocks";
    Shake(harness, UPRIGHT);
    EXPECT_EQ(BurstCount(), 0);
    for (int box = 0; box < BOXES; ++box) {
        EXPECT_TRUE(harness.Get(BoxName(box)).GetComponent<Engine::SpriteRenderer>()->Enabled());
        EXPECT_FALSE(harness.Get(BoxName(box) + "Explosion").ActiveSelf());
    }
    ASSERT_TRUE(harness.FramesUntil([] { return LevelOf().CurrentIndex() == 0; }, MAX_WAIT_FRAMES));
    Shake(harness, UPRIGHT);
    EXPECT_TRUE(LevelOf().IsBurst(0));
    EXPECT_FALSE(harness.FinishStatus().has_value());
}

INSTANTIATE_TEST_SUITE_P(Moments, Level235OffTarget, ::testing::ValuesIn(OFF_TARGET),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Level235, ABoxTheBallLeavesUnburstStandsStillAndBurstBoxesStopRocking) {
    LevelHarness harness(HeldAt(UPRIGHT, LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    // No shake in the top box: once the ball has gone on to the middle box, the top one stands still.
    ASSERT_TRUE(harness.FramesUntil([] { return LevelOf().ShakingBox() == 1; }, MAX_WAIT_FRAMES));
    EXPECT_FLOAT_EQ(harness.Get(BoxName(0)).GetTransform().LocalEulerAngles().z, 0.0f);
    EXPECT_FALSE(LevelOf().IsBurst(0));
    ASSERT_TRUE(harness.FramesUntil([] { return LevelOf().CurrentIndex() == 1; }, MAX_WAIT_FRAMES));
    Shake(harness, UPRIGHT);
    EXPECT_TRUE(LevelOf().IsBurst(1));
    EXPECT_FALSE(LevelOf().IsBurst(0));
    // On its way back up from the bottom the ball stops in the burst middle box: it rocks no more,
    // and a shake there bursts nothing.
    ASSERT_TRUE(harness.FramesUntil([] { return LevelOf().CurrentIndex() == 2; }, MAX_WAIT_FRAMES));
    ASSERT_TRUE(harness.FramesUntil([] { return LevelOf().CurrentIndex() == 1; }, MAX_WAIT_FRAMES));
    harness.Frames(6);
    EXPECT_EQ(LevelOf().ShakingBox(), -1);
    Shake(harness, UPRIGHT);
    EXPECT_EQ(BurstCount(), 1);
    EXPECT_FALSE(harness.FinishStatus().has_value());
}

}  // namespace
