/*
 * Plays the built keypad level through its harness and checks it from outside: key taps go in by
 * object name, and answer text, sound and haptic counts, key positions and finish status come out.
 * The cases cover a correct answer, a wrong one with the fall and return of the keys, and values
 * of unusual length. Each test opens its own harness first, since the helpers look up the live
 * level component on every call.
 */
#include "game/levels/201-300/Level247/Level247.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/device/HapticPreset.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level247;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 247;
constexpr const char* CLICK_SFX = "218_Chess_Piece_Place";
constexpr const char* FAIL_SFX = "60_Break_Scifi_Hit";
// Must equal the number of keys in the scene, because the return time below is worked out from it.
constexpr int KEYS = 10;

Level247& LevelOf() {
    return Plumwick::Testing::TheComponent<Level247>();
}

size_t Plays(const char* group) {
    return Engine::Audio::Silent().PlaysOf(group).size();
}

// Finds keys by object name, not by clickValue, so a test can change what a key types and still
// tap it under its old digit.
void TapKeys(LevelHarness& harness, const std::string& digits) {
    for (const char digit : digits) {
        harness.Tap(std::string("Key") + digit);
    }
}

// Matches on the current clickValue. Once a test has changed a key's value, asking for its old
// digit throws.
Level247::Button& Key(char digit) {
    for (Level247::Button& button : LevelOf()._buttons) {
        if (button.clickValue == std::string(1, digit)) {
            return button;
        }
    }
    throw std::logic_error(std::string("no key ") + digit);
}

const std::string& AnswerLine() {
    return LevelOf()._answerText->Text();
}

TEST(Level247Test, TappingSixFourFiveTypesTheAnswerInPlaceOfTheQuestionMarksAndWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    HapticsOn haptics;
    ASSERT_EQ(AnswerLine(), "546 → ???");
    TapKeys(harness, "64");
    // Two digits are only collected; judging waits until the answer is as long as 645.
    EXPECT_EQ(LevelOf().CurrentAnswer(), "64");
    EXPECT_FALSE(LevelOf().IsProcessing());
    TapKeys(harness, "5");
    EXPECT_TRUE(LevelOf().IsProcessing());
    EXPECT_EQ(AnswerLine().find('?'), std::string::npos) << "the question marks go at once";
    EXPECT_FALSE(LevelOf().IsOver());
    // The typing takes TYPE_SECONDS, and the extra 0.05 s steps past its end so that the full text
    // is there.
    harness.RunFor(Level247::TYPE_SECONDS + 0.05);
    EXPECT_EQ(AnswerLine(), "546 → 645");
    EXPECT_TRUE(LevelOf().IsOver());
    EXPECT_EQ(Plays(CLICK_SFX), 3u);
    EXPECT_EQ(Plays(FAIL_SFX), 0u);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::LightImpact), 3u);
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

TEST(Level247Test, AWrongAnswerSendsTheButtonsTumblingLastFirstAndBringsThemBackForAFreshTry) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    HapticsOn haptics;
    // Home positions are taken before any tap, as the fall moves the keys' own transforms.
    std::vector<glm::vec3> homes;
    for (const Level247::Button& button : LevelOf()._buttons) {
        homes.push_back(button.Transform()->Position());
    }
    TapKeys(harness, "65");
    EXPECT_EQ(Plays(FAIL_SFX), 0u);
    TapKeys(harness, "4");
    EXPECT_EQ(Plays(FAIL_SFX), 1u) << "judged on the third tap";
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::Warning), 1u);
    // The collected digits and the shown line are both reset at once, while the keys are still to
    // fall.
    EXPECT_EQ(LevelOf().CurrentAnswer(), "");
    EXPECT_TRUE(LevelOf().IsProcessing());
    EXPECT_EQ(AnswerLine(), "546 → ???");

    // With ten keys and a stagger of 0.05 s, the first key starts 9 x 0.05 = 0.45 s after the
    // last. At 0.6 s the last has been falling for about 0.6 s and the first for only about 0.15
    // s.
    harness.RunFor(0.6);
    const float firstDrop = homes.front().y - LevelOf()._buttons.front().Transform()->Position().y;
    const float lastDrop = homes.back().y - LevelOf()._buttons.back().Transform()->Position().y;
    EXPECT_GT(lastDrop, firstDrop + 2.0f) << "the last button falls first";
    EXPECT_GT(firstDrop, 0.5f);
    TapKeys(harness, "6");
    EXPECT_EQ(Plays(CLICK_SFX), 3u) << "no taps while they fall";

    // Back at (n - 1) x 0.05 + 1.5 s, growing in; taps again once the sequence ends.
    const double back = (KEYS - 1) * Level247::FALL_STAGGER + Level247::FALL_SECONDS + Level247::RETURN_PAUSE;
    // The return is due at 0.45 + 1.5 = 1.95 s. With 0.6 s already run, this stops about 0.1 s
    // after it, when the keys are home but still growing.
    harness.RunFor(back - 0.6 + 0.1);
    for (size_t i = 0; i < homes.size(); ++i) {
        const Engine::Transform& key = *LevelOf()._buttons[i].Transform();
        EXPECT_NEAR(key.Position().y, homes[i].y, 1e-4f) << i;
        // A quaternion and its negative are the same turn, so the absolute dot product is 1 for
        // either sign when the key is upright again.
        EXPECT_NEAR(std::abs(glm::dot(key.Rotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f))), 1.0f, 1e-5f) << i;
        EXPECT_LT(key.LocalScale().x, 0.9f) << "growing back: " << i;
    }
    EXPECT_TRUE(LevelOf().IsProcessing());
    harness.RunFor(Level247::RETURN_FADE_SECONDS);
    EXPECT_FALSE(LevelOf().IsProcessing());
    EXPECT_NEAR(LevelOf()._buttons.front().Transform()->LocalScale().x, 1.0f, 1e-4f);

    TapKeys(harness, "645");
    harness.RunFor(Level247::TYPE_SECONDS + 0.05);
    EXPECT_TRUE(LevelOf().IsOver());
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

TEST(Level247Test, TheAnswerIsJudgedOnLengthAloneAndALineWithoutMarksStillGetsIt) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    // One tap on this key now adds two characters, which lets the answer jump from two to four
    // without ever being three long.
    Key('6').clickValue = "64";
    // Gives "4" and then "464": three characters, so it is judged and fails.
    TapKeys(harness, "46");
    EXPECT_EQ(Plays(FAIL_SFX), 1u) << "\"464\" is as long as the answer";
    // Waits out the fall and return, since taps are ignored until that sequence ends.
    harness.RunFor(2.5);
    TapKeys(harness, "446");
    EXPECT_EQ(Plays(FAIL_SFX), 2u) << "\"4464\" overshoots";
    harness.RunFor(2.5);

    // With no question marks to replace, the answer is added at the end of the line. The taps 6
    // and 5 give "64" + "5" = "645".
    LevelOf()._answerText->SetText("546 = ");
    TapKeys(harness, "65");
    harness.RunFor(Level247::TYPE_SECONDS + 0.05);
    EXPECT_EQ(AnswerLine(), "546 = 645");
    EXPECT_TRUE(LevelOf().IsOver());
}

}  // namespace
