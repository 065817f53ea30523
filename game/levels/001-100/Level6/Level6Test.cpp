#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/framework/Toucher.h"
#include "tests/support/LevelHarness.h"

namespace {

using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_NO = 6;
// Gravity along the screen: toward its bottom edge when upright, toward its top edge upside down.
const glm::vec3 UPRIGHT{0.0f, -1.0f, 0.0f};
const glm::vec3 UPSIDE_DOWN{0.0f, 1.0f, 0.0f};

LevelHarness::Options Level(const char* locale) {
    LevelHarness::Options options;
    options.levelNo = LEVEL_NO;
    options.locale = locale;
    return options;
}

Engine::SceneObject& Named(LevelHarness& harness, const std::string& name) {
    Engine::SceneObject* object = harness.Find(name);
    if (object == nullptr) {
        throw std::logic_error("no " + name);
    }
    return *object;
}

void Hold(LevelHarness& harness, const glm::vec3& gravity) {
    harness.Device().acceleration = gravity;
    harness.Device().gravity = gravity;
}

class Level6Test : public ::testing::TestWithParam<const char*> {};

TEST_P(Level6Test, UpsideDownTheSixGrowsAndTheButtonShowsAndTappingItWins) {
    LevelHarness harness(Level(GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    Hold(harness, UPRIGHT);
    harness.RunFor(0.5);
    Engine::SceneObject& button = Named(harness, "Button");
    EXPECT_FALSE(button.ActiveSelf());

    Hold(harness, UPSIDE_DOWN);
    harness.RunFor(1.5);
    EXPECT_TRUE(button.ActiveSelf());
    EXPECT_NEAR(Named(harness, "Six").GetTransform().LocalScale().x, 1.4f, 0.01f);
    harness.Tap("Button");
    // Once won, turning back is ignored: the button stays.
    Hold(harness, UPRIGHT);
    harness.RunFor(1.0);
    EXPECT_TRUE(button.ActiveSelf());
    EXPECT_NEAR(Named(harness, "Six").GetTransform().LocalScale().x, 1.4f, 0.01f);
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(EnglishAndJapanese, Level6Test, ::testing::Values("en", "ja"));

TEST(Level6Test, TurnedBackUprightTheButtonFadesAwayAndItsTapsCountForNothing) {
    LevelHarness harness(Level("en"));
    ASSERT_TRUE(harness.LevelOpen());
    Hold(harness, UPSIDE_DOWN);
    harness.RunFor(1.5);
    Engine::SceneObject& button = Named(harness, "Button");
    ASSERT_TRUE(button.ActiveSelf());
    const glm::vec2 buttonPoint = harness.ScreenPointOf(button);

    Hold(harness, UPRIGHT);
    harness.RunFor(0.6);
    auto* toucher = button.GetComponent<Plumwick::Tools::Toucher>();
    ASSERT_NE(toucher, nullptr);
    EXPECT_FALSE(toucher->isActive);
    harness.Tap(buttonPoint);
    harness.RunFor(1.0);
    EXPECT_FALSE(button.ActiveSelf()) << "hidden once its fade ended";
    EXPECT_NEAR(Named(harness, "Six").GetTransform().LocalScale().x, 1.0f, 0.01f);
    EXPECT_EQ(harness.RunUntilFinished(2.0), std::nullopt);
}

TEST(Level6Test, TheHintShowsAfterFifteenSecondsForFiveThenRestsForTwo) {
    LevelHarness harness(Level("en"));
    ASSERT_TRUE(harness.LevelOpen());
    Hold(harness, UPRIGHT);
    Engine::SceneObject& tutorial = Named(harness, "Tutorial");
    EXPECT_FALSE(tutorial.ActiveSelf());
    // Frames until the hint's visibility changes; the seconds that took.
    const auto secondsUntilVisible = [&](bool visible) {
        const double from = Engine::Time::TimeSinceStart();
        while (tutorial.ActiveSelf() != visible && Engine::Time::TimeSinceStart() - from < 20.0) {
            harness.Frames(1);
        }
        return Engine::Time::TimeSinceStart() - from;
    };
    // The level has run a few settling seconds before the test takes over.
    const double firstShow = secondsUntilVisible(true);
    EXPECT_GT(firstShow, 10.0);
    EXPECT_LT(firstShow, 15.1);
    EXPECT_NEAR(secondsUntilVisible(false), 5.0, 0.05);
    EXPECT_NEAR(secondsUntilVisible(true), 2.0, 0.05);

    // Turning the phone over stops the loop and leaves the hint as it is.
    harness.RunFor(1.0);
    Hold(harness, UPSIDE_DOWN);
    harness.RunFor(1.0);
    ASSERT_TRUE(Named(harness, "Button").ActiveSelf());
    harness.RunFor(8.0);
    EXPECT_TRUE(tutorial.ActiveSelf());
}

}  // namespace
