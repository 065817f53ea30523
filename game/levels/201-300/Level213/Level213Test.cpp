/*
 * Plays level 213 by dragging the plus sign onto slots found by name and checks the signs, sounds,
 * haptics and finish status. The three tests cover the winning drops, the drops that change
 * nothing, and a wrong drop followed by the fall, the reset and a win. DropOn and DropAt wait out
 * the slide back, so a test that wants to see the sign on its way calls DragThrough directly. The
 * expected times rest on the durations in Level213.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/device/HapticPreset.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/201-300/Level213/Level213.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level213;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;
using Plumwick::Testing::TheComponent;

constexpr int LEVEL_ID = 213;
constexpr const char* CHANGE_TO_PLUS_SFX = "15_Counter_Hit";
constexpr const char* WRONG_DROP_SFX = "24_Wrong_Shake";
// These names must match what the scene builder puts together; the positive side is the one to be
// turned.
const std::vector<std::string> TARGETS = {"SlotXPos1", "SlotXPos2", "SlotYPos1", "SlotYPos2"};
const std::vector<std::string> OTHERS = {"SlotXNeg1", "SlotXNeg2", "SlotYNeg1", "SlotYNeg2"};

size_t Plays(const char* group) {
    return Engine::Audio::Silent().PlaysOf(group).size();
}

// Read anew for each drag, because the sign may not be at its starting place.
glm::vec3 PlusSign(LevelHarness& harness) {
    return harness.Get("PlusSign").GetTransform().Position();
}

bool ShowsPlus(LevelHarness& harness, const std::string& slot) {
    // Both halves count: the plus must be visible and the minus gone.
    return harness.Get(slot + "Plus").ActiveSelf() && !harness.Get(slot + "Minus").ActiveSelf();
}

// The plus sign picked up where it rests and let go at the world point.
void DropAt(LevelHarness& harness, const glm::vec3& point) {
    harness.DragThrough({PlusSign(harness), point});
    // Longer than the 0.2 seconds of the slide, so the sign is at rest when the next drop picks it
    // up.
    harness.RunFor(0.3);
}

void DropOn(LevelHarness& harness, const std::string& slot) {
    // Aims at the slot object itself, which lies a little to the left of its tick's label point.
    DropAt(harness, harness.Get(slot).GetTransform().Position());
}

TEST(Level213Test, ThePlusOnEveryTickRightOfAndAboveZeroWinsWithoutTouchingTheOthers) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    HapticsOn haptics;
    const glm::vec3 start = PlusSign(harness);
    for (size_t i = 0; i < TARGETS.size(); ++i) {
        SCOPED_TRACE(TARGETS[i]);
        EXPECT_FALSE(ShowsPlus(harness, TARGETS[i]));
        DropOn(harness, TARGETS[i]);
        EXPECT_TRUE(ShowsPlus(harness, TARGETS[i]));
        // Compared exactly, as a correct drop writes the stored start position straight back.
        EXPECT_EQ(PlusSign(harness), start) << "the plus sign jumps back";
        EXPECT_EQ(Plays(CHANGE_TO_PLUS_SFX), i + 1);
        // Play stays open after three correct drops and closes with the fourth, where i + 1 is 4.
        EXPECT_EQ(TheComponent<Level213>().IsPlayable(), i + 1 < TARGETS.size());
    }
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::LightImpact), TARGETS.size());
    for (const std::string& slot : OTHERS) {
        EXPECT_FALSE(ShowsPlus(harness, slot)) << slot;
    }
    EXPECT_EQ(Plays(WRONG_DROP_SFX), 0u);
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

TEST(Level213Test, ADropOffTheSlotsOrOnATurnedSlotOnlySlidesThePlusSignBack) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    const glm::vec3 start = PlusSign(harness);

    // Through a slot and out again: leaving it forgets it.
    harness.DragThrough({start, harness.Get("SlotXNeg1").GetTransform().Position(), {-2.0f, 2.0f, 0.0f}});
    EXPECT_EQ(TheComponent<Level213>().DraggerLastTouch(), nullptr);
    // Checked right after the release, before the slide has had its 0.2 seconds.
    EXPECT_NE(PlusSign(harness), start);
    harness.RunFor(0.3);
    EXPECT_NEAR(PlusSign(harness).x, start.x, 1e-4f);
    EXPECT_NEAR(PlusSign(harness).y, start.y, 1e-4f);
    EXPECT_FALSE(ShowsPlus(harness, "SlotXNeg1"));

    DropOn(harness, "SlotXPos1");
    ASSERT_TRUE(ShowsPlus(harness, "SlotXPos1"));
    // Not DropOn, whose wait would hide the difference between a slide and a jump.
    harness.DragThrough({PlusSign(harness), harness.Get("SlotXPos1").GetTransform().Position()});
    EXPECT_NE(PlusSign(harness), start) << "no jump: it slides";
    harness.RunFor(0.3);
    EXPECT_NEAR(PlusSign(harness).y, start.y, 1e-4f);
    EXPECT_EQ(Plays(CHANGE_TO_PLUS_SFX), 1u) << "a turned slot turns no further";
    EXPECT_TRUE(TheComponent<Level213>().IsPlayable());
    EXPECT_FALSE(harness.FinishStatus().has_value());
}

TEST(Level213Test, TurningASlotLeftOfOrBelowZeroDropsEverySignAndThenRestoresAll) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    HapticsOn haptics;
    const glm::vec3 start = PlusSign(harness);
    // Copied before the failure, to compare with the colour after the reset.
    const Engine::Color lineColor = harness.Get("AxisX").GetComponent<Engine::SpriteRenderer>()->GetColor();
    std::vector<glm::vec3> slotsAt;
    for (const std::string& slot : OTHERS) {
        slotsAt.push_back(harness.Get(slot).GetTransform().LocalPosition());
    }
    // Two correct turns first, so that the end of the test can show they are lost as well.
    DropOn(harness, "SlotXPos1");
    DropOn(harness, "SlotYPos2");
    ASSERT_TRUE(ShowsPlus(harness, "SlotYPos2"));

    DropOn(harness, "SlotYNeg1");
    EXPECT_FALSE(TheComponent<Level213>().IsPlayable());
    EXPECT_TRUE(ShowsPlus(harness, "SlotYNeg1"));
    EXPECT_EQ(Plays(WRONG_DROP_SFX), 1u);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::Failure), 1u);

    // Mid-fall: every sign is on its way down, the axes are red, and a drop is not judged.
    harness.RunFor(0.4);
    EXPECT_EQ(harness.Get("AxisX").GetComponent<Engine::SpriteRenderer>()->GetColor(),
              TheComponent<Level213>()._failColor);
    EXPECT_LT(harness.Get("SlotXNeg1").GetTransform().LocalPosition().y, slotsAt[0].y - 1.0f);
    EXPECT_LT(harness.Get("SlotXNeg1Minus").GetComponent<Engine::SpriteRenderer>()->GetColor().a, 0.9f);
    // The sign is left away from its start on purpose; the check further down shows that the reset
    // brings it home.
    harness.DragThrough({PlusSign(harness), harness.Get("SlotXPos2").GetTransform().Position()}, 1.0f);
    EXPECT_FALSE(ShowsPlus(harness, "SlotXPos2"));
    EXPECT_FALSE(TheComponent<Level213>().IsPlayable());

    // This reaches at least 2.0 seconds after the failure. The reset comes at 1.45 at the latest
    // and the lines need 0.5 more, so both are over by 1.95.
    harness.RunFor(1.3);
    EXPECT_TRUE(TheComponent<Level213>().IsPlayable());
    for (size_t i = 0; i < OTHERS.size(); ++i) {
        SCOPED_TRACE(OTHERS[i]);
        // Exact again, because the reset writes the saved local position and does not tween to it.
        EXPECT_EQ(harness.Get(OTHERS[i]).GetTransform().LocalPosition(), slotsAt[i]);
        EXPECT_NEAR(harness.Get(OTHERS[i]).GetTransform().LocalEulerAngles().z, 0.0f, 1e-3f);
        EXPECT_FALSE(ShowsPlus(harness, OTHERS[i]));
        EXPECT_EQ(harness.Get(OTHERS[i] + "Minus").GetComponent<Engine::SpriteRenderer>()->GetColor().a,
                  1.0f);
        EXPECT_EQ(harness.Get(OTHERS[i] + "Outline").GetComponent<Engine::SpriteRenderer>()->GetColor().a,
                  0.0f);
    }
    for (const std::string& slot : TARGETS) {
        EXPECT_FALSE(ShowsPlus(harness, slot)) << "turned back too: " << slot;
        // The crossing bar is a child of a plus that is hidden by now, so this covers the inactive
        // parts that have to be made opaque too.
        EXPECT_EQ(harness.Get(slot + "PlusBar").GetComponent<Engine::SpriteRenderer>()->GetColor().a, 1.0f);
    }
    const Engine::Color lineNow = harness.Get("AxisX").GetComponent<Engine::SpriteRenderer>()->GetColor();
    EXPECT_NEAR(lineNow.r, lineColor.r, 1e-5f);
    EXPECT_NEAR(lineNow.g, lineColor.g, 1e-5f);
    EXPECT_NEAR(lineNow.b, lineColor.b, 1e-5f);
    EXPECT_EQ(PlusSign(harness), start);

    // All four are needed again, including the two that were right before the failure.
    for (const std::string& slot : TARGETS) {
        DropOn(harness, slot);
    }
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

}  // namespace
