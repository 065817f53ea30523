/*
 * Plays level 197 with simulated drags and checks the winning choice, each wrong choice with its
 * reset, and a choice made on the way home. The helpers look up the level's own objects and
 * pictures by shape name, and Choose performs the drag into the slot. Waiting times are added up
 * from the level's constants plus a small margin, so each check falls between two steps of the
 * sequence; changing a delay in the level can move a check into the wrong step.
 */
#include "game/levels/101-200/Level197/Level197.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/kit/drag/Dragger.h"
#include "tests/support/ColorChecks.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/LevelSteps.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level197;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::Alpha;
using Plumwick::Testing::ExpectColorNear;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;
using Plumwick::Testing::RunUntil;

constexpr int LEVEL_ID = 197;
constexpr int START_ORDER = 5;
const char* const SHAPES[] = {"Triangle", "Hexagon", "Star", "Square"};

Level197& LevelOf() {
    return Plumwick::Testing::TheComponent<Level197>();
}

// Compares the name of the dragger's scene object, which the scene takes from its shape table. An
// unknown name throws, since there is no element a reference could be returned to.
Level197::DraggableComponents& ObjectOf(const std::string& name) {
    for (Level197::DraggableComponents& draggable : LevelOf()._draggables) {
        if (draggable.Dragger->GetSceneObject().Name() == name) {
            return draggable;
        }
    }
    throw std::logic_error("no object " + name);
}

// Goes from name to ID to picture, the same link the level uses, so a wrong pairing in the scene
// shows up here.
Level197::AnswerComponents& PictureOf(const std::string& name) {
    const int id = ObjectOf(name).ID;
    for (Level197::AnswerComponents& answer : LevelOf()._answers) {
        if (answer.ID == id) {
            return answer;
        }
    }
    throw std::logic_error("no picture of " + name);
}

glm::vec3 At(const std::string& name) {
    return ObjectOf(name).Dragger->GetTransform().Position();
}

glm::vec3 Slot(const LevelHarness& harness) {
    return harness.Get("AnswerSlot").GetTransform().Position();
}

size_t Plays(const std::string& group) {
    return Engine::Audio::Silent().PlaysOf(group).size();
}

float LabelAlpha() {
    return LevelOf()._answerText->Alpha();
}

// Takes the object from below just into the slot's edge and lets go there: the choice starts as it
// touches the slot, a frame before the release.
void Choose(LevelHarness& harness, const std::string& name) {
    // The object's centre stops at 1.1 - 1.35 = -0.25, which is 0.35 below the slot's lower edge
    // at 0.1. Its collider radius of 0.45 bridges that gap, so the two just touch.
    harness.DragThrough({At(name), Slot(harness) - glm::vec3(0.0f, 1.35f, 0.0f)});
    harness.Frames(1);
}

TEST(Level197Test, TheStarWithItsEightCornersDroppedInTheSlotShowsItsPictureAndWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    for (const char* shape : SHAPES) {
        EXPECT_FLOAT_EQ(PictureOf(shape).Picture->GetColor().a, 0.0f) << "the slot starts empty";
    }
    EXPECT_FLOAT_EQ(LabelAlpha(), 1.0f);
    HapticsOn haptics;
    // Sounds played before this point are dropped, so the counts below start from 0.
    Engine::Audio::Silent().ClearRecord();

    const glm::vec3 start = At("Star");
    harness.Press(harness.ScreenPointOfWorld(start));
    // Moves 0.3 to the side, far below the slot, so this first drag ends without a choice.
    harness.MoveTo(harness.ScreenPointOfWorld(start + glm::vec3(0.3f, 0.0f, 0.0f)));
    EXPECT_EQ(ObjectOf("Star").Picture->SortingOrder(), START_ORDER + Level197::DRAG_ORDER_RAISE)
        << "a dragged object is drawn over the others";
    harness.Release(harness.ScreenPointOfWorld(start + glm::vec3(0.3f, 0.0f, 0.0f)));
    harness.Frames(1);
    EXPECT_EQ(ObjectOf("Star").Picture->SortingOrder(), START_ORDER);
    harness.RunFor(Level197::RETURN_SECONDS + 0.05);
    EXPECT_LT(glm::distance(At("Star"), start), 1e-3f) << "let go away from the slot, it goes home";
    EXPECT_EQ(Plays(LevelOf().placeSFX), 0u);

    Choose(harness, "Star");
    EXPECT_TRUE(LevelOf()._isSequenceActive);
    EXPECT_EQ(Plays(LevelOf().placeSFX), 1u);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::SoftImpact), 1u);
    for (const char* shape : SHAPES) {
        EXPECT_FALSE(ObjectOf(shape).Dragger->isActive) << shape;
    }
    // 0.15 + 0.25 + 0.05 = 0.45 after the choice: the picture is fully shown, but judging comes at
    // 0.15 + 0.4 = 0.55, so the level must not be over yet.
    harness.RunFor(Level197::SNAP_BACK_SECONDS + Level197::SHOW_SECONDS + 0.05);
    EXPECT_LT(glm::distance(At("Star"), start), 1e-3f) << "the chosen object slides home";
    EXPECT_FLOAT_EQ(PictureOf("Star").Picture->GetColor().a, 1.0f);
    EXPECT_FLOAT_EQ(PictureOf("Hexagon").Picture->GetColor().a, 0.0f);
    EXPECT_FLOAT_EQ(LabelAlpha(), 0.0f);
    EXPECT_FALSE(LevelOf().IsOver()) << "judged a moment later";
    // Brings the time to about 0.85, past the judging at 0.55.
    harness.RunFor(Level197::JUDGE_DELAY);
    EXPECT_TRUE(LevelOf().IsOver());
    EXPECT_EQ(LevelOf()._colorTween->startColor, ObjectOf("Star").Picture->GetColor())
        << "the end colour change starts from the star's colour";
    EXPECT_EQ(Plays(LevelOf().wrongSFX), 0u);
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

class Level197WrongObject : public ::testing::TestWithParam<const char*> {};

TEST_P(Level197WrongObject, FlashesBurstsAndResetsSoTheStarCanStillWin) {
    const std::string wrong = GetParam();
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    std::vector<glm::vec3> starts;
    for (const char* shape : SHAPES) {
        starts.push_back(At(shape));
    }
    // Taken before the choice, to be compared with the colour after the flash.
    const Engine::Color backColor =
        harness.Get("SlotBack").GetComponent<Engine::SpriteRenderer>()->GetColor();
    HapticsOn haptics;
    Engine::Audio::Silent().ClearRecord();

    Choose(harness, wrong);
    ASSERT_TRUE(LevelOf()._isSequenceActive);
    // While the choice is shown no other object moves.
    const glm::vec3 star = At("Star");
    harness.DragThrough({star, star + glm::vec3(0.8f, 0.5f, 0.0f)});
    EXPECT_LT(glm::distance(At("Star"), star), 1e-3f);

    // Judged after the slide home and the wait; the failure comes a little later. Times from here on
    // count from the failure.
    ASSERT_TRUE(RunUntil(
        harness, [] { return Plays(LevelOf().wrongSFX) > 0; }, 2.0));
    EXPECT_EQ(Plays(LevelOf().wrongSFX), 1u);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::Failure), 1u);
    // At 0.45 the fail colour is fully reached, while the slot's way back begins only at 0.8 and
    // the picture's fading at about 0.67.
    harness.RunFor(Level197::FAIL_TIME + 0.05);
    const Engine::SpriteRenderer& back = *harness.Get("SlotBack").GetComponent<Engine::SpriteRenderer>();
    ExpectColorNear(back.GetColor(), LevelOf()._failColor, 1e-4f, "the slot flashes", Alpha::Compared);
    ExpectColorNear(PictureOf(wrong).Picture->GetColor(), LevelOf()._failColor, 1e-4f, "the picture too",
                    Alpha::Compared);
    // Adds 0.27 + 0.13 = 0.4, which makes 0.85: the picture finished fading at 0.8, and the reset
    // at 1.4 is still ahead.
    harness.RunFor(Level197::FAIL_TIME / 1.5f + Level197::FAIL_TIME / 3.0f);
    EXPECT_TRUE(PictureOf(wrong).ExplodeEffect->IsPlaying());
    EXPECT_FLOAT_EQ(PictureOf(wrong).Picture->GetColor().a, 0.0f) << "and bursts away";
    EXPECT_FALSE(LevelOf().IsOver());

    // Adds 0.95 and reaches 1.8. The reset came at 1.4 and its fades took 0.3, so all is settled
    // by 1.7.
    harness.RunFor(Level197::FAIL_TIME + Level197::RESET_FADE_SECONDS + 0.25);
    EXPECT_FALSE(LevelOf()._isSequenceActive);
    EXPECT_EQ(LevelOf()._currentActiveAnswer, -1);
    EXPECT_FLOAT_EQ(LabelAlpha(), 1.0f) << "the question mark is back";
    for (size_t i = 0; i < std::size(SHAPES); ++i) {
        EXPECT_LT(glm::distance(At(SHAPES[i]), starts[i]), 1e-3f) << SHAPES[i];
        EXPECT_TRUE(ObjectOf(SHAPES[i]).Dragger->isActive) << SHAPES[i];
        EXPECT_EQ(ObjectOf(SHAPES[i]).Picture->SortingOrder(), START_ORDER) << SHAPES[i];
        EXPECT_FLOAT_EQ(PictureOf(SHAPES[i]).Picture->GetColor().a, 0.0f) << SHAPES[i];
    }
    ExpectColorNear(back.GetColor(), backColor, 1e-4f, "the slot's own colour is back", Alpha::Compared);
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);

    // A second choice works only if the reset released both the draggers and the sequence flag.
    Choose(harness, "Star");
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

// The star is missing because it is the right answer; each of the others runs as a test of its
// own.
INSTANTIATE_TEST_SUITE_P(OtherShapes, Level197WrongObject,
                         ::testing::Values("Triangle", "Hexagon", "Square"));

// Let go beside the slot, the object's way home crosses it, and that is the choice.
TEST(Level197Test, AnObjectCrossingTheSlotOnItsWayHomeIsChosen) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    Engine::Audio::Silent().ClearRecord();
    const glm::vec3 start = At("Triangle");
    // Passes below the slot and up at x 2.2, clear of its right edge at 1.0. The straight way home
    // from (2.2, 1.1) to (-1.2, -1.3) crosses that edge at a height of about 0.25, inside the
    // slot.
    harness.DragThrough({start, {2.2f, -0.5f, 0.0f}, {2.2f, 1.1f, 0.0f}});
    harness.Frames(1);
    EXPECT_FALSE(LevelOf()._isSequenceActive) << "the drag went round the slot";
    // The whole time of the way home, so the crossing lies somewhere within it.
    harness.RunFor(Level197::RETURN_SECONDS);
    EXPECT_TRUE(LevelOf()._isSequenceActive);
    EXPECT_EQ(Plays(LevelOf().placeSFX), 1u);
    // Ends 0.75 after the release. The triangle is a wrong choice, but its failure starts 0.15 +
    // 0.4 + 0.2 = 0.75 after the contact, which is later, so the picture is still whole here.
    harness.RunFor(Level197::SNAP_BACK_SECONDS + Level197::SHOW_SECONDS + 0.05);
    EXPECT_FLOAT_EQ(PictureOf("Triangle").Picture->GetColor().a, 1.0f);
    EXPECT_LT(glm::distance(At("Triangle"), start), 1e-3f);
}

}  // namespace
