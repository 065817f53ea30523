/*
 * Plays the level through the harness: one test types 85 and follows the bar, the star and the
 * finish, while a parameterised one types wrong entries and checks that the level recovers. Answer
 * supplies the input and Field reads the state back. Each test run opens a harness of its own, so
 * no state passes between entries.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/input/KeyCode.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UIText.h"
#include "game/levels/101-200/Level122/Level122.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/LevelHarness.h"

namespace {

using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 122;

Engine::InputField& Field(LevelHarness& harness) {
    // Needs an open level: the component must exist, as its pointer is dereferenced here.
    return *harness.Get("AnswerField").GetComponent<Engine::InputField>();
}

// Types into the field and ends the edit with Enter.
void Answer(LevelHarness& harness, const std::string& typed) {
    harness.Tap("AnswerField");
    harness.Type(typed);
    harness.PressKey(static_cast<int>(Engine::KeyCode::Return));
}

TEST(Level122Test, EightyFiveFillsTheBarAndWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    Answer(harness, "85");
    EXPECT_FALSE(Field(harness).IsInteractable());
    harness.RunFor(1.6);
    // The comparison is exact: the bar has to end on 1.0, not merely near it.
    EXPECT_EQ(harness.Get("FillBar").GetComponent<Engine::Image>()->FillAmount(), 1.0f);
    EXPECT_TRUE(harness.Get("Star").ActiveSelf());
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

class Level122Wrong : public ::testing::TestWithParam<const char*> {};

// Typed exactly: blanks around the number, a leading zero or nothing at all are wrong.
TEST_P(Level122Wrong, AnswersDropAndLockTheFieldForASecond) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    Answer(harness, GetParam());
    EXPECT_EQ(Field(harness).Text(), "");
    EXPECT_FALSE(Field(harness).IsInteractable());
    harness.RunFor(1.1);
    EXPECT_TRUE(Field(harness).IsInteractable());
    EXPECT_EQ(harness.Get("FillBar").GetComponent<Engine::Image>()->FillAmount(), 0.0f);
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);
    // The right answer after a wrong one shows that a failure leaves the level winnable.
    Answer(harness, "85");
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(Entries, Level122Wrong, ::testing::Values(" 85", "85 ", "085", "58", ""));

}  // namespace
