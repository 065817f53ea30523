/*
 * Tests named countdowns that tick with the engine, save themselves as text preferences and come
 * back after the app is closed. The fixture starts a headless engine on a temporary data folder
 * with a chosen clock reading; Restart tears it down and starts another on the same folder, so
 * what one run saved is what the next run restores. The manager is static state shared by all
 * tests, so it is reset around each engine. Expected times are counted from T0, with RunFor and
 * Frame moving the clock and the countdowns together.
 */
#include "core/Timers/KerboCountdownManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/CoreLoadHooks.h"
#include "core/Network/NetworkSettings.h"
#include "core/Timers/KerboCountdownHelper.h"
#include "engine/app/LoadHooks.h"
#include "engine/content/Formatters.h"
#include "engine/content/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/settings/Settings.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using namespace std::chrono_literals;
using Engine::PlayerPrefs;
using Engine::Ticks;
using KerboStudio::KerboLibs::Countdown::IKerboCountdown;
using KerboStudio::KerboLibs::Countdown::KerboCountdownHelper;
using KerboStudio::KerboLibs::Countdown::KerboCountdownManager;
using KerboStudio::KerboLibs::Countdown::KerboCountdownStatus;

// 2027-01-15 08:00:00 UTC.
constexpr int64_t T0 = 1'800'000'000'000;
// Milliseconds, the unit of T0 and of each clock reading passed to Restart.
constexpr int64_t SECOND = 1000;
// The two values for CreateCountdown's third argument, saved as runOnlyGameplay. A wall-clock
// countdown also loses the time the app was closed; a gameplay-only one does not.
constexpr bool WALL_CLOCK = false;
constexpr bool GAMEPLAY_ONLY = true;

std::string RemainingKey(const std::string& id) {
    return KerboCountdownManager::REMAINING_TIME_KEY_PREFIX + id;
}
std::string EndKey(const std::string& id) {
    return KerboCountdownManager::END_TIME_KEY_PREFIX + id;
}
// Formats the expected end with the engine's own formatter, so tests compare stored text without
// spelling out the date each time.
std::string EndText(int64_t utcMilliseconds) {
    return Engine::Formatters::FormatDateTime(Engine::DateTime::FromUnixMilliseconds(utcMilliseconds));
}

// Runs the app the way a player does: start, play, quit, start again later in one data folder.
class KerboCountdownTest : public ::testing::Test {
protected:
    // The manager is reset before the engine starts, so nothing left by an earlier test is found
    // when the load hook runs.
    void SetUp() override {
        KerboCountdownManager::ResetForTests();
        _dataDir = Plumwick::Testing::MakeTempFolder();
        Start(T0);
    }
    void TearDown() override {
        // The engine goes first, because quitting still saves preferences into the data folder;
        // only then can the manager be reset and the folder deleted.
        engine.reset();
        KerboCountdownManager::ResetForTests();
        std::filesystem::remove_all(_dataDir);
    }

    // The manager comes from its load hook before the first scene, as in the game.
    void Start(int64_t utcMilliseconds) {
        // Has to be registered before the engine is constructed, since starting the engine is what
        // runs the hook. Start does it anew for each engine.
        Engine::LoadHooks::Register(Engine::LoadPhase::BeforeSceneLoad,
                                    "KerboCountdownManager.CreateInstance",
                                    [] { KerboCountdownManager::CreateInstance(); });
        Plumwick::Testing::HeadlessEngine::Options options;
        options.dataDir = _dataDir;
        options.startUtcMilliseconds = utcMilliseconds;
        // Quarter seconds add up exactly, so the whole seconds ticked are known.
        options.frameSeconds = 0.25;
        engine.emplace(options);
    }
    // Quits (preferences saved) and starts again with the device clock reading utcMilliseconds.
    void Restart(int64_t utcMilliseconds) {
        engine.reset();
        KerboCountdownManager::ResetForTests();
        Start(utcMilliseconds);
    }

    // One sink spans restarts, so a test that compares the full list of lines also proves that the
    // run before the restart logged nothing at that severity.
    Plumwick::Testing::CapturingLogSink log;
    // Optional so that Restart can destroy the engine and build another within one test.
    std::optional<Plumwick::Testing::HeadlessEngine> engine;

private:
    std::filesystem::path _dataDir;
};

// Pins the exact stored format, which later runs of the app have to read back. The end is T0 plus
// 60 s, or 08:01:00, and the remaining time is already stored at creation, before any tick.
TEST_F(KerboCountdownTest, CountdownKeepsItsStateAsPlainTextPreferences) {
    const auto countdown = KerboCountdownManager::CreateCountdown("a", 60s, WALL_CLOCK);

    ASSERT_NE(countdown, nullptr);
    EXPECT_EQ(countdown->Status(), KerboCountdownStatus::Started);
    EXPECT_EQ(PlayerPrefs::GetString(KerboCountdownManager::SAVED_COUNTDOWNS_KEY),
              R"([{"id":"a","initialDuration":"00:01:00","runOnlyGameplay":false,"useUnscaledTime":true}])");
    EXPECT_EQ(PlayerPrefs::GetString(EndKey("a")), "01/15/2027 08:01:00");
    EXPECT_EQ(PlayerPrefs::GetString(RemainingKey("a")), "00:01:00");
    EXPECT_EQ(countdown->EndTime(), Engine::DateTime::FromUnixMilliseconds(T0 + 60 * SECOND));
}

// One way of reopening the app: what the clock reads then, and the state, remaining time and
// single log line expected after it.
struct RestartCase {
    const char* name;
    int64_t reopenedAt;
    KerboCountdownStatus status;
    Ticks remaining;
    Engine::LogSeverity severity;
    const char* line;
};

// GoogleTest finds this overload by argument lookup and prints the case name in failures instead
// of the raw bytes of the struct.
void PrintTo(const RestartCase& c, std::ostream* out) {
    *out << c.name;
}

class KerboCountdownRestartTest : public KerboCountdownTest,
                                  public ::testing::WithParamInterface<RestartCase> {};

// Quit after 20 s of a 60 s wall-clock countdown (40 s saved), then reopen.
TEST_P(KerboCountdownRestartTest, WallClockCountdownCatchesUpWithTheClosedTime) {
    const RestartCase& c = GetParam();
    KerboCountdownManager::CreateCountdown("a", 60s, WALL_CLOCK);
    engine->RunFor(20);
    ASSERT_EQ(PlayerPrefs::GetString(RemainingKey("a")), "00:00:40");

    Restart(c.reopenedAt);

    const auto countdown = KerboCountdownManager::GetCountdown("a");
    ASSERT_NE(countdown, nullptr);
    EXPECT_EQ(countdown->Status(), c.status);
    EXPECT_EQ(countdown->RemainingTime(), c.remaining);
    // The caught-up value must also be written back to the preferences, not just held in memory.
    EXPECT_EQ(PlayerPrefs::GetString(RemainingKey("a")), Engine::Formatters::FormatTimeSpan(c.remaining));
    EXPECT_EQ(log.Lines(c.severity), std::vector<std::string>{c.line});
}

// The countdown ends at T0 + 60 s and the app quits at T0 + 20 s. Reopened at T0 + 30 s, 30 s are
// left. With the clock an hour back, the end lies 3630 s ahead although only 40 s were saved, so
// the countdown is ended as fraud. At T0 + 140 s the end passed 80 s ago.
INSTANTIATE_TEST_SUITE_P(
    Reopened, KerboCountdownRestartTest,
    ::testing::Values(RestartCase{"TenSecondsLater", T0 + 30 * SECOND, KerboCountdownStatus::Resumed, 30s,
                                  Engine::LogSeverity::Warning, "Resume countdown : a : 00:00:30"},
                      RestartCase{"WithTheClockSetBackAnHour", T0 + 30 * SECOND - 3600 * SECOND,
                                  KerboCountdownStatus::End, 0s, Engine::LogSeverity::Error,
                                  "Fraud detected! : a"},
                      RestartCase{"TwoMinutesLater", T0 + 140 * SECOND, KerboCountdownStatus::End, 0s,
                                  Engine::LogSeverity::Warning, "Reset countdown : a"}),
    [](const ::testing::TestParamInfo<RestartCase>& info) { return std::string(info.param.name); });

TEST_F(KerboCountdownTest, ResumedCountdownKeepsTickingToItsEnd) {
    KerboCountdownManager::CreateCountdown("a", 60s, WALL_CLOCK);
    engine->RunFor(20);
    Restart(T0 + 30 * SECOND);
    int ended = 0;
    const auto countdown = KerboCountdownManager::GetCountdown("a");
    // Handlers are not among the saved data, so they are added again to the restored countdown.
    countdown->AddOnEnd([&] { ++ended; });

    // Stops one second short of the 30 s left after reopening, to show that the end comes neither
    // early nor twice.
    engine->RunFor(29);
    EXPECT_EQ(countdown->Status(), KerboCountdownStatus::Resumed);
    EXPECT_EQ(ended, 0);
    engine->RunFor(1);
    EXPECT_EQ(countdown->Status(), KerboCountdownStatus::End);
    EXPECT_EQ(ended, 1);
}

// A day passes while the app is closed, yet the 40 s left at quit remain. The clock is not
// consulted, so neither the resume warning nor the fraud error is logged.
TEST_F(KerboCountdownTest, GameplayOnlyCountdownComesBackWithItsSavedTimeWhateverTheClock) {
    KerboCountdownManager::CreateCountdown("b", 60s, GAMEPLAY_ONLY);
    engine->RunFor(20);

    Restart(T0 + 24 * 3600 * SECOND);

    const auto countdown = KerboCountdownManager::GetCountdown("b");
    ASSERT_NE(countdown, nullptr);
    EXPECT_EQ(countdown->Status(), KerboCountdownStatus::Resumed);
    EXPECT_EQ(countdown->RemainingTime(), 40s);
    EXPECT_TRUE(log.Lines(Engine::LogSeverity::Warning).empty());
    EXPECT_TRUE(log.Lines(Engine::LogSeverity::Error).empty());
}

// The pause lasts 20 s, from T0 + 10 s until the quit at T0 + 30 s, and moves the end from T0 + 60
// s to T0 + 80 s. The pause does not go on while the app is closed: reopened at T0 + 40 s, 40 s
// are left of the 50 s at the pause.
TEST_F(KerboCountdownTest, PausedAtQuitMovesTheEndLaterAndComesBackRunning) {
    const auto countdown = KerboCountdownManager::CreateCountdown("p", 60s, WALL_CLOCK);
    engine->RunFor(10);
    countdown->PauseCountdown();
    engine->RunFor(20);

    Restart(T0 + 40 * SECOND);

    EXPECT_EQ(PlayerPrefs::GetString(EndKey("p")), EndText(T0 + 80 * SECOND));
    const auto restored = KerboCountdownManager::GetCountdown("p");
    EXPECT_EQ(restored->Status(), KerboCountdownStatus::Resumed);
    EXPECT_EQ(restored->RemainingTime(), 40s);
    EXPECT_TRUE(log.Contains("Resume countdown : p : 00:00:40"));
}

// A new run's end is counted from its start; the pause of the run before must not push it later at
// quit, which the next start would read as a clock set back.
TEST_F(KerboCountdownTest, RunRestartedAfterAPauseIsNotTakenForAClockSetBack) {
    const auto countdown = KerboCountdownManager::CreateCountdown("r", 60s, WALL_CLOCK);
    engine->RunFor(10);
    countdown->PauseCountdown();
    engine->RunFor(100);
    // The argument asks for a fresh run instead of a resume. It begins at T0 + 110 s and so ends
    // at T0 + 170 s, which leaves 30 s on reopening at T0 + 140 s. Adding the old 100 s pause
    // would give 130 s, more than the 40 s saved.
    countdown->StartCountdown(true);
    engine->RunFor(20);

    Restart(T0 + 140 * SECOND);

    EXPECT_FALSE(log.Contains("Fraud detected!"));
    const auto restored = KerboCountdownManager::GetCountdown("r");
    EXPECT_EQ(restored->Status(), KerboCountdownStatus::Resumed);
    EXPECT_EQ(restored->RemainingTime(), 30s);
}

TEST_F(KerboCountdownTest, UnreadableSavedValuesCountAsAbsent) {
    KerboCountdownManager::CreateCountdown("u", 60s, WALL_CLOCK);
    engine->RunFor(20);
    // Both values are spoiled, the end by a date format other than the stored one. No frame runs
    // before the restart, so no tick writes good values over them.
    PlayerPrefs::SetString(RemainingKey("u"), "forty seconds");
    PlayerPrefs::SetString(EndKey("u"), "2027-01-15T08:01:00Z");

    Restart(T0 + 30 * SECOND);

    // No end time known: the remaining time (the initial duration) counts from now.
    const auto countdown = KerboCountdownManager::GetCountdown("u");
    EXPECT_EQ(countdown->Status(), KerboCountdownStatus::Resumed);
    EXPECT_EQ(countdown->RemainingTime(), 60s);
    EXPECT_EQ(PlayerPrefs::GetString(EndKey("u")), EndText(T0 + 90 * SECOND));
}

TEST_F(KerboCountdownTest, DamagedSavedListIsIgnoredWithAnError) {
    // A list cut off in the middle of its JSON. The manager must still come up, with no
    // countdowns, and report the damage once.
    PlayerPrefs::SetString(KerboCountdownManager::SAVED_COUNTDOWNS_KEY, R"([{"id":"a","initialDuration":)");

    Restart(T0);

    EXPECT_EQ(KerboCountdownManager::GetCountdown("a"), nullptr);
    EXPECT_TRUE(KerboCountdownManager::IsInitialized());
    EXPECT_EQ(log.Lines(Engine::LogSeverity::Error),
              std::vector<std::string>{"The saved countdowns could not be read; they are ignored."});
}

TEST_F(KerboCountdownTest, BadArgumentsCreateNothing) {
    struct Case {
        std::string id;
        Ticks duration;
        const char* line;
    };
    const Case cases[] = {
        {"", 60s, "id cannot be null or empty!"},
        {"z", 0s, "initialDuration must be positive!"},
        {"z", -5s, "initialDuration must be positive!"},
    };
    for (const Case& c : cases) {
        // Clearing the log for each case lets the comparison below demand exactly one error from
        // this call.
        log.Clear();
        EXPECT_EQ(KerboCountdownManager::CreateCountdown(c.id, c.duration, WALL_CLOCK), nullptr);
        EXPECT_EQ(log.Lines(Engine::LogSeverity::Error), std::vector<std::string>{c.line});
    }
    // Rejected calls must not even write an empty list.
    EXPECT_FALSE(PlayerPrefs::HasKey(KerboCountdownManager::SAVED_COUNTDOWNS_KEY));
}

TEST_F(KerboCountdownTest, ExistingIdIsKeptWithoutOverwriteAndReplacedWithIt) {
    const auto first = KerboCountdownManager::CreateCountdown("x", 60s, WALL_CLOCK);
    engine->RunFor(5);

    // The last two arguments are useUnscaledTime and overwrite. Without overwrite the call returns
    // null and leaves the existing countdown running, so callers cannot count on getting the old
    // one back.
    EXPECT_EQ(KerboCountdownManager::CreateCountdown("x", 90s, WALL_CLOCK, true, false), nullptr);
    EXPECT_TRUE(log.Contains("The countdown already exists with ID: x"));
    EXPECT_EQ(KerboCountdownManager::GetCountdown("x"), first);
    EXPECT_EQ(first->Status(), KerboCountdownStatus::Started);

    // The final false creates the countdown without starting it. The replaced object stays valid
    // for whoever holds it, but is marked Deleted.
    const auto second = KerboCountdownManager::CreateCountdown("x", 90s, WALL_CLOCK, true, true, false);
    EXPECT_TRUE(log.Contains("The countdown will be overwritten with ID: x"));
    EXPECT_EQ(first->Status(), KerboCountdownStatus::Deleted);
    EXPECT_EQ(second->Status(), KerboCountdownStatus::Ready);
    EXPECT_EQ(KerboCountdownManager::GetCountdown("x"), second);
    // A countdown that has not started has no stored times, so the old one's keys must be gone;
    // otherwise a restart could restore the 90 s countdown with times from the 60 s one.
    EXPECT_FALSE(PlayerPrefs::HasKey(RemainingKey("x")));
    EXPECT_FALSE(PlayerPrefs::HasKey(EndKey("x")));
    EXPECT_EQ(second->RemainingTime(), 90s);
    EXPECT_EQ(PlayerPrefs::GetString(KerboCountdownManager::SAVED_COUNTDOWNS_KEY),
              R"([{"id":"x","initialDuration":"00:01:30","runOnlyGameplay":false,"useUnscaledTime":true}])");

    // With the trailing arguments left out, an existing id is overwritten and the new countdown
    // starts at once.
    const auto third = KerboCountdownManager::CreateCountdown("x", 30s, GAMEPLAY_ONLY);
    EXPECT_EQ(second->Status(), KerboCountdownStatus::Deleted);
    EXPECT_EQ(third->Status(), KerboCountdownStatus::Started);
    EXPECT_EQ(PlayerPrefs::GetString(RemainingKey("x")), "00:00:30");
}

TEST_F(KerboCountdownTest, TicksWholeSecondsAndStoresEveryTenthSecondTicked) {
    const auto countdown = KerboCountdownManager::CreateCountdown("t", 60s, WALL_CLOCK);
    std::vector<Ticks> changes;
    // The handler is called at once with the current value, which is why the list below begins
    // with 60s before any frame has run.
    countdown->AddOnRemainingTimeChange([&](Ticks remaining) { changes.push_back(remaining); });

    engine->Frame(2.5);  // two seconds at once, half a second kept
    EXPECT_EQ(countdown->RemainingTime(), 58s);
    // The kept half second makes this 7.5, so 7 s are ticked and half a second is carried again;
    // the next frame makes 2.25 and ticks 2.
    engine->Frame(7.0);   // 9 ticked
    engine->Frame(1.75);  // 11 ticked: the save at 10 is stepped over
    EXPECT_EQ(countdown->RemainingTime(), 49s);
    // Still the value stored at the start. Saving depends on the ticked total being a multiple of
    // ten after a frame, and 9 to 11 never lands on one; the 20 reached next does.
    EXPECT_EQ(PlayerPrefs::GetString(RemainingKey("t")), "00:01:00");
    engine->Frame(9.0);  // 20 ticked
    EXPECT_EQ(PlayerPrefs::GetString(RemainingKey("t")), "00:00:40");

    // One call for each frame that ticked, not one for each second.
    EXPECT_EQ(changes, (std::vector<Ticks>{60s, 58s, 51s, 49s, 40s}));
}

TEST_F(KerboCountdownTest, ScaledCountdownStandsStillAtTimeScaleZero) {
    // The fourth argument selects unscaled time. At scale 0 the scaled countdown misses the first
    // 5 s and counts just the last 2, while the unscaled one counts all 7.
    const auto scaled = KerboCountdownManager::CreateCountdown("s", 60s, WALL_CLOCK, false);
    const auto unscaled = KerboCountdownManager::CreateCountdown("u", 60s, WALL_CLOCK, true);

    Engine::Time::SetTimeScale(0);
    engine->RunFor(5);
    Engine::Time::SetTimeScale(1);
    engine->RunFor(2);

    EXPECT_EQ(scaled->RemainingTime(), 58s);
    EXPECT_EQ(unscaled->RemainingTime(), 53s);
}

TEST_F(KerboCountdownTest, HandlersForTheCurrentStatusRunAtOnceAndAreNotKept) {
    const auto countdown = KerboCountdownManager::CreateCountdown("e", 2s, WALL_CLOCK);
    int started = 0;
    int paused = 0;
    int ended = 0;
    std::vector<Ticks> remaining;

    // The countdown is already Started, so the handler runs immediately and an invalid token comes
    // back, leaving nothing to remove.
    EXPECT_FALSE(countdown->AddOnStart([&] { ++started; }).IsValid());
    EXPECT_EQ(started, 1);
    // The countdown is not paused yet, so this handler is kept and its token is valid.
    EXPECT_TRUE(countdown->AddOnPause([&] { ++paused; }).IsValid());
    const auto remainingToken =
        countdown->AddOnRemainingTimeChange([&](Ticks value) { remaining.push_back(value); });
    // Remaining-time handlers differ: they run at once and are kept as well, so the token is
    // needed to stop them.
    EXPECT_EQ(remaining, std::vector<Ticks>{2s});
    countdown->PauseCountdown();
    EXPECT_EQ(paused, 1);
    countdown->RemoveOnRemainingTimeChange(remainingToken);
    countdown->ResumeCountdown();
    engine->RunFor(2);
    ASSERT_EQ(countdown->Status(), KerboCountdownStatus::End);
    EXPECT_EQ(remaining, std::vector<Ticks>{2s});

    EXPECT_FALSE(countdown->AddOnEnd([&] { ++ended; }).IsValid());
    EXPECT_EQ(ended, 1);
    // A second full run raises neither counter, which proves that the start and end handlers
    // called at once were not stored.
    countdown->StartCountdown();
    engine->RunFor(2);
    EXPECT_EQ(countdown->Status(), KerboCountdownStatus::End);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(started, 1);
}

TEST_F(KerboCountdownTest, HelperSubscribesBeforeTheCountdownExistsAndAgainWhenItIsMadeAgain) {
    int ended = 0;
    // False means the countdown does not exist yet; the handler is held by id and attached when
    // one is created.
    EXPECT_FALSE(KerboCountdownHelper::SubscribeOnEnd("later", [&] { ++ended; }));

    KerboCountdownManager::CreateCountdown("later", 3s, WALL_CLOCK);
    engine->RunFor(3);
    EXPECT_EQ(ended, 1);

    // Replaces the finished countdown with a new object under the same id. The handler follows the
    // id and not the object, so it fires again without a new subscription.
    KerboCountdownManager::CreateCountdown("later", 2s, WALL_CLOCK);
    engine->RunFor(2);
    EXPECT_EQ(ended, 2);

    std::vector<Ticks> remaining;
    KerboCountdownManager::CreateCountdown("now", 5s, WALL_CLOCK);
    // True means the countdown was there. The handler gets the current 5s at once and 4s after the
    // first tick.
    EXPECT_TRUE(KerboCountdownHelper::SubscribeOnRemainingTimeChange(
        "now", [&](Ticks value) { remaining.push_back(value); }));
    engine->RunFor(1);
    EXPECT_EQ(remaining, (std::vector<Ticks>{5s, 4s}));
}

TEST_F(KerboCountdownTest, AddedTimeStaysAddedToEveryLaterRun) {
    const auto countdown = KerboCountdownManager::CreateCountdown("t", 10s, WALL_CLOCK);
    engine->RunFor(10);
    ASSERT_EQ(countdown->Status(), KerboCountdownStatus::End);

    // Adding time to a finished countdown starts it again with the whole new duration, 10 + 30 =
    // 40 s, not just the added 30 s. The end is counted from the current clock, as the old end has
    // passed.
    countdown->AddTime(30s);

    EXPECT_EQ(countdown->Status(), KerboCountdownStatus::Started);
    EXPECT_EQ(countdown->RemainingTime(), 40s);
    EXPECT_EQ(countdown->EndTime(), Engine::Clock::UtcNow().AddSeconds(40));
    engine->RunFor(40);
    EXPECT_EQ(countdown->Status(), KerboCountdownStatus::End);
    // A further plain start uses 40 s too, so the added time has become part of the duration.
    countdown->StartCountdown();
    EXPECT_EQ(countdown->RemainingTime(), 40s);
}

TEST_F(KerboCountdownTest, PauseAndResumeOnlyWhereTheyMeanSomething) {
    const auto countdown = KerboCountdownManager::CreateCountdown("m", 60s, WALL_CLOCK, true, true, false);
    int resumed = 0;
    countdown->AddOnResume([&] { ++resumed; });

    // A call that does not fit the status logs a message and changes nothing: pausing needs a
    // running countdown, resuming a paused one.
    countdown->PauseCountdown();
    EXPECT_EQ(log.Count("Not running!"), 1u);
    EXPECT_EQ(countdown->Status(), KerboCountdownStatus::Ready);

    countdown->StartCountdown();
    countdown->ResumeCountdown();
    EXPECT_EQ(log.Count("Cannot resume!"), 1u);
    countdown->PauseCountdown();
    countdown->StartCountdown();  // without restart a paused countdown resumes
    EXPECT_EQ(countdown->Status(), KerboCountdownStatus::Resumed);
    EXPECT_EQ(resumed, 1);

    // Ending by hand stores zero as the remaining time, and an ended countdown cannot be resumed,
    // only started.
    countdown->EndCountdown();
    countdown->ResumeCountdown();
    EXPECT_EQ(log.Count("Cannot resume!"), 2u);
    EXPECT_EQ(PlayerPrefs::GetString(RemainingKey("m")), "00:00:00");
}

TEST_F(KerboCountdownTest, DeletedCountdownLeavesNoTraceAndIsNoLongerTicked) {
    const auto kept = KerboCountdownManager::CreateCountdown("k", 60s, WALL_CLOCK);
    const auto countdown = KerboCountdownManager::CreateCountdown("d", 60s, WALL_CLOCK);

    EXPECT_TRUE(KerboCountdownManager::DeleteCountdown("d"));

    // The second call finds nothing and reports false, so the result tells whether a countdown was
    // removed.
    EXPECT_FALSE(KerboCountdownManager::DeleteCountdown("d"));
    EXPECT_EQ(KerboCountdownManager::GetCountdown("d"), nullptr);
    EXPECT_FALSE(PlayerPrefs::HasKey(RemainingKey("d")));
    EXPECT_FALSE(PlayerPrefs::HasKey(EndKey("d")));
    EXPECT_EQ(PlayerPrefs::GetString(KerboCountdownManager::SAVED_COUNTDOWNS_KEY),
              R"([{"id":"k","initialDuration":"00:01:00","runOnlyGameplay":false,"useUnscaledTime":true}])");
    engine->RunFor(5);
    // The test still holds the deleted object, so it can be read, but the manager no longer ticks
    // it and its value stays at 60s while the other one drops to 55s.
    EXPECT_EQ(countdown->RemainingTime(), 60s);
    EXPECT_EQ(kept->RemainingTime(), 55s);

    KerboCountdownManager::DeleteAllCountdowns();
    EXPECT_EQ(kept->Status(), KerboCountdownStatus::Deleted);
    EXPECT_FALSE(PlayerPrefs::HasKey(KerboCountdownManager::SAVED_COUNTDOWNS_KEY));
    EXPECT_FALSE(PlayerPrefs::HasKey(RemainingKey("k")));
    // Deleted is final: even a forced restart has no effect, so a stale reference cannot bring a
    // countdown back.
    kept->StartCountdown(true);
    EXPECT_EQ(kept->Status(), KerboCountdownStatus::Deleted);

    // Nothing was written again at quit either, so the next run has nothing to restore.
    Restart(T0 + 10 * SECOND);
    EXPECT_EQ(KerboCountdownManager::GetCountdown("k"), nullptr);
}

// Uses the application's real hooks instead of the fixture's single one, and therefore does its
// own setup and cleanup.
TEST(KerboCountdownLoadHook, TheCoreLoadHooksMakeOneManagerBeforeTheFirstScene) {
    Plumwick::Testing::CapturingLogSink log;
    KerboStudio::KerboLibs::Utilities::NetworkSettings::Register();
    // Points the time server at the local machine, so starting the engine does not depend on an
    // outside server. It has to be in place before the engine runs the hooks.
    Engine::Settings::Override(KerboStudio::KerboLibs::Utilities::NetworkSettings::NTP_SERVER, "127.0.0.1:9");
    bool initializedAtFirstScene = false;
    // Records the manager's state at the moment the first scene is built; checking after startup
    // could not tell whether the hook ran before or after it.
    Engine::SceneManager::RegisterScene(0, "First", [&](Engine::Scene&) {
        initializedAtFirstScene = KerboCountdownManager::IsInitialized();
    });
    KerboStudio::Core::RegisterLoadHooks();
    Plumwick::Testing::HeadlessEngine::Options options;
    options.firstScene = 0;
    {
        // The inner block destroys the engine before the manager is reset and the overrides are
        // cleared below, so both stay valid while the app shuts down.
        Plumwick::Testing::HeadlessEngine engine(options);
        // The hook has already made the manager, so this extra call must not add a second one; the
        // count below checks that.
        KerboCountdownManager::CreateInstance();
        engine.Frame();

        EXPECT_TRUE(initializedAtFirstScene);
        const auto managers = Engine::FindObjectsOfType<KerboCountdownManager>();
        ASSERT_EQ(managers.size(), 1u);
        EXPECT_EQ(managers[0]->GetSceneObject().Name(), "KerboCountdownManager");
        // The manager has to live in the persistent scene and not in the first one, so that it
        // does not belong to a scene that may be replaced.
        EXPECT_EQ(&managers[0]->GetSceneObject().GetScene(), &Engine::SceneManager::PersistentScene());
    }
    KerboCountdownManager::ResetForTests();
    Engine::Settings::ClearOverrides();
}

}  // namespace
