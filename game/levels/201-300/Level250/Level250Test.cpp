/*
 * Plays level 250 through a LevelHarness and judges it by the level's own flags, the shown text
 * index and the recorded sounds and haptics. The tests drive two inputs: the proximity flag,
 * through `Cover`, and taps on named objects, through `TapAll`. One plain test covers the normal
 * route, a parameterized one the three ways to break the rule, and a last one a device without the
 * sensor. Every path ends by tapping `SOLUTION` with the question visible, so each also proves
 * that the level can still be won.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/device/DeviceState.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/201-300/Level250/Level250.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace Plumwick::Testing {
namespace {

using Levels::Level250;
using Levels::LevelFinishStatus;

constexpr int LEVEL_ID = 250;
constexpr const char* REVEAL_SFX = "250_Mystery_Reveal";
constexpr const char* CLICK_SFX = "93_Thud_Place_Set";
constexpr const char* EXPLODE_SFX = "45_Poof_Explosion_Pop";
// Past the reader's 0.3 s hold.
constexpr double SENSOR_SETTLES = 0.45;
// Past the burst's 1 s wait and the 0.3 s fade back.
constexpr double RETURNED = Level250::RETURN_AFTER_SECONDS + Level250::RETURN_FADE_SECONDS + 0.1;

// Both boxes come first, once each, then the other two twice each. Star, Ball, Ball, Star also
// shows that the two taps on one object need not follow each other.
const std::vector<std::string> SOLUTION = {"Box2", "Box1", "Star", "Ball", "Ball", "Star"};

Level250& TheLevel() {
    return TheComponent<Level250>();
}

// Needs an open level with a LevelText in it, because the found object is dereferenced unchecked.
// The tests expect 0 while the question is hidden and 1 once it shows.
int ShownText() {
    return Engine::FindObjectOfType<::LevelText>()->ShowingTextIndex();
}

void TapAll(LevelHarness& harness, const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        harness.Tap(name);
    }
}

// The flag keeps its value after the call. A fresh cover therefore takes two calls, first with
// false and then with true, each running long enough for the reading to settle.
void Cover(LevelHarness& harness, bool near) {
    harness.Device().proximityNear = near;
    harness.RunFor(SENSOR_SETTLES);
}

// Counts from the last ClearRecord. The tests that use it clear the record after the level has
// opened, so their exact counts start at zero.
size_t Plays(const char* sound) {
    return Engine::Audio::Silent().PlaysOf(sound).size();
}

// Taps before the sensor is covered only click; covering it shows the real question, and the boxes
// once, then the others twice, win.
TEST(Level250, CoveringTheSensorRevealsTheQuestionAndTheRuleWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    const HapticsOn hapticsOn;
    Engine::Audio::Silent().ClearRecord();
    EXPECT_EQ(ShownText(), 0);

    // With the question showing, the second tap on Box1 would already break the rule. Here all
    // three taps just click.
    TapAll(harness, {"Box1", "Box1", "Ball"});
    EXPECT_EQ(Plays(CLICK_SFX), 3u);
    EXPECT_FALSE(TheLevel().IsLevelActive());
    for (const Level250::InteractiveObject& object : TheLevel()._objects) {
        EXPECT_EQ(object.ClickCount, 0) << "nothing counts while the question is hidden";
    }

    Cover(harness, true);
    EXPECT_TRUE(TheLevel().IsLevelActive());
    EXPECT_EQ(ShownText(), 1);
    EXPECT_EQ(Plays(REVEAL_SFX), 1u);
    EXPECT_EQ(hapticsOn.PresetCount(Engine::HapticPreset::Success), 1u);
    // Uncovering first makes the next call a real change of the sensor, so the reveal count of 1
    // is tested against a second cover and not against one long one.
    Cover(harness, false);
    Cover(harness, true);
    EXPECT_EQ(Plays(REVEAL_SFX), 1u) << "a second cover changes nothing";

    TapAll(harness, SOLUTION);
    EXPECT_EQ(Plays(EXPLODE_SFX), 0u);
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

// `taps` must not be empty: the test takes its last element as the breaking tap and everything
// before it as harmless.
struct WrongTaps {
    const char* why;
    std::vector<std::string> taps;
};

// GoogleTest finds this overload through the namespace of WrongTaps and prints the reason as the
// parameter's value.
void PrintTo(const WrongTaps& wrong, std::ostream* out) {
    *out << wrong.why;
}

class Level250WrongTaps : public ::testing::TestWithParam<WrongTaps> {};

// The breaking tap bursts everything; a second later the hidden question is back, taps count nothing
// until the sensor is covered anew, and then the level is won.
TEST_P(Level250WrongTaps, BurstHidesTheQuestionUntilTheSensorIsCoveredAgain) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    const HapticsOn hapticsOn;
    Engine::Audio::Silent().ClearRecord();
    Cover(harness, true);
    const std::vector<std::string>& taps = GetParam().taps;
    // Stops one tap short. For Box1, Box2, Star, Star, Star these are the first four, which must
    // pass without a burst.
    TapAll(harness, std::vector<std::string>(taps.begin(), taps.end() - 1));
    EXPECT_EQ(Plays(EXPLODE_SFX), 0u) << "only the last tap breaks the rule";
    harness.Tap(taps.back());
    EXPECT_EQ(Plays(EXPLODE_SFX), 1u);
    EXPECT_EQ(hapticsOn.PresetCount(Engine::HapticPreset::Warning), 1u);
    EXPECT_TRUE(TheLevel().IsResetting());
    for (const Level250::InteractiveObject& object : TheLevel()._objects) {
        EXPECT_FALSE(object.Toucher->isActive) << "the burst objects take no taps";
        EXPECT_EQ(object.ClickCount, 0);
    }

    harness.RunFor(RETURNED);
    EXPECT_FALSE(TheLevel().IsResetting());
    EXPECT_FALSE(TheLevel().IsLevelActive());
    EXPECT_EQ(ShownText(), 0);
    // A full solution tapped while the question is hidden. It must neither win nor leave counts
    // behind, since the same six taps have to win from zero below.
    TapAll(harness, SOLUTION);
    EXPECT_EQ(harness.RunUntilFinished(3.0), std::nullopt) << "taps count only once the sensor is covered";

    // The sensor has been covered since before the burst, so it has to be released before it can
    // be covered anew.
    Cover(harness, false);
    Cover(harness, true);
    EXPECT_EQ(ShownText(), 1);
    TapAll(harness, SOLUTION);
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

// In each row the last tap is the first to break the rule: Ball while Box2 is untapped, Box1 for
// the second time, Star for the third time after both boxes.
INSTANTIATE_TEST_SUITE_P(Level250, Level250WrongTaps,
                         ::testing::Values(WrongTaps{"an object before every box", {"Box1", "Ball"}},
                                           WrongTaps{"a box twice", {"Box1", "Box1"}},
                                           WrongTaps{"an object a third time",
                                                     {"Box1", "Box2", "Star", "Star", "Star"}}));

// A device without the sensor shows the question at once, and again after a burst, so it can
// still be won.
TEST(Level250, WithoutASensorTheQuestionStaysAfterABurst) {
    // The options go to the harness constructor, so the sensor has to be taken away before the
    // harness is made.
    LevelHarness::Options options = LevelHarness::Level(LEVEL_ID);
    options.deviceAtBoot = [](Engine::DeviceState& device) { device.hasProximitySensor = false; };
    LevelHarness harness(options);
    ASSERT_TRUE(harness.LevelOpen());
    harness.Frames(2);
    EXPECT_TRUE(TheLevel().IsLevelActive());
    EXPECT_EQ(ShownText(), 1);

    // Ball comes before either box, so this single tap bursts. Afterwards the text index must be
    // 1, where a device with the sensor would be back at 0.
    TapAll(harness, {"Ball"});
    harness.RunFor(RETURNED);
    EXPECT_TRUE(TheLevel().IsLevelActive());
    EXPECT_EQ(ShownText(), 1);
    TapAll(harness, SOLUTION);
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

}  // namespace
}  // namespace Plumwick::Testing
