/*
 * Drives a ClipPlayer frame by frame and checks the values its states write. Ramp builds a state
 * that writes into a float of the fixture, Frames advances the engine in steps of 0.1 seconds, and
 * the test then reads the float. As a ramp lasts one second, the number of frames played gives the
 * expected value directly: 3 frames of a 0 to 10 ramp give 3.
 */
#include "engine/render/ClipPlayer.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using Engine::AnimationCurve;
using Engine::ClipPlayer;
using Engine::ClipState;
using Engine::ClipTrack;
using Engine::SceneObject;

constexpr double FRAME = 0.1;

class ClipPlayerTest : public ::testing::Test {
protected:
    // The player needs a running engine, so the engine must stay declared before it: members are
    // initialised in the order of their declaration.
    ClipPlayerTest() : player(SceneObject::Create("animated").AddComponent<ClipPlayer>()) {}
    // The time scale is static and would carry over into the next test.
    ~ClipPlayerTest() override { Engine::Time::SetTimeScale(1.0f); }

    // A state that moves `target` from `from` to `to` over one second.
    static ClipState Ramp(float& target, float from, float to, bool loop = true) {
        // The track keeps a reference to the target, so the target must outlive the last frame
        // that plays the state.
        ClipState state;
        state.length = 1.0f;
        state.loop = loop;
        state.tracks.push_back(ClipTrack{AnimationCurve::Linear(0.0f, from, 1.0f, to),
                                         [&target](float value) { target = value; }});
        return state;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine.Frame(FRAME);
        }
    }

    Plumwick::Testing::CapturingLogSink log;
    Plumwick::Testing::HeadlessEngine engine;
    ClipPlayer& player;
    float x = -1.0f;
    float y = -1.0f;
};

TEST_F(ClipPlayerTest, TheFirstStateLoopsAndANonLoopingOneHoldsItsLastFrame) {
    struct Case {
        bool loop;
        int frames;
        float expected;
    };
    const Case cases[] = {{true, 5, 5.0f}, {true, 12, 2.0f}, {false, 5, 5.0f}, {false, 12, 10.0f}};
    // Twelve frames are 1.2 seconds: the loop wraps to 0.2 and gives 2, the other state stops at
    // 10.
    for (const Case& c : cases) {
        ClipPlayer& fresh = SceneObject::Create("case").AddComponent<ClipPlayer>();
        fresh.AddState("Move", Ramp(x, 0.0f, 10.0f, c.loop));
        Frames(c.frames);
        EXPECT_NEAR(x, c.expected, 1e-3f) << c.loop << " " << c.frames;
        EXPECT_EQ(fresh.CurrentStateName(), "Move");
        // All cases write to the same x, so a player left alive would disturb the next one.
        Engine::Destroy(fresh.GetSceneObject());
    }
}

TEST_F(ClipPlayerTest, PlayStartsTheNamedStateFromItsStartAtOnce) {
    player.AddState("Idle", Ramp(x, 0.0f, 10.0f));
    player.AddState("Shake", Ramp(x, 100.0f, 200.0f));
    Frames(3);
    player.Play("Shake");
    // No frame has run since Play, so Play itself must apply the first pose.
    EXPECT_FLOAT_EQ(x, 100.0f);
    EXPECT_EQ(player.CurrentStateName(), "Shake");
    Frames(5);
    EXPECT_NEAR(x, 150.0f, 1e-3f);
    // Playing the state it is in starts it over.
    player.Play("Shake");
    EXPECT_FLOAT_EQ(x, 100.0f);
    EXPECT_FLOAT_EQ(player.StateTime(), 0.0f);
    player.Play("Missing");
    EXPECT_EQ(player.CurrentStateName(), "Shake");
    EXPECT_TRUE(log.Contains("ClipPlayer: no state named \"Missing\""));
}

TEST_F(ClipPlayerTest, SpeedZeroPausesAndSpeedOneResumes) {
    player.AddState("Move", Ramp(x, 0.0f, 10.0f));
    Frames(3);
    player.SetSpeed(0.0f);
    Frames(5);
    EXPECT_NEAR(x, 3.0f, 1e-3f);
    player.SetSpeed(1.0f);
    Frames(2);
    // 0.3 seconds before the pause and 0.2 after it; the five paused frames add nothing.
    EXPECT_NEAR(x, 5.0f, 1e-3f);
    EXPECT_NEAR(player.NormalizedTime(), 0.5f, 1e-4f);
}

TEST_F(ClipPlayerTest, UnscaledModeRunsWhileTheGameIsPaused) {
    player.AddState("Move", Ramp(x, 0.0f, 10.0f));
    Engine::Time::SetTimeScale(0.0f);
    Frames(4);
    EXPECT_FLOAT_EQ(x, 0.0f);  // held at its first frame
    player.SetUpdateMode(Engine::ClipUpdateMode::UnscaledTime);
    Frames(4);
    // The four frames spent at time scale 0 are not caught up, or x would be 8.
    EXPECT_NEAR(x, 4.0f, 1e-3f);
}

TEST_F(ClipPlayerTest, ACallbackStateGetsItsTimeEveryFrame) {
    std::vector<float> times;
    ClipState state;
    state.length = 0.25f;
    state.onFrame = [&times](float time) { times.push_back(time); };
    player.AddState("Blink", state);
    Frames(3);
    // Three calls for three frames: AddState makes none of its own, and the first time passed is
    // 0.1, not 0.
    ASSERT_EQ(times.size(), 3u);
    EXPECT_NEAR(times[0], 0.1f, 1e-4f);
    EXPECT_NEAR(times[2], 0.05f, 1e-4f);  // 0.3 wrapped at 0.25
}

TEST_F(ClipPlayerTest, LayerWeightZeroPausesOnlyThatLayer) {
    const int overlay = player.AddLayer("Overlay", 0.0f);
    EXPECT_EQ(overlay, 1);
    // Adding a layer under a name already in use returns the existing index.
    EXPECT_EQ(player.AddLayer("Overlay"), 1);
    player.AddState("Base", Ramp(x, 0.0f, 10.0f));
    player.AddState("Glow", Ramp(y, 0.0f, 1.0f), "Overlay");
    Frames(3);
    EXPECT_NEAR(x, 3.0f, 1e-3f);
    // Still the fixture's initial value, so a layer at weight 0 does not even apply its first
    // frame.
    EXPECT_FLOAT_EQ(y, -1.0f);
    player.SetLayerWeight(overlay, 1.0f);
    Frames(2);
    EXPECT_NEAR(y, 0.2f, 1e-3f);
    EXPECT_EQ(player.CurrentStateName(overlay), "Glow");
    // Playing a state on a paused layer sets its pose but it then stays put.
    player.SetLayerWeight(overlay, 0.0f);
    player.Play("Glow");
    Frames(2);
    EXPECT_FLOAT_EQ(y, 0.0f);
    // The base layer ran through all 3 + 2 + 2 frames, whatever the overlay's weight was.
    EXPECT_NEAR(x, 7.0f, 1e-3f);
}

TEST_F(ClipPlayerTest, BadLayersAreReported) {
    EXPECT_EQ(player.GetLayerIndex("Nope"), -1);
    EXPECT_EQ(player.GetLayerIndex(ClipPlayer::BASE_LAYER), 0);
    EXPECT_FLOAT_EQ(player.GetLayerWeight(5), 0.0f);
    EXPECT_TRUE(log.Contains("ClipPlayer: invalid layer index 5"));
    // An unknown layer name throws before the state is stored, while a bad index is logged and
    // read as weight 0.
    EXPECT_THROW(player.AddState("Lost", Ramp(x, 0.0f, 1.0f), "Nope"), std::invalid_argument);
    EXPECT_FALSE(player.HasState("Lost"));
}

}  // namespace
