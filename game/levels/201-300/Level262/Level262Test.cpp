/*
 * Plays the dial level with a simulated finger and checks when it wins, when it whooshes and how
 * an angle difference is wrapped. The first two tests open the level in a harness, circle a
 * DialFinger round the dial, then read the rotator, the silent audio backend and the finish
 * status. Sound counts are running totals, so a later expectation includes the presses made
 * earlier in the same test. The last test needs no scene, as the angle function is static.
 */
#include "game/levels/201-300/Level262/Level262.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>
#include <glm/vec3.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/device/Haptics.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/kit/gesture/Rotator.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level262;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 262;
constexpr const char* WHOOSH = "147_Move_Whoosh_Short";
constexpr const char* THUD = "93_Thud_Place_Set";
constexpr float FINGER_RADIUS = 1.2f;

Level262& LevelOf() {
    return Plumwick::Testing::TheComponent<Level262>();
}

size_t Whooshes() {
    return Engine::Audio::Silent().PlaysOf(WHOOSH).size();
}

// A finger on the dial at an angle about its centre (degrees, counter-clockwise from the right).
class DialFinger {
public:
    explicit DialFinger(LevelHarness& harness) : _harness(harness) {}

    void Press(float degrees) {
        _degrees = degrees;
        _harness.Press(At(degrees));
    }
    // Circles by `degrees` (negative: clockwise) in steps of at most five degrees, a frame each.
    void Turn(float degrees) {
        // Rounding up keeps a step at or under five degrees: a turn of 100 makes 20 steps of 5, a
        // turn of 0.5 makes one. The minimum of one step keeps a zero turn from dividing by zero.
        const int steps = std::max(1, static_cast<int>(std::ceil(std::abs(degrees) / 5.0f)));
        for (int i = 0; i < steps; ++i) {
            _degrees += degrees / static_cast<float>(steps);
            _harness.MoveTo(At(_degrees));
        }
    }
    void Release() { _harness.Release(At(_degrees)); }

private:
    // The centre is read afresh for each point, and 90 degrees lies 1.2 world units straight above
    // it. Angles need no wrapping, since sine and cosine repeat.
    glm::vec2 At(float degrees) const {
        const glm::vec3 centre = _harness.Get("Dial").GetTransform().Position();
        const float radians = glm::radians(degrees);
        return _harness.ScreenPointOfWorld(
            centre + FINGER_RADIUS * glm::vec3(std::cos(radians), std::sin(radians), 0.0f));
    }

    LevelHarness& _harness;
    float _degrees = 0.0f;
};

TEST(Level262Test, TurningTheDialAllTheWayDownWinsDuringTheDrag) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    const HapticsOn haptics;
    harness.Frames(2);
    DialFinger finger(harness);
    finger.Press(90.0f);
    finger.Turn(-100.0f);
    // The finger has gone 100 degrees clockwise, so 80 left means the dial stood at about 180.
    EXPECT_NEAR(LevelOf().rotator->Angle(), 80.0f, 0.5f);
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);
    finger.Turn(-100.0f);
    // Another 100 degrees would lead to -20, so an exact zero shows the angle being clamped.
    EXPECT_EQ(LevelOf().rotator->Angle(), 0.0f) << "held at the limit";
    EXPECT_FALSE(LevelOf().rotator->isActive) << "won before the release";
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(THUD).size(), 1u);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::RigidImpact), 1u);
    EXPECT_EQ(Whooshes(), 1u) << "one whoosh in the press";
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::SoftImpact), 1u);
    finger.Release();
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

TEST(Level262Test, EachPressThatTurnsTheDialADegreeWhooshesOnce) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Frames(2);
    DialFinger finger(harness);
    finger.Press(90.0f);
    finger.Turn(0.5f);
    EXPECT_EQ(Whooshes(), 0u) << "under a degree";
    finger.Turn(2.0f);
    EXPECT_EQ(Whooshes(), 1u);
    finger.Turn(40.0f);
    finger.Turn(-60.0f);
    EXPECT_EQ(Whooshes(), 1u) << "however far the press goes";
    finger.Release();
    // The last press ended at 72.5 degrees and this one lands at 0. If that jump counted as
    // turning, the next check would find a second whoosh.
    finger.Press(0.0f);
    finger.Turn(-0.4f);
    finger.Release();
    EXPECT_EQ(Whooshes(), 1u);
    finger.Press(0.0f);
    finger.Turn(10.0f);
    finger.Release();
    EXPECT_EQ(Whooshes(), 2u);
    EXPECT_EQ(harness.FinishStatus(), std::nullopt) << "turning up never wins";
}

TEST(Level262Test, TheTurnIsMeasuredTheShortWayRound) {
    const struct {
        float from;
        float to;
        float turn;
    } cases[] = {
        {359.0f, 1.0f, 2.0f}, {1.0f, 359.0f, -2.0f}, {0.0f, 180.0f, 180.0f}, {10.0f, 200.0f, -170.0f},
        {90.0f, 90.5f, 0.5f}, {0.0f, 720.0f, 0.0f},  {-30.0f, 30.0f, 60.0f}, {270.0f, 0.0f, 90.0f},
    };
    // A raw difference beyond half a turn comes back by whole turns: 10 to 200 is 190, less 360
    // gives -170. The tie at exactly 180 comes out positive.
    for (const auto& c : cases) {
        EXPECT_NEAR(Level262::ShortestSignedDifference(c.from, c.to), c.turn, 1e-3f)
            << c.from << " to " << c.to;
    }
}

}  // namespace
