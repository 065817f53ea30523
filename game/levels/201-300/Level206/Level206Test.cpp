/*
 * Plays the skewer level through simulated drags in a harness and reads the result from positions,
 * sounds, haptics, tweens and the level's own state. The drags go in small steps, so that physics
 * contacts and the level's limits act along the way as they do under a real finger. The tests
 * cover the full solution, a free piece's return, outline flashes, the reach of an end and the
 * hold on a locked piece. Each run first lets half a second pass before it reads or moves
 * anything.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/device/HapticPreset.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/levels/201-300/Level206/Level206.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/HeldDrag.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level206;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::DragAndHold;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;
using Plumwick::Testing::TheComponent;

constexpr int LEVEL_ID = 206;
constexpr const char* SKEWER_SFX = "206_Skewer";
// These repeat the skewer's geometry from the scene and have to change along with it.
constexpr float BAR_Y = -1.0f;
constexpr float LEFT = -2.0f;
constexpr float RIGHT = 2.0f;

glm::vec3 At(LevelHarness& harness, const std::string& name) {
    return harness.Get(name).GetTransform().Position();
}

size_t Plays(const char* group) {
    return Engine::Audio::Silent().PlaysOf(group).size();
}

// Starts from where the piece is now, so calls can follow one another. With release set to false
// the finger stays down and the caller has to lift it.
void Drag(LevelHarness& harness, const std::string& piece, const std::vector<glm::vec2>& waypoints,
          bool release = true) {
    DragAndHold(harness, At(harness, piece), waypoints, {.release = release, .worldStep = 0.08f});
    if (release) {
        // Gives the level time to handle the release before the caller checks anything.
        harness.Frames(2);
    }
}

TEST(Level206Test, EveryPiecePushedOnFromAnEndAndSlidBetweenTheEndsIsSkeweredAndWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    HapticsOn haptics;
    harness.RunFor(0.5);
    Level206& level = TheComponent<Level206>();
    // The scene builds the pieces without an emitter, so finding one shows that the level's Start
    // has run.
    for (const char* piece : {"Meat", "Pepper", "Onion"}) {
        EXPECT_NE(harness.Get(piece).GetComponent<Plumwick::Tools::TriggerEmitter>(), nullptr)
            << piece << " gets its contact reporter from the level";
    }

    // Each piece: the way round to an end, then along the skewer to its place.
    const struct {
        const char* piece;
        std::vector<glm::vec2> way;
    } threads[] = {
        {"Meat", {{LEFT - 0.4f, 0.8f}, {LEFT - 0.4f, BAR_Y}, {-1.0f, BAR_Y}}},
        {"Pepper", {{RIGHT + 0.4f, 0.6f}, {RIGHT + 0.4f, BAR_Y}, {0.0f, BAR_Y}}},
        {"Onion", {{RIGHT + 0.4f, -2.8f}, {RIGHT + 0.4f, BAR_Y}, {1.0f, BAR_Y}}},
    };
    size_t threaded = 0;
    for (const auto& thread : threads) {
        SCOPED_TRACE(thread.piece);
        Drag(harness, thread.piece, thread.way);
        ++threaded;
        EXPECT_EQ(level.OnBar().size(), threaded);
        EXPECT_NEAR(At(harness, thread.piece).y, BAR_Y, 0.02f);
        EXPECT_NEAR(At(harness, thread.piece).x, thread.way.back().x, 0.1f);
        // One sound per piece, played when it locks; later moves must not add another.
        EXPECT_EQ(Plays(SKEWER_SFX), threaded);
        if (threaded < 3) {
            EXPECT_FALSE(level.LevelCompleted());
        }
        harness.RunFor(0.3);
    }
    EXPECT_TRUE(level.LevelCompleted());
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::SoftImpact), 3u);
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

TEST(Level206Test, AFreePieceLetGoGlidesHomeAndBumpsIntoTheSkewerOnTheWay) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.5);
    Level206& level = TheComponent<Level206>();
    const glm::vec3 home = At(harness, "Onion");

    // Straight up at the skewer: it stops under it.
    Drag(harness, "Onion", {{home.x, 0.0f}}, false);
    // The skewer's lower edge is at -1.06 and the onion is 0.25 from centre to edge, so it should
    // stop near -1.31, while the finger goes on to 0.
    EXPECT_LT(At(harness, "Onion").y, BAR_Y - 0.2f) << "the skewer is solid for a free piece";
    // Lifted where the finger is, which is not where the blocked piece is.
    harness.Release(harness.ScreenPointOfWorld({home.x, 0.0f, 0.0f}));
    // Slightly longer than the glide home, which takes 0.5 seconds.
    harness.RunFor(0.6);
    EXPECT_NEAR(glm::length(At(harness, "Onion") - home), 0.0f, 0.02f);
    EXPECT_TRUE(level.OnBar().empty());
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);
}

// Moves a held piece's finger in small steps and says whether the outline flashed on the way.
bool OutlineFlashesAlong(LevelHarness& harness, glm::vec3& finger, glm::vec2 to, const std::string& outline) {
    const Engine::Transform& ring = harness.Get(outline).GetTransform();
    bool flashed = false;
    const glm::vec2 from{finger};
    for (int step = 1; step <= 30; ++step) {
        const glm::vec2 point = from + (to - from) * (static_cast<float>(step) / 30.0f);
        finger =
            DragAndHold(harness, finger, {point}, {.release = false, .alreadyDown = true, .holdFrames = 1});
        // Checked after every small step and remembered, because a flash is short and could be
        // over by the end of the move.
        flashed = flashed || Engine::Tweens::IsTweening(ring);
    }
    return flashed;
}

TEST(Level206Test, OnlyPiecesBumpingEachOtherFlashTheirOutlines) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.5);

    // Into the skewer from below: it stops the piece and flashes nothing.
    const glm::vec3 onion = At(harness, "Onion");
    glm::vec3 finger = DragAndHold(harness, onion, {{onion.x, BAR_Y - 1.0f}},
                                   {.release = false, .worldStep = 0.08f, .holdFrames = 0});
    EXPECT_FALSE(OutlineFlashesAlong(harness, finger, {onion.x, BAR_Y + 0.2f}, "OnionOutline"));
    // Without this check, the missing flash would also be seen if the piece had never touched the
    // skewer.
    EXPECT_LT(At(harness, "Onion").y, BAR_Y - 0.2f) << "the piece reached the skewer";
    harness.Release(harness.ScreenPointOfWorld(finger));
    // Leaves time for the onion to get home before the next drag begins.
    harness.RunFor(1.0);

    // Into another piece: both flash.
    const glm::vec3 meat = At(harness, "Meat");
    const glm::vec3 pepper = At(harness, "Pepper");
    // Brings the meat level with the pepper first, so the second part is a straight push sideways.
    finger = DragAndHold(harness, meat, {{meat.x, pepper.y}}, {.release = false, .holdFrames = 0});
    const Engine::Transform& pepperRing = harness.Get("PepperOutline").GetTransform();
    bool pepperFlashed = false;
    const glm::vec2 from{finger};
    // Each step is 1.8 / 30 = 0.06. The two touch when their centres are 0.3 + 0.25 = 0.55 apart,
    // so contact is due around step 21, and the loop ends at the first flash.
    for (int step = 1; step <= 30 && !pepperFlashed; ++step) {
        const glm::vec2 point =
            from + (glm::vec2(pepper.x, pepper.y) - from) * (static_cast<float>(step) / 30.0f);
        finger =
            DragAndHold(harness, finger, {point}, {.release = false, .alreadyDown = true, .holdFrames = 1});
        pepperFlashed = Engine::Tweens::IsTweening(pepperRing);
        if (pepperFlashed) {
            // Looked at in the same frame, since one bump has to flash both outlines together.
            EXPECT_TRUE(Engine::Tweens::IsTweening(harness.Get("MeatOutline").GetTransform()));
        }
    }
    EXPECT_TRUE(pepperFlashed);
}

TEST(Level206Test, APieceIsThreadedOnlyWithinReachOfAnEnd) {
    // Height of the finger above the left end, and whether the piece is threaded there.
    const struct {
        float above;
        bool threaded;
    } cases[] = {{0.4f, false}, {0.25f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.above);
        LevelHarness harness(LevelHarness::Level(LEVEL_ID));
        ASSERT_TRUE(harness.LevelOpen());
        harness.RunFor(0.5);
        const glm::vec3 home = At(harness, "Meat");
        Drag(harness, "Meat", {{LEFT - 0.4f, 0.8f}, {LEFT - 0.4f, BAR_Y + c.above}});
        // Long enough for a piece that was not threaded to finish its glide home.
        harness.RunFor(0.6);
        Level206& level = TheComponent<Level206>();
        EXPECT_EQ(level.OnBar().size(), c.threaded ? 1u : 0u);
        if (c.threaded) {
            EXPECT_NEAR(At(harness, "Meat").y, BAR_Y, 0.02f) << "put at the skewer's height";
            // The meat is left near x = -2.4, and it locks only from -2 + 0.3 = -1.7 on, so it is
            // on the bar but makes no sound.
            EXPECT_EQ(Plays(SKEWER_SFX), 0u) << "threaded, not yet skewered";
        } else {
            EXPECT_NEAR(glm::length(At(harness, "Meat") - home), 0.0f, 0.02f) << "gone home";
        }
    }
}

TEST(Level206Test, ASkeweredPieceStaysBetweenTheEndsForGood) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.5);
    Drag(harness, "Meat", {{LEFT - 0.4f, 0.8f}, {LEFT - 0.4f, BAR_Y}, {-1.0f, BAR_Y}});
    ASSERT_EQ(Plays(SKEWER_SFX), 1u);
    // Pulled off to the left and up: it slides to the end of the stretch and no further.
    Drag(harness, "Meat", {{-2.6f, 0.5f}});
    harness.RunFor(0.5);
    // The end plus the meat's half width: -2 + 0.3 = -1.7.
    EXPECT_NEAR(At(harness, "Meat").x, LEFT + 0.3f, 0.02f);
    EXPECT_NEAR(At(harness, "Meat").y, BAR_Y, 0.02f);
    EXPECT_EQ(TheComponent<Level206>().OnBar().size(), 1u);
    EXPECT_EQ(Plays(SKEWER_SFX), 1u) << "skewered once";
}

}  // namespace
