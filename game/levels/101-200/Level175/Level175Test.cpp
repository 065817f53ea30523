/*
 * Plays the built level through a harness by setting the device's microphone loudness and running
 * frames, then checks the outcome through the level's getters and the scene objects. SingFor acts
 * as the player and aims at one circle after another. The tests cover a full win with the music
 * muted, the wait for the first lift, a miss with its whole reset, and the mapping from loudness
 * to height. Many run times are sums of the level's default delays, so changing those delays means
 * changing the tests.
 */
#include "game/levels/101-200/Level175/Level175.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/PlaylistController.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/common/Managers/AudioManager.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::AudioManager;
using Plumwick::Levels::Level175;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 175;
constexpr int CIRCLES = 4;
// Below the loudness that moves the ball, so the target is the foot of the track.
constexpr float SILENCE = -60.0f;
// Loud enough for the ball's first lift.
constexpr float FIRST_LIFT = -40.0f;

Level175& LevelOf() {
    return Plumwick::Testing::TheComponent<Level175>();
}

// Takes an index from 0, while the scene names its circles from 1.
Engine::SceneObject& Circle(LevelHarness& harness, int index) {
    return harness.Get("SmallCircle" + std::to_string(index + 1));
}

float BallY(LevelHarness& harness) {
    return harness.Get("Ball").GetTransform().LocalPosition().y;
}

// The loudness that holds the ball at a height of its track.
float DbfsFor(float y) {
    // Inverts TargetYFor: on this track y = -1 gives t = 0.4 and so -32 dB. It holds only for
    // heights whose loudness reaches ballMoveEnabledDb, since anything quieter sends the ball to
    // yMin.
    const Level175& level = LevelOf();
    const float t = (y - level.yMin) / (level.yMax - level.yMin);
    return level.dbMin + t * (level.dbMax - level.dbMin);
}

// A controller that doesn't exist counts as no music.
bool MusicPlaying() {
    const std::shared_ptr<Engine::PlaylistController> music =
        Engine::Audio::FindPlaylistController(Engine::Audio::MUSIC_CONTROLLER);
    return music != nullptr && music->IsPlaying();
}

// A player who sings each circle's height in turn, the first circle still on its way first.
// Stops once `eat` circles are gone (and sings nothing after that).
void SingFor(LevelHarness& harness, int eat, double maxSeconds = 20.0) {
    harness.Device().microphoneDbfs = FIRST_LIFT;
    // Counts frames at 60 per second, so the default limit is 1200 frames and a level that gets
    // stuck can't hang the test.
    for (int frame = 0; frame < static_cast<int>(maxSeconds * 60.0); ++frame) {
        int next = 0;
        // Eaten circles are inactive, so the first active one is the next to catch. This relies on
        // them being eaten in spawn order.
        while (next < CIRCLES && !Circle(harness, next).ActiveSelf()) {
            ++next;
        }
        if (next >= eat) {
            harness.Device().microphoneDbfs = SILENCE;
            return;
        }
        // Until the first lift registers, the voice stays at -40 dB, which aims at about -1.9,
        // well above the threshold of -2.95.
        if (LevelOf().SpawnStarted()) {
            harness.Device().microphoneDbfs = DbfsFor(Circle(harness, next).GetTransform().Position().y);
        }
        harness.Frames(1);
        if (harness.FinishStatus().has_value()) {
            return;
        }
    }
}

TEST(Level175Test, SingingEachCircleHeightEatsThemAllAndWinsWithTheMusicSettingUntouched) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Frames(2);
    ASSERT_TRUE(AudioManager::MusicStatus()) << "a new player's music is on";
    EXPECT_TRUE(AudioManager::IsLevelMusicMuted());
    EXPECT_FALSE(MusicPlaying()) << "no music while the level is open";

    const float startScale = harness.Get("Ball").GetTransform().LocalScale().x;
    SingFor(harness, CIRCLES);
    ASSERT_TRUE(LevelOf().IsOver()) << "every circle eaten";
    // With a start scale of 1 and 0.15 per circle, the four catches bring the target to 1.6.
    EXPECT_NEAR(LevelOf().BallScaleTarget(), startScale + CIRCLES * LevelOf().ballScalePerEat, 1e-4f)
        << "one growth per circle";
    harness.RunFor(1.0);
    EXPECT_FALSE(MusicPlaying()) << "still silent after the win, while the level shows";
    EXPECT_TRUE(AudioManager::MusicStatus());
    // The success flow shows its advertisement before it reports the end.
    EXPECT_EQ(harness.RunUntilFinished(30.0), LevelFinishStatus::Success);

    // Time for the level to close, as the mute is lifted only when it is destroyed.
    harness.RunFor(4.0);
    EXPECT_EQ(Engine::FindObjectOfType<Level175>(), nullptr) << "the level has closed";
    EXPECT_FALSE(AudioManager::IsLevelMusicMuted());
    EXPECT_TRUE(AudioManager::MusicStatus()) << "the player's setting was never changed";
    EXPECT_TRUE(MusicPlaying());
}

TEST(Level175Test, NothingSetsOffUntilTheBallFirstRises) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    const glm::vec3 first = Circle(harness, 0).GetTransform().Position();
    // Just below the loudness that moves the ball at all.
    harness.Device().microphoneDbfs = LevelOf().ballMoveEnabledDb - 0.5f;
    // Three spawn intervals long, so a timer running without the lift would have released circles
    // by now.
    harness.RunFor(6.0);
    EXPECT_FALSE(LevelOf().SpawnStarted());
    EXPECT_EQ(Circle(harness, 0).GetTransform().Position(), first);
    EXPECT_FLOAT_EQ(BallY(harness), LevelOf().yMin);

    harness.Device().microphoneDbfs = FIRST_LIFT;
    harness.RunFor(1.0);
    ASSERT_TRUE(LevelOf().SpawnStarted());
    EXPECT_EQ(Circle(harness, 0).GetTransform().Position(), first) << "the first circle waits 2 s";
    // About 2.5 s after the voice began the circle has moved for less than half a second, under
    // 0.8 units, so it is still on its starting side and the distances from the middle can be
    // compared.
    harness.RunFor(1.5);
    EXPECT_NE(Circle(harness, 0).GetTransform().Position().x, first.x);
    EXPECT_LT(std::abs(Circle(harness, 0).GetTransform().Position().x), std::abs(first.x))
        << "towards the middle";
}

TEST(Level175Test, AMissedCircleDropsTheBallAndBringsBackTheEatenOnesWithAFade) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    const float startScale = harness.Get("Ball").GetTransform().LocalScale().x;
    glm::vec3 starts[CIRCLES];
    for (int i = 0; i < CIRCLES; ++i) {
        starts[i] = Circle(harness, i).GetTransform().Position();
    }
    SingFor(harness, 1);
    ASSERT_FALSE(Circle(harness, 0).ActiveSelf()) << "the first circle was eaten";
    // Silence: the second circle passes under the ball and off the far edge.
    harness.Device().microphoneDbfs = SILENCE;
    // The second circle leaves 2 s after the first and needs about 4.2 s to cross, so 8 s is
    // enough for the miss.
    for (int frame = 0; frame < 8 * 60 && !LevelOf().IsResetting(); ++frame) {
        harness.Frames(1);
    }
    ASSERT_TRUE(LevelOf().IsResetting()) << "the miss";
    const glm::vec3 frozen = Circle(harness, 1).GetTransform().Position();
    EXPECT_GT(std::abs(frozen.x), Level175::XBound);
    // Loud enough to aim at yMax if the reading were taken, which makes the check on TargetY below
    // meaningful.
    harness.Device().microphoneDbfs = -5.0f;
    harness.RunFor(0.3);
    EXPECT_EQ(Circle(harness, 1).GetTransform().Position(), frozen) << "frozen: nothing moves";
    EXPECT_FLOAT_EQ(LevelOf().TargetY(), LevelOf().yMin) << "and the voice is ignored";

    harness.Device().microphoneDbfs = SILENCE;
    // Freeze, drop and pause from the miss: the eaten circle is back and fading in.
    harness.RunFor(0.5 + 0.6 + 0.3 + 0.1 - 0.3);
    ASSERT_TRUE(Circle(harness, 0).ActiveSelf());
    EXPECT_EQ(Circle(harness, 0).GetTransform().Position(), starts[0]);
    const float alpha = Circle(harness, 0).GetComponent<Engine::SpriteRenderer>()->GetColor().a;
    EXPECT_GT(alpha, 0.0f);
    EXPECT_LT(alpha, 1.0f) << "fading in";
    EXPECT_EQ(Circle(harness, 1).GetTransform().Position(), starts[1]);
    EXPECT_FLOAT_EQ(Circle(harness, 1).GetComponent<Engine::SpriteRenderer>()->GetColor().a, 1.0f)
        << "a started circle comes back without a fade";
    // By the time of the miss both later circles have set off as well, 2 s and 4 s after the
    // second one, so this checks that they were really moved back.
    for (int i = 2; i < CIRCLES; ++i) {
        EXPECT_EQ(Circle(harness, i).GetTransform().Position(), starts[i])
            << "each started circle back at its place";
    }
    EXPECT_NEAR(BallY(harness), LevelOf().yMin, 1e-4f);

    // Play resumes 0.5 s after the circles return, about 1.9 s after the miss; this runs on to 2.0
    // s.
    harness.RunFor(0.5);
    EXPECT_FALSE(LevelOf().IsResetting());
    EXPECT_FALSE(LevelOf().SpawnStarted()) << "a new attempt waits for the next lift";
    EXPECT_FLOAT_EQ(harness.Get("Ball").GetTransform().LocalScale().x, startScale);
    EXPECT_EQ(LevelOf().BeingSuckedCount(), 0u);

    // The whole attempt again, through to the win.
    SingFor(harness, CIRCLES);
    EXPECT_EQ(harness.RunUntilFinished(30.0), LevelFinishStatus::Success);
}

TEST(Level175Test, LoudnessMapsOntoTheTrackFromMinusFortyFiveDecibels) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    const Level175& level = LevelOf();
    const float track = level.yMax - level.yMin;
    // Shares are fractions of the track: -45 dB is 5 of 45 dB above dbMin, hence 1/9, while -45.01
    // dB falls under the cut-off and gives 0. The outer cases check that the share stays between 0
    // and 1.
    const struct {
        float dbfs;
        float share;
    } cases[] = {
        {-80.0f, 0.0f}, {-45.01f, 0.0f}, {-45.0f, 1.0f / 9.0f}, {-27.5f, 0.5f}, {-5.0f, 1.0f}, {0.0f, 1.0f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(level.TargetYFor(c.dbfs), level.yMin + c.share * track, 1e-4f) << c.dbfs;
    }
}

}  // namespace
