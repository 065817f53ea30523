/*
 * Plays the level from outside with taps and simulated time, then reads back the body's position,
 * the input lock and the finish status. Step is the shared move: an arrow tap, a body tap and a
 * wait. One test covers choosing a direction; the parameterised one plays whole routes, ending in
 * a win or in a tumble that puts everything back at the start.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/101-200/Level162/Level162.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level162;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;
using Plumwick::Testing::TheComponent;

constexpr int LEVEL_ID = 162;

glm::vec3 BodyAt(LevelHarness& harness) {
    return harness.Get("Body").GetTransform().Position();
}

// Chooses the arrow, then steps once and waits for the step to end.
void Step(LevelHarness& harness, const std::string& arrow) {
    // The body tap makes the move, in the direction the arrow tap has chosen, so the arrow has to
    // come first.
    harness.Tap(arrow);
    harness.Tap("Body");
    harness.RunFor(0.6);
}

TEST(Level162Test, TheBodyStepsOnlyOnceADirectionIsChosenAndTheChoiceOutlastsTheArrowsPulse) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    const glm::vec3 start = BodyAt(harness);
    harness.Tap("Body");
    harness.RunFor(0.6);
    EXPECT_EQ(BodyAt(harness), start) << "no direction chosen yet";

    Step(harness, "ArrowUp");
    harness.RunFor(1.0);  // the arrow's own animation ends; its direction stays
    harness.Tap("Body");
    harness.RunFor(0.6);
    // Two steps of one unit each: the one inside Step and the later body tap, made without
    // choosing the arrow again.
    EXPECT_NEAR(BodyAt(harness).y, start.y + 2.0f, 1e-3f);
}

struct Route {
    const char* name;
    std::vector<const char*> arrows;
    bool wins;
};

class Level162Routes : public ::testing::TestWithParam<Route> {};

// The way round wins; straight up steps on a spike, and up the middle takes an arrow into the wall.
TEST_P(Level162Routes, EndInTheRingOrTumbleAndStartAgain) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    const glm::vec3 start = BodyAt(harness);
    for (const char* arrow : GetParam().arrows) {
        Step(harness, arrow);
    }
    if (GetParam().wins) {
        EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
        return;
    }
    // Checked 0.6 seconds after the last body tap, while the tumble still holds the lock; the two
    // seconds below let it finish.
    EXPECT_TRUE(TheComponent<Level162>().IsInputLocked()) << "the arrows tumble";
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf("45_Poof_Explosion_Pop").size(), 1u);
    harness.RunFor(2.0);
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);
    EXPECT_EQ(BodyAt(harness), start);
    EXPECT_FALSE(TheComponent<Level162>().IsDirectionSelected());
    EXPECT_NEAR(harness.Get("ArrowUp").GetTransform().LocalPosition().y, 0.75f, 1e-4f)
        << "the arrows are back";
    // No arrow is tapped first, so a direction left over from the route would move the body here.
    harness.Tap("Body");
    harness.RunFor(0.6);
    EXPECT_EQ(BodyAt(harness), start) << "a reset clears the direction";
}

// The winning route adds up to three steps up and three to the right. The names become test names,
// so they hold letters only.
INSTANTIATE_TEST_SUITE_P(
    Routes, Level162Routes,
    ::testing::Values(Route{"AroundTheSpikes",
                            {"ArrowUp", "ArrowRight", "ArrowRight", "ArrowRight", "ArrowUp", "ArrowUp"},
                            true},
                      Route{"OntoASpike", {"ArrowUp", "ArrowUp"}, false},
                      Route{"ArrowIntoTheWall", {"ArrowUp", "ArrowRight", "ArrowUp", "ArrowUp"}, false}),
    [](const ::testing::TestParamInfo<Route>& info) { return std::string(info.param.name); });

}  // namespace
