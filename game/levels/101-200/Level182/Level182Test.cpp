#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/device/HapticPreset.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/101-200/Level182/Level182.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/kit/drag/DraggerWithPhysics.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/HeldDrag.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level182;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::DragAndHold;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;
using Plumwick::Testing::TheComponent;

constexpr int LEVEL_ID = 182;
constexpr const char* EXPLODE_SFX = "182_Explode";
constexpr const char* ARM_SFX = "182_Arm";
// The middle of each paddle's arm while it stands up.
const glm::vec3 LEFT_ARM{-2.4f, -1.8f, 0.0f};
const glm::vec3 RIGHT_ARM{2.4f, -1.8f, 0.0f};
// Where the right paddle knocks a square from, and a spot clear of both paddles and the zone.
const glm::vec2 RIGHT_TEE{1.95f, -1.7f};
const glm::vec2 ASIDE{0.6f, -0.5f};
// A whole swing: out, held, back.
constexpr double SWING_SECONDS = 0.2 + 1.0 + 0.5;

glm::vec3 At(LevelHarness& harness, const std::string& name) {
    return harness.Get(name).GetTransform().Position();
}

Engine::Rigidbody2D& Body(LevelHarness& harness, const std::string& name) {
    return *harness.Get(name).GetComponent<Engine::Rigidbody2D>();
}

size_t Plays(const char* group) {
    return Engine::Audio::Silent().PlaysOf(group).size();
}

bool BarrierUp(LevelHarness& harness) {
    return harness.Get("Barrier").ActiveSelf();
}

void TapWorld(LevelHarness& harness, const glm::vec3& world) {
    harness.Tap(harness.ScreenPointOfWorld(world));
}

// A tap on the middle of the paddle's arm wherever it has swung to.
void TapPaddle(LevelHarness& harness, const std::string& paddle) {
    TapWorld(harness, harness.Get(paddle).GetTransform().TransformPoint({0.8f, 0.0f, 0.0f}));
}

void DragSquare(LevelHarness& harness, const std::string& square, const std::vector<glm::vec2>& waypoints) {
    DragAndHold(harness, At(harness, square), waypoints);
}

// The bomb out of the right paddle's way and the second target in front of it; then the barrier
// has time to open again.
void SetUpRightPaddle(LevelHarness& harness) {
    DragSquare(harness, "Bomb", {{1.95f, -0.5f}, ASIDE});
    DragSquare(harness, "Target2", {{1.95f, 0.7f}, {1.95f, -0.9f}, RIGHT_TEE});
    harness.RunFor(0.7);
}

TEST(Level182Test, BothPaddlesKnockTheTargetsInOnceTheBombIsMovedAsideAndTheRestingTargetsWin) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    HapticsOn haptics;
    harness.RunFor(0.5);
    Level182& level = TheComponent<Level182>();

    TapWorld(harness, LEFT_ARM);
    harness.RunFor(1.0);
    EXPECT_EQ(level.SquaresInZone(), 1u) << "the left paddle knocks the first target in";
    EXPECT_FALSE(harness.Get("Target1").GetComponent<Plumwick::Tools::DraggerWithPhysics>()->IsActive())
        << "a target in the zone cannot be dragged out";
    EXPECT_EQ(harness.FinishStatus(), std::nullopt) << "one target of two";

    SetUpRightPaddle(harness);
    EXPECT_NEAR(At(harness, "Target2").x, RIGHT_TEE.x, 0.1f);
    EXPECT_NEAR(At(harness, "Target2").y, RIGHT_TEE.y, 0.1f);
    TapWorld(harness, RIGHT_ARM);
    for (int frame = 0; frame < 60 * 4 && !level.LevelEnded(); ++frame) {
        harness.Frames(1);
    }
    EXPECT_TRUE(level.LevelEnded());
    EXPECT_EQ(level.SquaresInZone(), 2u);
    // The success flow shows its interstitial advertisement before it reports the end.
    EXPECT_EQ(harness.RunUntilFinished(30.0), LevelFinishStatus::Success);
    EXPECT_EQ(Plays(ARM_SFX), 2u);
    EXPECT_EQ(Plays(EXPLODE_SFX), 0u);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::RigidImpact), 2u);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::Warning), 0u);
}

TEST(Level182Test, TheBombKnockedInExplodesAndEverySquareGoesBackToItsStart) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    HapticsOn haptics;
    harness.RunFor(0.5);
    Level182& level = TheComponent<Level182>();
    const std::vector<std::string> squares{"Target1", "Bomb", "Target2"};
    std::vector<glm::vec3> starts;
    for (const std::string& square : squares) {
        starts.push_back(At(harness, square));
    }

    TapWorld(harness, RIGHT_ARM);
    for (int frame = 0; frame < 60 && Plays(EXPLODE_SFX) == 0; ++frame) {
        harness.Frames(1);
    }
    EXPECT_EQ(Plays(EXPLODE_SFX), 1u);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::Warning), 1u);
    EXPECT_TRUE(level.LevelEnded());
    harness.RunFor(0.3);
    EXPECT_LT(harness.Get("Bomb").GetComponent<Engine::SpriteRenderer>()->GetColor().a, 0.05f);
    // The free paddle takes no tap while the level fails and resets.
    TapPaddle(harness, "PaddleLeft");
    EXPECT_EQ(Plays(ARM_SFX), 1u);
    EXPECT_EQ(level.SquaresInZone(), 0u);
    harness.RunFor(1.0);
    EXPECT_TRUE(level.LevelEnded()) << "the squares glide back for 0.5 s before play goes on";
    harness.RunFor(2.0);
    EXPECT_FALSE(level.LevelEnded());
    EXPECT_EQ(level.SquaresInZone(), 0u) << "the count starts over";
    for (size_t i = 0; i < squares.size(); ++i) {
        SCOPED_TRACE(squares[i]);
        EXPECT_NEAR(glm::length(At(harness, squares[i]) - starts[i]), 0.0f, 0.05f);
        EXPECT_NEAR(harness.Get(squares[i]).GetComponent<Engine::SpriteRenderer>()->GetColor().a, 1.0f,
                    1e-3f);
        EXPECT_TRUE(harness.Get(squares[i]).GetComponent<Plumwick::Tools::DraggerWithPhysics>()->IsActive());
    }
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);

    // Play goes on from the start as before.
    TapWorld(harness, LEFT_ARM);
    harness.RunFor(1.0);
    EXPECT_EQ(level.SquaresInZone(), 1u);
}

TEST(Level182Test, TargetsStillSlidingInTheZoneDoNotWinUntilTheyRest) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.5);
    Level182& level = TheComponent<Level182>();
    TapWorld(harness, LEFT_ARM);
    harness.RunFor(2.0);
    SetUpRightPaddle(harness);
    TapWorld(harness, RIGHT_ARM);

    // Every frame with both inside and one still moving must pass without a win.
    int movingFramesInside = 0;
    bool wonWhileMoving = false;
    for (int frame = 0; frame < 60 * 4 && !level.LevelEnded(); ++frame) {
        const bool moving = glm::length(Body(harness, "Target2").Velocity()) > 0.3f;
        harness.Frames(1);
        if (level.SquaresInZone() == 2 && moving) {
            ++movingFramesInside;
            wonWhileMoving = wonWhileMoving || level.LevelEnded();
        }
    }
    EXPECT_GT(movingFramesInside, 15) << "longer than one check of the zone";
    EXPECT_FALSE(wonWhileMoving);
    EXPECT_TRUE(level.LevelEnded()) << level.SquaresInZone() << " in the zone, Target2 at "
                                    << At(harness, "Target2").x << ", " << At(harness, "Target2").y;
    EXPECT_EQ(harness.RunUntilFinished(30.0), LevelFinishStatus::Success);
}

TEST(Level182Test, TheBarrierClosesForADragAndHalfASecondAfterUnlessAPaddleIsTapped) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.5);
    EXPECT_FALSE(BarrierUp(harness));

    // Let go, the zone stays closed for a moment; a paddle tap opens it at once.
    const glm::vec3 target = At(harness, "Target2");
    harness.Press(harness.ScreenPointOfWorld(target));
    EXPECT_TRUE(BarrierUp(harness));
    harness.Release(harness.ScreenPointOfWorld(target));
    harness.RunFor(0.2);
    EXPECT_TRUE(BarrierUp(harness));
    TapWorld(harness, LEFT_ARM);
    EXPECT_FALSE(BarrierUp(harness)) << "a paddle tap opens the zone at once";

    // A square dragged straight at the zone stops at the barrier.
    harness.RunFor(SWING_SECONDS);
    const glm::vec3 from = At(harness, "Target2");
    harness.Press(harness.ScreenPointOfWorld(from));
    const glm::vec3 inside{0.0f, -2.0f, 0.0f};
    for (int step = 1; step <= 40; ++step) {
        harness.MoveTo(
            harness.ScreenPointOfWorld(from + (inside - from) * (static_cast<float>(step) / 40.0f)));
    }
    harness.Frames(30);
    EXPECT_TRUE(BarrierUp(harness));
    // Held off outside the zone (half 0.8) by at least the square's half side.
    const glm::vec3 held = At(harness, "Target2");
    EXPECT_TRUE(std::abs(held.x) > 1.05f || held.y > -0.95f) << held.x << ", " << held.y;
    harness.Release(harness.ScreenPointOfWorld(inside));
    harness.RunFor(0.4);
    EXPECT_TRUE(BarrierUp(harness)) << "still closed 0.4 s after the release";
    harness.RunFor(0.2);
    EXPECT_FALSE(BarrierUp(harness));
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);
}

TEST(Level182Test, ASwingingPaddleTakesNoSecondTapUntilItIsBack) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.5);
    // Out of the way first, so the swings hit nothing.
    DragSquare(harness, "Target1", {{-1.95f, 0.5f}});
    harness.RunFor(0.7);
    // Seconds since the first tap, and the swings heard after a tap then.
    const struct {
        double at;
        size_t plays;
    } taps[] = {{0.0, 1u}, {0.3, 1u}, {1.0, 1u}, {1.55, 1u}, {SWING_SECONDS + 0.2, 2u}};
    double now = 0.0;
    for (const auto& tap : taps) {
        harness.RunFor(tap.at - now);
        now = tap.at;
        TapPaddle(harness, "PaddleLeft");
        EXPECT_EQ(Plays(ARM_SFX), tap.plays) << "at " << tap.at;
    }
}

}  // namespace
