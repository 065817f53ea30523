/*
 * Boots the game headless, runs its start-up to the end and checks what that leaves behind: log
 * lines, save files, coins, the open level and SDK calls. A test calls Start, which loads the
 * splash, then RunStartUp, which steps frames until the initializer's InitTask has completed. Stop
 * ends a run and resets the run state but keeps the data folder, so a second Start in the same
 * test plays a returning player. Neither Start nor Stop clears the log, so tests that count lines
 * over several runs clear it themselves. Changes to the initializer go through the callback given
 * to Start, because the initializer exists only once the home scene is built.
 */
#include "game/shell/StartUp/GameInitializer.h"

#include <gtest/gtest.h>

#include "game/levels/framework/LevelManager.h"
#include "game/levels/framework/SceneTransitionManager.h"
#include "game/shell/UI/Layouts/GameplayLayoutController.h"
#include "tests/support/PlaceholderLevel.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/UI/ButtonClickSoundHook.h"
#include "engine/app/Runtime.h"
#include "engine/audio/Audio.h"
#include "engine/audio/PlaylistController.h"
#include "engine/audio/SoundBank.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/GlyphPrewarm.h"
#include "engine/time/Time.h"
#include "game/common/Events/GameplayEvents.h"
#include "game/common/Events/SoundEventContainer.h"
#include "game/common/Managers/AudioManager.h"
#include "game/common/Managers/DataManager.h"
#include "game/common/SaveData/ProgressionSaveData.h"
#include "game/common/SaveData/SaveManagerService.h"
#include "game/common/Services/GameServices.h"
#include "game/common/UI/UIManager.h"
#include "game/economy/EconomyManager.h"
#include "game/shell/UI/Layouts/HomeLayoutController.h"
#include "tests/game/shell/StartUp/StartUpFixture.h"
#include "tests/support/DeviceLocaleVariable.h"
#include "tests/support/HeadlessGame.h"

namespace {

using Plumwick::GameInitializer;
using Plumwick::GameServices;
using Plumwick::Testing::StartUp::StartUpFixture;

// Stops just before the number, so a test can append the amount it expects, such as 1800, or match
// the line whatever the amount.
constexpr const char* COIN_LINE = "[EconomyMigration] Initial coin flow completed. Final coin count: ";
// The level flow's line as it starts level 1 (its id parsed as a number).
constexpr const char* LEVEL_ONE_STARTED = "Integer değeri: 1";
// Start of the line logged when Init() ends with an error; a count of 0 shows that it ran through.
constexpr const char* INIT_ERROR = "GameInitializer --> Init()";
constexpr const char* TIMEOUT_WARNING =
    "[InitialCoin] Remote Config was not initialized before timeout. Initial coin will use fallback value.";

// Adds nothing to the fixture; it gives these tests their own suite name.
class GameInitializerTest : public StartUpFixture {};

// The level that is open, as the level flow left it.
void ExpectLevelOpen(int32_t levelNo) {
    GameServices* services = GameServices::Instance();
    // A fatal assertion returns from this helper and not from the test that called it, so the
    // test's later checks still run.
    ASSERT_NE(services, nullptr);
    Plumwick::Levels::LevelManager* levels = services->LevelManager();
    EXPECT_TRUE(levels->IsCurrentLevelPlaying());
    EXPECT_EQ(levels->CurrentLevelId(), levelNo);
    const Engine::Scene* scene = Plumwick::Levels::SceneTransitionManager::LevelScene();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->Name(), "Level" + std::to_string(levelNo));
    // The lookup gives null for a layout that was not created, so the null check comes before the
    // visibility check.
    auto* gameplay = services->UIManager()->GetUIIfInstantiated<Plumwick::GameplayLayoutController>();
    ASSERT_NE(gameplay, nullptr);
    EXPECT_TRUE(gameplay->IsVisible());
}

TEST_F(GameInitializerTest, FreshDataFolderRunsTheStartUpInOrderAndTakesTheNewPlayerIntoLevelOne) {
    Plumwick::Testing::RegisterPlaceholderLevel(1);
    Start();
    ASSERT_TRUE(RunStartUp());

    // The level's line stands between the loading of the home scene and the fade of the canvas
    // group: the level is started while the splash still covers the screen. The coin line comes
    // last because the coin flow follows the splash's signal.
    const std::vector<std::string> order{
        "[SplashSceneController] Start called",
        "[SplashSceneController] Waiting for pre-fade out delay",
        "[SplashSceneController] Fading out foreground image",
        "[SplashSceneController] Starting to load HomeScene asynchronously",
        "[SplashSceneController] HomeScene loaded",
        LEVEL_ONE_STARTED,
        "[SplashSceneController] Fading out canvas group",
        "[SplashSceneController] Splash transition completed",
        "[SplashSceneController] Setting SplashSceneTCS result",
        std::string(COIN_LINE) + "1800",
    };
    // IndexOf gives -1 for a missing line, and -1 is not greater than -1, so even a missing first
    // line fails. With lines found at 4 and 9 the checks are 4 > -1 and 9 > 4.
    int previous = -1;
    for (const std::string& line : order) {
        const int index = IndexOf(line);
        EXPECT_GT(index, previous) << line;
        previous = index;
    }
    EXPECT_EQ(log.Count(INIT_ERROR), 0u);
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.Lines(Engine::LogSeverity::Error).empty())
        << log.Lines(Engine::LogSeverity::Error).front();

    GameServices* services = GameServices::Instance();
    ASSERT_NE(services, nullptr);
    Plumwick::HomeLayoutController* home =
        services->UIManager()->GetUIIfInstantiated<Plumwick::HomeLayoutController>();
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(services->DataManager()->CoinCount(), 1800);
    ExpectLevelOpen(1);
    EXPECT_EQ(Engine::SceneManager::GetSceneByName(SPLASH_NAME), nullptr) << "the splash is unloaded";
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(Engine::Time::TargetFrameRate(), 60);
    // The music playlist the sound bank synthesises is the one chosen.
    const auto music = Engine::Audio::FindPlaylistController("Music");
    // Asserted before the name is read, since the next check dereferences it.
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->PlaylistName(), Engine::SoundBank::MUSIC_PLAYLIST);
    EXPECT_FALSE(log.Contains("no playlist named"));
}

// Waits for a task of the running game.
template <class T>
T Await(const Engine::Task<T>& task) {
    // A free function cannot reach the fixture's protected StepUntil, hence the public
    // StepUntilDone. EXPECT is used because a fatal assertion needs a function that returns void.
    EXPECT_TRUE(StartUpFixture::StepUntilDone([&] { return task.IsCompleted(); }));
    return task.Result();
}

// Two runs share one data folder: the first makes progress and quits, the second must find all of
// it again.
TEST_F(GameInitializerTest, UsedDataFolderLandsOnTheHomeScreenWithEverythingSavedBeforeTheQuit) {
    Plumwick::Testing::RegisterPlaceholderLevel(1);
    Start();
    ASSERT_TRUE(RunStartUp());
    GameServices* services = GameServices::Instance();
    ASSERT_NE(services, nullptr);
    // The player moves on, earns coins and switches the sound off; then quits.
    EXPECT_TRUE(Await(services->SaveManagerService()->GetProgressionSaveData()->SaveAsync(
        [](auto& container) { container.ReachedLevelNo = 5; })));
    Await(services->EconomyManager()->AddCoinAsync(250));
    // ReverseSoundStatus toggles, so the sound must be on here for the later check of "off" to
    // prove that the setting was saved.
    ASSERT_TRUE(Plumwick::AudioManager::SoundStatus());
    Plumwick::AudioManager::ReverseSoundStatus();
    // The condition is never true, so this simply runs 30 frames. The sound switch gives no task
    // to await; these frames let its save reach the disk before the quit.
    StepUntil([] { return false; }, 30);
    Stop();

    // The first run logged the start of level 1 and a coin line of its own; without this they
    // would be counted with the second run's.
    log.Clear();
    Start();
    ASSERT_TRUE(RunStartUp());
    EXPECT_EQ(log.Count(LEVEL_ONE_STARTED), 0u) << "a returning player is not sent into level 1";
    // 1800 initial coins plus the 250 earned make 2050; a second grant would show a higher amount.
    EXPECT_EQ(log.Count(std::string(COIN_LINE) + "2050"), 1u) << "no second grant, the earned coins stay";
    EXPECT_FALSE(Plumwick::AudioManager::SoundStatus());
    EXPECT_EQ(log.Count(INIT_ERROR), 0u);
    EXPECT_TRUE(GameServices::Instance()
                    ->UIManager()
                    ->GetUIIfInstantiated<Plumwick::HomeLayoutController>()
                    ->IsVisible());
}

// The id is set before Start so that it is in place when the level flow chooses. Level 1 is
// registered as well, so its zero count shows a choice and not the lack of a level to open.
TEST_F(GameInitializerTest, LevelIdToStartWithOpensThatLevelInsteadOfTheFirstLevelRule) {
    Plumwick::Testing::RegisterPlaceholderLevel(1);
    Plumwick::Testing::RegisterPlaceholderLevel(7);
    GameInitializer::LevelIdToStartWith() = "7";
    Start();
    ASSERT_TRUE(RunStartUp());
    EXPECT_EQ(log.Count("Integer değeri: 7"), 1u);
    EXPECT_EQ(log.Count(LEVEL_ONE_STARTED), 0u);
    ExpectLevelOpen(7);
}

// The initial coins wait for remote configuration: at most 10 s after the splash has finished.
struct RemoteConfigCase {
    const char* name;
    // Makes the remote configuration fail to activate, as on a device that is offline.
    bool toldToFail;
    const char* overrides;  // remote-config.json; none when null
    // Whether the time-out warning is expected, once; otherwise it must be absent.
    bool warned;
    int coins;
    // Seconds of engine time from the end of the splash to the end of Init(): at least minWait and
    // less than maxWait.
    double minWait;
    double maxWait;
};

TEST_F(GameInitializerTest, InitialCoinsWaitForRemoteConfigurationAtMostTenSeconds) {
    // The offline case has an override of 500 on disk and still expects 1800: the file counts only
    // once the configuration is activated. The last two cases activate at once but hold no usable
    // number, so they fall back to 1800 without a warning.
    const RemoteConfigCase cases[] = {
        {"offline: time-out and the built-in amount", true, R"({"initial_coin_amount_android": 500})", true,
         1800, 10.0, 10.5},
        {"activated in time: the remote amount", false, R"({"initial_coin_amount_android": 500})", false, 500,
         0.0, 0.5},
        {"activated without overrides: the built-in amount", false, nullptr, false, 1800, 0.0, 0.5},
        {"a bad remote amount keeps the built-in one", false, R"({"initial_coin_amount_android": "lots"})",
         false, 1800, 0.0, 0.5},
    };
    for (const RemoteConfigCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The coins are granted to a new player only, so a case that kept the folder of the one
        // before would see the old balance instead of its own amount.
        std::filesystem::remove_all(_dataDir);
        std::filesystem::create_directories(_dataDir);
        if (c.overrides != nullptr) {
            // The temporary stream closes at the end of this statement, so the file is complete
            // before Start boots the engine.
            std::ofstream(DataFile(Plumwick::Analytics::FirebaseRemoteConfigManager::OVERRIDES_FILE_NAME))
                << c.overrides;
        }
        log.Clear();
        Start();
        // Start only loads the splash. The initializer comes with the home scene some frames
        // later, so the switch is set in time here.
        Plumwick::Analytics::FirebaseRemoteConfigManager::SetToldToFail(c.toldToFail);
        // The wait is measured from the splash's end, so the frames up to there are stepped
        // separately; RunStartUp then continues from this point.
        ASSERT_TRUE(StepUntil([this] { return SplashDone() && Initializer() != nullptr; }));
        const double splashDone = Engine::Time::TimeSinceStart();
        ASSERT_TRUE(RunStartUp());
        // Engine time and not real time. The upper bounds leave half a second for the remaining
        // steps and for whole frames: 10.0 to 10.5 when timed out, 0.0 to 0.5 otherwise.
        const double waited = Engine::Time::TimeSinceStart() - splashDone;
        EXPECT_GE(waited, c.minWait);
        EXPECT_LT(waited, c.maxWait);
        EXPECT_EQ(log.Count(TIMEOUT_WARNING), c.warned ? 1u : 0u);
        EXPECT_EQ(log.Count(std::string(COIN_LINE) + std::to_string(c.coins)), 1u);
        Stop();
    }
}

TEST_F(GameInitializerTest, StartUpWritesTheSaveRecordsInTheDataFolder) {
    Start();
    ASSERT_TRUE(RunStartUp());
    // Thirty more frames give save jobs that Init() does not wait for the time to write their
    // files.
    StepUntil([] { return false; }, 30);
    for (const char* record : {"WalletSaveData", "SettingsSaveData"}) {
        SCOPED_TRACE(record);
        EXPECT_TRUE(std::filesystem::exists(DataFile(std::string(record) + ".sav")));
    }
}

TEST_F(GameInitializerTest, DamagedRecordsStartWithDefaultsAndStillReachTheHomeScreen) {
    // The folder is filled before the first Start, so the damage is there when the records are
    // first read.
    std::filesystem::create_directories(_dataDir);
    for (const char* record :
         {"WalletSaveData", "ProgressionSaveData", "SettingsSaveData", "MonetizationSaveData",
          "PermissionsSaveData", "StatisticsSaveData", "DailyGiftSaveData", "AchievementSaveData"}) {
        // Both files of a record are spoilt, so neither can stand in for the other and the
        // defaults are what remains.
        for (const char* extension : {".sav", ".bkp"}) {
            std::ofstream(DataFile(std::string(record) + extension)) << "not a save file \x01\x02";
        }
    }
    Start();
    ASSERT_TRUE(RunStartUp());
    EXPECT_EQ(log.Count(INIT_ERROR), 0u);
    // Matches the line without its amount: the coin flow has to finish exactly once.
    EXPECT_EQ(log.Count(COIN_LINE), 1u);
    EXPECT_TRUE(GameServices::Instance()
                    ->UIManager()
                    ->GetUIIfInstantiated<Plumwick::HomeLayoutController>()
                    ->IsVisible());
}

// The SDKs start in the background: whatever they do, the start-up itself runs to its end.
struct SdkCase {
    const char* name;
    // Replaces hooks of the initializer; the replacements append to the vector, which the test
    // then compares with calls.
    std::function<void(GameInitializer::Sdks&, std::vector<std::string>&)> setUp;
    std::vector<std::string> calls;  // in order
    bool sdkErrorLogged;
    // Whether SdkTask has completed after the extra frames; false means it is still waiting while
    // the game runs on.
    bool sdkRoutineEnds;
};

TEST_F(GameInitializerTest, AFailingOrStalledSdkNeverStopsTheStartUp) {
    // Replaces the hooks with recorders, so no real SDK is called and the order of the calls can
    // be read from the vector.
    const auto recordAll = [](GameInitializer::Sdks& sdks, std::vector<std::string>& calls) {
        sdks.startAttribution = [&calls](const std::string& token) {
            calls.push_back("attribution " + token);
        };
        sdks.initializeAnalytics = [&calls]() -> Engine::Task<> {
            calls.push_back("analytics");
            return Engine::Task<>::CompletedTask();
        };
        // Answers at once. The steps after consent wait for done(): the case that withholds it
        // ends its list at "consent", without ads, backend and social.
        sdks.initializeConsent = [&calls](std::function<void()> done) {
            calls.push_back("consent");
            done();
        };
        sdks.initializeAds = [&calls] { calls.push_back("ads"); };
        sdks.initializeBackend = [&calls](const std::string& id) { calls.push_back("backend " + id); };
        sdks.initializeSocialSdk = [&calls] { calls.push_back("social"); };
    };
    // The fixture's BuildSplash supplies this id and the attribution token, so the expected calls
    // also show that both are handed through.
    const std::string backend = "backend 00000000-0000-0000-0000-000000000000";
    const SdkCase cases[] = {
        {"all run",
         recordAll,
         {"attribution abcdef123456", "analytics", "consent", "ads", backend, "social"},
         false,
         true},
        {"analytics throws",
         [recordAll](GameInitializer::Sdks& sdks, std::vector<std::string>& calls) {
             // Runs first; called after the next statement it would put the recorder back over the
             // special hook.
             recordAll(sdks, calls);
             // Throws without recording itself, so the list ends at attribution. The error is
             // caught and logged in the SDK routine, which therefore still ends.
             sdks.initializeAnalytics = []() -> Engine::Task<> {
                 throw std::runtime_error("analytics down");
             };
         },
         {"attribution abcdef123456"},
         true,
         true},
        {"consent never answers",
         [recordAll](GameInitializer::Sdks& sdks, std::vector<std::string>& calls) {
             recordAll(sdks, calls);
             // Drops the callback without calling it, so the routine stays suspended at this step.
             sdks.initializeConsent = [&calls](std::function<void()>) { calls.push_back("consent"); };
         },
         {"attribution abcdef123456", "analytics", "consent"},
         false,
         false},
    };
    for (const SdkCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The hooks hold references to this vector, so it has to outlive the run; Stop at the end
        // of the loop body ends the run first.
        std::vector<std::string> calls;
        log.Clear();
        Start([&](GameInitializer& initializer) { c.setUp(initializer.sdks, calls); });
        ASSERT_TRUE(RunStartUp());
        StepUntil([] { return false; }, 200);  // past the SDKs' 2 s pause
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(log.Count("GameInitializer --> InitializeSDKs() --> analytics down"),
                  c.sdkErrorLogged ? 1u : 0u);
        // InitTask has completed in all three cases; only this separate task tells a finished SDK
        // routine from a stalled one.
        EXPECT_EQ(Initializer()->SdkTask()->IsCompleted(), c.sdkRoutineEnds);
        EXPECT_EQ(log.Count(INIT_ERROR), 0u);
        EXPECT_EQ(log.Count(COIN_LINE), 1u);
        Stop();
    }
}

TEST_F(GameInitializerTest, TheBuildsOwnSdksStartInTheBackgroundThroughConsent) {
    Start();
    ASSERT_TRUE(RunStartUp());
    // InitTask does not wait for the SDKs, so their own task needs a wait of its own here.
    ASSERT_TRUE(StepUntil([this] { return Initializer()->SdkTask()->IsCompleted(); }));
    EXPECT_TRUE(Plumwick::Analytics::AdjustManager::IsInitialized());
    EXPECT_TRUE(Plumwick::Analytics::FirebaseManager::IsInitialized());
    EXPECT_TRUE(Plumwick::Ads::MyAdManager::IsInitialized()) << "no consent form needed here";
    EXPECT_TRUE(Kerbo::Api::KerboApi::IsInitStarted());
    // Matches an error of the SDK routine whatever its message, as the prefix comes before the
    // text of the exception.
    EXPECT_EQ(log.Count("GameInitializer --> InitializeSDKs()"), 0u);
}

// Core's buttons only know the hook; the start-up makes a click the shell's click cue.
struct ClickCounter {
    int clicks = 0;
    void OnClicked(const Plumwick::GameEvents::Gameplay::SoundEventContainer::UIButtonClickedEvent&) {
        ++clicks;
    }
};

TEST_F(GameInitializerTest, AButtonClickRaisesTheShellsClickSoundCue) {
    // Checked before Start, so a bound hook later on is the work of the start-up.
    EXPECT_FALSE(ButtonClickSoundHook::IsBound());
    Start();
    ASSERT_TRUE(RunStartUp());
    ClickCounter counter;
    Plumwick::GameEvents::GameplayEvents::Subscribe(&counter, &ClickCounter::OnClicked);
    ButtonClickSoundHook::Raise();
    ButtonClickSoundHook::Raise();
    // The subscription holds the address of a local variable, so it must end before the counter
    // goes out of scope.
    Plumwick::GameEvents::GameplayEvents::Unsubscribe(&counter, &ClickCounter::OnClicked);
    EXPECT_EQ(counter.clicks, 2);
}

TEST_F(GameInitializerTest, AnErrorInTheStartUpEndsItWithOneLogLine) {
    // The callback runs when the home scene is loaded and before the start-up begins, so Init()
    // meets the missing object on its way.
    Start([](GameInitializer& initializer) { initializer._localizationStartupApplier = nullptr; });
    // True although Init() failed: the error is caught and logged inside, and the task still
    // completes.
    ASSERT_TRUE(RunStartUp());
    EXPECT_EQ(log.Count("GameInitializer --> Init() --> LocalizationStartupApplier is not available"), 1u);
    EXPECT_EQ(log.Count(COIN_LINE), 0u) << "later steps do not run";
    // The home layout is created in a step after the failing one, so the lookup finds nothing.
    EXPECT_EQ(GameServices::Instance()->UIManager()->GetUIIfInstantiated<Plumwick::HomeLayoutController>(),
              nullptr);
}

TEST_F(GameInitializerTest, UnloadingASplashThatIsNotLoadedLogsAndReturns) {
    // Changes the name that the initializer unloads, not the scene itself, which stays registered
    // under SPLASH_NAME.
    Start([](GameInitializer& initializer) { initializer.splashSceneName = "NoSuchSplash"; });
    ASSERT_TRUE(RunStartUp());
    EXPECT_EQ(log.Count("GameManager.Init() --> Couldn't unload Splash scene!"), 1u);
    EXPECT_EQ(log.Count(COIN_LINE), 1u) << "the start-up goes on";
}

// The frame that first shows the home screen is the start-up's longest: its glyphs are drawn ahead
// (here all of them before each frame, as the spare time of a window's splash frames would), and
// a returning player's SDKs start in the frame after it.
TEST_F(GameInitializerTest, TheHomeScreensFirstFrameDrawsNoGlyphAndStartsNoSdk) {
    Plumwick::Testing::RegisterPlaceholderLevel(1);
    const auto homeShowing = Plumwick::Testing::HomeScreenShowing;
    // Glyphs the frame that showed the home screen drew.
    const auto stepToHome = [&] {
        std::uint64_t drawn = 0;
        // The condition is tested before a frame is stepped, so the last frame stepped is the one
        // that brought up the home screen. The 3000 frames bound a start-up that gets stuck.
        for (int frame = 0; frame < 3000 && !homeShowing(); ++frame) {
            static_cast<void>(Engine::GlyphPrewarm::Run(std::chrono::seconds(60)));
            // Read after the prewarm, so glyphs drawn ahead are not charged to the frame.
            const std::uint64_t before = Engine::GlyphAtlas::DrawnGlyphCount();
            Engine::Runtime::FrameAfterPendingJobs();
            // Overwritten by each frame, not summed: if the frames draw 5, 2 and 0 glyphs, the
            // result is 0, the count of the last one.
            drawn = Engine::GlyphAtlas::DrawnGlyphCount() - before;
        }
        return drawn;
    };

    // A first start in each language: the language's own font and letters are drawn ahead too
    // (right-to-left ones shaped), and the last start is the one a returning player follows.
    const Plumwick::Testing::DeviceLocaleVariable device;
    for (const char* language : {"ar_SA.UTF-8", "ja_JP.UTF-8", "en_US.UTF-8"}) {
        SCOPED_TRACE(language);
        device.Set(language);
        // An emptied folder makes each language a first start, with nothing carried over from the
        // one before.
        std::filesystem::remove_all(_dataDir);
        std::filesystem::create_directories(_dataDir);
        Start();
        EXPECT_EQ(stepToHome(), 0u);
        ASSERT_TRUE(homeShowing());
        ASSERT_TRUE(RunStartUp());
        // Leaves before Stop, so the English run is still alive when the progress is saved below.
        if (std::string_view(language).starts_with("en")) {
            break;
        }
        Stop();
    }
    // Shows that the counter does move, so the zeros above are not those of a counter that stands
    // still.
    EXPECT_GT(Engine::GlyphAtlas::DrawnGlyphCount(), 0u);
    // With level 5 reached, the next start counts as a returning player's and stays on the home
    // screen instead of opening level 1.
    EXPECT_TRUE(Await(GameServices::Instance()->SaveManagerService()->GetProgressionSaveData()->SaveAsync(
        [](auto& container) { container.ReachedLevelNo = 5; })));
    Stop();

    // Stays -1 if the hook does not run, which cannot equal the frame after the home screen's.
    int64_t attributionFrame = -1;
    Start([&attributionFrame](GameInitializer& initializer) {
        // Attribution is the first SDK call of the routine, so its frame is the one in which the
        // SDKs start.
        initializer.sdks.startAttribution = [&attributionFrame](const std::string&) {
            attributionFrame = Engine::Time::FrameCount();
        };
    });
    stepToHome();
    ASSERT_TRUE(homeShowing());
    // Read before another frame is stepped. If the home screen came up in frame 120, attribution
    // has to start in frame 121, neither with it nor later.
    const int64_t homeFrame = Engine::Time::FrameCount();
    ASSERT_TRUE(RunStartUp());
    EXPECT_EQ(attributionFrame, homeFrame + 1);
    EXPECT_EQ(log.Count(INIT_ERROR), 0u);
}

}  // namespace
