/*
 * Drives the calculator by raising gameplay events and stepping a virtual clock, then reads its
 * static results: time since the level start, coins spent and whether a level is running. A level
 * start resets the time and the coins; completion or a skip ends the level but leaves both
 * counting. The component has to be active on its scene object to hear the events.
 */
#include "game/levels/framework/LevelParametersCalculator.h"

#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "game/common/Events/GameplayEvents.h"
#include "game/common/Events/LevelWinEvent.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using namespace Plumwick::GameEvents::Gameplay;
using Plumwick::GameEvents::GameplayEvents;
using Plumwick::Levels::LevelParametersCalculator;

CoinSpendEvent Spend(int32_t amount) {
    CoinSpendEvent spend;
    spend.SpendAmount = amount;
    return spend;
}

class LevelParametersCalculatorTest : public ::testing::Test {
protected:
    // The results are static, so they are cleared before and after each test. The members are
    // built before this body runs, so the reset must leave the new component listening.
    LevelParametersCalculatorTest() { LevelParametersCalculator::ResetForTests(); }
    ~LevelParametersCalculatorTest() override { LevelParametersCalculator::ResetForTests(); }

    // Steps the virtual clock to this game time, in frames short enough to be taken whole.
    void RunUntil(double seconds) {
        // From 10.0 to 37.456 this takes 109 frames of 0.25 and leaves 0.206 for the last one. The
        // target must not lie before the current time, or that last frame would be negative.
        while (seconds - Engine::Time::TimeSinceStart() > 0.25) {
            _engine.Frame(0.25);
        }
        _engine.Frame(seconds - Engine::Time::TimeSinceStart());
    }

    // Declared first, so the engine exists before the object and component below are created and
    // is destroyed after the other members.
    Plumwick::Testing::HeadlessEngine _engine;
    Plumwick::Testing::CapturingLogSink _log;
    Engine::SceneObject& _object = Engine::SceneObject::Create("LevelParameters");
    LevelParametersCalculator& _calculator = _object.AddComponent<LevelParametersCalculator>();
};

TEST_F(LevelParametersCalculatorTest, DurationRunsInGameTimeFromTheLevelStartRoundedToHundredths) {
    RunUntil(10.0);
    GameplayEvents::Raise(LevelStartedEvent(4));
    EXPECT_FLOAT_EQ(LevelParametersCalculator::DurationInSeconds(), 0.0f);
    RunUntil(37.456);
    // 37.456 - 10.0 is 27.456, rounded to 27.46.
    EXPECT_FLOAT_EQ(LevelParametersCalculator::DurationInSeconds(), 27.46f);
    GameplayEvents::Raise(LevelCompletedEvent(4));
    RunUntil(40.0);
    EXPECT_FLOAT_EQ(LevelParametersCalculator::DurationInSeconds(), 30.0f)
        << "completion does not stop the clock";
}

TEST_F(LevelParametersCalculatorTest, CoinsSpentAddUpUntilTheNextLevelStarts) {
    GameplayEvents::Raise(LevelStartedEvent(1));
    GameplayEvents::Raise(Spend(900));
    GameplayEvents::Raise(Spend(2900));
    EXPECT_EQ(LevelParametersCalculator::BulbSpent(), 3800);
    GameplayEvents::Raise(LevelSkippedEvent(1));
    GameplayEvents::Raise(Spend(100));
    EXPECT_EQ(LevelParametersCalculator::BulbSpent(), 3900) << "spending on the home screen still counts";
    GameplayEvents::Raise(LevelStartedEvent(2));
    EXPECT_EQ(LevelParametersCalculator::BulbSpent(), 0);
}

TEST_F(LevelParametersCalculatorTest, InsideALevelFromItsStartUntilItsCompletionOrSkip) {
    const struct {
        const char* name;
        // Lambdas without captures convert to a plain function pointer, so each way to end a level
        // fits in the table.
        void (*end)();
    } endings[] = {{"completed", [] { GameplayEvents::Raise(LevelCompletedEvent(3)); }},
                   {"skipped", [] { GameplayEvents::Raise(LevelSkippedEvent(3)); }}};
    EXPECT_FALSE(LevelParametersCalculator::IsInsideLevel());
    for (const auto& ending : endings) {
        SCOPED_TRACE(ending.name);
        GameplayEvents::Raise(LevelStartedEvent(3));
        EXPECT_TRUE(LevelParametersCalculator::IsInsideLevel());
        GameplayEvents::Raise(LevelWinEvent{});
        EXPECT_TRUE(LevelParametersCalculator::IsInsideLevel()) << "the win alone does not end the level";
        ending.end();
        EXPECT_FALSE(LevelParametersCalculator::IsInsideLevel());
    }
}

TEST_F(LevelParametersCalculatorTest, ADisabledCalculatorHearsNothing) {
    _object.SetActive(false);
    GameplayEvents::Raise(LevelStartedEvent(1));
    GameplayEvents::Raise(Spend(900));
    EXPECT_FALSE(LevelParametersCalculator::IsInsideLevel());
    EXPECT_EQ(LevelParametersCalculator::BulbSpent(), 0);
    // The start raised while inactive is not made up for, so the level has to be started again.
    _object.SetActive(true);
    GameplayEvents::Raise(LevelStartedEvent(1));
    EXPECT_TRUE(LevelParametersCalculator::IsInsideLevel());
}

}  // namespace
