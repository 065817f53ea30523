/*
 * Plays the brightness level through the harness by changing the simulated device's screen
 * brightness and letting frames run. One test follows a dark start in two languages, through a
 * wrong move and a near miss to the win. The other sets the brightness before the level is
 * started, to cover both kinds of start and the edges of their targets.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/async/Task.h"
#include "engine/device/DeviceState.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UIText.h"
#include "game/common/Services/GameServices.h"
#include "game/levels/001-100/Level25/Level25.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/framework/LevelManager.h"
#include "game/levels/framework/LevelText.h"
#include "tests/support/ColorChecks.h"
#include "tests/support/LevelHarness.h"

namespace {

using Plumwick::Levels::Level25;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::ExpectColorNear;
using Plumwick::Testing::LevelHarness;
using Mode = Level25::BrightnessMode;

constexpr int LEVEL_ID = 25;

// Throws when the level is not in the scene, so a failed load shows up as a clear error and not as
// a null dereference.
Level25& TheLevel() {
    auto* level = Engine::FindObjectOfType<Level25>();
    if (level == nullptr) {
        throw std::logic_error("no Level25");
    }
    return *level;
}

const Engine::Color& BulbColour(LevelHarness& harness) {
    return harness.Get("Bulb").GetComponent<Engine::SpriteRenderer>()->GetColor();
}

// The parameter is the language code handed to the harness.
class Level25Test : public ::testing::TestWithParam<const char*> {};

// The device without a brightness reading starts at the reader's 0.5: a dark start.
TEST_P(Level25Test, FromADarkStartTurningTheBrightnessUpWinsAndTheBulbFollows) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    Level25& level = TheLevel();
    EXPECT_EQ(level.brightnessMode, Mode::Dark);
    harness.RunFor(0.5);
    EXPECT_EQ(level.levelText->ShowingTextIndex(), 0);
    ExpectColorNear(BulbColour(harness), level.darkColor, 1e-3f, "an unlit bulb");

    // A change of 0.25 gives a tint factor of 0.5 although it moves away from the target: the tint
    // ignores direction, the win does not.
    harness.Device().screenBrightness = 0.25f;
    harness.RunFor(0.2);
    EXPECT_FALSE(level.IsOver()) << "darker is the wrong way";
    ExpectColorNear(BulbColour(harness), Level25::TintFor(level.darkColor, level.normalColor, 0.5f, 0.25f),
                    1e-3f, "halfway to normal");
    // The right direction, but still under the 0.55 that a dark start requires.
    harness.Device().screenBrightness = 0.54f;
    harness.RunFor(0.2);
    EXPECT_FALSE(level.IsOver());

    // From 0.5 to 1.0 is a change of exactly 0.5, so the tint factor reaches 1 on the same update
    // that wins.
    harness.Device().screenBrightness = 1.0f;
    harness.Frames(2);
    EXPECT_TRUE(level.IsOver());
    ExpectColorNear(BulbColour(harness), level.normalColor, 1e-3f, "a change of 0.5 reaches the normal tint");
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(EnglishAndSpanish, Level25Test, ::testing::Values("en", "es"));

TEST(Level25Test, TheStartBrightnessDecidesTheStartAndTheTarget) {
    struct Case {
        float start;
        Mode mode;
        float required;
        int32_t text;
        float shortOfIt;
        float atIt;
    };
    // The first two rows sit on either side of the 0.5 split between dark and light, and their
    // last values equal the target, which already counts as reached. The other two start far from
    // the middle and go clearly past the target.
    const Case cases[] = {
        {0.5f, Mode::Dark, 0.55f, 0, 0.549f, 0.55f},
        {0.51f, Mode::Light, 0.45f, 2, 0.451f, 0.45f},
        {0.1f, Mode::Dark, 0.55f, 0, 0.5f, 0.6f},
        {0.9f, Mode::Light, 0.45f, 2, 0.5f, 0.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        // Another level is opened first, because the tested one reads its start brightness only
        // once, in Start; the device value has to be in place before then.
        LevelHarness harness(LevelHarness::Level(1, "en"));
        ASSERT_TRUE(harness.LevelOpen());
        harness.Device().screenBrightness = c.start;
        harness.Frames(2);
        Engine::Task<bool> start =
            Plumwick::GameServices::Instance()->LevelManager()->StartLevelAsync(std::to_string(LEVEL_ID));
        // Bounded at 600 frames, so a start that never completes fails the assertion below instead
        // of hanging the test.
        for (int i = 0; i < 600 && !start.IsCompleted(); ++i) {
            harness.Frames(1);
        }
        // Completion is tested first, so the result is only asked for once there is one.
        ASSERT_TRUE(start.IsCompleted() && start.Result());
        harness.RunFor(1.0);

        Level25& level = TheLevel();
        EXPECT_EQ(level.brightnessMode, c.mode);
        EXPECT_FLOAT_EQ(level.requiredBrightness, c.required);
        EXPECT_EQ(level.levelText->ShowingTextIndex(), c.text);
        ExpectColorNear(level.questionText->GetColor(),
                        c.mode == Mode::Dark ? level.darkColor : level.lightColor, 1e-3f,
                        "the question's colour");
        // On the winning side of the start but short of the target, as with 0.9 going down to 0.5
        // when 0.45 is required.
        harness.Device().screenBrightness = c.shortOfIt;
        harness.RunFor(0.2);
        EXPECT_FALSE(level.IsOver());
        harness.Device().screenBrightness = c.atIt;
        EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
    }
}

}  // namespace
