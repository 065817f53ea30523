/*
 * Plays level 236 through a headless harness and checks when a dropped square breaks a ball, when
 * it merely thuds, and how the level is won. DropFrom does the work for the first two tests: it
 * drags the square to a point, lets go and runs time until the fall is over. The results are read
 * from object positions, the active state of the balls, and the recorded sounds and haptics. The
 * expected heights follow from the sizes in the scene, so a change of layout there has to be
 * matched here.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/content/Locale.h"
#include "engine/content/Localization.h"
#include "engine/device/HapticPreset.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/common/Managers/LocalizationHelper.h"
#include "game/levels/201-300/Level236/Level236.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/engine/content/LocalizationTestSupport.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/HeldDrag.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/LevelHints.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level236;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::DragAndHold;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;
using Plumwick::Testing::TheComponent;

constexpr int LEVEL_ID = 236;
constexpr const char* THUD_SFX = "93_Thud_Place_Set";
constexpr const char* BREAK_SFX = "60_Break_Scifi_Hit";
// Where the square's centre is when it lands on a ball's top.
constexpr float ON_A_BALL = -2.4f;
// Halfway between the middle and the right ball.
constexpr float GAP_X = 0.85f;
// Long enough for a drop from the top to land and settle.
constexpr double FALL_SECONDS = 1.5;

glm::vec3 At(LevelHarness& harness, const std::string& name) {
    return harness.Get(name).GetTransform().Position();
}

size_t Plays(const char* group) {
    return Engine::Audio::Silent().PlaysOf(group).size();
}

// A broken ball is switched off rather than removed, so it can still be found by name and its own
// active flag tells whether it is whole.
bool Whole(LevelHarness& harness, const std::string& ball) {
    return harness.Get(ball).ActiveSelf();
}

// The square picked up where it lies, carried up and over, and let go.
void DropFrom(LevelHarness& harness, float x, float y) {
    // The start is read afresh because the square lies wherever its last fall ended. The path goes
    // straight up first and sideways second, which keeps the square from being swept through the
    // balls on its way.
    const glm::vec3 square = At(harness, "Square");
    DragAndHold(harness, square, {{square.x, y}, {x, y}});
    harness.RunFor(FALL_SECONDS);
}

TEST(Level236Test, TheSquareDroppedFromHighOnEveryBallBreaksThemAllAndWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    HapticsOn haptics;
    harness.RunFor(0.5);
    const std::vector<std::string> balls{"BallLeft", "BallMiddle", "BallRight"};
    for (size_t i = 0; i < balls.size(); ++i) {
        SCOPED_TRACE(balls[i]);
        // A release at 1.0 gives a fall of 3.4 to a ball's top at -2.4, well beyond the breaking
        // height.
        DropFrom(harness, At(harness, balls[i]).x, 1.0f);
        EXPECT_FALSE(Whole(harness, balls[i]));
        EXPECT_EQ(TheComponent<Level236>().DestroyedBallsCount(), static_cast<int>(i + 1));
        EXPECT_EQ(Plays(BREAK_SFX), i + 1);
        // Once the ball is gone the square goes on to the ground, where its centre rests at -3.6 +
        // 0.4 = -3.2, below the -2.9 asked for here.
        EXPECT_LT(At(harness, "Square").y, ON_A_BALL - 0.5f) << "fallen on through the broken ball";
    }
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::RigidImpact), 3u);
    EXPECT_EQ(harness.RunUntilFinished(30.0), LevelFinishStatus::Success);
}

TEST(Level236Test, OnlyADropOfAtLeastTheBreakingHeightBreaksABall) {
    // The square's fall from its release to the ball's top, and whether the ball breaks.
    const struct {
        // The cases lie on both sides of a breaking height of 2.5. They are turned into release
        // heights by adding -2.4: a drop of 1.2 starts at -1.2, one of 2.2 at -0.2 and one of 2.8
        // at 0.4, all within the drag bounds.
        float drop;
        bool breaks;
    } cases[] = {{1.2f, false}, {2.2f, false}, {2.8f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.drop);
        // A new harness for each case puts the square back at its start and makes the balls whole
        // again.
        LevelHarness harness(LevelHarness::Level(LEVEL_ID));
        ASSERT_TRUE(harness.LevelOpen());
        HapticsOn haptics;
        harness.RunFor(0.5);
        DropFrom(harness, At(harness, "BallMiddle").x, ON_A_BALL + c.drop);
        EXPECT_EQ(Whole(harness, "BallMiddle"), !c.breaks);
        EXPECT_EQ(Plays(BREAK_SFX), c.breaks ? 1u : 0u);
        if (!c.breaks) {
            EXPECT_GE(Plays(THUD_SFX), 1u) << "a hit that breaks nothing thuds";
            EXPECT_GE(haptics.PresetCount(Engine::HapticPreset::LightImpact), 1u);
            EXPECT_EQ(TheComponent<Level236>().DestroyedBallsCount(), 0);
        }
        EXPECT_TRUE(Whole(harness, "BallLeft"));
        EXPECT_TRUE(Whole(harness, "BallRight"));
        // The extra two seconds give a wrongly triggered win time to show; one broken ball out of
        // three must not finish the level.
        harness.RunFor(2.0);
        EXPECT_EQ(harness.FinishStatus(), std::nullopt);
    }
}

TEST(Level236Test, TheSquareFloatsWhileHeldAndFallsOnlyWhenLetGo) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.5);
    const glm::vec3 start = At(harness, "Square");
    harness.RunFor(1.0);
    EXPECT_NEAR(At(harness, "Square").y, start.y, 1e-3f) << "no fall before the first release";
    // Over the gap between the middle and the right ball, so it falls to the ground.
    const glm::vec3 finger = DragAndHold(harness, start, {{GAP_X, 0.5f}}, {.release = false});
    harness.RunFor(1.0);
    EXPECT_NEAR(At(harness, "Square").y, 0.5f, 0.02f) << "held, it floats";
    harness.Release(harness.ScreenPointOfWorld(finger));
    harness.RunFor(FALL_SECONDS);
    // Lying on the ground the centre is at -3.2, whereas on top of a ball it would be at -2.4, so
    // -3.0 tells the two apart.
    EXPECT_LT(At(harness, "Square").y, -3.0f) << "on the ground";
    EXPECT_GE(Plays(THUD_SFX), 1u) << "it thuds on the ground";
    EXPECT_EQ(Plays(BREAK_SFX), 0u);
}

TEST(Level236Texts, ThreeHintsInEveryLanguageEachATranslation) {
    Plumwick::Testing::ExpectHintsInEveryLanguage("236", 3);
}

}  // namespace
