/*
 * Drives the two bars with simulated drags and checks where they come to rest, who their parent
 * is, and how the question and sounds respond. The first test follows the winning order, lying bar
 * last; the others cover a bar that is still asleep, one let go too early and one held against the
 * question. Waits are chosen to outlast the tweens involved, so positions and colours are compared
 * after they settle.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <glm/geometric.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UIText.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"
#include "game/shell/UI/MenuButton.h"
#include "tests/support/LevelHarness.h"

namespace {

using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;
using Plumwick::Tools::Dragger;
namespace Palette = Plumwick::Levels::Kit::Palette;

constexpr int LEVEL_ID = 5;
// Must match the sound name the scene assigns to the level, or the play counts below would look at
// the wrong sound.
constexpr const char* DRAG_SFX = "33_Slide_Set";

float DistanceBetween(const Engine::SceneObject& a, const Engine::SceneObject& b) {
    return glm::length(a.GetTransform().Position() - b.GetTransform().Position());
}

// Sums the red, green and blue differences and ignores alpha. A limit of 0.02 therefore covers the
// three channels together, not each one.
float ColorDistance(const Engine::Color& a, const Engine::Color& b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

class Level5Test : public ::testing::TestWithParam<const char*> {};

TEST_P(Level5Test, TheStandingBarGoesDownAndSticksThenTheLyingBarGoesRightAndWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    Engine::SceneObject& vertical = harness.Get("VerticalBar");
    Engine::SceneObject& horizontal = harness.Get("HorizontalBar");
    auto* horizontalDragger = horizontal.GetComponent<Dragger>();
    ASSERT_NE(horizontalDragger, nullptr);
    EXPECT_FALSE(horizontalDragger->isActive);
    // The level asks for the shell's light menu button, which suits its paper.
    const auto* menu = Engine::FindObjectOfType<MenuButton>();
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(menu->lightTheme.Get(), nullptr);
    EXPECT_TRUE(menu->lightTheme->ActiveSelf());
    EXPECT_FALSE(menu->darkTheme->ActiveSelf());

    // Held so that its bottom end reaches the bottom edge of the screen.
    harness.Drag("VerticalBar", harness.ScreenPointOf(harness.Get("VerticalBarRest")));
    // Twice the 0.2 seconds a bar takes to snap, so the callback that attaches it and wakes the
    // lying bar has run as well.
    harness.RunFor(0.4);
    EXPECT_LT(DistanceBetween(vertical, harness.Get("VerticalBarRest")), 0.01f);
    EXPECT_EQ(vertical.GetTransform().Parent(), &horizontal.GetTransform()) << "it sticks to the lying bar";
    EXPECT_FALSE(vertical.GetComponent<Dragger>()->isActive);
    EXPECT_TRUE(horizontalDragger->isActive);
    const auto* questionZone = harness.Get("QuestionZone").GetComponent<Plumwick::Tools::TriggerEmitter>();
    ASSERT_NE(questionZone, nullptr);
    EXPECT_FALSE(questionZone->isActive) << "the question no longer reacts to the bars";

    const glm::vec3 verticalBefore = vertical.GetTransform().Position();
    harness.Drag("HorizontalBar", harness.ScreenPointOf(harness.Get("HorizontalBarRest")));
    harness.RunFor(0.4);
    EXPECT_LT(DistanceBetween(horizontal, harness.Get("HorizontalBarRest")), 0.01f);
    // The lying bar's rest is at x = 2.8125 - 1.4 = 1.4125 and it starts at 0, so a standing bar
    // that is really attached moves well over one unit.
    EXPECT_GT(vertical.GetTransform().Position().x, verticalBefore.x + 1.0f) << "it carried the standing bar";
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(DRAG_SFX).size(), 2u) << "one per bar picked up";
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

// No name generator is given, so the runs are told apart by index: /0 is English and /1 Arabic.
INSTANTIATE_TEST_SUITE_P(EnglishAndArabic, Level5Test, ::testing::Values("en", "ar"));

TEST(Level5Test, TheLyingBarWaitsAndABarLetGoShortOfItsEdgeGlidesBack) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, "en"));
    ASSERT_TRUE(harness.LevelOpen());
    Engine::SceneObject& vertical = harness.Get("VerticalBar");
    Engine::SceneObject& horizontal = harness.Get("HorizontalBar");
    const glm::vec3 verticalStart = vertical.GetTransform().Position();
    const glm::vec3 horizontalStart = horizontal.GetTransform().Position();

    // Pressed at its end, clear of the standing bar: the lying bar does not move yet.
    const glm::vec2 horizontalEnd = harness.ScreenPointOf(horizontal) + glm::vec2(200.0f, 0.0f);
    // Both ends are shifted by the same 200 pixels, so the drag is as long as one from the bar's
    // centre to its rest. An awake bar would reach the right edge with it.
    harness.Drag(horizontalEnd,
                 harness.ScreenPointOf(harness.Get("HorizontalBarRest")) + glm::vec2(200.0f, 0.0f));
    harness.RunFor(0.5);
    EXPECT_LT(glm::length(horizontal.GetTransform().Position() - horizontalStart), 0.01f);
    EXPECT_TRUE(Engine::Audio::Silent().PlaysOf(DRAG_SFX).empty()) << "nothing was picked up";

    // Halfway down and let go: back it glides.
    const glm::vec2 halfway =
        (harness.ScreenPointOf(vertical) + harness.ScreenPointOf(harness.Get("VerticalBarRest"))) * 0.5f;
    // The centre is led from y = 0.3 towards -1.65, which puts the lower end at -3.05. The bottom
    // zone begins at about -4.7, so it is not touched.
    harness.Drag("VerticalBar", halfway);
    // The glide back takes 0.3 seconds; this leaves room for it to finish.
    harness.RunFor(0.6);
    EXPECT_LT(glm::length(vertical.GetTransform().Position() - verticalStart), 0.01f);
    // Having no parent shows that the bar never stuck to the lying one.
    EXPECT_EQ(vertical.GetTransform().Parent(), nullptr);
    EXPECT_EQ(harness.RunUntilFinished(2.0), std::nullopt);
}

TEST(Level5Test, TheQuestionTurnsRedWhileABarTouchesItAndBackWhenItLeaves) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, "en"));
    ASSERT_TRUE(harness.LevelOpen());
    auto* question = harness.Get("QuestionText").GetComponent<Engine::UIText>();
    ASSERT_NE(question, nullptr);
    // Checks the resting colour first, so the later change to red is known to come from the bar.
    harness.RunFor(0.5);
    EXPECT_LT(ColorDistance(question->GetColor(), Palette::INK), 0.02f);

    const glm::vec2 bar = harness.ScreenPointOf(harness.Get("VerticalBar"));
    harness.Press(bar);
    // Ten moves of 25 pixels bring the bar up 250 pixels gradually, as a finger would, instead of
    // in one leap.
    for (int i = 1; i <= 10; ++i) {
        harness.MoveTo(bar + glm::vec2(0.0f, 25.0f * static_cast<float>(i)));
    }
    harness.RunFor(0.5);
    EXPECT_LT(ColorDistance(question->GetColor(), Palette::RED), 0.02f) << "touched while held up there";

    // Lets go at the point of the last move, so the release itself does not shift the bar.
    harness.Release(bar + glm::vec2(0.0f, 250.0f));
    // Covers the 0.3 second glide away from the question and the 0.3 second colour tween that
    // follows when the bar leaves the zone.
    harness.RunFor(1.0);
    EXPECT_LT(ColorDistance(question->GetColor(), Palette::INK), 0.02f) << "the bar glided away again";
    EXPECT_EQ(harness.RunUntilFinished(1.0), std::nullopt);
}

}  // namespace
