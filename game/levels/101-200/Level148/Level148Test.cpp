/*
 * Plays the level with simulated drags and checks the order of the bars, their resting places, the
 * win and the finish. Helpers find a bar by its height and read the row as a string such as
 * "35142", so a step can compare the whole order at once. After a drag the tests let the slide
 * time pass before they read the row, because bars are still moving when the finger lifts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/101-200/Level148/Level148.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level148;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 148;
// Both names must equal those the scene registers, since plays are counted by name.
constexpr const char* DICE_SFX = "148_Dice";
constexpr const char* WHOOSH_SFX = "148_Whoosh";

Level148& LevelOf() {
    return Plumwick::Testing::TheComponent<Level148>();
}

Engine::Transform& Bar(LevelHarness& harness, int height) {
    return harness.Get("Bar" + std::to_string(height)).GetTransform();
}

// The tags as the row reads now, left to right.
std::string Row() {
    std::string row;
    for (const Level148::SwapItem* item : LevelOf().GetLeftToRightOrder()) {
        row += item->ItemTag;
    }
    return row;
}

// Where a finger holds the bar: a little above its foot.
glm::vec3 Grip(LevelHarness& harness, int height) {
    // The shortest bar's collider reaches 0.72 above its foot, so a grip at 0.4 lands on a bar of
    // any height.
    return Bar(harness, height).Position() + glm::vec3(0.0f, 0.4f, 0.0f);
}

// The bar dragged along the row to `x` and let go; the slides end.
void DragBarTo(LevelHarness& harness, int height, float x) {
    const glm::vec3 from = Grip(harness, height);
    harness.DragThrough({from, {x, from.y, from.z}});
    // The extra 0.1 seconds lets the slide finish before positions are compared.
    harness.RunFor(LevelOf()._slideDuration + 0.1);
}

class Level148Solve : public ::testing::TestWithParam<const char*> {};

TEST_P(Level148Solve, ThreeDragsSortTheBarsByHeightAndTheDiceSlideIn) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(DICE_SFX).size(), 1u);
    EXPECT_EQ(Row(), "35142");

    // The shortest bar left over two: both slide right into the gaps it leaves.
    DragBarTo(harness, 1, -2.0f);
    EXPECT_EQ(Row(), "13542");
    EXPECT_NEAR(Bar(harness, 5).Position().x, 0.0f, 1e-3f);
    EXPECT_NEAR(Bar(harness, 3).Position().x, -1.0f, 1e-3f);
    EXPECT_NEAR(Bar(harness, 1).Position().x, -2.0f, 1e-3f);
    // The 2 starts at the right end and passes the 4, the 5 and the 3, which each move one place
    // right: 13542 becomes 12354.
    DragBarTo(harness, 2, -1.0f);
    EXPECT_EQ(Row(), "12354");
    EXPECT_FALSE(LevelOf().IsWon());

    const glm::vec3 from = Grip(harness, 4);
    harness.DragThrough({from, {1.0f, from.y, from.z}});
    EXPECT_FALSE(LevelOf().IsWon()) << "the test waits for the released bar's slide";
    harness.RunFor(LevelOf()._slideDuration + 0.1);
    EXPECT_TRUE(LevelOf().IsWon());
    EXPECT_EQ(Row(), "12345");
    for (const Level148::SwapItem& item : LevelOf()._items) {
        EXPECT_FALSE(item.Dragger->isActive);
    }
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(WHOOSH_SFX).size(), 3u);

    // Two pauses of 0.2 separate the three pairs and the last slide takes 0.5, so 0.9 seconds are
    // needed and 1.0 are run.
    harness.RunFor(2 * Level148::BOX_PAIR_PAUSE + Level148::BOX_SLIDE_SECONDS + 0.1);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(LevelOf()._topRow[i].Transform->LocalPosition().y, LevelOf()._topTargetY, 1e-3f) << i;
        EXPECT_NEAR(LevelOf()._bottomRow[i].Transform->LocalPosition().y, LevelOf()._bottomTargetY, 1e-3f)
            << i;
    }
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

// The same drags and the same expected rows apply to both languages, so the bars must not be
// mirrored for Arabic.
INSTANTIATE_TEST_SUITE_P(EnglishAndArabic, Level148Solve, ::testing::Values("en", "ar"));

TEST(Level148Test, ABarMovedBackOverOneItPushedPushesItAgainAndOneTouchingNoneSlidesHome) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    // The 1 goes right over the 4 and comes back: the 4 is pushed left, then right again.
    const glm::vec3 one = Grip(harness, 1);
    // The turning points touch only the 4. At 1.3 the bar is 0.7 from the 2, and at -0.1 it is 0.9
    // from the 5, both more than the collider width of 0.595.
    harness.DragThrough({one, {1.3f, one.y, one.z}, {-0.1f, one.y, one.z}});
    harness.RunFor(LevelOf()._slideDuration + 0.1);
    EXPECT_EQ(Row(), "35142");
    EXPECT_NEAR(Bar(harness, 4).Position().x, 1.0f, 1e-3f);
    EXPECT_NEAR(Bar(harness, 1).Position().x, 0.0f, 1e-3f);

    // Nudged, touching nothing: back to where its drag started.
    harness.DragThrough({one, one + glm::vec3(0.2f, 0.0f, 0.0f)});
    // The nudge of 0.2 leaves 0.8 to the neighbour on the right, still more than 0.595, so no swap
    // can begin.
    harness.RunFor(LevelOf()._slideDuration + 0.1);
    EXPECT_NEAR(Bar(harness, 1).Position().x, 0.0f, 1e-3f);
    EXPECT_EQ(Row(), "35142");
}

TEST(Level148Test, ARequiredOrderOfAnotherLengthNeverWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    // Four tags against five bars: the drags below sort the row and its first four tags match, yet
    // that must not count as a win.
    LevelOf()._requiredTagOrder = {"1", "2", "3", "4"};
    DragBarTo(harness, 1, -2.0f);
    DragBarTo(harness, 2, -1.0f);
    DragBarTo(harness, 4, 1.0f);
    EXPECT_EQ(Row(), "12345");
    EXPECT_FALSE(LevelOf().IsWon());
    // No value means the level did not finish within the second.
    EXPECT_EQ(harness.RunUntilFinished(1.0), std::nullopt);
}

}  // namespace
