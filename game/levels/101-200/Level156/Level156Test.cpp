/*
 * Plays the lane level with real drags on the items and checks their places, positions, sounds and
 * the finish status. Swipe starts from wherever the item stands at that moment, so swipes can be
 * chained on a moving item. Most checks wait SETTLE_SECONDS first, since the recorded place
 * changes at the swipe but the object arrives half a second later.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/101-200/Level156/Level156.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level156;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;
using Plumwick::Testing::TheComponent;
using Place = Level156::PositionType;

constexpr int LEVEL_ID = 156;
// The same names under which the scene registers its sounds; a count for any other name would tell
// nothing about the moves.
constexpr const char* LEFT = "156_Move_Left";
constexpr const char* RIGHT = "156_Move_Right";
constexpr const char* CENTER = "156_Move_Center";
// Past the move's half second.
constexpr double SETTLE_SECONDS = 0.6;

// The total since the level opened or before, so callers compare a count from before a swipe with
// one from after it.
size_t Plays(const char* group) {
    return Engine::Audio::Silent().PlaysOf(group).size();
}

std::string ItemName(int item) {
    return "Item" + std::to_string(item);
}

// A swipe of one world unit from the item's centre, `way` being -1 (left) or 1 (right).
void Swipe(LevelHarness& harness, int item, float way) {
    // One unit is more than the 0.5 a swipe needs but less than the 1.6 between lanes, so the item
    // reaches its lane by the level's own slide and not by the length of the drag.
    const glm::vec3 from = harness.Get(ItemName(item)).GetTransform().Position();
    harness.Drag(harness.ScreenPointOfWorld(from),
                 harness.ScreenPointOfWorld(from + glm::vec3(way, 0.0f, 0.0f)), 8);
}

float XOf(LevelHarness& harness, int item) {
    return harness.Get(ItemName(item)).GetTransform().Position().x;
}

// Item 2 is left out because its target is the centre, where it already is.
void SwipeToTargets(LevelHarness& harness) {
    Swipe(harness, 0, -1.0f);
    Swipe(harness, 1, 1.0f);
    Swipe(harness, 3, -1.0f);
    harness.RunFor(SETTLE_SECONDS);
}

TEST(Level156Test, EachItemSwipedIntoItsLaneWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    // Checked first, since with lists of different lengths the win below could never come.
    EXPECT_EQ(TheComponent<Level156>().correctPositions.size(), TheComponent<Level156>().swipers.size())
        << "one target per item";
    SwipeToTargets(harness);
    EXPECT_NEAR(XOf(harness, 0), -Level156::SIDE_STEP, 1e-4f);
    EXPECT_NEAR(XOf(harness, 1), Level156::SIDE_STEP, 1e-4f);
    EXPECT_NEAR(XOf(harness, 2), 0.0f, 1e-4f);
    EXPECT_NEAR(XOf(harness, 3), -Level156::SIDE_STEP, 1e-4f);
    EXPECT_TRUE(TheComponent<Level156>().IsLevelCompleted());
    // Before the win this swipe would have taken item 2 to the right lane.
    Swipe(harness, 2, 1.0f);
    harness.RunFor(SETTLE_SECONDS);
    EXPECT_EQ(TheComponent<Level156>().CurrentPositions()[2], Place::Center) << "swipes end with the win";
    EXPECT_EQ(harness.RunUntilFinished(8.0), LevelFinishStatus::Success);
}

// One item swiped back and forth: a step at a time, the sound of the move, nothing toward the side
// it is already on.
TEST(Level156Test, ASwipeMovesOneStepWithItsSoundAndNothingPastTheEdge) {
    // A swipe, the place it should lead to and the sound it should play; a null sound means that
    // the swipe is refused and all three counts stay as they were.
    struct Case {
        float way;
        Place place;
        const char* sound;
    };
    // One continuous path, each case starting where the one before ended: left, refused, centre,
    // right, refused, centre. Reordering the rows would change what they expect.
    const Case cases[] = {
        {-1.0f, Place::Left, LEFT},  {-1.0f, Place::Left, nullptr}, {1.0f, Place::Center, CENTER},
        {1.0f, Place::Right, RIGHT}, {1.0f, Place::Right, nullptr}, {-1.0f, Place::Center, CENTER},
    };
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    int step = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(step++);
        // Counted anew for each case, so sounds from earlier steps don't matter.
        const size_t left = Plays(LEFT), right = Plays(RIGHT), center = Plays(CENTER);
        Swipe(harness, 2, c.way);
        harness.RunFor(SETTLE_SECONDS);
        EXPECT_EQ(TheComponent<Level156>().CurrentPositions()[2], c.place);
        const float x = c.place == Place::Left    ? -Level156::SIDE_STEP
                        : c.place == Place::Right ? Level156::SIDE_STEP
                                                  : 0.0f;
        EXPECT_NEAR(XOf(harness, 2), x, 1e-4f);
        const std::string sound = c.sound != nullptr ? c.sound : "";
        EXPECT_EQ(Plays(LEFT) - left, sound == LEFT ? 1u : 0u);
        EXPECT_EQ(Plays(RIGHT) - right, sound == RIGHT ? 1u : 0u);
        EXPECT_EQ(Plays(CENTER) - center, sound == CENTER ? 1u : 0u);
    }
    // Item 2 ends on its own target, but the other three never left the centre, so the level must
    // still be open.
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);
}

// Every item moves between item 0's three places, whatever x it had.
TEST(Level156Test, ItemsUseTheFirstItemsPlacesAndTheLastOfTwoQuickSwipesDecides) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    Engine::Transform& item1 = harness.Get(ItemName(1)).GetTransform();
    // Shifts the item 0.3 to the right. A step measured from its own position would end at 1.9
    // instead of 1.6.
    item1.SetPosition(item1.Position() + glm::vec3(0.3f, 0.0f, 0.0f));
    Swipe(harness, 1, 1.0f);
    harness.RunFor(SETTLE_SECONDS);
    EXPECT_NEAR(XOf(harness, 1), Level156::SIDE_STEP, 1e-4f);

    Swipe(harness, 3, -1.0f);
    // Only a fifth of the slide has passed, so the second swipe catches the item on its way left.
    harness.RunFor(0.1);
    Swipe(harness, 3, 1.0f);
    harness.RunFor(SETTLE_SECONDS);
    // The first swipe already counts as Left, so the one to the right leads to the centre and not
    // to the right lane.
    EXPECT_EQ(TheComponent<Level156>().CurrentPositions()[3], Place::Center);
    // By now the time of both slides is over, so this also shows that the earlier one doesn't pull
    // the item back to the left.
    EXPECT_NEAR(XOf(harness, 3), 0.0f, 1e-4f);
}

TEST(Level156Test, ATargetListOfAnotherLengthNeverWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    // Five targets for four items, the first four being right, so only the length can prevent the
    // win.
    TheComponent<Level156>().correctPositions.push_back(Place::Center);
    SwipeToTargets(harness);
    EXPECT_FALSE(TheComponent<Level156>().IsLevelCompleted());
    EXPECT_EQ(harness.RunUntilFinished(4.0), std::nullopt);
}

TEST(Level156Test, APressSqueezesTheItemAndItComesBack) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    const Engine::Transform& item = harness.Get(ItemName(0)).GetTransform();
    const float start = item.LocalScale().x;
    // Held without moving, so the squeeze comes from the press alone.
    harness.Press(harness.ScreenPointOf(harness.Get(ItemName(0))));
    harness.RunFor(Level156::SQUEEZE_SECONDS);
    // The end of the first half, when the item is smallest: 1.1 * 0.8 = 0.88. The wide tolerance
    // allows for a frame more or less on either side of the turning point.
    EXPECT_NEAR(item.LocalScale().x, start * Level156::SMALL_SCALE, 0.04f);
    harness.Release(harness.ScreenPointOf(harness.Get(ItemName(0))));
    // The second half of the squeeze and a little to spare, after which the scale must be back
    // exactly.
    harness.RunFor(Level156::SQUEEZE_SECONDS + 0.05);
    EXPECT_NEAR(item.LocalScale().x, start, 1e-4f);
    EXPECT_EQ(TheComponent<Level156>().CurrentPositions()[0], Place::Center) << "a press is no swipe";
}

}  // namespace
