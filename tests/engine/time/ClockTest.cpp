/*
 * Checks Clock in its virtual mode, where time starts at a given value and moves with the engine's
 * frames, and in its system mode. Clock and TimeControl are static, so the fixture puts both into
 * a known state before a test and back afterwards. Tests move time by stepping frames and compare
 * in milliseconds since the Unix epoch.
 */
#include "engine/time/Clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>

#include "engine/time/Time.h"
#include "tests/engine/time/TimeZoneGuard.h"

namespace {

using Engine::Clock;
using Engine::DateTime;
using Engine::detail::TimeControl;
using Plumwick::Testing::TimeZoneGuard;

// 2026-12-18 08:36:36.250 UTC, a Friday.
constexpr int64_t START = 1797582996250;
// In milliseconds, like START, so the two can be added directly.
constexpr int64_t HOUR = 3'600'000;

class ClockTest : public ::testing::Test {
protected:
    // The virtual clock counts from the engine time at which it is started, so engine time is
    // reset first. In the other order it could count from a moment before the reset.
    void SetUp() override {
        TimeControl::Reset();
        Clock::UseVirtualClock(START);
    }
    void TearDown() override {
        Clock::UseSystemClock();
        TimeControl::Reset();
    }

    // Moves engine real time on by count * seconds without waiting.
    static void StepFrames(int count, double seconds) {
        for (int i = 0; i < count; ++i) {
            TimeControl::BeginFrame(seconds);
        }
    }
};

TEST_F(ClockTest, VirtualClockStartsAtTheInjectedTime) {
    EXPECT_TRUE(Clock::IsVirtual());
    EXPECT_EQ(Clock::UtcNowMilliseconds(), START);
    EXPECT_EQ(Clock::UtcNowSeconds(), START / 1000);
    EXPECT_EQ(Clock::UtcNow().UnixMilliseconds(), START);
}

TEST_F(ClockTest, VirtualClockAdvancesWithEngineRealTimeOnly) {
    // 1/60 has no exact binary form, yet sixty such frames must read as exactly 1000 ms, so losing
    // a millisecond to truncation fails.
    StepFrames(60, 1.0 / 60.0);
    EXPECT_EQ(Clock::UtcNowMilliseconds(), START + 1000);
    StepFrames(3, 0.5);
    EXPECT_EQ(Clock::UtcNowMilliseconds(), START + 2500);
}

TEST_F(ClockTest, VirtualClockKeepsRunningAtTimeScaleZero) {
    Engine::Time::SetTimeScale(0.0f);
    StepFrames(10, 0.1);
    EXPECT_EQ(Clock::UtcNowMilliseconds(), START + 1000);
}

TEST_F(ClockTest, VirtualStartLaterInTheRunCountsFromThatMoment) {
    StepFrames(5, 1.0);
    Clock::UseVirtualClock(START);
    EXPECT_EQ(Clock::UtcNowMilliseconds(), START);
    StepFrames(1, 1.0);
    EXPECT_EQ(Clock::UtcNowMilliseconds(), START + 1000);
}

TEST_F(ClockTest, JumpForwardAndSetBackMoveNowAndTimeGoesOn) {
    Clock::JumpForward(24 * HOUR);
    EXPECT_EQ(Clock::UtcNowMilliseconds(), START + 24 * HOUR);
    // 24 hours forward and 25 back end one hour before START, so the clock may also go below its
    // starting value.
    Clock::SetBack(25 * HOUR);
    EXPECT_EQ(Clock::UtcNowMilliseconds(), START - HOUR);
    StepFrames(2, 0.5);
    EXPECT_EQ(Clock::UtcNowMilliseconds(), START - HOUR + 1000);
}

TEST_F(ClockTest, SetVirtualNowGoesToAnyTime) {
    StepFrames(1, 3.0);
    Clock::SetVirtualNow(1'000'000);
    EXPECT_EQ(Clock::UtcNowMilliseconds(), 1'000'000);
    StepFrames(1, 1.0);
    EXPECT_EQ(Clock::UtcNowMilliseconds(), 1'001'000);
}

TEST_F(ClockTest, SecondsFloorBeforeTheEpoch) {
    Clock::SetVirtualNow(-1500);
    // -1500 ms is -1.5 s, which floors to -2; plain integer division would give -1. The exact
    // value -1000 stays -1.
    EXPECT_EQ(Clock::UtcNowSeconds(), -2);
    Clock::SetVirtualNow(-1000);
    EXPECT_EQ(Clock::UtcNowSeconds(), -1);
}

TEST_F(ClockTest, ControlsRefuseBadInputAndTheSystemClock) {
    EXPECT_THROW(Clock::JumpForward(-1), std::invalid_argument);
    EXPECT_THROW(Clock::SetBack(-1), std::invalid_argument);
    Clock::UseSystemClock();
    EXPECT_FALSE(Clock::IsVirtual());
    // The arguments are valid now, so the exception comes from the mode: only a virtual clock can
    // be moved.
    EXPECT_THROW(Clock::SetVirtualNow(0), std::logic_error);
    EXPECT_THROW(Clock::JumpForward(1), std::logic_error);
    EXPECT_THROW(Clock::SetBack(1), std::logic_error);
}

TEST_F(ClockTest, SystemClockReadsTheSystemTime) {
    Clock::UseSystemClock();
    using namespace std::chrono;
    const int64_t before = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    // Reading between two direct readings gives bounds that hold however slowly the test runs.
    const int64_t now = Clock::UtcNowMilliseconds();
    const int64_t after = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    EXPECT_GE(now, before);
    EXPECT_LE(now, after);
    // Frame time does not move the system clock.
    StepFrames(1, 3600.0);
    EXPECT_LT(Clock::UtcNowMilliseconds(), after + HOUR);
}

TEST_F(ClockTest, LocalNowUsesTheProcessTimeZone) {
    {
        // India is 5:30 ahead of UTC, so 08:36:36 becomes 14:06:36. The block ends this guard's
        // life before the next zone is set.
        const TimeZoneGuard zone(TimeZoneGuard::INDIA);
        const DateTime local = Clock::LocalNow();
        EXPECT_EQ(local.Kind(), Engine::DateTimeKind::Local);
        EXPECT_EQ(local.Hour(), 14);
        EXPECT_EQ(local.Minute(), 6);
        EXPECT_EQ(local.Second(), 36);
        EXPECT_EQ(local.Millisecond(), 250);
        // Days count from Sunday as 0, so Friday is 5.
        EXPECT_EQ(local.DayOfWeek(), 5);
        EXPECT_EQ(local.ToUniversalTime().UnixMilliseconds(), START);
    }
    const TimeZoneGuard utc("UTC0");
    EXPECT_EQ(Clock::LocalNow().Hour(), 8);
}

TEST_F(ClockTest, LocalDayChangesAtLocalMidnight) {
    const TimeZoneGuard zone(TimeZoneGuard::INDIA);
    // 18:29:59 UTC is 23:59:59 in India.
    Clock::SetVirtualNow(DateTime::FromFields(2026, 12, 18, 18, 29, 59).UnixMilliseconds());
    EXPECT_EQ(Clock::LocalNow().Day(), 18);
    // One more second reaches 18:30:00 UTC, midnight in India. The local date changes while the
    // UTC date stays the 18th.
    StepFrames(1, 1.0);
    EXPECT_EQ(Clock::LocalNow().Day(), 19);
    EXPECT_EQ(Clock::LocalNow().DayOfWeek(), 6);
    EXPECT_EQ(Clock::UtcNow().Day(), 18);
}

}  // namespace
