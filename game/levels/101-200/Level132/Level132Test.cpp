/*
 * Plays the level through the harness the way a player would, by dragging, tapping and typing, and
 * then checks the scene and the finish status. The tests cover the reveal followed by a win, a win
 * without the reveal, wrong answers with their flash and locked field, and an empty answer. Each
 * test opens its own harness, so no state passes between them; the shared helpers type an answer
 * and count the revealed triangles.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/UI/InputFieldDropAnimation.h"
#include "core/UI/MobileCaret.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "game/levels/101-200/Level132/Level132.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/LevelHarness.h"

namespace {

using Plumwick::Levels::Level132;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 132;
constexpr int TRIANGLES = 8;

// Dereferences the lookup directly, so call it only after LevelOpen has been asserted.
Level132& TheLevel(LevelHarness& harness) {
    return *harness.Get("Level132").GetComponent<Level132>();
}

// The tap gives the field focus, without which the typed text would not land there. Return then
// ends the edit, which is the moment the level judges the text.
void Answer(LevelHarness& harness, const std::string& typed) {
    harness.Tap("AnswerField");
    harness.Type(typed);
    harness.PressKey(static_cast<int>(Engine::KeyCode::Return));
}

// Counts a triangle only when it is active and has grown to almost full size, because the snap
// activates the triangles while their scale is still zero. There is no upper bound, as the OutBack
// ease overshoots 1 before it settles.
int ShownTriangles(LevelHarness& harness) {
    Engine::Transform& parent = harness.Get("Triangles").GetTransform();
    int shown = 0;
    for (int index = 0; index < parent.ChildCount(); ++index) {
        const Engine::Transform& child = parent.GetChild(index);
        if (child.GetSceneObject().ActiveSelf() && child.LocalScale().x > 0.99f) {
            ++shown;
        }
    }
    return shown;
}

TEST(Level132Test, TheBlackHoleOnThePileSpreadsTheEightTrianglesAndEightWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, "en"));
    ASSERT_TRUE(harness.LevelOpen());
    ASSERT_EQ(harness.Get("Triangles").GetTransform().ChildCount(), TRIANGLES);
    EXPECT_EQ(ShownTriangles(harness), 0);

    harness.DragThrough(
        {harness.Get("BlackHole").GetTransform().Position(), harness.Get("Pile").GetTransform().Position()});
    // One second leaves room for the snap's own lerp and then the 0.4 s growth.
    harness.RunFor(1.0);
    EXPECT_EQ(ShownTriangles(harness), TRIANGLES) << "the snap's lerp reveals every triangle";

    Answer(harness, "8");
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

TEST(Level132Test, EightWinsWithoutTheBlackHoleEverMoving) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, "de"));
    ASSERT_TRUE(harness.LevelOpen());
    Answer(harness, "8");
    // Checked after the answer, to show that a right count does not bring the hidden triangles out
    // by itself.
    EXPECT_EQ(ShownTriangles(harness), 0);
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

class Level132WrongTest : public ::testing::TestWithParam<const char*> {};

TEST_P(Level132WrongTest, FlashesDropsAndEmptiesTheFieldWhichRefusesFocusForTwoSeconds) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, "en"));
    ASSERT_TRUE(harness.LevelOpen());
    Level132& level = TheLevel(harness);
    Engine::InputField& field = *level.inputField;
    auto& fieldImage = *field.GetSceneObject().GetComponent<Engine::Image>();
    // Both colours are read before the wrong answer, since the flash overwrites them and the end
    // of the test compares against them.
    const Engine::Color fieldColor = fieldImage.GetColor();
    const Engine::Color borderColor = level.inputBorder->GetColor();

    Answer(harness, GetParam());
    EXPECT_TRUE(level.IsProcessing());
    EXPECT_EQ(field.Text(), "");
    EXPECT_FALSE(level.dropAnimation->Spawned().empty()) << "the letters fall";
    EXPECT_EQ(Engine::EventSystem::Current()->CurrentSelectedGameObject(), nullptr);
    // The flash takes 0.2 s, so at 0.3 s both images rest on their wrong-answer colours and can be
    // compared closely.
    harness.RunFor(Level132::FLASH_SECONDS + 0.1);
    EXPECT_NEAR(fieldImage.GetColor().r, level.wrongInputColor.r, 1e-4f);
    EXPECT_NEAR(fieldImage.GetColor().g, level.wrongInputColor.g, 1e-4f);
    EXPECT_NEAR(level.inputBorder->GetColor().r, level.wrongInputBorderColor.r, 1e-4f);
    EXPECT_NEAR(level.inputBorder->GetColor().g, level.wrongInputBorderColor.g, 1e-4f);

    // About 0.3 s into the 2 s wait, so the field must still turn the tap away, and the right
    // answer typed now must not be taken.
    harness.Tap("AnswerField");
    EXPECT_FALSE(field.IsFocused()) << "the field refuses focus while it flashes";
    harness.Type("8");
    EXPECT_EQ(field.Text(), "");

    // Added to the 0.3 s already run, this reaches at least 2.3 s. That is past the reopening at
    // 2.0 s and the 0.2 s fade back, so the colours are at rest again.
    harness.RunFor(Level132::WRONG_SECONDS);
    EXPECT_FALSE(level.IsProcessing());
    EXPECT_NEAR(fieldImage.GetColor().r, fieldColor.r, 1e-4f);
    EXPECT_NEAR(fieldImage.GetColor().b, fieldColor.b, 1e-4f);
    EXPECT_NEAR(level.inputBorder->GetColor().r, borderColor.r, 1e-4f);
    EXPECT_NEAR(level.inputBorder->GetColor().b, borderColor.b, 1e-4f);
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);

    // The same right answer that was refused during the flash must win now, which shows that the
    // field really reopened.
    Answer(harness, "8");
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

// The comparison is exact: no trimming, no leading zero.
INSTANTIATE_TEST_SUITE_P(Level132, Level132WrongTest, ::testing::Values("7", " 8", "8 ", "08", "eight"));

// Return on an empty field must count as neither right nor wrong: no processing, no falling
// letters, and no finish in the two seconds that follow.
TEST(Level132Test, AnEmptyAnswerIsIgnoredAndTheFocusShowsTheCaret) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, "en"));
    ASSERT_TRUE(harness.LevelOpen());
    Level132& level = TheLevel(harness);
    Engine::Image& caret = *level.mobileCaret->caretImage;
    harness.Tap("AnswerField");
    EXPECT_TRUE(caret.Enabled());
    harness.PressKey(static_cast<int>(Engine::KeyCode::Return));
    EXPECT_FALSE(level.IsProcessing());
    EXPECT_TRUE(level.dropAnimation->Spawned().empty());
    EXPECT_EQ(harness.RunUntilFinished(2.0), std::nullopt);
}

}  // namespace
