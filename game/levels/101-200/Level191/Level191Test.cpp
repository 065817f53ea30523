/*
 * Plays the level through a harness with simulated drags and checks the stacks, box positions,
 * drop areas, sound, haptics and finish status. The helpers look the level up in the running
 * scene, so a harness with an open level must exist before they are called. Moves go through a
 * drag followed by a wait, because a box needs time to glide into its slot. The tests cover the
 * shortest solution, drops that change nothing, the slide of boxes above a gap, and an emptied
 * column.
 */
#include "game/levels/101-200/Level191/Level191.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level191;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 191;
// This and the floor height repeat the scene builder's values, which are private to its file; a
// change there has to be made here too.
constexpr float COLUMN_STEP = 1.8f;
constexpr float FLOOR_Y = -4.0f;
// The glide into a slot (0.5 s) and a little more.
constexpr double SETTLE_SECONDS = 0.6;

Level191& LevelOf() {
    return Plumwick::Testing::TheComponent<Level191>();
}

float ColumnX(int column) {
    return COLUMN_STEP * (static_cast<float>(column) - 1.0f);
}

// Which box stands in each column, bottom first, by name.
std::vector<std::vector<std::string>> Stacks() {
    // Names are copied out, so a result kept from before a move can be compared with one taken
    // after it.
    std::vector<std::vector<std::string>> stacks;
    for (const auto& boxes : LevelOf().Columns()) {
        stacks.emplace_back();
        for (const auto& box : boxes) {
            stacks.back().push_back(box->GetSceneObject().Name());
        }
    }
    return stacks;
}

// Dereferences without a check: the column needs a live drop trigger with a box collider on the
// same object.
const Engine::BoxCollider2D& AreaOf(int column) {
    return *LevelOf()
                .columns[static_cast<size_t>(column)]
                .dropTrigger->GetSceneObject()
                .GetComponent<Engine::BoxCollider2D>();
}

void ExpectArea(int column, float height) {
    EXPECT_FLOAT_EQ(AreaOf(column).Size().y, height) << "column " << column;
    // An offset of half the height keeps the bottom edge on the floor while the area grows: height
    // 4 spans y -4 to 0, height 1 spans -4 to -3.
    EXPECT_FLOAT_EQ(AreaOf(column).Offset().y, height / 2.0f) << "column " << column;
}

// Every box sits in its column's container at its slot.
void ExpectLaidOut() {
    const Level191& level = LevelOf();
    for (size_t c = 0; c < level.Columns().size(); ++c) {
        const auto& boxes = level.Columns()[c];
        for (size_t i = 0; i < boxes.size(); ++i) {
            const Engine::Transform& box = boxes[i]->GetTransform();
            SCOPED_TRACE(box.GetSceneObject().Name());
            // Positions below are local, so they mean something only once the box hangs under the
            // right container.
            EXPECT_EQ(box.Parent(), &level.columns[c].container->GetTransform());
            EXPECT_NEAR(box.LocalPosition().x, 0.0f, 1e-3f);
            EXPECT_NEAR(box.LocalPosition().y, level.boxSpacing * static_cast<float>(i), 1e-3f);
            EXPECT_NEAR(box.LocalPosition().z, -1.0f, 1e-3f);
        }
    }
}

// Picks the box up where it stands, carries it through the points and lets it go at the last.
void Carry(LevelHarness& harness, const std::string& box, std::vector<glm::vec3> through) {
    // The drag starts at the box's present centre, so callers list just the points after the
    // pick-up.
    through.insert(through.begin(), harness.Get(box).GetTransform().Position());
    harness.DragThrough(through);
}

// Drops the box low in the column (inside even a one-box area) and waits for it to settle.
void MoveTo(LevelHarness& harness, const std::string& box, int column) {
    // Half a unit above the floor is y -3.5, the middle of a one-box area reaching from -4 to -3.
    Carry(harness, box, {{ColumnX(column), FLOOR_Y + 0.5f, 0.0f}});
    harness.RunFor(SETTLE_SECONDS);
}

class Level191Solve : public ::testing::TestWithParam<const char*> {};

TEST_P(Level191Solve, ThreeBoxesMovedOffTheLeftColumnMakeOneTwoAndThreeAndWin) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Frames(2);
    using Stack = std::vector<std::vector<std::string>>;
    ASSERT_EQ(Stacks(), (Stack{{"Box1", "Box2", "Box3", "Box4"}, {"Box5"}, {"Box6"}}));
    ExpectLaidOut();
    ExpectArea(0, 4.0f);
    ExpectArea(1, 1.0f);
    // Cleared before the first move, so the sound count at the end covers the three moves alone.
    Engine::Audio::Silent().ClearRecord();
    HapticsOn haptics;

    MoveTo(harness, "Box4", 1);
    EXPECT_EQ(Stacks(), (Stack{{"Box1", "Box2", "Box3"}, {"Box5", "Box4"}, {"Box6"}}));
    // Across the middle column to the right one: the area entered last takes it.
    MoveTo(harness, "Box3", 2);
    // The straight way from Box3's slot at (-1.8, -1.5) to (1.8, -3.5) crosses x 0 at y -2.5,
    // inside the middle area, which two boxes have raised to -2.
    EXPECT_EQ(Stacks(), (Stack{{"Box1", "Box2"}, {"Box5", "Box4"}, {"Box6", "Box3"}}));
    // Two boxes in each column: the middle count is right, the outer ones are not.
    EXPECT_FALSE(LevelOf().IsOver());
    MoveTo(harness, "Box2", 2);
    EXPECT_EQ(Stacks(), (Stack{{"Box1"}, {"Box5", "Box4"}, {"Box6", "Box3", "Box2"}}));
    EXPECT_TRUE(LevelOf().IsOver());
    ExpectLaidOut();
    // The areas have followed the counts, the left one shrinking from 4 to 1 as the right one grew
    // from 1 to 3.
    ExpectArea(0, 1.0f);
    ExpectArea(1, 2.0f);
    ExpectArea(2, 3.0f);
    // One sound and one light haptic for each box that changed column.
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(LevelOf().woodenBlockSetSfx).size(), 3u);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::LightImpact), 3u);

    // After the win a drag changes nothing.
    const glm::vec3 away{0.0f, 2.0f, 0.0f};
    Carry(harness, "Box1", {away});
    harness.RunFor(SETTLE_SECONDS);
    EXPECT_EQ(Stacks(), (Stack{{"Box1"}, {"Box5", "Box4"}, {"Box6", "Box3", "Box2"}}));
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(EnglishAndArabic, Level191Solve, ::testing::Values("en", "ar"));

struct StayCase {
    const char* what;
    const char* box;
    // Points after the pick-up; the carry itself adds the start.
    std::vector<glm::vec3> through;
};

// None of these moves a box to another column: each glides back to its slot, silently.
TEST(Level191Test, DropsOverTheOwnColumnOrNoOtherColumnSendTheBoxBackToItsSlot) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Frames(2);
    // The cases share one harness, so each must leave the stacks as they were here for the next to
    // begin properly.
    const std::vector<std::vector<std::string>> start = Stacks();
    Engine::Audio::Silent().ClearRecord();
    // The first drop is at (-1.5, -2), still inside the left area that reaches up to 0. The third
    // enters the middle area at y -3.5 and then rises to 2, far above its top, so the exit has to
    // cancel the entry.
    const std::vector<StayCase> cases = {
        {"over its own column", "Box2", {{ColumnX(0) + 0.3f, FLOOR_Y + 2.0f, 0.0f}}},
        {"over no column", "Box5", {{0.0f, 2.0f, 0.0f}}},
        {"into another column and out again",
         "Box6",
         {{ColumnX(1), FLOOR_Y + 0.5f, 0.0f}, {ColumnX(1), 2.0f, 0.0f}}},
        {"the lone box of a column back onto it", "Box5", {{ColumnX(1), FLOOR_Y + 0.4f, 0.0f}}},
    };
    for (const StayCase& c : cases) {
        SCOPED_TRACE(c.what);
        const glm::vec3 slot = harness.Get(c.box).GetTransform().Position();
        Carry(harness, c.box, c.through);
        harness.RunFor(SETTLE_SECONDS);
        EXPECT_EQ(Stacks(), start);
        const glm::vec3 at = harness.Get(c.box).GetTransform().Position();
        EXPECT_NEAR(at.x, slot.x, 1e-3f);
        EXPECT_NEAR(at.y, slot.y, 1e-3f);
        ExpectLaidOut();
        ExpectArea(0, 4.0f);
        ExpectArea(2, 1.0f);
    }
    // Checked once after the last case: gliding home must not play the set sound.
    EXPECT_TRUE(Engine::Audio::Silent().PlaysOf(LevelOf().woodenBlockSetSfx).empty());
    EXPECT_EQ(harness.RunUntilFinished(1.0), std::nullopt);
}

TEST(Level191Test, TheBoxesAboveATakenMiddleBoxSlideDownAndReturnToTheirNewSlots) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Frames(2);
    // Carried without the settling wait, so the slide can be observed from its beginning.
    Carry(harness, "Box2", {{ColumnX(1), FLOOR_Y + 0.5f, 0.0f}});
    const Engine::Transform& third = harness.Get("Box3").GetTransform();
    const Engine::Transform& fourth = harness.Get("Box4").GetTransform();
    // The areas already have their new heights right after the drop, before the slide is over.
    ExpectArea(0, 3.0f);
    ExpectArea(1, 2.0f);
    // Half of the 0.3 second slide. Box3 is on its way from local y 2 to 1, and the loose bounds
    // of 1.9 and 1.01 leave room for easing.
    harness.RunFor(0.15);
    EXPECT_LT(third.LocalPosition().y, 2.0f - 0.1f) << "sliding";
    EXPECT_GT(third.LocalPosition().y, 1.0f + 0.01f) << "still sliding after half the slide";
    // Now 0.35 seconds in all, just past the end of the slide.
    harness.RunFor(0.2);
    EXPECT_NEAR(third.LocalPosition().y, 1.0f, 1e-3f);
    EXPECT_NEAR(fourth.LocalPosition().y, 2.0f, 1e-3f);
    harness.RunFor(SETTLE_SECONDS);
    EXPECT_EQ(Stacks()[1], (std::vector<std::string>{"Box5", "Box2"}));
    ExpectLaidOut();

    // The slid box's return point followed it down.
    const glm::vec3 slot = third.Position();
    // This drop stays over the box's own column, so it returns to its slot. A return point left at
    // the old slot would put it one spacing too high.
    Carry(harness, "Box3", {slot + glm::vec3(0.2f, 0.3f, 0.0f)});
    harness.RunFor(SETTLE_SECONDS);
    EXPECT_NEAR(third.Position().y, slot.y, 1e-3f);
    EXPECT_EQ(Stacks()[0], (std::vector<std::string>{"Box1", "Box3", "Box4"}));
}

TEST(Level191Test, AnEmptiedColumnKeepsAOneBoxAreaAndAnExtraBoxAnywhereBlocksTheWin) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Frames(2);
    using Stack = std::vector<std::vector<std::string>>;
    MoveTo(harness, "Box6", 1);
    EXPECT_EQ(Stacks(), (Stack{{"Box1", "Box2", "Box3", "Box4"}, {"Box5", "Box6"}, {}}));
    // With no boxes the area keeps the height of one, so the next move can still drop Box4 there.
    ExpectArea(2, 1.0f);
    MoveTo(harness, "Box4", 2);
    MoveTo(harness, "Box3", 2);
    EXPECT_EQ(Stacks(), (Stack{{"Box1", "Box2"}, {"Box5", "Box6"}, {"Box4", "Box3"}}));
    MoveTo(harness, "Box2", 1);
    // One, three and two: one box too many in the middle.
    EXPECT_EQ(Stacks(), (Stack{{"Box1"}, {"Box5", "Box6", "Box2"}, {"Box4", "Box3"}}));
    // The counts 1, 3 and 2 are the right numbers in the wrong columns, which must not win.
    EXPECT_FALSE(LevelOf().IsOver());
    EXPECT_EQ(harness.RunUntilFinished(1.0), std::nullopt);
    // The bottom box of the middle column: the two above it slide down.
    MoveTo(harness, "Box5", 2);
    // Box6 and Box2 keep their order as they close the gap, and the counts become 1, 2 and 3.
    EXPECT_EQ(Stacks(), (Stack{{"Box1"}, {"Box6", "Box2"}, {"Box4", "Box3", "Box5"}}));
    ExpectLaidOut();
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

}  // namespace
