/*
 * Checks Level160 in two ways: its facing and volume rules called directly, then the running level
 * driven through a harness that taps the player and sets the device's media volume. A tap turns
 * the player a quarter, a rise in volume steps it the way it faces and a fall steps it backwards.
 * The scene tests open the level, let the first volume reading make its step to row 1, column 0,
 * and carry on from there. Position, sounds, haptics and component states all build up over a
 * test, so the order of taps, volume changes and simulated time matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/device/DeviceState.h"
#include "engine/device/HapticPreset.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/101-200/Level160/Level160.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/kit/trace/TraceMaker.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level160;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 160;
constexpr const char* STEP_SFX = "57_Move_Whoosh_1";
constexpr const char* TURN_SFX = "57_Move_Whoosh_2";

// The table follows degrees divided by 90 and rounded, with ties going to the even quarter: 45 is
// 0.5 and falls to 0, 135 is 1.5 and 225 is 2.5 and both go to 2, and 315 is 3.5 and goes to 4,
// the same way as 0. Angles outside one circle wrap, so 450 faces like 90.
TEST(Level160Rules, TheFacingRoundsToTheNearestQuarterTurnHalvesToEven) {
    const struct {
        float degrees;
        glm::ivec2 step;  // (row, column)
    } cases[] = {
        {0.0f, {1, 0}},    {90.0f, {0, -1}},  {180.0f, {-1, 0}}, {270.0f, {0, 1}}, {-90.0f, {0, 1}},
        {360.0f, {1, 0}},  {450.0f, {0, -1}}, {44.0f, {1, 0}},   {46.0f, {0, -1}}, {45.0f, {1, 0}},
        {135.0f, {-1, 0}}, {225.0f, {-1, 0}}, {315.0f, {1, 0}},  {-45.0f, {1, 0}}, {-135.0f, {-1, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Level160::GetFacingDelta(c.degrees), c.step) << c.degrees;
    }
}

// Within a case the readings share one gate, because each result depends on the last counted
// volume and when it was counted. In the 0.001 case, 0.5009 and 0.4992 both lie within 0.001 of
// the counted 0.5 although they are 0.0017 apart; 0.502 is 0.002 away and counts.
TEST(Level160Rules, VolumeChangesCountOncePerCooldownAgainstTheLastCountedReading) {
    struct Reading {
        double time;
        float volume;
    };
    const struct {
        const char* what;
        std::vector<Reading> readings;
        std::vector<int> steps;
    } cases[] = {
        {"the first reading counts as a rise from 0", {{0.0, 0.5f}, {0.1, 0.5f}, {1.0, 0.5f}}, {1}},
        {"no reading reads 0.5 for ever: one step only", {{0.0, 0.5f}, {0.5, 0.5f}, {5.0, 0.5f}}, {1}},
        {"a change inside the cooldown waits for it",
         {{0.0, 0.5f}, {0.05, 0.6f}, {0.17, 0.6f}, {0.19, 0.6f}},
         {1, 1}},
        {"changes that cancel out make no step", {{0.0, 0.5f}, {0.05, 0.6f}, {0.1, 0.5f}, {0.2, 0.5f}}, {1}},
        {"several the same way make one step",
         {{0.0, 0.5f}, {0.05, 0.4f}, {0.1, 0.3f}, {0.15, 0.2f}, {0.2, 0.2f}},
         {1, -1}},
        {"steps apart by the cooldown each count",
         {{0.0, 0.5f}, {0.2, 0.4f}, {0.4, 0.5f}, {0.6, 0.6f}},
         {1, -1, 1, 1}},
        {"a change of 0.001 or less is no press",
         {{0.0, 0.5f}, {0.3, 0.5009f}, {0.6, 0.4992f}, {0.9, 0.502f}},
         {1, 1}},
        {"silence stays silent", {{0.0, 0.0f}, {0.3, 0.0005f}}, {}},
    };
    for (const auto& c : cases) {
        Level160::VolumeGate gate;
        std::vector<int> steps;
        for (const Reading& reading : c.readings) {
            // The last two arguments are the largest change still ignored and the cooldown in
            // seconds. A result of 0 means no step and is dropped, so the expected lists hold just
            // 1 for a rise and -1 for a fall.
            if (const int step = gate.Read(reading.volume, reading.time, 0.001f, 0.18f); step != 0) {
                steps.push_back(step);
            }
        }
        EXPECT_EQ(steps, c.steps) << c.what;
    }
}

Level160& LevelOf() {
    return Plumwick::Testing::TheComponent<Level160>();
}

glm::ivec2 Cell() {
    return {LevelOf().Row(), LevelOf().Column()};
}

size_t PlaysOf(const char* group) {
    return Engine::Audio::Silent().PlaysOf(group).size();
}

// The volume is put in place at boot so that the level's very first reading already sees it; set
// after opening, it could arrive as a second change.
LevelHarness::Options WithVolume(float volume) {
    LevelHarness::Options options = LevelHarness::Level(LEVEL_ID);
    options.deviceAtBoot = [volume](Engine::DeviceState& device) { device.mediaVolume = volume; };
    return options;
}

// A quarter turn counter-clockwise per tap, each let finish.
void Turn(LevelHarness& harness, int taps) {
    for (int i = 0; i < taps; ++i) {
        harness.Tap("Player");
        harness.RunFor(0.2);
    }
}

// The volume set and the step it makes let finish.
void Volume(LevelHarness& harness, float volume) {
    harness.Device().mediaVolume = volume;
    // The wait is also longer than the 0.18 s cooldown of the rule test, so that calls made back
    // to back each count.
    harness.RunFor(0.35);
}

TEST(Level160Test, TurnsAndVolumeStepsLeadThePlayerOutFromTheLastCell) {
    LevelHarness harness(WithVolume(0.5f));
    ASSERT_TRUE(harness.LevelOpen());
    HapticsOn haptics;
    // A step may already have sounded while the level opened, before haptics were on, so the
    // haptic count is compared with the sounds made from here on.
    const size_t stepsBefore = PlaysOf(STEP_SFX);
    harness.RunFor(0.5);
    // The first reading counts as a rise: one step forward, onto a clear cell.
    EXPECT_EQ(Cell(), glm::ivec2(1, 0));
    EXPECT_FALSE(LevelOf().IsDead());

    // Facing left, a step back goes right; facing down, a step back goes up.
    Turn(harness, 1);
    EXPECT_EQ(PlaysOf(TURN_SFX), 1u);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::SoftImpact), 1u);
    // At 90 degrees the player faces (0, -1), so a fall in volume moves it by the opposite (0, 1)
    // and column 0 becomes 1.
    Volume(harness, 0.45f);
    EXPECT_EQ(Cell(), glm::ivec2(1, 1));
    Turn(harness, 1);
    Volume(harness, 0.4f);
    EXPECT_EQ(Cell(), glm::ivec2(2, 1));
    // Two turns so far give 180 degrees; three more give 450, which faces left again, so the next
    // step back goes right.
    Turn(harness, 3);
    Volume(harness, 0.35f);
    EXPECT_EQ(Cell(), glm::ivec2(2, 2));
    Turn(harness, 1);
    Volume(harness, 0.3f);
    Volume(harness, 0.25f);
    EXPECT_EQ(Cell(), glm::ivec2(4, 2));
    Turn(harness, 3);
    Volume(harness, 0.2f);
    Volume(harness, 0.15f);
    EXPECT_EQ(Cell(), glm::ivec2(4, 4));
    // Still facing left on (4, 4), a step back leaves the grid to the right, and from this cell
    // that wins.
    Volume(harness, 0.1f);
    EXPECT_TRUE(LevelOf().IsWon());
    EXPECT_LT(glm::distance(glm::vec2(LevelOf()._player->Position()),
                            glm::vec2(harness.Get("Exit").GetTransform().Position())),
              1e-3f);
    EXPECT_FALSE(harness.Get("Hazard1").GetComponent<Engine::SpriteRenderer>()->Enabled())
        << "every hazard bursts";
    // The first reading makes one step and the eight volume changes make eight more; the step out
    // of the grid sounds too.
    EXPECT_EQ(PlaysOf(STEP_SFX), 9u);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::LightImpact), PlaysOf(STEP_SFX) - stepsBefore);
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

TEST(Level160Test, AStepIntoAHazardBurstsThePlayerAndASecondLaterAllIsBack) {
    LevelHarness harness(WithVolume(0.5f));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.5);
    ASSERT_EQ(Cell(), glm::ivec2(1, 0));
    Engine::SceneObject& hazard = harness.Get("Hazard1");
    Engine::SceneObject& player = harness.Get("Player");

    // Facing down, a step back goes up into the star on (2, 0).
    Turn(harness, 2);
    harness.Device().mediaVolume = 0.4f;
    harness.RunFor(0.4);
    EXPECT_TRUE(LevelOf().IsDead());
    EXPECT_FALSE(player.GetComponent<Engine::SpriteRenderer>()->Enabled());
    EXPECT_FALSE(hazard.GetComponent<Engine::SpriteRenderer>()->Enabled());
    EXPECT_FALSE(hazard.GetComponent<Engine::Collider2D>()->Enabled());
    EXPECT_TRUE(harness.Get("Hazard1Burst").ActiveSelf());
    EXPECT_FALSE(player.GetComponent<Plumwick::Tools::TraceMaker>()->IsActive());
    // Taps and volume changes while dead do nothing, and a change undone meanwhile is never counted.
    const size_t steps = PlaysOf(STEP_SFX);
    harness.Tap("Player");
    harness.Device().mediaVolume = 0.9f;
    harness.RunFor(0.2);
    // This restores the volume that made the fatal step before the level is alive to count again.
    harness.Device().mediaVolume = 0.4f;
    EXPECT_EQ(PlaysOf(TURN_SFX), 2u);

    harness.RunFor(0.6);
    EXPECT_FALSE(LevelOf().IsDead());
    EXPECT_EQ(Cell(), glm::ivec2(0, 0));
    EXPECT_TRUE(player.ActiveSelf());
    EXPECT_TRUE(player.GetComponent<Engine::SpriteRenderer>()->Enabled());
    // The w of a rotation is the cosine of half its angle: 1 when unturned, but 0 at the 180
    // degrees the player had when it died.
    EXPECT_NEAR(LevelOf()._player->Rotation().w, 1.0f, 1e-4f) << "back to its start rotation";
    EXPECT_TRUE(hazard.GetComponent<Engine::SpriteRenderer>()->Enabled());
    EXPECT_TRUE(hazard.GetComponent<Engine::Collider2D>()->Enabled());
    EXPECT_FALSE(harness.Get("Hazard1Burst").ActiveSelf());
    EXPECT_TRUE(player.GetComponent<Plumwick::Tools::TraceMaker>()->IsActive());
    harness.RunFor(0.5);
    // The last counted volume outlives the death. A gate started afresh would take 0.4 as a rise
    // from 0 and step the player to (1, 0).
    EXPECT_EQ(PlaysOf(STEP_SFX), steps);
    EXPECT_EQ(Cell(), glm::ivec2(0, 0));

    // The volume still counts from its last counted reading.
    Volume(harness, 0.7f);
    EXPECT_EQ(Cell(), glm::ivec2(1, 0));
}

TEST(Level160Test, AStepOffTheGridAnywhereButTheLastCellIsRefused) {
    LevelHarness harness(WithVolume(0.5f));
    ASSERT_TRUE(harness.LevelOpen());
    HapticsOn haptics;
    const size_t stepsBefore = PlaysOf(STEP_SFX);
    harness.RunFor(0.5);
    ASSERT_EQ(Cell(), glm::ivec2(1, 0));
    Turn(harness, 1);
    const glm::vec3 before = LevelOf()._player->Position();
    // Facing left from column 0, a rise aims at column -1, which is off the grid.
    Volume(harness, 0.6f);
    EXPECT_EQ(Cell(), glm::ivec2(1, 0));
    EXPECT_FALSE(LevelOf().IsBusy());
    EXPECT_LT(glm::distance(LevelOf()._player->Position(), before), 1e-4f);
    EXPECT_EQ(PlaysOf(STEP_SFX), 2u) << "the step sound plays for a refused step too";
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::LightImpact), PlaysOf(STEP_SFX) - stepsBefore);
}

// A turn does not block the volume: a step during it goes the way of the nearest quarter turn.
TEST(Level160Test, AStepDuringATurnGoesTheWayOfTheNearestQuarter) {
    LevelHarness harness(WithVolume(0.5f));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.5);
    ASSERT_EQ(Cell(), glm::ivec2(1, 0));
    harness.Tap("Player");
    harness.Frames(3);
    harness.Device().mediaVolume = 0.4f;
    harness.Frames(1);
    const float degrees = glm::degrees(glm::eulerAngles(LevelOf()._player->Rotation()).z);
    // The angle must be past 45, since a tie there rounds to 0 degrees and the step back would
    // then go down instead of right.
    EXPECT_GT(degrees, 45.0f);
    EXPECT_LT(degrees, 89.0f) << "still turning";
    EXPECT_EQ(Cell(), glm::ivec2(1, 1)) << "a step back while facing left goes right";
}

TEST(Level160Test, WithoutAVolumeReadingThePlayerStepsOnceAndNoMore) {
    // No volume is set at boot here. The level then works with a steady 0.5, which counts once as
    // a rise from 0 and never changes again.
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(2.0);
    EXPECT_EQ(Cell(), glm::ivec2(1, 0));
    EXPECT_EQ(PlaysOf(STEP_SFX), 1u);
    EXPECT_FLOAT_EQ(LevelOf().CurrentVolume(), 0.5f);
}

}  // namespace
