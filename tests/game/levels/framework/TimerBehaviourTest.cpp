/*
 * Runs a TimerBehaviour on a headless engine with a fixed frame length and records what it reports
 * through its two callbacks. Frames are the only clock, so remaining times and the number of
 * updates can be stated exactly. Start() connects both callbacks to the fixture, where updates
 * collects the remaining time after each counted frame and timeUps counts the ends.
 */
#include "game/levels/framework/TimerBehaviour.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/SceneObject.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using Plumwick::Tools::TimerBehaviour;

// Frames of 1/8 s, so the counted times are exact in binary.
class TimerBehaviourTest : public ::testing::Test {
protected:
    static constexpr double FRAME = 0.125;

    // The engine has to exist before the timer's object can be created, so it is declared first
    // and built here with the fixed frame length.
    TimerBehaviourTest() : engine(Options()) {
        timer = &Engine::SceneObject::Create("Timer").AddComponent<TimerBehaviour>();
    }

    static Plumwick::Testing::HeadlessEngine::Options Options() {
        Plumwick::Testing::HeadlessEngine::Options options;
        options.frameSeconds = FRAME;
        return options;
    }

    void Start(float seconds, bool resume = false) {
        timer->StartTimer(
            seconds, [this] { ++timeUps; }, resume,
            [this](float remaining) { updates.push_back(remaining); });
    }

    Plumwick::Testing::HeadlessEngine engine;
    TimerBehaviour* timer = nullptr;
    int timeUps = 0;
    std::vector<float> updates;
};

TEST_F(TimerBehaviourTest, IsSwitchedOffUntilStartedAndIgnoresNoTimeOrNegativeTime) {
    EXPECT_FALSE(timer->Enabled());
    for (const float seconds : {0.0f, -1.0f}) {
        Start(seconds);
        engine.Frames(3);
        EXPECT_FALSE(timer->Enabled());
        // A timer that has never run reads -1, and a refused start leaves that untouched.
        EXPECT_FLOAT_EQ(timer->RemainingSeconds(), -1.0f);
    }
    EXPECT_TRUE(updates.empty());
    EXPECT_EQ(timeUps, 0);
}

TEST_F(TimerBehaviourTest, CountsDownOnGameTimeAndCallsTimeUpOnceRightAfterTheLastUpdate) {
    // 0.375 s at 0.125 s a frame is used up in three frames; the other three show that nothing
    // more is called.
    Start(0.375f);
    engine.Frames(6);
    ASSERT_EQ(updates.size(), 3u) << "three counted frames, then the timer stops";
    EXPECT_FLOAT_EQ(updates[0], 0.25f);
    EXPECT_FLOAT_EQ(updates[1], 0.125f);
    EXPECT_LE(updates[2], 0.0f) << "the last update reads 0 or less";
    EXPECT_EQ(timeUps, 1);
    EXPECT_FALSE(timer->Enabled());
}

TEST_F(TimerBehaviourTest, PausesWhileInactiveWithoutStopping) {
    Start(1.0f);
    engine.Frames(2);
    timer->isActive = false;
    engine.Frames(5);
    EXPECT_EQ(updates.size(), 2u);
    // Only the two active frames count: 1.0 - 2 * 0.125 = 0.75.
    EXPECT_FLOAT_EQ(timer->RemainingSeconds(), 0.75f);
    EXPECT_TRUE(timer->Enabled());
    timer->isActive = true;
    engine.Frame();
    EXPECT_FLOAT_EQ(timer->RemainingSeconds(), 0.625f);
}

TEST_F(TimerBehaviourTest, ResumeGoesOnFromAStoppedCountdownButRestartsAfterTimeUp) {
    Start(1.0f);
    engine.Frames(4);
    timer->StopTimer();
    engine.Frames(3);
    EXPECT_FLOAT_EQ(timer->RemainingSeconds(), 0.5f) << "stopping keeps the remaining time";
    EXPECT_EQ(updates.size(), 4u) << "a stopped timer calls nothing";

    // With resume the new length is ignored: the 0.5 s left go on, and one frame makes them 0.375
    // instead of 4.875.
    Start(5.0f, /*resume=*/true);
    engine.Frame();
    EXPECT_FLOAT_EQ(timer->RemainingSeconds(), 0.375f);

    // Without resume the full length is set at once, before any frame runs.
    Start(5.0f, /*resume=*/false);
    EXPECT_FLOAT_EQ(timer->RemainingSeconds(), 5.0f);

    timer->StopTimer();
    // Lets a one-frame countdown end. The earlier countdowns were all stopped before their end, so
    // timeUps is exactly 1.
    Start(0.125f);
    engine.Frames(2);
    ASSERT_EQ(timeUps, 1);
    Start(0.5f, /*resume=*/true);
    EXPECT_FLOAT_EQ(timer->RemainingSeconds(), 0.5f) << "after time-up nothing is left to resume";
}

TEST_F(TimerBehaviourTest, ACallbackThatStopsOrRestartsTheTimerIsSafe) {
    int stoppedUpdates = 0;
    timer->StartTimer(
        1.0f, [this] { ++timeUps; }, false,
        [&](float) {
            ++stoppedUpdates;
            timer->StopTimer();
        });
    // The first of these frames stops the timer from inside its own update, so the other two bring
    // no further update.
    engine.Frames(3);
    EXPECT_EQ(stoppedUpdates, 1);
    EXPECT_EQ(timeUps, 0) << "stopping inside the update dropped the time-up callback";

    // Time-up is followed by the stop, so a restart from inside it is stopped again.
    int restarts = 0;
    timer->StartTimer(0.125f, [&] {
        ++restarts;
        timer->StartTimer(1.0f, [] {});
    });
    engine.Frames(3);
    EXPECT_EQ(restarts, 1);
    EXPECT_FALSE(timer->Enabled());
}

}  // namespace
