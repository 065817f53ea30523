/*
 * Steps a seconds counter through simulated frames and checks what it counts, keeps in preferences
 * and writes to disk. The fixture owns a headless engine; its tests get the timer through
 * MakeTimer, start it where counting is wanted, then advance time by hand, so results depend on
 * frame lengths and not on the real clock. Stored values are read back through
 * PreferenceExtensions, while the preference file is read raw to tell a value held in memory from
 * one already saved. The last two tests do without the fixture: one checks the offset integer's
 * arithmetic, the other the game's start-up.
 */
#include "core/Timers/KerboTimer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "core/SafeValues/PreferenceExtensions.h"
#include "engine/app/Application.h"
#include "engine/content/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/HeadlessGame.h"

namespace {

using KerboStudio::KerboLibs::AntiCheat::Core::KerboTimer;
using KerboStudio::KerboLibs::AntiCheat::Core::PreferenceExtensions;

class KerboTimerTest : public ::testing::Test {
protected:
    // Can be called again once the previous timer's object is destroyed; the load test relies on
    // this to get a new timer that reads the preferences afresh.
    KerboTimer& MakeTimer() {
        KerboTimer::Init();
        KerboTimer* timer = KerboTimer::Instance();
        EXPECT_NE(timer, nullptr);
        return *timer;
    }

    int Stored() {
        return PreferenceExtensions::GetFromPreferences<KerboTimer::TimerSafeInt>(KerboTimer::TimerSaveKey,
                                                                                  {});
    }

    // A file that does not exist yet gives an empty string, so a search for the key fails in the
    // same way as when the file lacks it.
    std::string PreferenceFile() {
        std::ifstream file(engine.DataDir() / Engine::PlayerPrefs::FILE_NAME);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    // Declared before the engine, so it is built first and destroyed last and covers the engine's
    // start-up and teardown.
    Plumwick::Testing::CapturingLogSink log;
    // A quarter second is exact in binary, so four frames add up to exactly 1.0 with no rounding
    // drift.
    Plumwick::Testing::HeadlessEngine engine{{.frameSeconds = 0.25}};
};

TEST_F(KerboTimerTest, NewInstallStaysAtZeroWhileNothingStartsIt) {
    KerboTimer& timer = MakeTimer();
    engine.RunFor(120);
    EXPECT_EQ(timer.SecondsPast().Value(), 0);
    EXPECT_FALSE(PreferenceExtensions::HasFromPreferences(std::string(KerboTimer::TimerSaveKey)));
    EXPECT_EQ(timer.GetSceneObject().Name(), "KerboTimer");
    EXPECT_EQ(&timer.GetSceneObject().GetScene(), &Engine::SceneManager::PersistentScene());
}

TEST_F(KerboTimerTest, CountsWholeSecondsStoresEveryFiveAndWritesToDiskEverySixty) {
    KerboTimer& timer = MakeTimer();
    timer.StartTimer();
    engine.Frames(3);
    EXPECT_EQ(timer.SecondsPast().Value(), 0);
    engine.Frame();
    EXPECT_EQ(timer.SecondsPast().Value(), 1);
    // Sixteen frames are 4 s, taking the count from 1 to 5, the first store. The 220 frames
    // further down add 55 s and reach 60, the first disk write.
    engine.Frames(4 * 4);
    EXPECT_EQ(timer.SecondsPast().Value(), 5);
    EXPECT_EQ(Stored(), 5);
    const std::string storedKey = PreferenceExtensions::StoredKey(KerboTimer::TimerSaveKey);
    EXPECT_EQ(PreferenceFile().find(storedKey), std::string::npos);  // not on disk yet
    engine.Frames(4 * 55);
    EXPECT_EQ(timer.SecondsPast().Value(), 60);
    EXPECT_EQ(Stored(), 60);
    EXPECT_NE(PreferenceFile().find(storedKey), std::string::npos);
    // The stored form is the encrypted text, not the plain count (the cipher text may hold the
    // digits "60" by chance, so only a plain number counts as a leak).
    const std::string stored = Engine::PlayerPrefs::GetString(storedKey);
    EXPECT_NE(stored.find_first_not_of("0123456789"), std::string::npos) << stored;
}

TEST_F(KerboTimerTest, LongFrameAddsOneSecondAndKeepsTheRest) {
    KerboTimer& timer = MakeTimer();
    timer.StartTimer();
    // One frame adds at most one second: 2.5 counts 1 and leaves 1.5. The next 0.01 makes 1.51,
    // which counts again and leaves 0.51, so the third frame's 0.52 adds nothing.
    engine.Frame(2.5);
    EXPECT_EQ(timer.SecondsPast().Value(), 1);
    engine.Frame(0.01);
    EXPECT_EQ(timer.SecondsPast().Value(), 2);
    engine.Frame(0.01);
    EXPECT_EQ(timer.SecondsPast().Value(), 2);
}

TEST_F(KerboTimerTest, PauseThroughIsPausedSkipsTheFirstFrameAfterIt) {
    KerboTimer& timer = MakeTimer();
    timer.StartTimer();
    engine.Frame(1.0);
    ASSERT_EQ(timer.SecondsPast().Value(), 1);
    timer.SetIsPaused(true);
    engine.Frame(1.0);
    EXPECT_EQ(timer.SecondsPast().Value(), 1);
    timer.SetIsPaused(false);
    engine.Frame(1.0);
    EXPECT_EQ(timer.SecondsPast().Value(), 1);  // skipped
    engine.Frame(1.0);
    EXPECT_EQ(timer.SecondsPast().Value(), 2);
}

TEST_F(KerboTimerTest, AppPauseStopsCountingAndResumeGoesOnAtOnce) {
    KerboTimer& timer = MakeTimer();
    timer.StartTimer();
    engine.Frame(1.0);
    Engine::Application::SetPaused(true);
    EXPECT_TRUE(timer.IsPaused());
    engine.Frame(1.0);
    EXPECT_EQ(timer.SecondsPast().Value(), 1);
    Engine::Application::SetPaused(false);
    // Unlike after SetIsPaused(false), the first frame after the application resumes is counted in
    // full.
    engine.Frame(1.0);
    EXPECT_EQ(timer.SecondsPast().Value(), 2);
}

TEST_F(KerboTimerTest, StopTimerStopsCounting) {
    KerboTimer& timer = MakeTimer();
    timer.StartTimer();
    engine.Frame(1.0);
    timer.StopTimer();
    engine.Frame(1.0);
    EXPECT_EQ(timer.SecondsPast().Value(), 1);
}

TEST_F(KerboTimerTest, SecondTimerDestroysItsOwnObjectAndTheFirstKeepsCounting) {
    KerboTimer& timer = MakeTimer();
    timer.StartTimer();
    // Added directly, without Init, to provoke a duplicate. The single frame that follows must
    // both remove it and count a second on the first timer.
    Engine::SceneObject::Create("Another").AddComponent<KerboTimer>();
    engine.Frame(1.0);
    EXPECT_EQ(Engine::SceneObject::Find("Another"), nullptr);
    EXPECT_EQ(KerboTimer::Instance(), &timer);
    EXPECT_EQ(timer.SecondsPast().Value(), 1);
}

TEST_F(KerboTimerTest, LoadsTheStoredCountAndStartsFromZeroWhenItIsUnreadable) {
    // Must be written before MakeTimer, because the timer takes over the stored count when it is
    // created.
    PreferenceExtensions::SetToPreferences(KerboTimer::TimerSafeInt(125), KerboTimer::TimerSaveKey);
    KerboTimer& timer = MakeTimer();
    EXPECT_EQ(timer.SecondsPast().Value(), 125);
    // The reference `timer` dangles from here on. Destroying the object before the bad text is
    // written also keeps the old timer from overwriting it.
    Engine::DestroyImmediate(timer.GetSceneObject());

    Engine::PlayerPrefs::SetString(PreferenceExtensions::StoredKey(KerboTimer::TimerSaveKey), "damaged");
    EXPECT_EQ(MakeTimer().SecondsPast().Value(), 0);
    EXPECT_EQ(log.Count("PreferenceExtensions --> GetFromPreferences() --> "), 1u);
}

TEST(TimerSafeInt, HoldsAnOffsetAndComputesFromValues) {
    const KerboTimer::TimerSafeInt a(40);
    const KerboTimer::TimerSafeInt b(2);
    EXPECT_EQ((a + b).Value(), 42);
    EXPECT_EQ((a - b).Value(), 38);
    EXPECT_EQ(a.ToString(), "40");
    EXPECT_EQ(KerboTimer::TimerSafeInt().Value(), 0);
    const std::string json = KerboStudio::KerboLibs::Utilities::SerializationHelper::SerializeAsJson(a);
    // A prefix test: rfind from position 0 can match only at the start. The field names and their
    // order are pinned, not the numbers.
    EXPECT_EQ(json.rfind(R"({"Offset":)", 0), 0u);
    EXPECT_NE(json.find(R"(,"Value":)"), std::string::npos);
}

TEST(KerboTimerHook, TheGamesStartUpCreatesTheTimerAfterTheFirstScene) {
    Plumwick::Testing::CapturingLogSink log;
    // Nothing here calls Init, so the instance has to come from the game's own start-up.
    Plumwick::Testing::HeadlessGame game;
    ASSERT_NE(KerboTimer::Instance(), nullptr);
    EXPECT_NE(Engine::SceneObject::Find("KerboTimer"), nullptr);
    EXPECT_EQ(KerboTimer::Instance()->SecondsPast().Value(), 0);
}

}  // namespace
