/*
 * Tests the card row in two ways: IsSolved alone on rows made by hand, and the whole scene run
 * through a harness by tapping numbers by name. The scene tests depend on the starting colours in
 * the scene's table, from which their tap lists follow. They also separate a card's flag, which
 * flips at the tap, from the colour on screen, which follows over time.
 */
#include "game/levels/201-300/Level264/Level264.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/device/HapticPreset.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/framework/Toucher.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level264;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 264;

// A row of cards from (top black, bottom black) pairs.
std::vector<Level264::Card> Row(const std::vector<std::pair<bool, bool>>& colours) {
    // These cards carry no touchers, texts or tweens; the two flags are enough for IsSolved.
    std::vector<Level264::Card> cards;
    for (const auto& [top, bottom] : colours) {
        Level264::Card card;
        card.IsTopBlack = top;
        card.IsBottomBlack = bottom;
        cards.push_back(card);
    }
    return cards;
}

TEST(Level264Test, EveryCardMatchedAndAlternatingIsSolved) {
    const struct {
        std::vector<std::pair<bool, bool>> row;
        bool solved;
        const char* what;
    } cases[] = {
        {{}, false, "no cards"},
        {{{true, true}}, true, "one black card"},
        {{{false, false}}, true, "one red card"},
        {{{true, false}}, false, "one mixed card"},
        {{{true, true}, {false, false}, {true, true}}, true, "black, red, black"},
        {{{false, false}, {true, true}, {false, false}}, true, "red, black, red"},
        {{{true, true}, {true, true}, {false, false}}, false, "two blacks side by side"},
        {{{false, false}, {true, true}, {true, false}}, false, "alternating until a mixed card"},
        {{{true, true}, {false, true}, {true, true}}, false, "a mixed card in the middle"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Level264::IsSolved(Row(c.row)), c.solved) << c.what;
    }
}

// The colour on show, which lags behind the card's flag while a tween runs.
const Engine::Color& NumberColour(LevelHarness& harness, const std::string& name) {
    return harness.Get(name).GetComponent<Engine::TextRenderer>()->GetColor();
}

// Card1 starts all black and Card3 all red, so the black-first row turns Card1 over and the
// red-first row turns Card3 over. Card0 and Card2 need one tap each in both.
TEST(Level264Test, EitherColourMayStartTheWinningRow) {
    const struct {
        std::vector<std::string> taps;
        const char* row;
    } cases[] = {
        {{"Card0Bottom", "Card1Top", "Card1Bottom", "Card2Top"}, "black, red, black, red"},
        {{"Card0Top", "Card2Bottom", "Card3Top", "Card3Bottom"}, "red, black, red, black"},
    };
    for (const auto& c : cases) {
        LevelHarness harness(LevelHarness::Level(LEVEL_ID));
        ASSERT_TRUE(harness.LevelOpen());
        HapticsOn haptics;
        harness.RunFor(0.5);
        for (const std::string& tap : c.taps) {
            // Checked before each tap, so the test also shows that none of the first three taps
            // wins.
            EXPECT_FALSE(Plumwick::Testing::TheComponent<Level264>().IsOver()) << c.row << ", before " << tap;
            harness.Tap(tap);
        }
        // One sound and one light pulse per tap, the winning tap included.
        EXPECT_EQ(Engine::Audio::Silent().PlaysOf("264_Card_Touch_Place").size(), c.taps.size()) << c.row;
        EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::LightImpact), c.taps.size()) << c.row;
        // The level's three win delays add up to 3 s, within the 5 s allowed.
        EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success) << c.row;
    }
}

TEST(Level264Test, TheWinIsJudgedAtTheTapWhileTheColourStillTurns) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.5);
    const Level264& level = Plumwick::Testing::TheComponent<Level264>();
    EXPECT_EQ(NumberColour(harness, "Card0Bottom"), level._redColor) << "printed as the scene starts it";
    // Leaves the row black, red, mixed, red, one tap short of solved.
    for (const char* tap : {"Card0Bottom", "Card1Top", "Card1Bottom"}) {
        harness.Tap(tap);
    }
    // Twice COLOR_SECONDS, so the tweens have ended and the exact colours can be compared.
    harness.RunFor(1.0);
    EXPECT_EQ(NumberColour(harness, "Card0Bottom"), level._blackColor) << "turned within half a second";
    EXPECT_EQ(NumberColour(harness, "Card1Top"), level._redColor);

    harness.Tap("Card2Top");
    EXPECT_TRUE(level._cards[2].IsTopBlack);
    EXPECT_NE(NumberColour(harness, "Card2Top"), level._blackColor) << "still turning";
    // The wait is shorter than COLOR_SECONDS, as the lock is expected without waiting out the
    // colour change.
    harness.RunFor(0.3);
    EXPECT_FALSE(level._cards[2].TopToucher->isActive) << "the row is locked once it is solved";
    harness.Tap("Card2Top");
    EXPECT_TRUE(level._cards[2].IsTopBlack) << "a tap after the solve changes nothing";
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

TEST(Level264Test, MatchedCardsThatDoNotAlternateDoNotWinUntilPutRight) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.5);
    // Black, black, black, red: every card in one colour, but the first two side by side.
    for (const char* tap : {"Card0Bottom", "Card2Top"}) {
        harness.Tap(tap);
    }
    // Longer than the 3 s of win delays, so a win started by mistake would have finished by now.
    harness.RunFor(4.0);
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);
    // A second tap undoes the first.
    harness.Tap("Card1Top");
    harness.Tap("Card1Top");
    harness.RunFor(4.0);
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);
    // Card1 turns red on both numbers, which gives black, red, black, red.
    harness.Tap("Card1Top");
    harness.Tap("Card1Bottom");
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

}  // namespace
