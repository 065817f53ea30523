/*
 * Plays level 212 through a harness by pressing the heart and moving the finger to chosen heights,
 * then reads back what the level did. HeartDrag carries the finger position from one move to the
 * next, so a test is one unbroken drag. One test compares the fill mask with the heart's height up
 * to the win, another counts heartbeats against the fill, and the last checks the hint texts.
 * HeightOf turns a fill share into a world height, so the steps can be written as fractions.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/content/Locale.h"
#include "engine/content/Localization.h"
#include "engine/device/HapticPreset.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/common/Managers/LocalizationHelper.h"
#include "game/levels/201-300/Level212/Level212.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/kit/drag/DraggerWithPhysics.h"
#include "tests/engine/content/LocalizationTestSupport.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/HeldDrag.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/LevelHints.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level212;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::DragAndHold;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::HeldDrag;
using Plumwick::Testing::LevelHarness;
using Plumwick::Testing::TheComponent;

constexpr int LEVEL_ID = 212;
constexpr const char* HEARTBEAT_SFX = "43_Heartbeat";
constexpr const char* KISS_SFX = "212_Kiss_Smooch";
constexpr float START_Y = -2.5f;
constexpr float TARGET_Y = 3.0f;
constexpr float HEART_SIZE = 1.5f;

// The count is a running total for the sound group, so the tests compare it with earlier totals
// instead of expecting it to start over.
size_t Plays(const char* group) {
    return Engine::Audio::Silent().PlaysOf(group).size();
}

float HeartY(LevelHarness& harness) {
    return harness.Get("HeartOutline").GetTransform().Position().y;
}

// The height at which the heart is that full.
float HeightOf(float ratio) {
    // Linear between the two heights, which lie 5.5 apart: 0.6 gives -2.5 + 3.3 = 0.8.
    return START_Y + ratio * (TARGET_Y - START_Y);
}

// The finger, already on the heart, moved to a height and held there until the heart has caught up.
class HeartDrag {
public:
    // Presses at the heart's own centre and does not let go, so the drag lasts as long as the
    // test. The harness is held by reference and must outlive this object.
    explicit HeartDrag(LevelHarness& harness) : _harness(harness) {
        _finger = harness.Get("Heart").GetTransform().Position();
        harness.Press(harness.ScreenPointOfWorld(_finger));
    }
    // Starts from where the last move ended and changes only the height. The flags say that the
    // finger is already down and stays down, so successive calls join into one drag.
    void To(float y) {
        _finger = DragAndHold(
            _harness, _finger, {{_finger.x, y}},
            HeldDrag{.release = false, .alreadyDown = true, .worldStep = 0.05f, .holdFrames = 60});
    }
    glm::vec3 Finger() const { return _finger; }

private:
    LevelHarness& _harness;
    glm::vec3 _finger;
};

TEST(Level212Test, TheFillFollowsTheHeightAndTheHeartIsFullAndWonOnlyAtTheTargetHeight) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    HapticsOn haptics;
    harness.RunFor(0.5);
    Level212& level = TheComponent<Level212>();
    const Engine::Transform& mask = harness.Get("HeartFillMask").GetTransform();
    HeartDrag drag(harness);

    // Below the start is empty; above it the mask's share of the heart is the share of the way up,
    // its bottom on the heart's bottom.
    for (const float y :
         {START_Y - 0.8f, HeightOf(0.25f), HeightOf(0.6f), START_Y + 0.5f, TARGET_Y - 0.05f}) {
        // The heights are not in rising order: after 0.6 of the way comes START_Y + 0.5, about
        // 0.09, so the mask has to shrink again as well as grow.
        SCOPED_TRACE(y);
        drag.To(y);
        const float heart = HeartY(harness);
        // Taken from the heart's real height, not the finger's. Only the lower end needs a clamp,
        // because these heights stop short of the target.
        const float ratio = std::max(0.0f, (heart - START_Y) / (TARGET_Y - START_Y));
        EXPECT_NEAR(mask.LocalScale().y, ratio * HEART_SIZE, 1e-3f);
        // The mask scales about its centre, so its bottom is the centre less half its height. At
        // 0.6 it is 0.9 tall, and with the heart at 0.8 its bottom belongs at 0.05.
        EXPECT_NEAR(mask.Position().y - mask.LocalScale().y * 0.5f, heart - HEART_SIZE * 0.5f, 1e-3f);
        EXPECT_FALSE(level.IsComplete());
    }
    EXPECT_EQ(Plays(KISS_SFX), 0u);

    // Up past the target height a little at a time: full in the frame it gets there.
    float before = HeartY(harness);
    glm::vec3 finger = drag.Finger();
    for (int frame = 0; frame < 120 && !level.IsComplete(); ++frame) {
        // Read before the move, so when the loop ends this still holds the height from just before
        // the winning step. The two checks below then show that the win came in the step that
        // crossed the target.
        before = HeartY(harness);
        finger.y += 0.01f;
        harness.MoveTo(harness.ScreenPointOfWorld(finger));
    }
    ASSERT_TRUE(level.IsComplete());
    EXPECT_LT(before, TARGET_Y);
    EXPECT_GE(HeartY(harness), TARGET_Y);
    // The heart may have gone slightly past the target, but the mask must stop at the full size.
    EXPECT_NEAR(mask.LocalScale().y, HEART_SIZE, 1e-4f);
    EXPECT_EQ(Plays(KISS_SFX), 1u);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::Success), 1u);
    EXPECT_FALSE(harness.Get("Heart").GetComponent<Plumwick::Tools::DraggerWithPhysics>()->IsDragging())
        << "the drag stops although the finger is still down";
    EXPECT_EQ(harness.RunUntilFinished(30.0), LevelFinishStatus::Success);
}

TEST(Level212Test, AHeartbeatComesWithEachNewTwentiethAndAfterADropFromTheLowPoint) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    HapticsOn haptics;
    harness.RunFor(0.5);
    Level212& level = TheComponent<Level212>();
    HeartDrag drag(harness);

    // Fill held at, and the beats heard by then.
    drag.To(HeightOf(0.045f));
    EXPECT_EQ(Plays(HEARTBEAT_SFX), 0u) << "not above a twentieth yet";
    drag.To(HeightOf(0.07f));
    EXPECT_EQ(Plays(HEARTBEAT_SFX), 1u);
    drag.To(HeightOf(0.5f));
    const size_t atHalf = Plays(HEARTBEAT_SFX);
    // A range, because the heart moves in steps and a beat can come a little after its twentieth
    // is passed, which pushes the following ones up too.
    EXPECT_GE(atHalf, 8u);
    EXPECT_LE(atHalf, 10u);
    EXPECT_GT(level.LastFeedbackRatio(), 0.45f);

    drag.To(HeightOf(0.3f));
    EXPECT_EQ(Plays(HEARTBEAT_SFX), atHalf) << "no beat on the way down";
    // With no beat played, the stored ratio has still followed the fill down. The next beat is
    // therefore due above 0.35, which 0.34 misses and 0.37 passes.
    EXPECT_NEAR(level.LastFeedbackRatio(), 0.3f, 0.005f);
    drag.To(HeightOf(0.34f));
    EXPECT_EQ(Plays(HEARTBEAT_SFX), atHalf) << "not a twentieth above the low point";
    drag.To(HeightOf(0.37f));
    EXPECT_EQ(Plays(HEARTBEAT_SFX), atHalf + 1);
    EXPECT_GT(level.LastFeedbackRatio(), 0.35f);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::LightImpact), atHalf + 1);
    EXPECT_FALSE(level.IsComplete());
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);
}

TEST(Level212Texts, ThreeHintsInEveryLanguageEachATranslation) {
    Plumwick::Testing::ExpectHintsInEveryLanguage("212", 3);
}

}  // namespace
