/*
 * Plays the level through the harness, tapping buttons by name and stepping time by amounts chosen
 * to fall on either side of the level's delays. A press is counted after 0.5 s and the button goes
 * 1.0 s after that; a collapse takes 2.1 s from the don't press to the rebuild. Sounds are read
 * back from the silent audio backend, and button state from the scene and the Toucher.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/content/LocalizeStringEvent.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/001-100/Level35/Level35.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/framework/Toucher.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level35;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;
using Plumwick::Testing::TheComponent;

constexpr int LEVEL_ID = 35;
constexpr int DO_BUTTONS = 6;
constexpr int DONT_BUTTONS = 6;
constexpr const char* WRONG_SFX = "35_Wrong";
constexpr const char* PIANO_SFXS[] = {"35_Piano_C", "35_Piano_E", "35_Piano_G", "35_Piano_A", "35_Piano_C2"};
// Twelve buttons fall 0.1 s apart, then a second passes before the rebuild.
constexpr double REBUILD_SECONDS = 0.1 * 11 + 1.0 + 0.1;

Level35& TheLevel() {
    return TheComponent<Level35>();
}

std::string Do(int number) {
    return "DoButton" + std::to_string(number);
}

// Summed over all the notes, since each press picks one at random and the count of a single note
// can't be foretold.
size_t PianoPlays() {
    size_t plays = 0;
    for (const char* piano : PIANO_SFXS) {
        plays += Engine::Audio::Silent().PlaysOf(piano).size();
    }
    return plays;
}

// Both must hold: a pressed button loses isActive at once, while its object stays on until the
// button is removed.
bool Pressable(LevelHarness& harness, const std::string& button) {
    Engine::SceneObject& object = harness.Get(button);
    return object.ActiveInHierarchy() && object.GetComponent<Plumwick::Tools::Toucher>()->isActive;
}

class Level35Test : public ::testing::TestWithParam<const char*> {};

TEST_P(Level35Test, PressingTheSixDoButtonsWinsHalfASecondAfterTheLast) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.5);
    // Presses come a quarter second apart, as a player's do: the notes are picked at random, and
    // six presses in one moment could ask one note for more voices than its group allows.
    for (int i = 1; i <= DO_BUTTONS; ++i) {
        if (i > 1) {
            harness.RunFor(0.25);
        }
        harness.Tap(Do(i));
        EXPECT_FALSE(Pressable(harness, Do(i))) << "a pressed button takes no second press";
    }
    EXPECT_EQ(PianoPlays(), static_cast<size_t>(DO_BUTTONS)) << "a note for every press";
    // The sixth press counts after 0.5 s: at 0.4 s the level is still open, and at 0.6 s it has
    // been won.
    harness.RunFor(0.4);
    EXPECT_FALSE(TheLevel().IsOver());
    harness.RunFor(0.2);
    EXPECT_TRUE(TheLevel().IsOver());
    EXPECT_EQ(TheLevel().CurCount(), DO_BUTTONS);
    // By now 1.6 s have passed since the last press, enough even for the sixth button's removal at
    // 1.5 s.
    harness.RunFor(1.0);
    EXPECT_FALSE(harness.Get(Do(1)).ActiveSelf()) << "a counted button goes a second later";
    EXPECT_TRUE(Engine::Audio::Silent().PlaysOf(WRONG_SFX).empty());
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(EnglishAndJapanese, Level35Test, ::testing::Values("en", "ja"));

TEST(Level35Test, TheButtonsReadDoAndDontInTheLanguage) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, "de"));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.2);
    EXPECT_EQ(harness.Get("DoButton1Label").GetComponent<Engine::TextRenderer>()->Text(), "TU ES");
    EXPECT_EQ(harness.Get("DontButton1Label").GetComponent<Engine::TextRenderer>()->Text(), "NICHT");
}

TEST(Level35Test, ADontPressBringsTheBoardDownAndTheRebuildStartsTheCountAgain) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, "en"));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.5);
    for (int i = 1; i <= 3; ++i) {
        harness.Tap(Do(i));
    }
    // Long enough for both delays, 0.5 s and 1.0 s, so the three buttons are counted and gone
    // before the fall begins.
    harness.RunFor(1.6);
    ASSERT_EQ(TheLevel().CurCount(), 3);
    ASSERT_FALSE(harness.Get(Do(1)).ActiveSelf());

    harness.Tap("DontButton2");
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(WRONG_SFX).size(), 1u);
    EXPECT_FALSE(Pressable(harness, "DontButton2"));
    // A do button pressed while the board falls still counts, until the rebuild.
    harness.Tap(Do(4));
    harness.RunFor(0.6);
    EXPECT_EQ(TheLevel().CurCount(), 4);
    // Brings the time since the don't press to 2.2 s, just past the rebuild at 2.1 s. DoButton4,
    // removed at 1.5 s, is back by then too.
    harness.RunFor(REBUILD_SECONDS - 0.6);
    EXPECT_EQ(TheLevel().CurCount(), 0);
    for (int i = 1; i <= DO_BUTTONS; ++i) {
        EXPECT_TRUE(Pressable(harness, Do(i))) << Do(i);
    }
    for (int i = 1; i <= DONT_BUTTONS; ++i) {
        EXPECT_TRUE(Pressable(harness, "DontButton" + std::to_string(i)));
    }
    // Both stand in the top row, in its first and last columns, so their heights should agree.
    EXPECT_NEAR(harness.Get(Do(1)).GetTransform().LocalPosition().y,
                harness.Get(Do(2)).GetTransform().LocalPosition().y, 0.01f)
        << "the fallen buttons stand in their rows again";

    for (int i = 1; i < DO_BUTTONS; ++i) {
        harness.Tap(Do(i));
    }
    // Had the four earlier counts survived the rebuild, these five presses would take the count
    // past six and the level would finish here.
    EXPECT_EQ(harness.RunUntilFinished(2.0), std::nullopt) << "five of six after the rebuild";
    harness.Tap(Do(DO_BUTTONS));
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

}  // namespace
