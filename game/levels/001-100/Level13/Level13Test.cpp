/*
 * Plays level 13 through a headless harness: circles are dragged onto spots by object name, time
 * is run forward, and the level's find count, its question text and its finish status are read
 * back. One test walks through a whole win in two locales, the other looks at the haptics, an
 * occupied spot and the text change. A find counts after its animation has run, so the tests wait
 * a little longer than that between a drop and a check.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/device/Haptics.h"
#include "engine/device/RecordingHapticsBackend.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/common/Managers/HapticManager.h"
#include "game/levels/001-100/Level13/Level13.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/framework/LevelText.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"

namespace {

using Plumwick::Levels::Level13;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 13;
// The glide onto the spot and the two scale steps.
constexpr double FIND_SECONDS = 0.8 + 0.4 + 0.4;

// Throws instead of using ASSERT, because gtest's fatal assertions work only in functions that
// return void and this one returns a reference.
Level13& OpenLevel(const LevelHarness& harness) {
    Level13* level = Engine::FindObjectOfType<Level13>();
    if (!harness.LevelOpen() || level == nullptr) {
        throw std::logic_error("level 13 is not open");
    }
    return *level;
}

// Drag wants a screen point, so the spot's place in the world is converted at the moment of the
// drag.
void DragOnto(LevelHarness& harness, int circle, int spot) {
    harness.Drag("Circle" + std::to_string(circle),
                 harness.ScreenPointOf(harness.Get("Spot" + std::to_string(spot))));
}

class Level13Test : public ::testing::TestWithParam<const char*> {};

TEST_P(Level13Test, ThreeCirclesOnThreeSpotsFindEverySmileyAndWin) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    Level13& level = OpenLevel(harness);
    harness.RunFor(1.5);
    EXPECT_FALSE(harness.Get("Smiley1").ActiveInHierarchy()) << "the smileys hide until found";

    DragOnto(harness, 1, 1);
    harness.RunFor(FIND_SECONDS + 0.2);
    EXPECT_EQ(level.FoundSmileyCount(), 1);
    Engine::SceneObject& smiley = harness.Get("Smiley1");
    EXPECT_TRUE(smiley.ActiveInHierarchy());
    EXPECT_EQ(smiley.GetTransform().Parent(), &harness.Get("Circle1").GetTransform())
        << "the circle keeps it";

    // Circle 3 goes to spot 2 and circle 2 to spot 3, which shows that the numbers need not match.
    DragOnto(harness, 3, 2);
    harness.RunFor(FIND_SECONDS + 0.2);
    EXPECT_EQ(level.FoundSmileyCount(), 2);
    DragOnto(harness, 2, 3);
    // The last find still settling does not count yet.
    harness.RunFor(0.5);
    // 0.5 s is well inside the 1.6 s a find takes, so the third is still on its way.
    EXPECT_EQ(level.FoundSmileyCount(), 2);
    EXPECT_FALSE(level.IsOver());

    EXPECT_EQ(harness.RunUntilFinished(10.0), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(EnglishAndAGlobalLocale, Level13Test, ::testing::Values("en", "ar"));

TEST(Level13Test, TheThirdFindShowsTheNextTextAndAFoundSpotTakesNoSecondCircle) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    Level13& level = OpenLevel(harness);
    harness.RunFor(1.5);
    auto* question = harness.Get("QuestionText").GetComponent<::LevelText>();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->ShowingTextIndex(), 0);
    // Recording starts before the first drag, so the three calls counted below all come from one
    // find.
    const HapticsOn hapticsOn;
    Engine::RecordingHapticsBackend& haptics = hapticsOn.calls;

    DragOnto(harness, 2, 3);
    harness.RunFor(FIND_SECONDS + 0.2);
    // A find taps three times, 0.2 s apart.
    ASSERT_EQ(haptics.Calls().size(), 3u);
    for (const auto& call : haptics.Calls()) {
        EXPECT_EQ(call.preset, Engine::HapticPreset::SoftImpact);
    }
    // A second circle on the same spot finds nothing, and can still be dragged on.
    DragOnto(harness, 3, 3);
    harness.RunFor(FIND_SECONDS + 0.2);
    EXPECT_EQ(level.FoundSmileyCount(), 1);
    EXPECT_FALSE(level.IsOver());

    // Circle 3 moves on from the taken spot 3 to the free spot 2. The next drag follows without a
    // wait, so two finds overlap, and the 1.8 s after the last drop cover both.
    DragOnto(harness, 3, 2);
    DragOnto(harness, 1, 1);
    harness.RunFor(FIND_SECONDS + 0.2);
    EXPECT_EQ(level.FoundSmileyCount(), 3);
    EXPECT_TRUE(level.IsOver());
    EXPECT_EQ(question->ShowingTextIndex(), 1);
    EXPECT_EQ(harness.RunUntilFinished(10.0), LevelFinishStatus::Success);
    Engine::Haptics::UseDefaultBackend();
}

}  // namespace
