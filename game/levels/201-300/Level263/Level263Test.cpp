/*
 * Plays the chapter level with simulated fingers, checking the full solution, the failure and
 * restart, the length of the press window and pressing an answer again. Helpers turn a chapter and
 * a number into an object name and then a screen point, so tests speak of the printed numbers.
 * Chapters are counted from 1 in names and helpers but from 0 in CurrentChapterIndex. Sound counts
 * are totals for one harness, so solving chapter 1 on the way already adds one success sound.
 */
#include "game/levels/201-300/Level263/Level263.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/device/Haptics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level263;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 263;
constexpr const char* RIGHT_SFX = "61_Flute_Triumph_Positive";
constexpr const char* WRONG_SFX = "45_Poof_Explosion_Pop";
// Outline wait, falls and the next chapter's slide.
constexpr double CHAPTER_CHANGE_SECONDS = 2.2;
// Outline, pop, pause and the first chapter's fade-in.
constexpr double RESET_SECONDS = 2.2;

Level263& LevelOf() {
    return Plumwick::Testing::TheComponent<Level263>();
}

size_t Plays(const char* group) {
    return Engine::Audio::Silent().PlaysOf(group).size();
}

// Must follow the naming in BuildLevel263Scene: chapter 2 and "11" give "Chapter2Number11".
std::string Disc(int chapter, const std::string& number) {
    return "Chapter" + std::to_string(chapter) + "Number" + number;
}

// Takes the disc's position at the time of the call, so the chapter should have finished sliding
// in.
glm::vec2 At(LevelHarness& harness, int chapter, const std::string& number) {
    return harness.ScreenPointOf(harness.Get(Disc(chapter, number)));
}

// Presses the numbers with one finger each, a frame apart, holds them a frame and lifts them all.
void PressTogether(LevelHarness& harness, int chapter, const std::vector<std::string>& numbers) {
    // Every number gets its own pointer id, starting at 1, so that earlier fingers stay down. The
    // presses together have to fit into the level's 0.15 second window.
    for (size_t i = 0; i < numbers.size(); ++i) {
        harness.Press(At(harness, chapter, numbers[i]), static_cast<int64_t>(i + 1));
    }
    harness.Frames(1);
    for (size_t i = 0; i < numbers.size(); ++i) {
        harness.Release(At(harness, chapter, numbers[i]), static_cast<int64_t>(i + 1));
    }
}

void SolveChapter(LevelHarness& harness, int chapter) {
    static const std::vector<std::vector<std::string>> ANSWERS{{"7"}, {"2", "11"}, {"3", "5", "13"}};
    PressTogether(harness, chapter, ANSWERS[static_cast<size_t>(chapter - 1)]);
    // Long enough for the 0.5 second wait, the falls and the 0.5 second slide. With two
    // non-answers the second lands at 0.85, which makes 1.85 seconds in all.
    harness.RunFor(CHAPTER_CHANGE_SECONDS);
}

bool Shown(LevelHarness& harness, const std::string& name) {
    return harness.Get(name).ActiveInHierarchy();
}

TEST(Level263Test, HoldingEveryPrimeOfEachChapterTogetherWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    const HapticsOn haptics;
    harness.Frames(2);
    EXPECT_FALSE(Shown(harness, "Chapter2"));
    SolveChapter(harness, 1);
    EXPECT_EQ(LevelOf().CurrentChapterIndex(), 1);
    EXPECT_FALSE(LevelOf().IsTransitioning());
    EXPECT_FALSE(Shown(harness, "Chapter1"));
    EXPECT_NEAR(harness.Get("Chapter2").GetTransform().LocalPosition().x, 0.0f, 1e-4f) << "slid in";
    SolveChapter(harness, 2);
    ASSERT_EQ(LevelOf().CurrentChapterIndex(), 2);
    // Not SolveChapter, because this chapter ends in a win and there is no chapter change to wait
    // for.
    PressTogether(harness, 3, {"3", "5", "13"});
    EXPECT_EQ(Plays(RIGHT_SFX), 3u);
    EXPECT_EQ(Plays(WRONG_SFX), 0u);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::Success), 3u);
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

TEST(Level263Test, ANonAnswerPopsTheChapterAndStartsOverAtTheFirst) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    const HapticsOn haptics;
    harness.Frames(2);
    SolveChapter(harness, 1);
    harness.Press(At(harness, 2, "2"), 1);
    // The 2 has opened the window and the 6 is no answer, so the level fails without waiting for
    // the timer.
    harness.Press(At(harness, 2, "6"), 2);
    EXPECT_TRUE(LevelOf().IsTransitioning()) << "fails at once, inside the open window";
    // With the 2 still down, this press would complete the answers if presses were let through
    // during the failure.
    harness.Press(At(harness, 2, "11"), 3);
    harness.Release(At(harness, 2, "2"), 1);
    harness.Release(At(harness, 2, "6"), 2);
    harness.Release(At(harness, 2, "11"), 3);
    EXPECT_EQ(Plays(RIGHT_SFX), 1u) << "presses during the failure are ignored";
    // The pop sound and the haptic come after the 0.3 second outline, so they are due by now.
    harness.RunFor(0.4);
    EXPECT_EQ(Plays(WRONG_SFX), 1u);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::Failure), 1u);
    // About 0.6 seconds in, the 0.1 second fade is over and the one second pause before the reset
    // is still running, so the disc must be transparent.
    harness.RunFor(0.2);
    EXPECT_EQ(harness.Get(Disc(2, "2")).GetComponent<Engine::SpriteRenderer>()->GetColor().a, 0.0f)
        << "popped";

    // Brings the wait to 2.2 seconds. The reset needs 0.3 + 0.1 + 1.0 + 0.5 = 1.9.
    harness.RunFor(RESET_SECONDS - 0.6);
    EXPECT_EQ(LevelOf().CurrentChapterIndex(), 0);
    EXPECT_FALSE(LevelOf().IsTransitioning());
    EXPECT_TRUE(Shown(harness, "Chapter1"));
    EXPECT_FALSE(Shown(harness, "Chapter2"));
    // The 4 fell and faded when chapter 1 was solved, so full alpha shows that discs outside the
    // failed chapter are restored too.
    EXPECT_EQ(harness.Get(Disc(1, "4")).GetComponent<Engine::SpriteRenderer>()->GetColor().a, 1.0f)
        << "the fallen discs are back";
    EXPECT_EQ(Plays(WRONG_SFX), 1u);

    // A whole second run shows that presses are let in again and that the restored discs still
    // respond.
    SolveChapter(harness, 1);
    SolveChapter(harness, 2);
    PressTogether(harness, 3, {"3", "5", "13"});
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

// The gaps lie on both sides of the 0.15 second window. In the failing cases the 11 arrives when
// the failure has already begun and is ignored.
TEST(Level263Test, TheAnswersMustAllBeDownWithinTheWindowOfTheFirstPress) {
    const struct {
        double gap;
        bool solved;
    } cases[] = {{0.0, true}, {0.12, true}, {0.18, false}, {0.3, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gap);
        // A new harness for each gap starts the level and the sound counts afresh.
        LevelHarness harness(LevelHarness::Level(LEVEL_ID));
        ASSERT_TRUE(harness.LevelOpen());
        harness.Frames(2);
        SolveChapter(harness, 1);
        harness.Press(At(harness, 2, "2"), 1);
        harness.RunFor(c.gap);
        harness.Press(At(harness, 2, "11"), 2);
        harness.Frames(1);
        harness.Release(At(harness, 2, "2"), 1);
        harness.Release(At(harness, 2, "11"), 2);
        EXPECT_EQ(Plays(RIGHT_SFX), c.solved ? 2u : 1u);
        harness.RunFor(CHAPTER_CHANGE_SECONDS);
        // Index 2 is the third chapter, reached by solving the second; 0 means the level has
        // started over.
        EXPECT_EQ(LevelOf().CurrentChapterIndex(), c.solved ? 2 : 0);
        EXPECT_EQ(Plays(WRONG_SFX), c.solved ? 0u : 1u);
    }
}

TEST(Level263Test, AnAnswerLiftedEarlyCanBePressedAgainInsideTheWindow) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Frames(2);
    SolveChapter(harness, 1);
    harness.Press(At(harness, 2, "2"), 1);
    // Lifting clears the hold but leaves the timer from the first press running, so the remaining
    // presses must still fit into that same window.
    harness.Release(At(harness, 2, "2"), 1);
    harness.Press(At(harness, 2, "11"), 2);
    EXPECT_EQ(Plays(RIGHT_SFX), 1u) << "the 2 is no longer held";
    // The 11 is still down under finger 2, so a third finger on the 2 completes the pair.
    harness.Press(At(harness, 2, "2"), 3);
    EXPECT_EQ(Plays(RIGHT_SFX), 2u);
    harness.Release(At(harness, 2, "2"), 3);
    harness.Release(At(harness, 2, "11"), 2);
    harness.RunFor(CHAPTER_CHANGE_SECONDS);
    EXPECT_EQ(LevelOf().CurrentChapterIndex(), 2);
}

}  // namespace
