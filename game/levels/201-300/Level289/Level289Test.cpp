/*
 * Plays level 289 through a test harness that opens the level, advances frames and sends taps and
 * drags at screen points. The helpers find the live level and its story, look letters up by
 * character and turn a letter's corners into a point to tap, so the tests hold for whatever text a
 * language shows. Sounds are read back from the silent audio backend, whose record is cleared
 * before the taps that are counted. The cases cover the counting rule by itself, a full solve per
 * language, input that must not count, the letter motion and the limits on the pieces.
 */
#include "game/levels/201-300/Level289/Level289.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/201-300/Level289/Level289_CircularDrag.h"
#include "game/levels/201-300/Level289/Level289_TextInteractable.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/drag/Dragger.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level289;
using Plumwick::Levels::Level289_TextInteractable;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;
using LetterCount = Level289_TextInteractable::LetterCount;

constexpr int LEVEL_ID = 289;
const char* const CLICK_SFX = "41_Morph_Transition";

Level289& LevelOf() {
    return Plumwick::Testing::TheComponent<Level289>();
}

Engine::TextRenderer& Story() {
    return *LevelOf().questionText.Get();
}

Level289_TextInteractable& Letters() {
    return *LevelOf()._interactable.Get();
}

// Folds A to Z and leaves the rest alone, as Classify does: 'B' gives 'b', while a fullwidth
// letter comes back unchanged and is not found.
char32_t Lower(char32_t c) {
    return c >= U'A' && c <= U'Z' ? c - U'A' + U'a' : c;
}

// The visible characters of the story that are `letter` in either case, in reading order.
std::vector<int> IndicesOf(char32_t letter) {
    std::vector<int> found;
    for (const Engine::CharacterInfo& c : Story().GetTextInfo().characters) {
        if (c.isVisible && Lower(c.character) == letter) {
            found.push_back(c.index);
        }
    }
    return found;
}

// Corners 0 and 2 lie opposite each other, so their average is the middle of the letter, which is
// then taken from the text's space to the world. The corners are the current ones, so a bobbing
// letter gives its moved place. If the character has no corners the expectation fails, and the
// point falls on the text's origin.
glm::vec3 CharacterWorld(int index) {
    std::array<glm::vec3, 4> corners{};
    EXPECT_TRUE(Story().GetCharacterVertices(index, corners)) << index;
    const glm::vec3 local = (corners[0] + corners[2]) * 0.5f;
    return Story().GetTransform().TransformPoint(local);
}

void TapCharacter(LevelHarness& harness, int index) {
    harness.Tap(harness.ScreenPointOfWorld(CharacterWorld(index)));
}

// Counts from the last ClearRecord, so a test clears the record before its first tap.
size_t Clicks() {
    return Engine::Audio::Silent().PlaysOf(CLICK_SFX).size();
}

// Calls the static rule directly, with no level open. The two counts are separate: an O after one
// B and one O still counts, an O after two does not. The digit 0, an o with an umlaut and a
// fullwidth B look similar but are ignored.
TEST(Level289Rules, OnlyTheFirstBAndTheFirstTwoOsCountInEitherCase) {
    const struct {
        char32_t character;
        int foundB;
        int foundO;
        LetterCount expected;
    } cases[] = {
        {U'b', 0, 0, LetterCount::CountedB}, {U'B', 0, 2, LetterCount::CountedB},
        {U'o', 0, 0, LetterCount::CountedO}, {U'O', 1, 1, LetterCount::CountedO},
        {U'b', 1, 0, LetterCount::Ignored},  {U'o', 0, 2, LetterCount::Ignored},
        {U'O', 1, 2, LetterCount::Ignored},  {U'p', 0, 0, LetterCount::Ignored},
        {U'0', 0, 0, LetterCount::Ignored},  {U'ö', 0, 0, LetterCount::Ignored},
        {U'Ｂ', 0, 0, LetterCount::Ignored},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Level289_TextInteractable::Classify(c.character, c.foundB, c.foundO), c.expected)
            << static_cast<uint32_t>(c.character) << " after " << c.foundB << " B, " << c.foundO << " O";
    }
}

// The parameter is the language code that the harness opens the level with.
class Level289Solve : public ::testing::TestWithParam<const char*> {};

// In every language the story holds a B and two Os on screen, and tapping them calls the ghost.
TEST_P(Level289Solve, TappingABAndTwoOsInTheStoryMakesTheGhostCryBooAndWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Frames(3);
    const std::vector<int> bs = IndicesOf(U'b');
    const std::vector<int> os = IndicesOf(U'o');
    ASSERT_GE(bs.size(), 1u) << Story().Text();
    ASSERT_GE(os.size(), 2u) << Story().Text();
    // Hit testing has to return the same index whose drawn middle is tapped, otherwise the taps
    // below would land on some other letter.
    for (const int index : {bs[0], os[0], os[1]}) {
        const glm::vec2 screen = harness.ScreenPointOfWorld(CharacterWorld(index));
        ASSERT_EQ(Story().FindCharacterAt(screen), index) << "on screen and hit where it is drawn";
        EXPECT_GT(screen.x, 0.0f);
        EXPECT_GT(screen.y, 0.0f);
    }
    Engine::Audio::Silent().ClearRecord();
    HapticsOn haptics;

    // An O goes first to show that the letters may come in any order. After these two taps one B
    // and one O are counted, one O short of the goal.
    TapCharacter(harness, os[0]);
    TapCharacter(harness, bs[0]);
    EXPECT_EQ(Clicks(), 2u);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::Warning), 2u);
    EXPECT_FALSE(LevelOf().GhostAppeared());
    // Taken before the completing tap, since the ghost is expected to grow to twice this scale.
    const glm::vec3 ghostScale = LevelOf().ghostRoot->LocalScale();

    // The checks below run without another frame in between, so the ghost must answer within the
    // tap itself.
    TapCharacter(harness, os[1]);
    EXPECT_TRUE(Letters().IsPuzzleSolved());
    EXPECT_TRUE(LevelOf().GhostAppeared());
    EXPECT_EQ(Clicks(), 2u) << "the completing letter plays no click";
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(LevelOf()._booSFX).size(), 1u);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::Failure), 1u);
    EXPECT_TRUE(Letters().ClickedIndices().empty()) << "the letters come to rest";
    EXPECT_FALSE(Letters().Enabled());
    EXPECT_TRUE(LevelOf().booText->GetSceneObject().ActiveInHierarchy());

    // By now the ghost has doubled and faded out and the story is at half alpha, yet the level
    // must still be running: nullopt stands for no result so far.
    harness.RunFor(4.1);
    EXPECT_NEAR(LevelOf().ghostRoot->LocalScale().x, ghostScale.x * 2.0f, 0.05f);
    EXPECT_NEAR(Story().Alpha(), 0.5f, 0.01f);
    EXPECT_EQ(LevelOf()._levelText->ShowingTextIndex(), 2);
    EXPECT_NEAR(LevelOf().ghostSprite->GetColor().a, 0.0f, 1e-4f);
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);
    EXPECT_EQ(harness.RunUntilFinished(12.0), LevelFinishStatus::Success);
}

// Runs the solve once for each of the 20 codes. A translation that lacks a B or a second O fails
// here on the size checks, with its text printed.
INSTANTIATE_TEST_SUITE_P(Locales, Level289Solve,
                         ::testing::Values("en", "ar", "cs", "de", "es", "fr", "hu", "id", "it", "ja", "ko",
                                           "pl", "pt", "ro", "ru", "th", "tr", "vi", "zh", "zh-TW"));

TEST(Level289Test, RepeatsExtraLettersAndTapsBesideTheLettersCountNothing) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Frames(3);
    const std::vector<int> bs = IndicesOf(U'b');
    const std::vector<int> os = IndicesOf(U'o');
    ASSERT_GE(bs.size(), 1u);
    // A third O is needed here to show that it is ignored once two are counted.
    ASSERT_GE(os.size(), 3u);
    Engine::Audio::Silent().ClearRecord();

    TapCharacter(harness, os[0]);
    // The letter's index is already among the clicked ones, so this tap returns before Classify is
    // asked.
    TapCharacter(harness, os[0]);
    EXPECT_EQ(Letters().FoundO(), 1) << "the same O twice counts once";
    TapCharacter(harness, os[1]);
    TapCharacter(harness, os[2]);
    EXPECT_EQ(Letters().FoundO(), 2) << "a third O does nothing";
    EXPECT_EQ(Letters().ClickedIndices().size(), 2u);
    EXPECT_EQ(Clicks(), 2u);

    // Another letter, the paper beside the story, a piece: nothing.
    const int r = IndicesOf(U'r').at(0);
    TapCharacter(harness, r);
    // 1.4 above the story's position is more than half the height of its rectangle, 2.0 / 2 = 1.0,
    // so the tap falls beside the text.
    harness.Tap(harness.ScreenPointOfWorld(Story().GetTransform().Position() + glm::vec3(0.0f, 1.4f, 0.0f)));
    harness.Tap("Piece1");
    EXPECT_EQ(Letters().FoundB(), 0);
    EXPECT_EQ(Letters().ClickedIndices().size(), 2u);
    EXPECT_EQ(Clicks(), 2u);
    // Two Os without a B must not finish the level, however long the player waits.
    harness.RunFor(2.0);
    EXPECT_FALSE(LevelOf().GhostAppeared());
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);

    // The earlier stray taps must not have blocked the B, which now completes the set.
    TapCharacter(harness, bs[0]);
    EXPECT_TRUE(LevelOf().GhostAppeared());
    EXPECT_EQ(harness.RunUntilFinished(12.0), LevelFinishStatus::Success);
}

// Compares letter corners with their rest pose, recorded before the tap.
TEST(Level289Test, ACountedLetterWobblesAndBobsWhileTheOthersStayAtRest) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Frames(3);
    const int o = IndicesOf(U'o').at(0);
    const int r = IndicesOf(U'r').at(0);
    std::array<glm::vec3, 4> oRest{};
    std::array<glm::vec3, 4> rRest{};
    ASSERT_TRUE(Story().GetCharacterVertices(o, oRest));
    ASSERT_TRUE(Story().GetCharacterVertices(r, rRest));
    TapCharacter(harness, o);
    float largestMove = 0.0f;
    // The largest move over 20 frames is kept, because the bob returns to zero again and again and
    // one frame could catch it there.
    for (int frame = 0; frame < 20; ++frame) {
        harness.Frames(1);
        std::array<glm::vec3, 4> now{};
        ASSERT_TRUE(Story().GetCharacterVertices(o, now));
        largestMove = std::max(largestMove, glm::distance(now[0], oRest[0]));
        ASSERT_TRUE(Story().GetCharacterVertices(r, now));
        // Exact equality is fair: the mesh is rebuilt each frame and new corners are written for
        // clicked letters alone.
        EXPECT_EQ(now, rRest) << "an untapped letter stays put";
    }
    EXPECT_GT(largestMove, 0.5f) << "the bob lifts the letter up to 3 units";
    // The lift reaches 3.0 at most; the other 0.6 leaves room for the turn and the pulse, which
    // also move a corner.
    EXPECT_LT(largestMove, 3.6f);
}

TEST(Level289Test, APieceDraggedFarStaysOnItsCircleAndNoLongerMovesOnceTheGhostAppears) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Frames(3);
    Engine::SceneObject& piece = harness.Get("Piece2");
    const glm::vec3 centre = harness.Get("Piece2Centre").GetTransform().Position();
    const glm::vec3 start = piece.GetTransform().Position();
    harness.Press(harness.ScreenPointOf(piece));
    // Twenty steps of 0.15 take the finger 3.0 straight up, well past the radius of 1.2.
    for (int i = 1; i <= 20; ++i) {
        harness.MoveTo(
            harness.ScreenPointOfWorld(start + glm::vec3(0.0f, 0.15f * static_cast<float>(i), 0.0f)));
    }
    // Read while the finger is still down, since the limit is applied during a drag.
    const glm::vec3 held = piece.GetTransform().Position();
    EXPECT_NEAR(glm::distance(glm::vec2(held), glm::vec2(centre)), 1.2f, 1e-3f);
    EXPECT_NEAR(held.x, centre.x, 1e-3f) << "in the finger's direction from the centre";
    EXPECT_GT(held.y, centre.y);
    EXPECT_FLOAT_EQ(held.z, start.z);
    harness.Release(harness.ScreenPointOfWorld(start + glm::vec3(0.0f, 3.0f, 0.0f)));

    for (const int index : {IndicesOf(U'b').at(0), IndicesOf(U'o').at(0), IndicesOf(U'o').at(1)}) {
        TapCharacter(harness, index);
    }
    ASSERT_TRUE(LevelOf().GhostAppeared());
    // The other piece has not been dragged, so it still rests at its centre. The finger moves 6 *
    // 0.1 = 0.6, inside the circle, so the radius limit cannot be what holds the piece: the drag
    // itself must be off.
    Engine::SceneObject& other = harness.Get("Piece1");
    const glm::vec3 before = other.GetTransform().Position();
    harness.Press(harness.ScreenPointOf(other));
    for (int i = 1; i <= 6; ++i) {
        harness.MoveTo(
            harness.ScreenPointOfWorld(before + glm::vec3(0.1f * static_cast<float>(i), 0.0f, 0.0f)));
    }
    EXPECT_EQ(other.GetTransform().Position(), before);
    harness.Release(harness.ScreenPointOfWorld(before));
    // Taps after the letters are complete are ignored.
    TapCharacter(harness, IndicesOf(U'o').at(2));
    EXPECT_TRUE(Letters().ClickedIndices().empty());
    EXPECT_EQ(harness.RunUntilFinished(12.0), LevelFinishStatus::Success);
}

}  // namespace
