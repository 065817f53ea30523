/*
 * Plays level 6 by setting the simulated device's gravity and tapping the button. One test
 * compares the placed 6 with the spot where the question lays out its own, and the others cover
 * the win, the turn back to upright and the timing of the hint. Runs between the steps leave time
 * for the text to load, the turn to be noticed and the fades to end.
 */
#include <gtest/gtest.h>

#include <string>

#include <glm/vec3.hpp>

#include "engine/render/TextRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/TextInfo.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UIText.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/framework/Toucher.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/PhonePoses.h"

namespace {

using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;
using Plumwick::Testing::UPRIGHT;

constexpr int LEVEL_ID = 6;
// Gravity along the screen: toward its bottom edge when upright, toward its top edge upside down.
const glm::vec3 UPSIDE_DOWN{0.0f, 1.0f, 0.0f};

// Both readings get the same vector, so the pose is consistent whichever of them the code under
// test uses.
void Hold(LevelHarness& harness, const glm::vec3& gravity) {
    harness.Device().acceleration = gravity;
    harness.Device().gravity = gravity;
}

// Where the question lays out its own 6 (drawn invisible), on screen; false without one.
bool QuestionSixOnScreen(const Engine::UIText& question, glm::vec2& screen) {
    // Stops at the first 6 in the text, so a later one is never considered.
    for (const Engine::CharacterInfo& character : question.GetTextInfo().characters) {
        if (character.character != U'6') {
            continue;
        }
        // The middle of the character: halfway between its box corners in x, halfway between
        // ascender and descender in y. Corners at x 10 and 14 give 12.
        const glm::vec3 local{(character.bottomLeft.x + character.topRight.x) * 0.5f,
                              (character.ascender + character.descender) * 0.5f, 0.0f};
        const Engine::Canvas* canvas = question.GetCanvas();
        // Without a canvas the conversion gets a null camera.
        screen = Engine::RectTransformUtility::WorldToScreenPoint(
            canvas != nullptr ? canvas->WorldCamera() : nullptr,
            question.GetTransform().TransformPoint(local));
        return true;
    }
    return false;
}

class Level6Test : public ::testing::TestWithParam<const char*> {};

TEST_P(Level6Test, TheSixStandsInTheQuestionOverItsOwnUndrawnSix) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    // The placement is asynchronous and waits a frame for the layout, so the 6 is not expected at
    // once.
    harness.RunFor(0.5);
    const Engine::SceneObject& six = harness.Get("Six");
    ASSERT_TRUE(six.ActiveSelf()) << "shown once placed";
    const auto* sixText = six.GetComponent<Engine::TextRenderer>();
    ASSERT_NE(sixText, nullptr);
    EXPECT_EQ(sixText->Text(), "6");
    const auto* question = harness.Get("QuestionText").GetComponent<Engine::UIText>();
    ASSERT_NE(question, nullptr);
    // The question keeps its own 6 inside the tricky style tag; the separate object only lies over
    // it.
    EXPECT_NE(question->Text().find("<style=\"tricky\">6</style>"), std::string::npos);

    glm::vec2 questionSix{0.0f};
    ASSERT_TRUE(QuestionSixOnScreen(*question, questionSix));
    const glm::vec2 placed = harness.ScreenPointOf(six);
    // Both positions are in screen units, and a difference of up to 2 on each axis is accepted.
    EXPECT_NEAR(placed.x, questionSix.x, 2.0f);
    EXPECT_NEAR(placed.y, questionSix.y, 2.0f);
}

TEST_P(Level6Test, UpsideDownTheSixGrowsAndTheButtonShowsAndTappingItWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    Hold(harness, UPRIGHT);
    harness.RunFor(0.5);
    Engine::SceneObject& button = harness.Get("Button");
    EXPECT_FALSE(button.ActiveSelf());

    Hold(harness, UPSIDE_DOWN);
    // Long enough for the turn to be noticed and for the 0.5 second fade and 0.4 second growth to
    // finish.
    harness.RunFor(1.5);
    EXPECT_TRUE(button.ActiveSelf());
    EXPECT_NEAR(harness.Get("Six").GetTransform().LocalScale().x, 1.4f, 0.01f);
    harness.Tap("Button");
    // Once won, turning back is ignored: the button stays.
    Hold(harness, UPRIGHT);
    // Longer than the fade and the shrinking would take, so a turn that was wrongly handled would
    // show in the two checks below.
    harness.RunFor(1.0);
    EXPECT_TRUE(button.ActiveSelf());
    EXPECT_NEAR(harness.Get("Six").GetTransform().LocalScale().x, 1.4f, 0.01f);
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(EnglishAndJapanese, Level6Test, ::testing::Values("en", "ja"));

TEST(Level6Test, TurnedBackUprightTheButtonFadesAwayAndItsTapsCountForNothing) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, "en"));
    ASSERT_TRUE(harness.LevelOpen());
    Hold(harness, UPSIDE_DOWN);
    harness.RunFor(1.5);
    Engine::SceneObject& button = harness.Get("Button");
    ASSERT_TRUE(button.ActiveSelf());
    // Kept as a screen point while the button is still shown, because the later tap aims at the
    // spot and not at the object.
    const glm::vec2 buttonPoint = harness.ScreenPointOf(button);

    Hold(harness, UPRIGHT);
    harness.RunFor(0.6);
    auto* toucher = button.GetComponent<Plumwick::Tools::Toucher>();
    ASSERT_NE(toucher, nullptr);
    // The toucher is switched off when the fade begins, which is why the tap that follows must not
    // win.
    EXPECT_FALSE(toucher->isActive);
    harness.Tap(buttonPoint);
    harness.RunFor(1.0);
    EXPECT_FALSE(button.ActiveSelf()) << "hidden once its fade ended";
    EXPECT_NEAR(harness.Get("Six").GetTransform().LocalScale().x, 1.0f, 0.01f);
    EXPECT_EQ(harness.RunUntilFinished(2.0), std::nullopt);
}

TEST(Level6Test, TheHintShowsAfterFifteenSecondsForFiveThenRestsForTwo) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, "en"));
    ASSERT_TRUE(harness.LevelOpen());
    Hold(harness, UPRIGHT);
    Engine::SceneObject& tutorial = harness.Get("Tutorial");
    EXPECT_FALSE(tutorial.ActiveSelf());
    // Frames until the hint's visibility changes; the seconds that took.
    const auto secondsUntilVisible = [&](bool visible) {
        const double from = Engine::Time::TimeSinceStart();
        // Gives up after 20 seconds, so a hint that never changes fails the limits below instead
        // of hanging the test.
        while (tutorial.ActiveSelf() != visible && Engine::Time::TimeSinceStart() - from < 20.0) {
            harness.Frames(1);
        }
        return Engine::Time::TimeSinceStart() - from;
    };
    // The level has run a few settling seconds before the test takes over.
    const double firstShow = secondsUntilVisible(true);
    // The delay is 15 seconds from the level's start, but part of it has passed before this
    // measurement begins, hence a range and not an exact value.
    EXPECT_GT(firstShow, 10.0);
    EXPECT_LT(firstShow, 15.1);
    // These two spans start at a change of visibility that was just observed, so they can be held
    // to 0.05 seconds.
    EXPECT_NEAR(secondsUntilVisible(false), 5.0, 0.05);
    EXPECT_NEAR(secondsUntilVisible(true), 2.0, 0.05);

    // Turning the phone over stops the loop and leaves the hint as it is.
    harness.RunFor(1.0);
    Hold(harness, UPSIDE_DOWN);
    harness.RunFor(1.0);
    ASSERT_TRUE(harness.Get("Button").ActiveSelf());
    harness.RunFor(8.0);
    EXPECT_TRUE(tutorial.ActiveSelf());
}

}  // namespace
