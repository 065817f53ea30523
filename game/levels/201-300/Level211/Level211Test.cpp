/*
 * Plays the level through a harness that presses, moves and releases a pointer, then checks
 * stretch, scale, sounds, haptics and the finish status. One test calls the spring-back rule
 * directly, without a scene. World points are turned into screen points before each input, so
 * distances in the tests are in the same units as the stretch. The helpers look up the live level
 * on each call and therefore need an open level.
 */
#include "game/levels/201-300/Level211/Level211.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/kit/drag/Dragger.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level211;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 211;
// At the level's spring-back speed of 15, one such frame takes 15 / 60 = 0.25 of the stretch.
constexpr float FRAME = 1.0f / 60.0f;

Level211& LevelOf() {
    return Plumwick::Testing::TheComponent<Level211>();
}

// Dereferences without a null check, so tests first assert that the level is open.
Engine::TextRenderer& S() {
    return *LevelOf()._textMeshPro.Get();
}

// The middle of the S's glyph, in the world.
glm::vec3 OnTheS() {
    // This point moves as the S grows from its corner, so tests store it before a pull and ask
    // again for a later grab.
    return S().GetBounds().center;
}

// Inside the S's rectangle, at its top-right corner, where the glyph leaves paper.
glm::vec3 BesideTheS() {
    // The object's position is the pivot corner; a step of 0.1 left and down lands just inside the
    // rectangle.
    return S().GetTransform().Position() - glm::vec3(0.1f, 0.1f, 0.0f);
}

glm::vec3 Below(const glm::vec3& point, float distance) {
    return point - glm::vec3(0.0f, distance, 0.0f);
}

// The held finger moves from `from` straight down by `distance` (up when negative) over `frames` frames.
void Pull(LevelHarness& harness, const glm::vec3& from, float distance, int frames = 12) {
    // Starts at 1 because the finger is already at `from`; the last step lands on the full
    // distance. A pull of 2.0 over 12 frames moves about 0.17 a frame.
    for (int i = 1; i <= frames; ++i) {
        harness.MoveTo(harness.ScreenPointOfWorld(Below(from, distance * static_cast<float>(i) / frames)));
    }
}

// A press at `from` and a pull; held, not released.
void PressAndPull(LevelHarness& harness, const glm::vec3& from, float distance, int frames = 12) {
    // The drag can only begin here, on the press, so `from` must lie on the glyph for the pull to
    // count.
    harness.Press(harness.ScreenPointOfWorld(from));
    Pull(harness, from, distance, frames);
}

void ReleaseAt(LevelHarness& harness, const glm::vec3& at) {
    harness.Release(harness.ScreenPointOfWorld(at));
}

TEST(Level211Rules, TheReleasedStretchLosesItsShareOfEveryFrameAndEndsAtNothing) {
    EXPECT_FLOAT_EQ(Level211::SnappedBack(1.0f, FRAME, 15.0f), 0.75f)
        << "a quarter of it at 60 frames a second";
    // The share would be 0.1 * 15 = 1.5 and is clamped to 1, so the result is zero and not
    // negative.
    EXPECT_FLOAT_EQ(Level211::SnappedBack(2.0f, 0.1f, 15.0f), 0.0f) << "a long frame takes it all";
    // 0.012 * 0.75 = 0.009, which falls under the cut-off.
    EXPECT_FLOAT_EQ(Level211::SnappedBack(0.012f, FRAME, 15.0f), 0.0f) << "under 0.01 is nothing";
    float stretch = 1.0f;
    int frames = 0;
    // The frame limit keeps the test from hanging if the stretch never reaches zero.
    while (stretch > 0.0f && frames < 100) {
        stretch = Level211::SnappedBack(stretch, FRAME, 15.0f);
        ++frames;
    }
    // After 16 frames 0.75^16 is about 0.01002, still just above the cut-off; the 17th frame
    // brings it to about 0.0075, which becomes zero.
    EXPECT_EQ(frames, 17);
}

TEST(Level211Test, PullingTheSDownFarEnoughStretchesItFromItsTopRightCornerAndWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    // Start has to have set the pivot and recorded the scale before the test measures anything.
    harness.Frames(2);
    const glm::vec3 corner = S().GetTransform().Position();
    const glm::vec3 startScale = S().GetTransform().LocalScale();
    const glm::vec3 grab = OnTheS();
    // Guards the set-up: a grab point off the glyph would make the pull fail for the wrong reason.
    ASSERT_GE(S().FindCharacterAt(harness.ScreenPointOfWorld(grab)), 0);
    // Clears earlier plays so that the count below covers this pull alone.
    Engine::Audio::Silent().ClearRecord();
    HapticsOn haptics;

    // 2.0 stays short of the goal of 3.5, so the drag is still open for the checks in between.
    PressAndPull(harness, grab, 2.0f);
    EXPECT_TRUE(LevelOf().IsDraggingS());
    EXPECT_NEAR(LevelOf().CurrentStretch(), 2.0f, 0.05f);
    EXPECT_NEAR(S().GetTransform().LocalScale().x, startScale.x + LevelOf().CurrentStretch(), 1e-4f);
    EXPECT_NEAR(S().GetTransform().LocalScale().y, startScale.y + LevelOf().CurrentStretch(), 1e-4f);
    EXPECT_FLOAT_EQ(S().GetTransform().LocalScale().z, startScale.z);
    EXPECT_EQ(S().GetTransform().Position(), corner) << "the top-right corner stays put";
    EXPECT_EQ(S().Pivot(), glm::vec2(1.0f, 1.0f));
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);

    // The pull goes from 2.3 to 3.8 in steps of 0.3. It meets 3.5 around the fifth step, and the
    // sixth leaves room for rounding in the conversion between world and screen.
    for (int i = 1; i <= 6; ++i) {
        harness.MoveTo(harness.ScreenPointOfWorld(Below(grab, 2.0f + 0.3f * static_cast<float>(i))));
    }
    EXPECT_TRUE(LevelOf().IsLevelPassed());
    EXPECT_FALSE(LevelOf().IsDraggingS());
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(LevelOf().enlargeSFX).size(), 1u);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::SoftImpact), 1u);
    const glm::vec3 wonScale = S().GetTransform().LocalScale();
    EXPECT_GE(wonScale.y - startScale.y, LevelOf()._stretchGoal);
    // Ten frames of spring-back would take most of the stretch away, so an unchanged scale shows
    // that winning has switched it off.
    harness.Release(harness.ScreenPointOfWorld(Below(grab, 4.0f)));
    harness.Frames(10);
    EXPECT_EQ(S().GetTransform().LocalScale(), wonScale) << "the won S keeps its stretch";
    EXPECT_EQ(harness.RunUntilFinished(8.0), LevelFinishStatus::Success);
}

TEST(Level211Test, AReleasedPullSpringsBackAndASecondGrabGoesOnFromWhatRemains) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Frames(2);
    const glm::vec3 grab = OnTheS();
    PressAndPull(harness, grab, 2.0f);
    ReleaseAt(harness, Below(grab, 2.0f));
    // The release frame already springs back once, which takes 2.0 to about 1.5.
    const float left = LevelOf().CurrentStretch();
    EXPECT_FALSE(LevelOf().IsDraggingS());
    EXPECT_GT(left, 0.5f) << "one frame takes a quarter";
    EXPECT_LT(left, 2.0f);

    // Grabbed again at once, on the grown S: 2 more units are enough together with what is left.
    const glm::vec3 again = OnTheS();
    ASSERT_GE(S().FindCharacterAt(harness.ScreenPointOfWorld(again)), 0);
    harness.Press(harness.ScreenPointOfWorld(again));
    // The press sets the drag flag in Update, so LateUpdate skips the spring-back in that same
    // frame.
    EXPECT_NEAR(LevelOf().CurrentStretch(), left, 1e-4f) << "a new pull starts from the remaining stretch";
    // The whole pull is 3.0, less than the goal of 3.5, so the level can only be won if the
    // remaining stretch counts too.
    for (int i = 1; i <= 8; ++i) {
        harness.MoveTo(harness.ScreenPointOfWorld(Below(again, 3.0f * static_cast<float>(i) / 8)));
        if (LevelOf().IsLevelPassed()) {
            break;
        }
    }
    EXPECT_TRUE(LevelOf().IsLevelPassed());
    EXPECT_EQ(harness.RunUntilFinished(8.0), LevelFinishStatus::Success);
}

TEST(Level211Test, PushingUpPastTheGrabLeavesTheSAtItsOwnSizeAndALetGoSAtItsOwnSizeInTheEnd) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Frames(2);
    const glm::vec3 startScale = S().GetTransform().LocalScale();
    const glm::vec3 grab = OnTheS();
    PressAndPull(harness, grab, 1.0f);
    // The finger is 1.0 below the grab and rises by 2.5, ending 1.5 above it. The raw stretch
    // would be -1.5 and is held at 0.
    Pull(harness, Below(grab, 1.0f), -2.5f, 8);
    EXPECT_FLOAT_EQ(LevelOf().CurrentStretch(), 0.0f);
    EXPECT_FLOAT_EQ(S().GetTransform().LocalScale().x, startScale.x) << "never smaller than it started";
    ReleaseAt(harness, Below(grab, -1.5f));

    // The S is back at its own size, so the first grab point is on the glyph again.
    PressAndPull(harness, grab, 1.5f);
    ReleaseAt(harness, Below(grab, 1.5f));
    // A stretch of 1.5 needs 18 frames to vanish at a quarter a frame; the release frame and these
    // 20 cover that.
    harness.Frames(20);
    EXPECT_FLOAT_EQ(LevelOf().CurrentStretch(), 0.0f);
    EXPECT_EQ(S().GetTransform().LocalScale(), startScale);
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);
}

// The position is a function because the parameters are created before a level is open; lambdas
// without captures convert to this pointer type.
struct MissCase {
    const char* what;
    // Where the press goes down, found once the level runs.
    glm::vec3 (*where)(LevelHarness&);
};

class Level211Misses : public ::testing::TestWithParam<MissCase> {};

// A press that is not on the S's glyph pulls nothing, even dragged down over the S.
TEST_P(Level211Misses, APressBesideTheSPullsNothing) {
    const MissCase& c = GetParam();
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Frames(2);
    const glm::vec3 startScale = S().GetTransform().LocalScale();
    const glm::vec3 from = c.where(harness);
    // Makes sure that the point really misses the glyph, or the case would prove nothing.
    ASSERT_LT(S().FindCharacterAt(harness.ScreenPointOfWorld(from)), 0) << c.what;
    const glm::vec3 over = OnTheS();
    harness.Press(harness.ScreenPointOfWorld(from));
    // Moving onto the S with the finger already down must not start a drag, since only the frame
    // of the press is tested against the glyph.
    harness.MoveTo(harness.ScreenPointOfWorld(over));
    // 4.8 is well past the goal of 3.5, so a drag begun by mistake would win and be noticed.
    Pull(harness, over, 4.8f);
    EXPECT_FALSE(LevelOf().IsDraggingS()) << c.what;
    EXPECT_FLOAT_EQ(LevelOf().CurrentStretch(), 0.0f) << c.what;
    EXPECT_EQ(S().GetTransform().LocalScale(), startScale) << c.what;
    harness.Release(harness.ScreenPointOfWorld(Below(over, 4.8f)));
    // Lets time pass so that a delayed finish would show up as well.
    harness.RunFor(2.0);
    EXPECT_EQ(harness.FinishStatus(), std::nullopt) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Presses, Level211Misses,
                         ::testing::Values(MissCase{"the paper of the S's own rectangle",
                                                    [](LevelHarness&) { return BesideTheS(); }},
                                           MissCase{
                                               "a block",
                                               [](LevelHarness& harness) {
                                                   return harness.Get("Block2").GetTransform().Position();
                                               }},
                                           MissCase{"the empty paper left of the S", [](LevelHarness&) {
                                                        return OnTheS() - glm::vec3(2.2f, 0.0f, 0.0f);
                                                    }}));

// Blocks are decoys: each pick-up knocks, buzzes and pulses from the block's own scale again.
TEST(Level211Test, PickingUpABlockOnlyPulsesItFromItsOwnScale) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Frames(2);
    Engine::SceneObject& block = harness.Get("Block1");
    const glm::vec3 scale = block.GetTransform().LocalScale();
    Engine::Audio::Silent().ClearRecord();
    HapticsOn haptics;
    const glm::vec2 at = harness.ScreenPointOf(block);
    harness.Press(at);
    // Six frames are about 0.1 s, within the 0.2 s swell, so the block is still larger than at
    // rest when it is picked up again.
    harness.Frames(6);
    EXPECT_GT(block.GetTransform().LocalScale().x, scale.x) << "the pulse swells";
    harness.Release(at);
    harness.Press(at);
    // A full swell adds 1.1 * 0.05 = 0.055 and one frame of it about 0.005. The limit of 0.01
    // therefore allows the new pulse's first frame but not the size left over from the old one.
    EXPECT_LT(block.GetTransform().LocalScale().x - scale.x, 0.01f)
        << "a second pick-up restarts from the start scale";
    harness.Release(at);
    // One second outlasts the swell and the return, so the block must be back at its own scale.
    harness.RunFor(1.0);
    EXPECT_LT(glm::distance(block.GetTransform().LocalScale(), scale), 1e-5f);
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(LevelOf().blockTouchSFX).size(), 2u);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::LightImpact), 2u);
    EXPECT_FALSE(LevelOf().IsDraggingS());
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);
}

}  // namespace
