/*
 * Plays level 198 through simulated touches and checks the shown number, the group's height, the
 * sounds and the outcome. Flick sends one gesture and leaves the glide running, while Swipe also
 * waits for it to settle; the tests pick between them to catch the level in motion or at rest. The
 * constants repeat values of the scene and the level, so a change there has to be made here too.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/device/HapticPreset.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/101-200/Level198/Level198.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level198;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;
using Plumwick::Testing::TheComponent;

constexpr int LEVEL_ID = 198;
constexpr const char* PIANO_HIGH_SFX = "198_Piano_High";
constexpr const char* PIANO_HIT_BOLD_SFX = "198_Piano_Hit_Bold";
constexpr float START_Y = 1.2f;
constexpr float STEP = 0.5f;

size_t Plays(const char* group) {
    return Engine::Audio::Silent().PlaysOf(group).size();
}

std::string Shown(LevelHarness& harness) {
    return harness.Get("NumberText").GetComponent<Engine::TextRenderer>()->Text();
}

float GroupY(LevelHarness& harness) {
    return harness.Get("NumberGroup").GetTransform().Position().y;
}

// A flick on the swipe area below the number, up (+1) or down (-1).
void Flick(LevelHarness& harness, float direction) {
    // The touch starts inside the swipe area and travels 0.8 in four moves, more than the 0.5 the
    // scene asks of a swipe.
    const glm::vec3 from{0.0f, -1.5f, 0.0f};
    harness.Press(harness.ScreenPointOfWorld(from));
    for (int step = 1; step <= 4; ++step) {
        harness.MoveTo(harness.ScreenPointOfWorld(from + glm::vec3(0.0f, direction * 0.2f * step, 0.0f)));
    }
    harness.Release(harness.ScreenPointOfWorld(from + glm::vec3(0.0f, direction * 0.8f, 0.0f)));
}

// A flick, then time for the glide to come to rest.
void Swipe(LevelHarness& harness, float direction) {
    Flick(harness, direction);
    // The level drops swipes until the glide nears its end, so a much shorter wait could lose the
    // next one.
    harness.RunFor(1.2);
}

TEST(Level198Test, SevenSwipesDownRestOnMinusThreeAndWin) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    HapticsOn haptics;
    harness.RunFor(0.5);
    EXPECT_EQ(Shown(harness), "4");

    // Stops at six, where the number is -2, because the seventh swipe wins and would break the
    // check for no finish.
    for (int swipe = 1; swipe <= 6; ++swipe) {
        SCOPED_TRACE(swipe);
        Swipe(harness, -1.0f);
        EXPECT_EQ(Shown(harness), std::to_string(4 - swipe));
        EXPECT_NEAR(GroupY(harness), START_Y - STEP * static_cast<float>(swipe), 0.02f);
        EXPECT_FALSE(harness.FinishStatus().has_value());
    }
    // The angle outlives the glide, since only a return to the start winds it back.
    EXPECT_NE(harness.Get("CircleParent").GetTransform().LocalEulerAngles().z, 0.0f)
        << "the circles orbit while the number glides";
    Flick(harness, -1.0f);
    EXPECT_EQ(Plays(PIANO_HIT_BOLD_SFX), 7u);
    EXPECT_EQ(Plays(PIANO_HIGH_SFX), 0u);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::LightImpact), 7u);
    harness.RunFor(1.2);
    EXPECT_EQ(Shown(harness), "-3") << "a negative number keeps its minus sign";
    EXPECT_EQ(harness.RunUntilFinished(), LevelFinishStatus::Success);
}

TEST(Level198Test, ASecondSwipeBeforeTheGlideNearsItsEndIsIgnored) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.5);
    Flick(harness, 1.0f);
    // Arrives while the swiper is still shut, so the number stops at 5 instead of 6 and one sound
    // is counted.
    Flick(harness, 1.0f);
    harness.RunFor(1.2);
    EXPECT_EQ(Shown(harness), "5");
    EXPECT_NEAR(GroupY(harness), START_Y + STEP, 0.02f);
    EXPECT_EQ(Plays(PIANO_HIGH_SFX), 1u);

    // Once it rests the swipes count again, up and back down.
    Swipe(harness, 1.0f);
    Swipe(harness, -1.0f);
    EXPECT_EQ(Shown(harness), "5");
    EXPECT_EQ(Plays(PIANO_HIGH_SFX), 2u);
    EXPECT_EQ(Plays(PIANO_HIT_BOLD_SFX), 1u);
}

// Eight steps up put the number above the top edge: it glides back, showing every value on the way,
// takes no swipe meanwhile, and rests on the starting value without a win.
TEST(Level198Test, PushedOffTheTopTheNumberGlidesBackCountingDown) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.5);
    Level198& level = TheComponent<Level198>();
    // Seven steps put the group at 1.2 + 7 * 0.5 = 4.7, still on the screen; the eighth aims at
    // 5.2, past the top.
    for (int swipe = 1; swipe <= 7; ++swipe) {
        Swipe(harness, 1.0f);
    }
    ASSERT_EQ(Shown(harness), "11");
    ASSERT_FALSE(level.IsReturning()) << "resting just under the top edge is still on the screen";

    Flick(harness, 1.0f);
    int frames = 0;
    // The frame limit ends the loop if the return never begins, and the assertion after it then
    // fails.
    while (!level.IsReturning() && frames < 120) {
        harness.Frames(1);
        ++frames;
    }
    ASSERT_TRUE(level.IsReturning());
    EXPECT_GT(GroupY(harness), 5.0f);

    // An upward flick once the group is back under the question, one gesture step per frame, so
    // every shown value is watched.
    const glm::vec3 from{0.0f, -1.5f, 0.0f};
    const auto finger = [&](int step) {
        return harness.ScreenPointOfWorld(from + glm::vec3(0.0f, 0.2f * step, 0.0f));
    };
    std::vector<std::function<void()>> flick{[&] { harness.Press(finger(0)); }};
    for (int step = 1; step <= 4; ++step) {
        // step is copied because the lambda runs after this loop has ended; what it takes by
        // reference is still alive then.
        flick.push_back([&, step] { harness.MoveTo(finger(step)); });
    }
    flick.push_back([&] { harness.Release(finger(4)); });
    size_t flickStep = 0;

    // Starts at 12, since the group is still above 4.7, the height at which the count drops to 11.
    std::vector<int> seen{level.CurrentNumber()};
    for (frames = 0; level.IsReturning() && frames < 600; ++frames) {
        if (GroupY(harness) < 3.0f && flickStep < flick.size()) {
            flick[flickStep++]();
        } else {
            harness.Frames(1);
        }
        // Only changes are recorded, so two numbers passed between checks would leave a gap and
        // fail the comparison.
        if (level.CurrentNumber() != seen.back()) {
            seen.push_back(level.CurrentNumber());
        }
    }
    EXPECT_EQ(flickStep, flick.size()) << "the flick came during the return";
    ASSERT_FALSE(level.IsReturning());
    std::vector<int> countdown;
    for (int number = 12; number >= 4; --number) {
        countdown.push_back(number);
    }
    EXPECT_EQ(seen, countdown) << "one step at a time, down to the start";
    EXPECT_EQ(Shown(harness), "4");
    EXPECT_NEAR(GroupY(harness), START_Y, 0.02f);
    // An exact zero can be expected because arrival assigns it instead of relying on the unwinding
    // to reach it.
    EXPECT_EQ(harness.Get("CircleParent").GetTransform().LocalEulerAngles().z, 0.0f) << "the orbit unwound";
    EXPECT_EQ(Plays(PIANO_HIGH_SFX), 8u) << "the swipe during the return was ignored";
    // The extra second shows that nothing late, such as a win, follows the return.
    harness.RunFor(1.0);
    EXPECT_EQ(Shown(harness), "4");
    EXPECT_FALSE(harness.FinishStatus().has_value());
}

}  // namespace
