/*
 * Drives level 168 through the harness by tapping balls by name, stepping frames and reading back
 * positions, visibility, sounds, haptics and the finish status. Each test that needs a level boots
 * its own, and together they cover a full solution, a wrong contact with and without a second ball
 * in flight, and a ball without a partner. The last test calls ContactTarget directly with plain
 * coordinates. Waits are fixed run times or loops with a frame limit, so a state that never comes
 * fails a check instead of hanging the run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/device/HapticPreset.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/101-200/Level168/Level168.h"
#include "game/levels/BuiltLevels.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/framework/LevelScenes.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level168;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;
using Plumwick::Testing::TheComponent;

constexpr int LEVEL_ID = 168;
constexpr const char* CORRECT_SFX = "168_Correct";
constexpr const char* EXPLOSION_SFX = "168_Explosion";
constexpr const char* BREAK_SFX = "168_Break";
// The order matters: the reset test uses these positions as indices, so 0 is Red1, 1 is Blue1, and
// 3 and 4 are the green pair.
const char* const BALLS[] = {"Red1", "Blue1", "Red2", "Green1", "Green2", "Blue2"};

size_t Plays(const char* group) {
    return Engine::Audio::Silent().PlaysOf(group).size();
}

glm::vec3 At(LevelHarness& harness, const std::string& name) {
    return harness.Get(name).GetTransform().Position();
}

bool Shown(LevelHarness& harness, const std::string& name) {
    return harness.Get(name).ActiveSelf();
}

// The sprite sits on a separate object named after the ball plus "Look", so a ball can be active
// while its picture is switched off. Shown and LookShown together tell a popped ball from a
// removed one.
bool LookShown(LevelHarness& harness, const std::string& ball) {
    return harness.Get(ball + "Look").GetComponent<Engine::SpriteRenderer>()->Enabled();
}

// The travel, the merge and the removal of a pair take well under this.
constexpr double MERGE_SECONDS = 2.0;

// Red goes last because Blue1 lies between Red1 and Red2; the blue pair has to be gone before a
// red ball can get through.
TEST(Level168Test, GreenThenBlueThenRedMergesEveryPairAndWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    HapticsOn haptics;
    harness.RunFor(0.5);
    const struct {
        const char* tapped;
        const char* partner;
    } moves[] = {{"Green1", "Green2"}, {"Blue2", "Blue1"}, {"Red1", "Red2"}};
    int gone = 0;
    for (const auto& move : moves) {
        SCOPED_TRACE(move.tapped);
        // Taken before the tap, so the later distance check shows that the partner never left its
        // place.
        const glm::vec3 partner = At(harness, move.partner);
        harness.Tap(move.tapped);
        // The pop hides both balls a while before they are removed.
        bool hiddenBeforeRemoved = false;
        // The hidden but not yet removed state is brief, so it is looked for after each of the 2.0
        // * 60 = 120 single frames. One check at the end of the run would miss it.
        for (int frame = 0; frame < static_cast<int>(MERGE_SECONDS * 60); ++frame) {
            harness.Frames(1);
            hiddenBeforeRemoved =
                hiddenBeforeRemoved || (Shown(harness, move.partner) && !LookShown(harness, move.partner) &&
                                        !LookShown(harness, move.tapped));
        }
        EXPECT_TRUE(hiddenBeforeRemoved);
        gone += 2;
        // After the third pair the level may already be finished, so the checks below, which
        // expect an unfinished one, are left out and the finish status decides.
        if (gone == 6) {
            break;
        }
        EXPECT_FALSE(Shown(harness, move.tapped));
        EXPECT_FALSE(Shown(harness, move.partner));
        EXPECT_NEAR(glm::length(At(harness, move.partner) - partner), 0.0f, 1e-3f) << "the partner waits";
        EXPECT_EQ(TheComponent<Level168>().GoneCount(), gone);
        EXPECT_EQ(harness.FinishStatus(), std::nullopt);
    }
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
    // One send sound for each of the three taps and one explosion for each merged pair. A break
    // sound would mean that some ball met the wrong one.
    EXPECT_EQ(Plays(CORRECT_SFX), 3u);
    EXPECT_EQ(Plays(EXPLOSION_SFX), 3u);
    EXPECT_EQ(Plays(BREAK_SFX), 0u);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::SoftImpact), 3u);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::RigidImpact), 3u);
}

// The green pair is merged first so that the reset has removed balls to bring back as well as
// balls that are still on the board.
TEST(Level168Test, ABallMetOnTheWayDropsEveryBallOffTheScreenAndBringsBackEvenTheMergedPair) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    HapticsOn haptics;
    harness.RunFor(0.5);
    glm::vec3 starts[6];
    for (int i = 0; i < 6; ++i) {
        starts[i] = At(harness, BALLS[i]);
    }
    harness.Tap("Green2");
    harness.RunFor(MERGE_SECONDS);
    ASSERT_FALSE(Shown(harness, "Green1"));

    // Red's way runs through Blue1.
    harness.Tap("Red1");
    Level168& level = TheComponent<Level168>();
    // Stops at the frame in which the reset begins, so the sound, haptic and position checks below
    // see the moment of contact. After 120 frames without a reset the assertion fails.
    for (int frame = 0; frame < 120 && !level.Resetting(); ++frame) {
        harness.Frames(1);
    }
    ASSERT_TRUE(level.Resetting());
    EXPECT_EQ(Plays(BREAK_SFX), 1u);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::Failure), 1u);
    // The bound works out to 1.0 to the right of where Red1 started.
    EXPECT_LT(At(harness, "Red1").x, starts[0].x + 1.8f - 0.8f) << "stopped at Blue1, not at Red2";
    EXPECT_NEAR(glm::length(At(harness, "Blue1") - starts[1]), 0.0f, 0.05f) << "Blue1 is not pushed";

    // Taps while it falls apart do nothing. Every ball left freezes for the first second, then
    // falls below the screen before the start comes back.
    harness.Tap("Blue2");
    const glm::vec3 frozen = At(harness, "Red2");
    // Stays just inside the one-second freeze, so Red2 must not have moved yet.
    harness.RunFor(0.9);
    EXPECT_NEAR(glm::length(At(harness, "Red2") - frozen), 0.0f, 1e-3f);
    // Collects the lowest height of each ball during the fall. Starting from 0 is enough because
    // the limit checked afterwards lies at -6.
    float lowest[6] = {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
    for (int frame = 0; frame < 60 * 4 && level.Resetting(); ++frame) {
        harness.Frames(1);
        for (int i = 0; i < 6; ++i) {
            lowest[i] = std::min(lowest[i], At(harness, BALLS[i]).y);
        }
    }
    // Indices 3 and 4 are left out: the green pair had merged before the contact and was no longer
    // on the board to fall.
    for (const int i : {0, 1, 2, 5}) {
        EXPECT_LT(lowest[i], -6.0f) << BALLS[i] << " falls below the screen";
    }
    harness.Frames(2);
    EXPECT_FALSE(level.Resetting());
    EXPECT_EQ(level.GoneCount(), 0);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(BALLS[i]);
        EXPECT_TRUE(Shown(harness, BALLS[i]));
        EXPECT_TRUE(LookShown(harness, BALLS[i]));
        EXPECT_NEAR(glm::length(At(harness, BALLS[i]) - starts[i]), 0.0f, 1e-3f);
    }
    // The two sends are Green2 and Red1. A third would mean that the tap on Blue2 during the reset
    // got through.
    EXPECT_EQ(Plays(CORRECT_SFX), 2u) << "the tap during the fall sent nothing";
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);

    // The rebuilt scene plays through.
    for (const char* tapped : {"Green1", "Blue1", "Red2"}) {
        harness.Tap(tapped);
        harness.RunFor(MERGE_SECONDS);
    }
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

TEST(Level168Test, AWrongContactWhileAnotherBallIsOnItsWayRebuildsThatBallTooAndItCanBeSentAgain) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.5);
    const glm::vec3 greenStart = At(harness, "Green2");
    harness.Tap("Green2");
    // Gives Green2 a short head start, so that it is under way but far from merging when Red1 hits
    // Blue1.
    harness.Frames(2);
    // Red's way runs through Blue1, which it meets long before Green2 reaches its partner.
    harness.Tap("Red1");
    Level168& level = TheComponent<Level168>();
    ASSERT_TRUE(harness.FramesUntil([&] { return level.Resetting(); }, 60));
    const glm::vec3 frozen = At(harness, "Green2");
    EXPECT_GT(glm::length(frozen - greenStart), 0.05f) << "Green2 was on its way";
    harness.RunFor(0.5);
    EXPECT_NEAR(glm::length(At(harness, "Green2") - frozen), 0.0f, 1e-3f) << "and froze there";
    // No explosion yet: the contact cut Green2's move short before it could merge.
    EXPECT_EQ(Plays(EXPLOSION_SFX), 0u);

    ASSERT_TRUE(harness.FramesUntil([&] { return !level.Resetting(); }, 60 * 4));
    harness.Frames(2);
    EXPECT_NEAR(glm::length(At(harness, "Green2") - greenStart), 0.0f, 1e-3f);
    // The body has to be Dynamic again after the reset, whatever the interrupted move did to it;
    // position alone would not show this.
    EXPECT_EQ(harness.Get("Green2").GetComponent<Engine::Rigidbody2D>()->BodyType(),
              Engine::RigidbodyType2D::Dynamic);
    EXPECT_EQ(level.GoneCount(), 0);

    // Its cut-short move left nothing behind: sent again, it merges with its partner.
    harness.Tap("Green2");
    harness.RunFor(MERGE_SECONDS);
    EXPECT_FALSE(Shown(harness, "Green2"));
    EXPECT_FALSE(Shown(harness, "Green1"));
    EXPECT_EQ(level.GoneCount(), 2);
    EXPECT_EQ(Plays(EXPLOSION_SFX), 1u);
    // Three sends in all: Green2, Red1 and Green2 again. Only the last one ended in a merge, hence
    // the single explosion above.
    EXPECT_EQ(Plays(CORRECT_SFX), 3u);
}

TEST(Level168Test, ABallWithoutAPartnerCannotBeSentAndKeepsTheLevelFromBeingWon) {
    LevelHarness::Options options = LevelHarness::Level(LEVEL_ID);
    // The altered scene must be registered before the harness is constructed, since the harness
    // boots the level. The normal builder runs first and then one tag is cleared, so everything
    // else stays as in the real level.
    options.beforeBoot = [] {
        Plumwick::Levels::LevelScenes::RegisterOrReplaceForTests(LEVEL_ID, [](Engine::Scene& scene) {
            Plumwick::Levels::BuildLevel168Scene(scene);
            // Red1 is left alone in its tag, and Red2 has none.
            Engine::SceneObject::Find("Red2")->SetTag("");
        });
    };
    LevelHarness harness(options);
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.5);
    for (const char* tapped : {"Green1", "Blue1"}) {
        harness.Tap(tapped);
        harness.RunFor(MERGE_SECONDS);
    }
    // Four of six balls are gone; the two reds are what stands between this state and a win.
    ASSERT_EQ(TheComponent<Level168>().GoneCount(), 4);
    const glm::vec3 red1 = At(harness, "Red1");
    const glm::vec3 red2 = At(harness, "Red2");
    harness.Tap("Red1");
    harness.Tap("Red2");
    // Returns without a status once the five seconds are used up, which shows that no win arrives
    // late.
    EXPECT_EQ(harness.RunUntilFinished(5.0), std::nullopt);
    EXPECT_EQ(Plays(CORRECT_SFX), 2u) << "only the two pairs were sent";
    EXPECT_NEAR(glm::length(At(harness, "Red1") - red1), 0.0f, 1e-3f);
    EXPECT_NEAR(glm::length(At(harness, "Red2") - red2), 0.0f, 1e-3f);
}

// Where a sent ball stops: 0.01 short of touching its partner, on the side it came from; one lying
// on top of its partner comes in from the right.
TEST(Level168Test, ASentBallStopsJustShortOfItsPartnerOnTheSideItCameFrom) {
    // Both balls are given 0.4, so the stopping distance is 0.4 + 0.4 + 0.01 = 0.81. From the left
    // that gives x = 0 - 0.81 = -0.81, and on the diagonal the same length is split evenly between
    // x and y. In the last case the centres are about 0.007 apart, which still counts as lying on
    // top: x = 0.505 + 0.81 = 1.315 and y is the partner's.
    const struct {
        const char* name;
        glm::vec2 moving;
        glm::vec2 pair;
        glm::vec2 expected;
    } cases[] = {
        {"from the left", {-3.0f, 1.0f}, {0.0f, 1.0f}, {-0.81f, 1.0f}},
        {"from the right", {2.0f, 0.0f}, {0.0f, 0.0f}, {0.81f, 0.0f}},
        {"from below", {1.0f, -4.0f}, {1.0f, 0.0f}, {1.0f, -0.81f}},
        {"on a diagonal", {3.0f, 3.0f}, {0.0f, 0.0f}, {0.81f * 0.70710678f, 0.81f * 0.70710678f}},
        {"on top of it", {0.5f, 0.5f}, {0.5f, 0.5f}, {1.31f, 0.5f}},
        {"all but on top", {0.5f, 0.5f}, {0.5f + 0.005f, 0.5f + 0.005f}, {1.315f, 0.505f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const glm::vec2 stop = Level168::ContactTarget(c.moving, 0.4f, c.pair, 0.4f);
        EXPECT_NEAR(stop.x, c.expected.x, 1e-4f);
        EXPECT_NEAR(stop.y, c.expected.y, 1e-4f);
    }
}

}  // namespace
