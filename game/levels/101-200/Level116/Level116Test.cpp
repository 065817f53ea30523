/*
 * Plays the level through a harness that drags cards by object name and advances time, then reads
 * the level's state and the outlines' scales. One test solves the row in two swaps, once per
 * language code, and checks when the win, the freeze and the outlines come. The other drops a card
 * away from the places and expects it back with nothing won.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/101-200/Level116/Level116.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/switcher/Switcher.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level116;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 116;

Level116& LevelOf() {
    return Plumwick::Testing::TheComponent<Level116>();
}

// Cards are named by number and places by position from the left, so the row is solved when each
// card lies on the place with its own number.
void DragOnto(LevelHarness& harness, const std::string& card, const std::string& place) {
    harness.Drag(card, harness.ScreenPointOf(harness.Get(place)));
}

// The index is the card's starting column, not its number: 0 is the outline of "Card3".
float OutlineScale(size_t card) {
    return LevelOf()._outlineTriggers[card]->GetTransform().LocalScale().x;
}

class Level116Solve : public ::testing::TestWithParam<const char*> {};

TEST_P(Level116Solve, TwoSwapsSortTheCardsWinAtOnceAndTheOutlinesFollowATenthLater) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    // 3 5 1 4 2: the 1 trades with the 3, then the 2 with the 5.
    DragOnto(harness, "Card1", "Place1");
    harness.RunFor(0.5);
    // The row now reads 1 5 3 4 2, so the level must still be open and the cards movable.
    EXPECT_FALSE(LevelOf().IsOver());
    EXPECT_TRUE(LevelOf()._draggers[0]->isActive);

    DragOnto(harness, "Card2", "Place2");
    EXPECT_TRUE(LevelOf().switcher->AreItemPlacesCorrect());
    EXPECT_TRUE(LevelOf().IsOver()) << "the win comes with the release that sorts the row";
    for (size_t i = 0; i < LevelOf()._draggers.size(); ++i) {
        EXPECT_FALSE(LevelOf()._draggers[i]->isActive) << "card " << i;
        EXPECT_EQ(OutlineScale(i), 0.0f) << "card " << i;
    }
    harness.RunFor(Level116::OUTLINE_DELAY * 0.5);
    EXPECT_EQ(OutlineScale(0), 0.0f) << "not yet";
    // Together with the step before, 0.65 seconds have passed, beyond the 0.1 delay and the 0.35
    // the outline takes to grow.
    harness.RunFor(Level116::OUTLINE_DELAY + 0.5);
    for (size_t i = 0; i < LevelOf()._outlineTriggers.size(); ++i) {
        EXPECT_NEAR(OutlineScale(i), 1.0f, 1e-3f) << "card " << i;
    }
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(EnglishAndArabic, Level116Solve, ::testing::Values("en", "ar"));

TEST(Level116Test, ACardDroppedBetweenPlacesGoesBackAndNothingIsWon) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    Engine::Transform& card = harness.Get("Card3").GetTransform();
    const glm::vec3 start = card.Position();
    // The drop point is 2.5 below the row, while card and place colliders reach only about 0.62
    // and 0.52 from their centres, so the card touches no place there.
    harness.Drag("Card3", harness.ScreenPointOfWorld(start + glm::vec3(0.0f, -2.5f, 0.0f)));
    harness.RunFor(0.8);
    EXPECT_NEAR(card.Position().x, start.x, 1e-3f);
    EXPECT_NEAR(card.Position().y, start.y, 1e-3f);
    EXPECT_FALSE(LevelOf().IsOver());
    EXPECT_EQ(OutlineScale(0), 0.0f);
}

}  // namespace
