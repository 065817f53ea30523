#include "game/levels/201-300/Level202/Level202.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trace/TraceMaker.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level202;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 202;
constexpr const char* LOOP_SFX = "52_Sub_Bass_Loop";
constexpr const char* BREAK_SFX = "60_Break_Scifi_Hit";
// A quarter turn at the rod's speed.
constexpr double QUARTER_TURN_SECONDS = 1.0;

Level202& LevelOf() {
    return Plumwick::Testing::TheComponent<Level202>();
}

float RodAngle() {
    return LevelOf()._center->GetTransform().EulerAngles().z;
}

Engine::SceneObject& TriangleObject(int index) {
    return *LevelOf()._triangles[static_cast<size_t>(index)].Object();
}

void HoldCircle(LevelHarness& harness, double seconds) {
    const glm::vec2 circle = harness.ScreenPointOf(harness.Get("Circle"));
    harness.Press(circle);
    harness.RunFor(seconds);
    harness.Release(circle);
    harness.Frames(1);
}

// Grabs the triangle and pulls it along the rod past the rod's right end.
void PullOff(LevelHarness& harness, int index) {
    const Engine::Transform& rod = LevelOf()._center->GetTransform();
    const glm::vec3 from = TriangleObject(index).GetTransform().Position();
    const glm::vec3 to = rod.Position() + rod.Right() * 3.2f;
    harness.DragThrough({from, to});
    harness.Frames(2);
}

// Holds the circle until the rod, turning clockwise, stands at `degrees`, to within half a frame's
// turn.
void HoldCircleUntilRodAt(LevelHarness& harness, float degrees) {
    const auto clockwiseLeft = [degrees] {
        const float left = std::fmod(RodAngle() - degrees, 360.0f);
        return left < 0.0f ? left + 360.0f : left;
    };
    const glm::vec2 circle = harness.ScreenPointOf(harness.Get("Circle"));
    harness.Press(circle);
    for (int frame = 0; frame < 1000 && clockwiseLeft() > 1.0f && clockwiseLeft() < 359.0f; ++frame) {
        harness.Frames(1);
    }
    harness.Release(circle);
    harness.Frames(1);
    EXPECT_LT(std::abs(std::remainder(RodAngle() - degrees, 360.0f)), 1.0f) << RodAngle();
}

// A hold of the circle for a time or until the rod stands at an angle, or a pull of one triangle.
struct Step {
    double holdSeconds = 0.0;
    int pull = -1;
    std::optional<float> rodAt;
};
Step Hold(double seconds) {
    return {seconds, -1, std::nullopt};
}
Step TurnRodTo(float degrees) {
    return {0.0, -1, degrees};
}
Step Pull(int index) {
    return {0.0, index, std::nullopt};
}

void Play(LevelHarness& harness, const std::vector<Step>& steps) {
    for (const Step& step : steps) {
        if (step.pull >= 0) {
            PullOff(harness, step.pull);
        } else if (step.rodAt) {
            HoldCircleUntilRodAt(harness, *step.rodAt);
        } else {
            HoldCircle(harness, step.holdSeconds);
        }
    }
}

// The orange triangle comes off at once pointing left, the blue one after a quarter turn pointing
// right, the pink one after another quarter turn pointing left with the rod flat: a win.
TEST(Level202Test, ThreePullsAQuarterTurnApartWithTheRodFlatAtTheEndWin) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    ASSERT_EQ(LevelOf()._triangles.size(), 3u);
    EXPECT_EQ(LevelOf()._feedbackRing->GetTransform().LocalScale().x, 0.0f);
    Engine::Audio::Silent().ClearRecord();

    PullOff(harness, 0);
    const Level202::TriangleData& first = LevelOf()._triangles[0];
    EXPECT_TRUE(first.IsExtracted);
    EXPECT_EQ(TriangleObject(0).GetTransform().Parent(), nullptr) << "off the rod";
    EXPECT_FALSE(first.Dragger->isActive);
    EXPECT_GT(TriangleObject(0).GetTransform().Position().x, 2.0f + 0.5f) << "pushed past the end";
    const glm::vec3 landed = TriangleObject(0).GetTransform().Position();

    const glm::vec2 circle = harness.ScreenPointOf(harness.Get("Circle"));
    harness.Press(circle);
    harness.RunFor(QUARTER_TURN_SECONDS * 0.5);
    EXPECT_TRUE(LevelOf().IsRotating());
    EXPECT_TRUE(Engine::Audio::IsSoundGroupPlaying(LOOP_SFX));
    EXPECT_GT(LevelOf()._feedbackRing->GetTransform().LocalScale().x, 0.5f) << "the ring grows";
    EXPECT_TRUE(LevelOf()._triangles[1].TraceMaker->IsActive()) << "traces while turning";
    EXPECT_FALSE(first.TraceMaker->IsActive()) << "none for a triangle off the rod";
    EXPECT_TRUE(LevelOf().AnglesMatch(RodAngle(), -45.0f)) << "clockwise: " << RodAngle();
    harness.RunFor(QUARTER_TURN_SECONDS * 0.5);
    harness.Release(circle);
    harness.Frames(1);
    EXPECT_FALSE(Engine::Audio::IsSoundGroupPlaying(LOOP_SFX));
    EXPECT_FALSE(LevelOf()._triangles[1].TraceMaker->IsActive());
    EXPECT_TRUE(LevelOf().AnglesMatch(RodAngle(), 270.0f)) << RodAngle();
    EXPECT_LT(glm::distance(TriangleObject(0).GetTransform().Position(), landed), 1e-4f)
        << "an ejected triangle stays where it landed";

    Play(harness, {Pull(1), Hold(QUARTER_TURN_SECONDS), Pull(2)});
    EXPECT_TRUE(LevelOf().LevelEnded());
    EXPECT_TRUE(Engine::Audio::Silent().PlaysOf(BREAK_SFX).empty());
    EXPECT_FALSE(LevelOf()._circleComponent.Toucher->isActive);
    EXPECT_EQ(harness.RunUntilFinished(8.0), LevelFinishStatus::Success);
}

struct WrongCase {
    const char* what;
    // Triangle index and its local angle on the rod, set by hand before playing (rule cases only).
    std::vector<std::pair<int, float>> localAngles;
    std::vector<Step> steps;
    // The last step breaks everything; otherwise the level plays on.
    bool breaks;
};

class Level202Angles : public ::testing::TestWithParam<WrongCase> {};

TEST_P(Level202Angles, AWrongAngleBreaksEverythingAndResetsAfterTheDelay) {
    const WrongCase& c = GetParam();
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    std::vector<glm::vec3> starts;
    for (int i = 0; i < 3; ++i) {
        starts.push_back(TriangleObject(i).GetTransform().LocalPosition());
    }
    const glm::quat startRotation = TriangleObject(2).GetTransform().LocalRotation();
    for (const auto& [index, degrees] : c.localAngles) {
        TriangleObject(index).GetTransform().SetLocalEulerAngles({0.0f, 0.0f, degrees});
    }
    Engine::Audio::Silent().ClearRecord();
    HapticsOn haptics;
    Play(harness, c.steps);

    EXPECT_EQ(LevelOf().LevelEnded(), c.breaks) << c.what;
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(BREAK_SFX).size(), c.breaks ? 1u : 0u) << c.what;
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::Warning), c.breaks ? 1u : 0u) << c.what;
    if (!c.breaks) {
        harness.RunFor(Level202::RESET_DELAY + 0.5);
        EXPECT_EQ(harness.FinishStatus(), std::nullopt) << c.what;
        return;
    }
    harness.RunFor(0.3);
    EXPECT_LT(LevelOf()._lineComponent.Picture->GetColor().a, 0.05f) << c.what << ": the rod fades";
    const float angleAtBreak = RodAngle();
    HoldCircle(harness, 0.5);
    EXPECT_FLOAT_EQ(RodAngle(), angleAtBreak) << c.what << ": the circle does nothing while broken";
    EXPECT_FALSE(Engine::Audio::IsSoundGroupPlaying(LOOP_SFX)) << c.what;

    harness.RunFor(Level202::RESET_DELAY);
    EXPECT_FALSE(LevelOf().LevelEnded()) << c.what;
    EXPECT_TRUE(LevelOf().AnglesMatch(RodAngle(), 0.0f)) << c.what;
    EXPECT_GT(LevelOf()._lineComponent.Picture->GetColor().a, 0.95f) << c.what;
    for (int i = 0; i < 3; ++i) {
        const Level202::TriangleData& triangle = LevelOf()._triangles[static_cast<size_t>(i)];
        EXPECT_FALSE(triangle.IsExtracted) << c.what;
        EXPECT_EQ(TriangleObject(i).GetTransform().Parent(), &LevelOf()._center->GetTransform()) << c.what;
        EXPECT_LT(
            glm::distance(TriangleObject(i).GetTransform().LocalPosition(), starts[static_cast<size_t>(i)]),
            1e-4f)
            << c.what;
        EXPECT_TRUE(triangle.Dragger->isActive) << c.what;
    }
    EXPECT_EQ(TriangleObject(2).GetTransform().LocalRotation(), startRotation)
        << c.what << ": the start turn comes back too";
    // The picture is whole again: the solution wins.
    Play(harness, {Pull(0), Hold(QUARTER_TURN_SECONDS), Pull(1), Hold(QUARTER_TURN_SECONDS), Pull(2)});
    EXPECT_EQ(harness.RunUntilFinished(8.0), LevelFinishStatus::Success) << c.what;
}

// The pink triangle stands at 270 on the rod: the rod at 190 (-170) turns it to 100, at 200 to 110.
INSTANTIATE_TEST_SUITE_P(
    Pulls, Level202Angles,
    ::testing::Values(
        WrongCase{"the blue triangle pulled along the flat rod points at 0", {}, {Pull(1)}, true},
        WrongCase{"a triangle at 100 passes", {}, {TurnRodTo(190.0f), Pull(2)}, false},
        WrongCase{"a triangle at 110 breaks at once", {}, {TurnRodTo(200.0f), Pull(2)}, true},
        WrongCase{"every triangle pointing left with the rod flat",
                  {},
                  {TurnRodTo(90.0f), Pull(1), TurnRodTo(180.0f), Pull(2), TurnRodTo(0.0f), Pull(0)},
                  true},
        WrongCase{"the rod upright when the last comes off, both angles covered",
                  {},
                  {Pull(0), Pull(2), TurnRodTo(270.0f), Pull(1)},
                  true}));

// A rule case: the built triangles stand a multiple of a quarter turn from the rod, so whenever one
// passes its own check the rod lies within the tolerance of flat or of upright; one turned by hand
// lets the last come off well with the rod 20 off flat.
INSTANTIATE_TEST_SUITE_P(RuleWithATriangleTurnedByHand, Level202Angles,
                         ::testing::Values(WrongCase{"the rod 20 off flat when the last comes off",
                                                     {{2, 290.0f}},
                                                     {Pull(0), Hold(QUARTER_TURN_SECONDS), Pull(1),
                                                      Hold(QUARTER_TURN_SECONDS * 110.0 / 90.0), Pull(2)},
                                                     true}));

// A triangle held while the circle is let go keeps its trace until its own drag ends.
TEST(Level202Test, LettingGoOfTheCircleKeepsTheDraggedTrianglesTrace) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    const glm::vec2 triangle = harness.ScreenPointOf(TriangleObject(1));
    harness.Press(triangle, 1);
    for (int step = 1; step <= 4; ++step) {
        harness.MoveTo(triangle + glm::vec2(10.0f * static_cast<float>(step), 0.0f), 1);
    }
    ASSERT_TRUE(LevelOf()._triangles[1].TraceMaker->IsActive()) << "a drag leaves a trace";
    const glm::vec2 circle = harness.ScreenPointOf(harness.Get("Circle"));
    harness.Press(circle, 2);
    harness.Frames(3);
    harness.Release(circle, 2);
    harness.Frames(1);
    EXPECT_FALSE(LevelOf().IsRotating());
    EXPECT_TRUE(LevelOf()._triangles[1].TraceMaker->IsActive()) << "still dragged";
    EXPECT_FALSE(LevelOf()._triangles[0].TraceMaker->IsActive());
    harness.Release(triangle + glm::vec2(40.0f, 0.0f), 1);
    harness.Frames(1);
    EXPECT_FALSE(LevelOf()._triangles[1].TraceMaker->IsActive());
}

}  // namespace
