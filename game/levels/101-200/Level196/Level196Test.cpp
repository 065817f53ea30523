#include <gtest/gtest.h>

#include <algorithm>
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
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/101-200/Level196/Level196.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level196;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;
using Plumwick::Testing::TheComponent;

constexpr int LEVEL_ID = 196;
constexpr const char* HIT_SFX = "196_Hit";
constexpr const char* PASS_SFX = "196_Pass";
// Straight above and below the big ring, and its centre.
const glm::vec2 ABOVE{0.0f, 1.0f};
const glm::vec2 BELOW{0.0f, -3.3f};
const glm::vec2 CENTRE{0.0f, -1.0f};
constexpr float RIM = 1.25f - 0.07f;

glm::vec3 At(LevelHarness& harness, const std::string& name) {
    return harness.Get(name).GetTransform().Position();
}

size_t Plays(const char* group) {
    return Engine::Audio::Silent().PlaysOf(group).size();
}

bool Shown(LevelHarness& harness, const std::string& name) {
    return harness.Get(name).ActiveSelf();
}

// A finger held on the piece is moved along the waypoints in small steps; `release` lifts it at the
// end, otherwise the finger stays down.
void Drag(LevelHarness& harness, const std::string& piece, const std::vector<glm::vec2>& waypoints,
          bool release = true) {
    glm::vec3 finger = At(harness, piece);
    harness.Press(harness.ScreenPointOfWorld(finger));
    for (const glm::vec2 point : waypoints) {
        const glm::vec3 from = finger;
        const glm::vec3 to{point, 0.0f};
        const int steps = std::max(1, static_cast<int>(glm::length(to - from) / 0.08f));
        for (int step = 1; step <= steps; ++step) {
            finger = from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps));
            harness.MoveTo(harness.ScreenPointOfWorld(finger));
        }
    }
    for (int frame = 0; frame < 20; ++frame) {
        harness.MoveTo(harness.ScreenPointOfWorld(finger));
    }
    if (release) {
        harness.Release(harness.ScreenPointOfWorld(finger));
        harness.Frames(2);
    }
}

TEST(Level196Test, TheBallDraggedDownThroughTheBigRingFromAboveWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    HapticsOn haptics;
    harness.RunFor(0.5);
    Level196& level = TheComponent<Level196>();
    EXPECT_FALSE(Shown(harness, "BigRingUpper"));
    EXPECT_FALSE(Shown(harness, "BigRingLower"));

    Drag(harness, "Ball", {ABOVE, {0.0f, 0.5f}}, false);
    EXPECT_TRUE(Shown(harness, "BigRingLower")) << "from above only the lower rim stands";
    EXPECT_FALSE(Shown(harness, "BigRingUpper"));
    Drag(harness, "Ball", {BELOW});
    EXPECT_NEAR(At(harness, "Ball").y, BELOW.y, 0.1f) << "the ball went right through";
    EXPECT_TRUE(level.IsLevelCompleted());
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
    EXPECT_EQ(Plays(PASS_SFX), 1u);
    EXPECT_GE(haptics.PresetCount(Engine::HapticPreset::LightImpact), 1u);
}

TEST(Level196Test, TheBallComingBackOutOnTheSideItEnteredDoesNotWinButGoingOnThroughDoes) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.5);
    Level196& level = TheComponent<Level196>();

    // In over the centre from above and back up.
    Drag(harness, "Ball", {ABOVE, {CENTRE.x, CENTRE.y + 0.1f}, ABOVE});
    EXPECT_NEAR(At(harness, "Ball").y, ABOVE.y, 0.1f);
    EXPECT_FALSE(level.IsLevelCompleted());
    // In from below and back down.
    Drag(harness, "Ball", {{-1.8f, ABOVE.y}, {-1.8f, BELOW.y}, BELOW, {CENTRE.x, CENTRE.y - 0.1f}, BELOW});
    EXPECT_NEAR(At(harness, "Ball").y, BELOW.y, 0.1f);
    EXPECT_FALSE(level.IsLevelCompleted());
    harness.RunFor(1.0);
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);
    EXPECT_EQ(Plays(PASS_SFX), 0u);

    // From below right up through it.
    Drag(harness, "Ball", {ABOVE});
    EXPECT_TRUE(level.IsLevelCompleted());
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

TEST(Level196Test, TheBallPushedAtTheRingFromTheSideMeetsBothRimsAndStaysOutside) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.5);
    Drag(harness, "Ball", {{-2.2f, 1.0f}, {-2.2f, CENTRE.y}, CENTRE}, false);
    EXPECT_TRUE(Shown(harness, "BigRingUpper"));
    EXPECT_TRUE(Shown(harness, "BigRingLower"));
    EXPECT_LT(At(harness, "Ball").x, -RIM) << "stopped at the rim";
    harness.Release(harness.ScreenPointOfWorld({CENTRE, 0.0f}));
    harness.Frames(2);
    EXPECT_EQ(harness.Get("Ball").GetComponent<Engine::Rigidbody2D>()->BodyType(),
              Engine::RigidbodyType2D::Kinematic)
        << "a piece let go stands still";
    EXPECT_FALSE(TheComponent<Level196>().IsLevelCompleted());

    // Away from the ring the rims are open again.
    Drag(harness, "Ball", {{-2.2f, CENTRE.y}, {-2.2f, 1.2f}, {-0.5f, 1.4f}});
    EXPECT_FALSE(Shown(harness, "BigRingUpper"));
    EXPECT_FALSE(Shown(harness, "BigRingLower"));
}

TEST(Level196Test, AnObstacleGivesFeedbackOncePerContactAndAgainOnlyAfterADragLeftIt) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    HapticsOn haptics;
    harness.RunFor(0.5);
    const glm::vec3 peg = At(harness, "PegLeft");
    const glm::vec2 beside{peg.x + 0.9f, peg.y};
    const glm::vec2 into{peg.x, peg.y};
    Drag(harness, "Ball", {{beside.x, 1.0f}, beside});
    ASSERT_EQ(Plays(HIT_SFX), 0u);

    // Each step: where the finger goes, whether it is lifted there, and the hits heard by then.
    const struct {
        const char* what;
        glm::vec2 to;
        bool release;
        size_t hits;
    } steps[] = {
        {"pushed into the peg", into, true, 1u},
        // Let go against it: the contact ends while no drag runs, so the peg stays remembered.
        {"picked up again against the same peg", into, false, 1u},
        {"pulled off during the drag", beside, false, 1u},
        {"pushed in again", into, true, 2u},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        Drag(harness, "Ball", {step.to}, step.release);
        EXPECT_EQ(Plays(HIT_SFX), step.hits);
        EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::LightImpact), step.hits);
    }
}

TEST(Level196Test, ADraggedPieceStopsAgainstOneAtRestAndAPieceHitAlwaysCounts) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.5);
    // The ball parked left of the cube, round the outside of the ring.
    Drag(harness, "Ball", {{-1.9f, 1.0f}, {-1.9f, -2.6f}, {-0.3f, -3.6f}});
    const glm::vec3 ball = At(harness, "Ball");
    const size_t hits = Plays(HIT_SFX);
    const glm::vec3 cube = At(harness, "Cube");
    Drag(harness, "Cube", {{ball.x, cube.y}});
    EXPECT_NEAR(glm::length(At(harness, "Ball") - ball), 0.0f, 1e-3f) << "a piece at rest is not pushed";
    EXPECT_GT(At(harness, "Cube").x, ball.x + 0.5f);
    EXPECT_GE(Plays(HIT_SFX), hits + 1) << "the ball counts as a piece";
}

}  // namespace
