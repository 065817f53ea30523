/*
 * Checks level 255 in two ways: the rule alone, through the static Judge, and the whole level, by
 * tilting a simulated phone and stepping frames. The played tests share TiltUntil, which holds a
 * tilt until a condition comes true, and they follow the balls by object name and by whether the
 * object is still active. One plays the right order through to success, the other fails first and
 * then solves the level after its reset. Both depend on the layout of the built scene, so moving a
 * ball or a gate can break them without any change to the rule.
 */
#include "game/levels/201-300/Level255/Level255.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level255;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;
using BallColor = Level255::BallColor;
using Verdict = Level255::GateVerdict;

constexpr int LEVEL_ID = 255;
// Used as the sideways part of the acceleration next to -0.87, it makes a vector of length about
// 1, which is gravity on a phone tilted by some 30 degrees.
constexpr float TILT = 0.5f;
const char* const BALLS[] = {"BlueBall", "YellowBall", "RedBall"};

Level255& LevelOf() {
    return Plumwick::Testing::TheComponent<Level255>();
}

// Holds the phone tilted sideways (negative: left) until `done`, for at most `seconds`.
bool TiltUntil(LevelHarness& harness, float sideways, const std::function<bool()>& done,
               double seconds = 6.0) {
    // The tilt stays set after the function returns, so the balls keep being pushed until the next
    // call or a direct write to the acceleration.
    harness.Device().acceleration = glm::vec3(sideways, 0.0f, -0.87f);
    // Time is counted as 60 frames to the second, so the default 6 seconds allow 360 frames. The
    // condition is tested after each frame, which stops the run on the first frame where it holds.
    for (int frame = 0; frame < static_cast<int>(seconds * 60.0); ++frame) {
        harness.Frames(1);
        if (done()) {
            return true;
        }
    }
    return false;
}

// The cases also fix which check wins. A ball already taken is Ignored even in a wrong gate, and
// an index of 3 in an order of three colours gives Failed instead of reading past the end.
TEST(Level255Rules, OnlyTheNextColourInItsOwnGateIsAccepted) {
    const std::vector<BallColor> order{BallColor::Blue, BallColor::Yellow, BallColor::Red};
    const struct {
        const char* name;
        BallColor ball;
        BallColor gate;
        int index;
        std::set<BallColor> completed;
        Verdict verdict;
    } cases[] = {
        {"blue first, own gate", BallColor::Blue, BallColor::Blue, 0, {}, Verdict::Accepted},
        {"yellow before blue", BallColor::Yellow, BallColor::Yellow, 0, {}, Verdict::Failed},
        {"blue in yellow's gate on its turn", BallColor::Blue, BallColor::Yellow, 0, {}, Verdict::Failed},
        {"yellow second", BallColor::Yellow, BallColor::Yellow, 1, {BallColor::Blue}, Verdict::Accepted},
        {"red second", BallColor::Red, BallColor::Red, 1, {BallColor::Blue}, Verdict::Failed},
        {"blue again after it was taken",
         BallColor::Blue,
         BallColor::Red,
         1,
         {BallColor::Blue},
         Verdict::Ignored},
        {"past the end of the order", BallColor::Red, BallColor::Red, 3, {}, Verdict::Failed},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Level255::Judge(c.ball, c.gate, order, c.index, c.completed), c.verdict) << c.name;
    }
    // A repeated colour in the order can never be taken twice.
    const std::vector<BallColor> repeated{BallColor::Blue, BallColor::Blue};
    // Index 1 expects blue and the gate is blue, so only the set of completed colours can turn
    // this into Ignored.
    EXPECT_EQ(Level255::Judge(BallColor::Blue, BallColor::Blue, repeated, 1, {BallColor::Blue}),
              Verdict::Ignored);
}

TEST(Level255, TiltingLeftRightLeftTakesBlueYellowRedAndSolves) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    const HapticsOn hapticsOn;
    auto gone = [&](const char* name) {
        return [&harness, name] { return !harness.Get(name).ActiveSelf(); };
    };
    // Red rolls left as well here, but it has 3.75 to go against blue's 0.9, so blue is taken
    // first. ASSERT ends the test on a timeout, because the later steps make no sense with blue
    // still on the board.
    ASSERT_TRUE(TiltUntil(harness, -TILT, gone("BlueBall")));
    EXPECT_FALSE(harness.Get("BlueGate").ActiveSelf());
    EXPECT_EQ(LevelOf().CurrentOrderIndex(), 1);
    ASSERT_TRUE(TiltUntil(harness, TILT, gone("YellowBall")));
    ASSERT_TRUE(TiltUntil(harness, -TILT, gone("RedBall")));
    // One light impact for each accepted ball; the win itself must not add another.
    EXPECT_EQ(hapticsOn.PresetCount(Engine::HapticPreset::LightImpact), 3u);
    EXPECT_EQ(hapticsOn.PresetCount(Engine::HapticPreset::Failure), 0u);
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

TEST(Level255, ABallThroughItsGateOutOfTurnFreezesAllAndTheBoardStartsOver) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    const HapticsOn hapticsOn;
    std::vector<glm::vec3> starts;
    for (const char* name : BALLS) {
        // Read before the first tilt, while the balls still rest where the scene put them.
        starts.push_back(harness.Get(name).GetTransform().Position());
    }
    // Tilted right first, yellow reaches its gate before blue has had its turn.
    ASSERT_TRUE(TiltUntil(harness, TILT, [] { return LevelOf().IsResolving(); }));
    EXPECT_EQ(hapticsOn.PresetCount(Engine::HapticPreset::Failure), 1u);
    EXPECT_TRUE(harness.Get("YellowBall").ActiveSelf());
    // Frozen: the tilt moves nothing until the reset.
    const glm::vec3 frozen = harness.Get("RedBall").GetTransform().Position();
    // Six frames are 0.1 seconds, well inside the reset delay of 0.25, so the balls must still be
    // frozen.
    harness.Frames(6);
    EXPECT_LT(glm::distance(harness.Get("RedBall").GetTransform().Position(), frozen), 1e-4f);

    // The phone is laid flat before the reset comes. With the tilt left on, the balls would roll
    // off again as soon as they were released and miss their start positions. The 0.3 seconds
    // added to the 0.1 already spent pass the delay of 0.25.
    harness.Device().acceleration = glm::vec3(0.0f, 0.0f, -1.0f);
    harness.RunFor(0.3);
    EXPECT_FALSE(LevelOf().IsResolving());
    EXPECT_EQ(LevelOf().CurrentOrderIndex(), 0);
    for (size_t i = 0; i < std::size(BALLS); ++i) {
        EXPECT_LT(glm::distance(harness.Get(BALLS[i]).GetTransform().Position(), starts[i]), 0.05f)
            << BALLS[i];
    }
    // A failure restarts the board without finishing the level.
    EXPECT_FALSE(harness.FinishStatus().has_value());

    auto gone = [&](const char* name) {
        return [&harness, name] { return !harness.Get(name).ActiveSelf(); };
    };
    // Solving the level from here shows that the reset gave back working balls, gates and order,
    // not just the positions.
    ASSERT_TRUE(TiltUntil(harness, -TILT, gone("BlueBall")));
    ASSERT_TRUE(TiltUntil(harness, TILT, gone("YellowBall")));
    ASSERT_TRUE(TiltUntil(harness, -TILT, gone("RedBall")));
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

}  // namespace
