#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/device/DeviceState.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/101-200/Level165/Level165.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level165;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;
using Plumwick::Testing::TheComponent;

constexpr int LEVEL_ID = 165;
// The walls' angles as the scene lays them out.
constexpr float WALL1_START = 18.0f;
constexpr float WALL2_START = -18.0f;
// The camera's half height: under it the ball is off the screen.
constexpr float SCREEN_HALF_HEIGHT = 5.0f;

// A phone held with this sideways reading, the rest of gravity out of its back.
void Tilt(LevelHarness& harness, float sideways) {
    harness.Device().acceleration = glm::vec3(sideways, 0.0f, -std::sqrt(1.0f - sideways * sideways));
}

LevelHarness::Options FlatFromTheStart() {
    LevelHarness::Options options = LevelHarness::Level(LEVEL_ID);
    options.deviceAtBoot = [](Engine::DeviceState& device) { device.acceleration = {0.0f, 0.0f, -1.0f}; };
    return options;
}

// The object's turn about z, in (-180, 180].
float AngleOf(LevelHarness& harness, const std::string& name) {
    float degrees = std::fmod(harness.Get(name).GetTransform().EulerAngles().z, 360.0f);
    if (degrees > 180.0f) {
        degrees -= 360.0f;
    } else if (degrees <= -180.0f) {
        degrees += 360.0f;
    }
    return degrees;
}

glm::vec2 BallAt(LevelHarness& harness) {
    const glm::vec3 at = harness.Get("Ball").GetTransform().Position();
    return {at.x, at.y};
}

Engine::Color ColorOf(LevelHarness& harness, const std::string& name) {
    return harness.Get(name).GetComponent<Engine::SpriteRenderer>()->GetColor();
}

size_t Plays(const char* group) {
    return Engine::Audio::Silent().PlaysOf(group).size();
}

// Runs until the level ends the ball's run (a failure or the win), at most `seconds`.
bool RunUntilEnded(LevelHarness& harness, double seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60.0); ++frame) {
        if (TheComponent<Level165>().IsLevelEnded()) {
            return true;
        }
        harness.Frames(1);
    }
    return TheComponent<Level165>().IsLevelEnded();
}

// Without its floor the box only lets the ball through: passing it wins all the same, and the
// ball's leaving the play area afterwards is no failure.
TEST(Level165Test, TurningTheUpperWallRightAndTheLowerWallLeftDropsTheBallIntoTheBox) {
    const struct {
        const char* name;
        bool floorless;
    } cases[] = {{"into the box", false}, {"through a box without its floor", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LevelHarness harness(FlatFromTheStart());
        ASSERT_TRUE(harness.LevelOpen());
        if (c.floorless) {
            harness.Get("BoxFloor").SetActive(false);
        }
        harness.RunFor(0.5);
        const glm::vec2 start = BallAt(harness);
        const Engine::Color ballColor = ColorOf(harness, "BallSprite");
        const size_t switches = Plays("18_Switch_On");
        const size_t whooshes = Plays("147_Move_Whoosh_Short");
        const size_t bounces = Plays("14_Ball_Bounce");
        EXPECT_NEAR(AngleOf(harness, "Wall1"), WALL1_START, 0.01f);

        harness.Tap("Wall1");
        Tilt(harness, 1.0f);
        harness.RunFor(1.0);
        EXPECT_NEAR(AngleOf(harness, "Wall1"), WALL1_START - 45.0f, 0.5f);
        harness.Tap("Wall2");
        Tilt(harness, -1.0f);
        harness.RunFor(1.0);
        EXPECT_NEAR(AngleOf(harness, "Wall2"), WALL2_START + 45.0f, 0.5f);
        EXPECT_NEAR(AngleOf(harness, "Wall1"), WALL1_START - 45.0f, 0.5f) << "a wall let go keeps its angle";
        EXPECT_EQ(Plays("18_Switch_On") - switches, 2u);
        EXPECT_NEAR(glm::length(BallAt(harness) - start), 0.0f, 1e-4f) << "the ball hangs until tapped";

        harness.Tap("Ball");
        ASSERT_TRUE(RunUntilEnded(harness, 8.0));
        EXPECT_EQ(Plays("147_Move_Whoosh_Short") - whooshes, 1u);
        EXPECT_GE(Plays("14_Ball_Bounce") - bounces, 2u) << "off both walls";
        // Still inside the win's delay.
        harness.RunFor(1.5);
        if (c.floorless) {
            EXPECT_LT(BallAt(harness).y, -SCREEN_HALF_HEIGHT) << "fell through and off the screen";
        } else {
            EXPECT_GT(BallAt(harness).y, -SCREEN_HALF_HEIGHT) << "lies in the box";
        }
        EXPECT_EQ(ColorOf(harness, "BallSprite"), ballColor) << "no failure after the win";
        EXPECT_TRUE(TheComponent<Level165>().IsLevelEnded());
        EXPECT_EQ(harness.RunUntilFinished(10.0), LevelFinishStatus::Success);
    }
}

TEST(Level165Test, TiltWithoutASelectedWallTurnsNothingAndASecondTapLetsTheWallGo) {
    LevelHarness harness(FlatFromTheStart());
    ASSERT_TRUE(harness.LevelOpen());
    Level165& level = TheComponent<Level165>();
    Tilt(harness, 1.0f);
    harness.RunFor(1.0);
    EXPECT_NEAR(AngleOf(harness, "Wall1"), WALL1_START, 0.01f);
    EXPECT_NEAR(AngleOf(harness, "Wall2"), WALL2_START, 0.01f);

    harness.Tap("Wall1");
    EXPECT_EQ(level.ActiveWallIndex(), 0);
    EXPECT_EQ(ColorOf(harness, "Wall1"), level._clickedWallColor);
    harness.RunFor(0.3);
    harness.Tap("Wall1");
    EXPECT_EQ(level.ActiveWallIndex(), -1);
    EXPECT_EQ(ColorOf(harness, "Wall1"), level._defaultWallColor);
    EXPECT_EQ(Plays("18_Switch_On"), 1u) << "letting go makes no switch sound";
    const float letGo = AngleOf(harness, "Wall1");
    EXPECT_LT(letGo, WALL1_START - 30.0f);
    Tilt(harness, -1.0f);
    harness.RunFor(1.0);
    EXPECT_NEAR(AngleOf(harness, "Wall1"), letGo, 0.01f);

    // The wall is thin; a tap just beside it still takes it.
    const glm::vec3 beside = harness.Get("Wall2").GetTransform().Position() + glm::vec3(0.0f, 0.3f, 0.0f);
    harness.Tap(harness.ScreenPointOfWorld(beside));
    EXPECT_EQ(level.ActiveWallIndex(), 1);
}

// Angle mode: the selected wall eases to its start angle less the sideways reading times 45 degrees,
// never overshooting it; readings inside the dead zone count as none.
TEST(Level165Test, InAngleModeTheWallEasesToTheTiltAngleAndNoFurther) {
    LevelHarness harness(FlatFromTheStart());
    ASSERT_TRUE(harness.LevelOpen());
    harness.Tap("Wall1");
    const struct {
        float sideways;
        float offset;
    } cases[] = {{0.5f, -22.5f}, {0.04f, 0.0f}, {1.0f, -45.0f}, {-0.06f, 2.7f}, {-1.0f, 45.0f}, {0.0f, 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sideways);
        const float from = AngleOf(harness, "Wall1");
        const float to = WALL1_START + c.offset;
        Tilt(harness, c.sideways);
        for (int frame = 0; frame < 90; ++frame) {
            harness.Frames(1);
            const float now = AngleOf(harness, "Wall1");
            ASSERT_LE(std::fabs(now - to), std::fabs(from - to) + 0.01f) << "moving away from the tilt angle";
            ASSERT_GE((now - to) * (from - to), -0.01f) << "past the tilt angle";
        }
        EXPECT_NEAR(AngleOf(harness, "Wall1"), to, 0.2f);
    }
}

TEST(Level165Test, InVelocityModeTheWallKeepsTurningWhileThePhoneIsTilted) {
    LevelHarness harness(FlatFromTheStart());
    ASSERT_TRUE(harness.LevelOpen());
    TheComponent<Level165>()._controlType = Level165::ControlType::VelocityBased;
    harness.Tap("Wall2");
    Tilt(harness, 0.5f);
    float turned = 0.0f;
    float last = AngleOf(harness, "Wall2");
    for (int frame = 0; frame < 120; ++frame) {
        harness.Frames(1);
        const float now = AngleOf(harness, "Wall2");
        turned += std::remainder(now - last, 360.0f);
        last = now;
    }
    // Half tilt at 150 degrees a second for two seconds, less the smoothing's first tenth of a second.
    EXPECT_NEAR(turned, 0.5f * 150.0f * 1.9f, 6.0f);
    Tilt(harness, 0.0f);
    harness.RunFor(1.0);
    const float stopped = AngleOf(harness, "Wall2");
    harness.RunFor(0.5);
    EXPECT_NEAR(AngleOf(harness, "Wall2"), stopped, 0.01f);
}

// A wrong move: the ball turns red and fades, nothing is won, and 1.5 s later the ball hangs at
// its start again with the walls turning back.
TEST(Level165Test, AFailedBallTurnsRedAndTheLevelSetsItselfUpAgain) {
    const struct {
        const char* name;
        bool turnUpperWall;
        // The play area's reporter switched off: only the fall under y -15 can end the run.
        bool playAreaDeaf;
    } cases[] = {
        {"rests in the trap", false, false},
        {"leaves the play area past the lower wall", true, false},
        {"falls under the screen", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LevelHarness harness(FlatFromTheStart());
        ASSERT_TRUE(harness.LevelOpen());
        Level165& level = TheComponent<Level165>();
        const glm::vec2 start = BallAt(harness);
        if (c.playAreaDeaf) {
            harness.Get("PlayArea").GetComponent<Plumwick::Tools::TriggerEmitter>()->isActive = false;
        }
        if (c.turnUpperWall) {
            harness.Tap("Wall1");
            Tilt(harness, 1.0f);
            harness.RunFor(1.0);
        }
        harness.Tap("Ball");
        ASSERT_TRUE(RunUntilEnded(harness, 8.0));
        EXPECT_TRUE(level.IsBallReleased());
        if (c.playAreaDeaf) {
            EXPECT_LT(BallAt(harness).y, Level165::FAIL_Y);
        } else {
            EXPECT_GT(BallAt(harness).y, Level165::FAIL_Y);
        }
        harness.RunFor(0.25);
        EXPECT_NEAR(ColorOf(harness, "BallSprite").r, level._failBallColor.r, 1e-3f);
        EXPECT_NEAR(ColorOf(harness, "BallSprite").g, level._failBallColor.g, 1e-3f);
        harness.RunFor(0.25);
        const auto* burst = harness.Get("BallBurst").GetComponent<Engine::ParticleSystem>();
        EXPECT_TRUE(burst->IsAlive()) << "the ball bursts as it fades";
        const glm::vec3 burstAt = burst->GetTransform().Position();
        EXPECT_NEAR(glm::length(glm::vec2(burstAt.x, burstAt.y) - BallAt(harness)), 0.0f, 1e-3f);
        harness.RunFor(0.25);
        EXPECT_LT(ColorOf(harness, "BallSprite").a, 0.01f) << "faded out";
        EXPECT_EQ(harness.FinishStatus(), std::nullopt);

        harness.RunFor(1.4);
        EXPECT_FALSE(level.IsLevelEnded());
        EXPECT_FALSE(level.IsBallReleased());
        EXPECT_EQ(level.ActiveWallIndex(), -1);
        EXPECT_NEAR(glm::length(BallAt(harness) - start), 0.0f, 1e-4f);
        EXPECT_NEAR(AngleOf(harness, "Wall1"), WALL1_START, 0.5f);
        EXPECT_EQ(ColorOf(harness, "Wall1"), level._defaultWallColor);
        EXPECT_EQ(ColorOf(harness, "BallSprite").a, 1.0f);
        harness.RunFor(2.0);
        EXPECT_NEAR(glm::length(BallAt(harness) - start), 0.0f, 1e-4f) << "hangs until tapped again";
        EXPECT_EQ(harness.FinishStatus(), std::nullopt);
    }
}

// The upper wall levelled under the falling ball, where it comes to rest; a block set on the wall
// beside it, or the wall's own tag, decides whether resting there fails.
TEST(Level165Test, ABallAtRestFailsUnlessItTouchesOnlySafeWalls) {
    const struct {
        const char* name;
        float sideways;     // the upper wall's tilt: 0.4 levels it, 0.3 slopes it gently to the left
        const char* block;  // moved onto the wall left of the ball, or none
        const char* wallTag;
        bool fails;
    } cases[] = {
        {"on a safe wall", 0.4f, nullptr, "CustomTag1", false},
        {"between a safe wall and a safe block", 0.3f, "BoxLeft", "CustomTag1", false},
        {"on a safe wall against a trap", 0.3f, "TrapRight", "CustomTag1", true},
        {"on an untagged wall", 0.4f, nullptr, "Untagged", true},
        {"on a trap", 0.4f, nullptr, "CustomTag2", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LevelHarness harness(FlatFromTheStart());
        ASSERT_TRUE(harness.LevelOpen());
        Engine::SceneObject& wall = harness.Get("Wall1");
        wall.SetTag(c.wallTag);
        harness.Tap("Wall1");
        Tilt(harness, c.sideways);
        harness.RunFor(1.0);
        if (c.block != nullptr) {
            const glm::vec3 centre = wall.GetTransform().Position();
            const float x = -1.9f;
            const float y = centre.y + (x - centre.x) * std::tan(glm::radians(AngleOf(harness, "Wall1")));
            harness.Get(c.block).GetTransform().SetPosition({x, y + 0.4f, 0.0f});
        }
        harness.Tap("Ball");
        const bool ended = RunUntilEnded(harness, 4.0);
        EXPECT_EQ(ended, c.fails);
        EXPECT_EQ(harness.FinishStatus(), std::nullopt);
        if (!c.fails) {
            EXPECT_GT(BallAt(harness).y, 0.9f) << "still on the upper wall";
        }
    }
}

}  // namespace
