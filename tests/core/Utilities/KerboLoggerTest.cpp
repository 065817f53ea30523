/*
 * Checks the exact text of KerboLogger's lines: time, tag, file name and calling method, then the
 * message. A virtual clock fixes the time stamp and a capturing sink collects the output, so whole
 * lines can be compared. Callers are given either as explicit arguments or taken from the call
 * site, for which the small functions ahead of the fixture exist.
 */
#include "core/Utilities/KerboLogger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/time/Clock.h"
#include "engine/time/DateTime.h"
#include "tests/support/CapturingLogSink.h"

namespace {

using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::LogSeverity;
using Kerbo::Utilities::KerboLogger;
using Plumwick::Testing::CapturingLogSink;

// Built as local time because the logger prints local time, so the expected hours hold in any time
// zone.
int64_t LocalTime(int hour, int minute, int second) {
    return DateTime::FromFields(2026, 3, 14, hour, minute, second, 0, DateTimeKind::Local).UnixMilliseconds();
}

// Call sites whose method names the line must show.
void InitAsync() {
    // Passes the message alone, so method and file come from this very place. Moving the call into
    // another function would change the expected line.
    KerboLogger::LogError("from a function");
}
void RunLambda() {
    const auto report = [] { KerboLogger::LogError("from a lambda"); };
    report();
}
struct Purchaser {
    template <class T>
    void Buy(T) {
        KerboLogger::LogError("from a template");
    }
};

class KerboLoggerTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Clock::UseVirtualClock(LocalTime(14, 3, 7)); }
    // The clock is shared by the whole process, so the real one must be put back for later tests.
    void TearDown() override { Engine::Clock::UseSystemClock(); }

    CapturingLogSink log;
};

TEST_F(KerboLoggerTest, ErrorLineShowsLocalTimeTagFileAndCaller) {
    // Directory and extension are dropped from the path, leaving "IapRunner".
    KerboLogger::LogError("[KerboIAPRunner] Platform catalogItems is null", "InitAsync",
                          "Assets/Kerbo/Purchase/IapRunner.cs");
    EXPECT_EQ(
        log.Lines(LogSeverity::Error),
        std::vector<std::string>{
            "[14:03:07] [KerboSdk] (IapRunner.InitAsync) :: [KerboIAPRunner] Platform catalogItems is null"});
}

TEST_F(KerboLoggerTest, EmptyFileLeavesThePointFirstInTheParentheses) {
    KerboLogger::LogError("m", "InitAsync", "");
    EXPECT_EQ(log.Lines(LogSeverity::Error),
              std::vector<std::string>{"[14:03:07] [KerboSdk] (.InitAsync) :: m"});
}

TEST_F(KerboLoggerTest, TimeStampFollowsTheClock) {
    Engine::Clock::SetVirtualNow(LocalTime(23, 59, 59));
    KerboLogger::LogError("late", "Run", "Job.cpp");
    // Midnight checks the 24-hour form and the leading zeros.
    Engine::Clock::SetVirtualNow(LocalTime(0, 0, 1));
    KerboLogger::LogError("early", "Run", "Job.cpp");
    EXPECT_EQ(log.Lines(LogSeverity::Error),
              (std::vector<std::string>{"[23:59:59] [KerboSdk] (Job.Run) :: late",
                                        "[00:00:01] [KerboSdk] (Job.Run) :: early"}));
}

TEST_F(KerboLoggerTest, CallSiteFillsInMethodAndFileName) {
    // The expected lines contain this source file's own name without its extension, so renaming
    // the file means changing them.
    InitAsync();
    RunLambda();
    Purchaser().Buy(3);
    EXPECT_EQ(
        log.Lines(LogSeverity::Error),
        (std::vector<std::string>{"[14:03:07] [KerboSdk] (KerboLoggerTest.InitAsync) :: from a function",
                                  // A lambda's call site is its call operator.
                                  "[14:03:07] [KerboSdk] (KerboLoggerTest.operator) :: from a lambda",
                                  "[14:03:07] [KerboSdk] (KerboLoggerTest.Buy) :: from a template"}));
}

TEST_F(KerboLoggerTest, InformationAndWarningLinesAreFilteredOutAtTheFixedLevel) {
    EXPECT_EQ(KerboLogger::CurrentLevel(), KerboLogger::LogLevel::Error);
    // Both call forms are tried for each severity, since passing the caller explicitly must not
    // get round the filter.
    KerboLogger::Log("info");
    KerboLogger::Log("info", "Caller", "File.cs");
    KerboLogger::LogWarning("warning");
    KerboLogger::LogWarning("warning", "Caller", "File.cs");
    EXPECT_TRUE(log.Entries().empty());
}

}  // namespace
