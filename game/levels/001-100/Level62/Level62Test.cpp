/*
 * Plays the column level in a simulated scene and checks finish places, sounds, lock and tween
 * states. Most cases first let the opening round fail by itself through StartFromAFreshRound, so
 * that their times count from a known start. Fingers are then held on columns for set times, and
 * the expected places follow from growth time plus hold time. The hint panel cases run one
 * sequence at four moments and differ only in whether the columns should move afterwards.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/001-100/Level62/Level62.h"
#include "game/levels/framework/HintPanel.h"
#include "game/levels/framework/HintPanelController.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/LevelHarness.h"

namespace {

using Plumwick::Levels::Level62;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 62;
constexpr const char* WRONG_SFX = "14_Wrong";

// Looks the level up on each call and throws when there is none, so a missing level ends the test
// with a clear message instead of a null access.
Level62& TheLevel() {
    auto* level = Engine::FindObjectOfType<Level62>();
    if (level == nullptr) {
        throw std::logic_error("no Level62");
    }
    return *level;
}

// Columns in list order: left (correct 1), middle (2), right (3).
const Level62::Column& Column(size_t index) {
    // at() throws on a bad index instead of reading past the list.
    return TheLevel().columns.at(index);
}

float HeightOf(size_t index) {
    return Column(index).spriteRenderer->Size().y;
}

std::vector<int> FinishOrders() {
    std::vector<int> orders;
    for (const Level62::Column& column : TheLevel().columns) {
        orders.push_back(column.FinishOrder);
    }
    return orders;
}

// A finger held on a column for that many seconds.
void Hold(LevelHarness& harness, const std::string& column, double seconds, int64_t finger = 1) {
    // The column's root lies at its base, on the lower edge of the collider; the offset of 30
    // moves the touch up into the column.
    const glm::vec2 at = harness.ScreenPointOf(harness.Get(column)) + glm::vec2(0.0f, 30.0f);
    harness.Press(at, finger);
    // Time passes for the whole scene, so the columns that are not held keep growing during a
    // hold.
    harness.RunFor(seconds);
    harness.Release(at, finger);
}

// The harness hands the level over a few seconds after its start, when the first round, left
// alone, is all but decided: it fails (the middle column comes first) and the columns start again.
// A case plays that fresh round from its start, with the record of sounds begun afresh.
void StartFromAFreshRound(LevelHarness& harness) {
    // Both waits below share one frame counter, so together they take at most 600 frames; a level
    // that never locks or unlocks then fails an assertion instead of hanging.
    constexpr int MAX_FRAMES = 10 * 60;
    int frame = 0;
    for (; frame < MAX_FRAMES && !TheLevel().levelLocked; ++frame) {
        harness.Frames(1);
    }
    // A failed ASSERT leaves only this helper, which is why callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(TheLevel().levelLocked) << "the first round ends by itself";
    ASSERT_EQ(Engine::Audio::Silent().PlaysOf(WRONG_SFX).size(), 1u) << "in the wrong order";
    for (; frame < MAX_FRAMES && TheLevel().levelLocked; ++frame) {
        harness.Frames(1);
    }
    ASSERT_FALSE(TheLevel().levelLocked) << "and starts again";
    ASSERT_EQ(FinishOrders(), (std::vector<int>{0, 0, 0}));
    // The opening round has already played the wrong sound once; clearing lets the cases count
    // from zero.
    Engine::Audio::Silent().ClearRecord();
}

class Level62Test : public ::testing::TestWithParam<const char*> {};

TEST_P(Level62Test, HoldingTheFastColumnsBackBringsThemHomeInTheirOrderAndWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    ASSERT_NO_FATAL_FAILURE(StartFromAFreshRound(harness));
    // Left alone the middle one (3 s) beats the right one (3.4 s), both beat the left one (3.8 s).
    Hold(harness, "ColumnMiddle", 1.3);
    Hold(harness, "ColumnRight", 1.2);
    harness.RunFor(3.0);
    EXPECT_EQ(FinishOrders(), (std::vector<int>{1, 2, 3}));
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(Column(i).OrderText->Text(), std::to_string(i + 1));
    }
    EXPECT_TRUE(Engine::Audio::Silent().PlaysOf(WRONG_SFX).empty());
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(EnglishAndArabic, Level62Test, ::testing::Values("en", "ar"));

TEST(Level62Test, AWrongOrderFailsOnceAtTheLastFinishAndTheColumnsGrowAgainTwoSecondsLater) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, "en"));
    ASSERT_TRUE(harness.LevelOpen());
    ASSERT_NO_FATAL_FAILURE(StartFromAFreshRound(harness));
    // Left first, right second, middle last: places 1, 3, 2 for correct places 1, 2, 3. Left home
    // at 3.8 s, right at 4.2 s, middle at 5.0 s.
    Hold(harness, "ColumnRight", 0.8);
    Hold(harness, "ColumnMiddle", 2.0);
    // 0.8 + 2.0 + 1.6 = 4.4 s have now passed: later than the right column's 4.2 s, earlier than
    // the middle one's 5.0 s.
    harness.RunFor(1.6);
    ASSERT_EQ(TheLevel().currentFinishCount, 2) << "left and right are home, the middle one is not";
    EXPECT_EQ(FinishOrders(), (std::vector<int>{1, 0, 2}));
    EXPECT_TRUE(Engine::Audio::Silent().PlaysOf(WRONG_SFX).empty()) << "nothing is judged before the last";

    // Brings the clock to 5.1 s, just past the last arrival, so the fail is fresh and its reset
    // still far off.
    harness.RunFor(0.7);
    EXPECT_EQ(FinishOrders(), (std::vector<int>{1, 3, 2}));
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(WRONG_SFX).size(), 1u);
    EXPECT_TRUE(TheLevel().levelLocked);
    // A press during the fail delay does nothing.
    Hold(harness, "ColumnLeft", 0.2);
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(WRONG_SFX).size(), 1u);

    // The clock reaches 7.3 s, about 0.3 s after the reset. Even the fastest column has then grown
    // only about 0.3 * 3.1 / 3.0 = 0.31, which is within the 0.5 allowed below.
    harness.RunFor(2.0);
    EXPECT_FALSE(TheLevel().levelLocked) << "reset 2 s after the fail";
    EXPECT_EQ(FinishOrders(), (std::vector<int>{0, 0, 0}));
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(Column(i).OrderText->Text(), "");
        EXPECT_LT(HeightOf(i), Column(i).startHeight + 0.5f) << "growing again from the start";
    }
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(WRONG_SFX).size(), 1u) << "failed once";
    // An empty result means the level has not finished: a fail restarts the round and does not end
    // the level.
    EXPECT_EQ(harness.RunUntilFinished(1.0), std::nullopt);
}

TEST(Level62Test, TwoFingersHoldTwoColumnsAndEachLetsGoOfItsOwn) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, "en"));
    ASSERT_TRUE(harness.LevelOpen());
    ASSERT_NO_FATAL_FAILURE(StartFromAFreshRound(harness));
    const glm::vec2 middle = harness.ScreenPointOf(harness.Get("ColumnMiddle")) + glm::vec2(0.0f, 30.0f);
    const glm::vec2 right = harness.ScreenPointOf(harness.Get("ColumnRight")) + glm::vec2(0.0f, 30.0f);
    harness.Press(middle, 1);
    harness.Press(right, 2);
    // Heights are taken after both presses, so the held columns must keep exactly these values.
    const float left = HeightOf(0);
    const float middleHeld = HeightOf(1);
    const float rightHeld = HeightOf(2);
    harness.RunFor(0.5);
    EXPECT_FLOAT_EQ(HeightOf(1), middleHeld) << "held by the first finger";
    EXPECT_FLOAT_EQ(HeightOf(2), rightHeld) << "held by the second finger";
    // In 0.5 s the slowest column grows 0.5 * 3.1 / 3.8, about 0.41, so 0.3 leaves some room.
    EXPECT_GT(HeightOf(0), left + 0.3f) << "the free column grows on";

    harness.Release(right, 2);
    // Releasing the second finger must free only its own column; the first finger is still down.
    harness.RunFor(0.5);
    EXPECT_FLOAT_EQ(HeightOf(1), middleHeld) << "still held";
    EXPECT_GT(HeightOf(2), rightHeld + 0.3f) << "let go";
    harness.Release(middle, 1);
    harness.RunFor(0.5);
    EXPECT_GT(HeightOf(1), middleHeld + 0.3f);
}

void SetHintPanel(LevelHarness& harness, bool open) {
    HintPanelController* controller = HintPanelController::Instance();
    ASSERT_NE(controller, nullptr);
    if (open) {
        controller->EnableHintPanel();
    } else {
        ASSERT_NE(controller->hintPanel.Get(), nullptr);
        controller->hintPanel->CloseHintPanel();
    }
    // The level notices the panel in its Update, so frames have to pass before the tweens can be
    // checked.
    harness.RunFor(0.3);
    ASSERT_EQ(controller->IsHintPanelOpen(), open);
}

// When the panel opens and closes again; whether the columns grow afterwards.
enum class Moment { WhileGrowing, WhileOneIsHeld, DuringTheFailDelay, AfterTheWin };

class Level62HintTest : public ::testing::TestWithParam<Moment> {};

TEST_P(Level62HintTest, TheHintPanelPausesEveryColumnAndClosingItResumesThemOnlyWhileUnlocked) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, "en"));
    ASSERT_TRUE(harness.LevelOpen());
    const Moment moment = GetParam();
    glm::vec2 held{0.0f};
    if (moment == Moment::WhileOneIsHeld) {
        held = harness.ScreenPointOf(harness.Get("ColumnLeft")) + glm::vec2(0.0f, 30.0f);
        harness.Press(held);
    } else if (moment == Moment::DuringTheFailDelay) {
        ASSERT_NO_FATAL_FAILURE(StartFromAFreshRound(harness));
        // All home by 3.8 s in the wrong order; the reset comes 2 s after the last.
        harness.RunFor(3.85);
        ASSERT_TRUE(TheLevel().levelLocked);
    } else if (moment == Moment::AfterTheWin) {
        ASSERT_NO_FATAL_FAILURE(StartFromAFreshRound(harness));
        Hold(harness, "ColumnMiddle", 1.3);
        Hold(harness, "ColumnRight", 1.2);
        harness.RunFor(3.0);
        ASSERT_TRUE(TheLevel().levelLocked);
    }
    harness.RunFor(0.2);

    SetHintPanel(harness, true);
    for (const Level62::Column& column : TheLevel().columns) {
        // Holds for all four moments: opening the panel pauses the tweens even when the level is
        // locked.
        EXPECT_FALSE(column.moveTweener.IsPlaying());
    }
    std::vector<float> heights;
    for (size_t i = 0; i < 3; ++i) {
        heights.push_back(HeightOf(i));
    }
    harness.RunFor(0.3);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(HeightOf(i), heights[i]) << "paused while the panel is open";
    }

    SetHintPanel(harness, false);
    // Only the two moments in an unlocked round resume; after a fail or a win the level refuses to
    // play the tweens on.
    const bool resumes = moment == Moment::WhileGrowing || moment == Moment::WhileOneIsHeld;
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Column(i).moveTweener.IsPlaying(), resumes) << "the held column resumes too";
    }
    if (moment == Moment::WhileOneIsHeld) {
        harness.Release(held);
    }
}

INSTANTIATE_TEST_SUITE_P(Moments, Level62HintTest,
                         ::testing::Values(Moment::WhileGrowing, Moment::WhileOneIsHeld,
                                           Moment::DuringTheFailDelay, Moment::AfterTheWin));

}  // namespace
