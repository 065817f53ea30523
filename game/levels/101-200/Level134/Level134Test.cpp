#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/device/HapticPreset.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/101-200/Level134/Level134.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/LevelSteps.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level134;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;
using Plumwick::Testing::RunUntil;
using MagnetColor = Level134::MagnetColor;

constexpr int LEVEL_ID = 134;
// Slow enough a drag that the balls a magnet holds keep up with it.
constexpr float CARRY_STEP = 0.03f;
constexpr const char* LOOP = "52_Sub_Bass_Loop";
// The balls in the scene's order.
constexpr size_t TRAP = 0;
constexpr size_t RED = 1;
constexpr size_t BLUE_HIGH = 2;
constexpr size_t BLUE_LOW = 3;

Level134& LevelOf() {
    return Plumwick::Testing::TheComponent<Level134>();
}

glm::vec3 PositionOf(LevelHarness& harness, const std::string& name) {
    return harness.Get(name).GetTransform().Position();
}

// Leads the magnet from where it is through the points, lets go and lets the balls settle.
void Carry(LevelHarness& harness, const std::string& magnet, std::vector<glm::vec3> points) {
    points.insert(points.begin(), PositionOf(harness, magnet));
    harness.DragThrough(points, CARRY_STEP);
    harness.RunFor(1.0);
}

// The routes of the solve: the blue magnet onto the red ball beside the blue box and with it to the
// red box; the red magnet between the two blue balls and with them round to the blue box.
const std::vector<glm::vec3> TO_TRAP = {{1.9f, -2.9f, 0.0f}, {2.3f, -3.0f, 0.0f}};
const std::vector<glm::vec3> TRAP_HOME = {{-1.3f, -3.1f, 0.0f}, {-1.5f, -3.9f, 0.0f}};
const glm::vec3 BETWEEN_BLUES{-1.3f, 1.25f, 0.0f};
const std::vector<glm::vec3> BLUES_HOME = {{0.6f, -1.5f, 0.0f}, {1.5f, -3.9f, 0.0f}};

TEST(Level134Rule, PushesItsOwnColourAndPullsTheOtherUpToTheStopDistance) {
    Level134::Magnet magnet;
    magnet.Color = MagnetColor::Red;
    magnet.Radius = 2.0f;
    magnet.AttractionStopDistance = 0.5f;
    magnet.CacheValues();
    const struct {
        MagnetColor ball;
        glm::vec2 fromMagnet;
        bool inField;
        glm::vec2 force;
        bool damp;
    } cases[] = {
        // The same colour: the full push straight away, anywhere in the field.
        {MagnetColor::Red, {0.0f, 0.3f}, true, {0.0f, 50.0f}, false},
        {MagnetColor::Red, {1.0f, 0.0f}, true, {50.0f, 0.0f}, false},
        {MagnetColor::Red, {0.0f, -1.99f}, true, {0.0f, -50.0f}, false},
        {MagnetColor::Red, {2.5f, 0.0f}, false, {0.0f, 0.0f}, false},
        // The other colour: the full pull at the edge, half way between edge and stop distance half of
        // it, none at the stop distance, and slowed inside it.
        {MagnetColor::Blue, {0.0f, 2.0f}, true, {0.0f, -50.0f}, false},
        {MagnetColor::Blue, {1.25f, 0.0f}, true, {-25.0f, 0.0f}, false},
        {MagnetColor::Blue, {-0.6f, 0.0f}, true, {10.0f / 3.0f, 0.0f}, false},
        {MagnetColor::Blue, {0.0f, 0.5f}, true, {0.0f, 0.0f}, true},
        {MagnetColor::Blue, {0.2f, -0.2f}, true, {0.0f, 0.0f}, true},
        {MagnetColor::Blue, {0.0f, 0.0f}, true, {0.0f, 0.0f}, true},
        {MagnetColor::Blue, {2.1f, 0.0f}, false, {0.0f, 0.0f}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << static_cast<int>(c.ball) << " at " << c.fromMagnet.x << ", " << c.fromMagnet.y);
        const Level134::FieldEffect effect = Level134::ForceOn(magnet, c.ball, c.fromMagnet, 50.0f, 50.0f);
        EXPECT_EQ(effect.inField, c.inField);
        EXPECT_EQ(effect.damp, c.damp);
        EXPECT_NEAR(effect.force.x, c.force.x, 0.05f);
        EXPECT_NEAR(effect.force.y, c.force.y, 0.05f);
    }
}

TEST(Level134Rule, AFieldNoWiderThanItsStopDistanceNeverPulls) {
    Level134::Magnet magnet;
    magnet.Radius = 0.5f;
    magnet.AttractionStopDistance = 0.5f;
    magnet.CacheValues();
    EXPECT_EQ(magnet.InvRadiusMinusStopDistance, 0.0f);
    const Level134::FieldEffect effect =
        Level134::ForceOn(magnet, MagnetColor::Blue, {0.3f, 0.0f}, 50.0f, 50.0f);
    EXPECT_TRUE(effect.damp);
    EXPECT_EQ(effect.force, glm::vec2(0.0f));
}

class Level134Solve : public ::testing::TestWithParam<const char*> {};

TEST_P(Level134Solve, EachMagnetCarriesTheOtherColourIntoItsBox) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.5);
    const Level134& level = LevelOf();
    EXPECT_FALSE(Engine::Audio::IsSoundGroupPlaying(LOOP));

    // First the red ball beside the blue box, with the blue magnet, into the red box.
    Carry(harness, "BlueMagnet", TO_TRAP);
    EXPECT_TRUE(Engine::Audio::IsSoundGroupPlaying(LOOP)) << "the blue magnet pulls the red ball";
    Carry(harness, "BlueMagnet", TRAP_HOME);
    ASSERT_TRUE(level.balls[TRAP].IsSnapped);
    EXPECT_EQ(level.SnappedBallCount(), 1);
    EXPECT_FALSE(Engine::Audio::IsSoundGroupPlaying(LOOP));

    // Both blue balls at once with the red magnet: the loop runs until the second of them snaps.
    Carry(harness, "RedMagnet", {BETWEEN_BLUES});
    EXPECT_EQ(level.ActivePullingCount(), 2);
    std::vector<glm::vec3> home = BLUES_HOME;
    home.insert(home.begin(), PositionOf(harness, "RedMagnet"));
    harness.DragThrough(home, CARRY_STEP);
    ASSERT_TRUE(RunUntil(
        harness, [&] { return level.SnappedBallCount() == 2; }, 2.0));
    EXPECT_EQ(level.ActivePullingCount(), 1);
    EXPECT_TRUE(Engine::Audio::IsSoundGroupPlaying(LOOP)) << "one pair is still in contact";
    ASSERT_TRUE(RunUntil(
        harness, [&] { return level.SnappedBallCount() == 3; }, 2.0));
    EXPECT_EQ(level.ActivePullingCount(), 0);
    EXPECT_FALSE(Engine::Audio::IsSoundGroupPlaying(LOOP));
    harness.RunFor(0.5);
    const glm::vec3 left = PositionOf(harness, "BlueBoxSlotLeft");
    const glm::vec3 right = PositionOf(harness, "BlueBoxSlotRight");
    for (const size_t blue : {BLUE_HIGH, BLUE_LOW}) {
        const glm::vec3 at = level.balls[blue].Transform->Position();
        EXPECT_LT(std::min(glm::distance(at, left), glm::distance(at, right)), 0.01f)
            << "snapped onto a slot";
    }
    EXPECT_GT(glm::distance(level.balls[BLUE_HIGH].Transform->Position(),
                            level.balls[BLUE_LOW].Transform->Position()),
              0.5f)
        << "one ball a slot";
    EXPECT_EQ(level.balls[BLUE_LOW].Rigidbody->BodyType(), Engine::RigidbodyType2D::Static);

    // Last the red ball high on the right, round the left into the red box.
    Carry(harness, "BlueMagnet", {{1.4f, 1.3f, 0.0f}});
    Carry(harness, "BlueMagnet", {{-1.4f, 0.5f, 0.0f}, {-1.5f, -3.9f, 0.0f}});
    EXPECT_TRUE(level.balls[RED].IsSnapped);
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(EnglishAndArabic, Level134Solve, ::testing::Values("en", "ar"));

TEST(Level134Test, ABoxWithoutSlotsTakesEveryBallAndAFullBoxTakesNoMore) {
    const struct {
        size_t slots;
        int snappedBlues;
    } cases[] = {{0, 2}, {1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.slots << " slots");
        LevelHarness harness(LevelHarness::Level(LEVEL_ID));
        ASSERT_TRUE(harness.LevelOpen());
        harness.RunFor(0.5);
        const Level134& level = LevelOf();
        Level134::Box& blueBox = LevelOf().boxes[1];
        blueBox.Slots.resize(c.slots);
        Carry(harness, "BlueMagnet", TO_TRAP);
        Carry(harness, "BlueMagnet", TRAP_HOME);
        Carry(harness, "RedMagnet", {BETWEEN_BLUES});
        Carry(harness, "RedMagnet", BLUES_HOME);
        EXPECT_EQ(level.SnappedBallCount(), 1 + c.snappedBlues);
        EXPECT_EQ(static_cast<int>(level.balls[BLUE_HIGH].IsSnapped) +
                      static_cast<int>(level.balls[BLUE_LOW].IsSnapped),
                  c.snappedBlues);
        for (const size_t blue : {BLUE_HIGH, BLUE_LOW}) {
            if (c.slots == 0 && level.balls[blue].IsSnapped) {
                EXPECT_LT(
                    glm::distance(level.balls[blue].Transform->Position(), blueBox.Transform->Position()),
                    0.01f)
                    << "onto the box itself";
            }
        }
        EXPECT_EQ(harness.FinishStatus(), std::nullopt);
    }
}

TEST(Level134Test, ABallPushedOutWhileAnotherSnapsPutsEverythingBackAndEndsTheSnap) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    HapticsOn haptics;
    harness.RunFor(0.5);
    Level134& level = LevelOf();
    // A long snap, so the push below lands in the middle of it.
    level.snapDuration = 2.0f;
    const glm::vec3 redMagnetStart = PositionOf(harness, "RedMagnet");
    const glm::vec3 blueStart = level.balls[BLUE_LOW].InitialPosition;

    Carry(harness, "RedMagnet", {{-0.9f, 0.6f, 0.0f}});
    Carry(harness, "RedMagnet", {{0.6f, -1.5f, 0.0f}, {1.2f, -4.1f, 0.0f}});
    ASSERT_TRUE(level.balls[BLUE_LOW].IsSnapped);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::SoftImpact), 1u);
    ASSERT_TRUE(level.balls[BLUE_LOW].SnapTween.IsActive()) << "still on its way into the slot";

    // The red magnet next to the red ball by the box pushes it off the screen.
    harness.DragThrough({PositionOf(harness, "RedMagnet"), {1.7f, -3.4f, 0.0f}}, CARRY_STEP);
    ASSERT_TRUE(RunUntil(
        harness, [&] { return !level.balls[BLUE_LOW].IsSnapped; }, 2.0));
    EXPECT_EQ(level.SnappedBallCount(), 0);
    EXPECT_FALSE(level.balls[BLUE_LOW].SnapTween.IsActive());
    harness.Frames(1);
    for (const Level134::Ball& ball : level.balls) {
        EXPECT_LT(glm::distance(ball.Transform->Position(), ball.InitialPosition), 0.01f)
            << ball.Transform->Name();
        EXPECT_EQ(ball.Rigidbody->BodyType(), Engine::RigidbodyType2D::Dynamic);
        EXPECT_TRUE(ball.Collider->Enabled());
    }
    EXPECT_LT(glm::distance(PositionOf(harness, "RedMagnet"), redMagnetStart), 0.01f);
    EXPECT_FALSE(Engine::Audio::IsSoundGroupPlaying(LOOP));
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::Warning), 0u) << "the reset is silent";

    // The killed snap never finishes: the ball stays at its start.
    harness.RunFor(2.5);
    EXPECT_LT(glm::distance(level.balls[BLUE_LOW].Transform->Position(), blueStart), 0.01f);
    EXPECT_EQ(level.balls[BLUE_LOW].Rigidbody->BodyType(), Engine::RigidbodyType2D::Dynamic);
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);
}

}  // namespace
