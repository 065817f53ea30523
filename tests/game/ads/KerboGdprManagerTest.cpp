/*
 * Drives the consent manager against a local consent SDK whose path each test chooses, and checks
 * when the flow settles, what it starts and what the player may open. A test resets the manager,
 * sets the path, calls Init, then steps frames so that worker answers and main-thread posts can
 * arrive. The attribution manager is watched too, since its first-session hold must end after the
 * ad callback. Manager state and the call log outlive a single case, so loops reset the manager
 * and compare only records added since a saved size.
 */
#include "game/ads/KerboGdprManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/Runtime.h"
#include "engine/async/MainThreadQueue.h"
#include "engine/content/PlayerPrefs.h"
#include "engine/scene/SceneObject.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Button.h"
#include "game/ads/CustomGdpr.h"
#include "game/ads/KerboGdprUtilities.h"
#include "game/ads/LocalConsentSdk.h"
#include "game/ads/LocalIpGeolocation.h"
#include "game/ads/PrivacySettingsButton.h"
#include "game/analytics/AdjustManager.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using Plumwick::Ads::ConsentPath;
using Plumwick::Ads::KerboGdprManager;
using Plumwick::Ads::KerboGdprType;
using Plumwick::Ads::KerboGdprUtilities;
using Plumwick::Ads::LocalConsentSdk;
using Plumwick::Ads::LocalIpGeolocation;
using Plumwick::Analytics::AdjustManager;
using Plumwick::Analytics::AnswerThread;

class KerboGdprManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Settings are registered before the manager is reset and used, and on each test, so no
        // test depends on another having run first.
        KerboGdprManager::RegisterSettings();
        KerboGdprManager::ResetForTests();
        // Whether the attribution hold has ended is kept for the whole process; without the reset
        // a test could see it as ended before its own flow settles.
        AdjustManager::ResetForTests();
    }
    void TearDown() override {
        KerboGdprManager::ResetForTests();
        AdjustManager::ResetForTests();
        // Removes the geolocation overrides, which the privacy button test sets.
        Engine::Settings::ClearOverrides();
    }

    // Frames, letting the platform's workers answer in between, until done or the frames run out.
    static bool StepUntil(const std::function<bool()>& done, int maxFrames = 120) {
        // The condition is tested before each frame, so no frame runs when it already holds. It is
        // read once more at the end to report a success on the last frame.
        for (int i = 0; i < maxFrames && !done(); ++i) {
            Engine::Runtime::FrameAfterPendingJobs();
        }
        return done();
    }

    // Settles nothing more once the flow has had its chances: the platform's answers and the posts.
    static void StepPastTheFlow() {
        // A fixed number of frames without an early exit, because tests also use it to show that
        // something does not happen.
        for (int i = 0; i < 10; ++i) {
            Engine::Runtime::FrameAfterPendingJobs();
        }
    }

    // Declared before the engine, so it is made first and destroyed last and can capture what the
    // engine logs while starting and stopping.
    Plumwick::Testing::CapturingLogSink _log;
    Plumwick::Testing::HeadlessEngine _engine;
};

TEST_F(KerboGdprManagerTest, InstanceIsMadeOnceOnAPersistentObject) {
    KerboGdprManager& first = KerboGdprManager::Instance();
    EXPECT_EQ(first.GetSceneObject().Name(), "KerboGdprManager");
    _engine.Frame();
    // Compares addresses, so a second manager under the same name would fail.
    EXPECT_EQ(&KerboGdprManager::Instance(), &first) << "the one in the scene is found again";
}

TEST_F(KerboGdprManagerTest, NoFormIsNeededSoTheAdManagerStartsAndThenTheAttributionDelayEnds) {
    // A list rather than a flag, so that one comparison checks both that the callback ran once and
    // that the hold was still on when it did.
    std::vector<bool> delayEndedAtCallback;
    KerboGdprManager::Instance().Init(
        [&] { delayEndedAtCallback.push_back(AdjustManager::IsFirstSessionDelayEnded()); });
    _engine.Frame();
    EXPECT_EQ(delayEndedAtCallback, std::vector<bool>{false}) << "the ad manager starts first";
    EXPECT_TRUE(AdjustManager::IsFirstSessionDelayEnded());

    int again = 0;
    // Init may be called again, but the new callback must be dropped, not kept for later. Two
    // frames give it time to show up if it were queued.
    KerboGdprManager::Instance().Init([&] { ++again; });
    _engine.Frames(2);
    EXPECT_EQ(again, 0) << "the callback path runs once per process";

    const auto records = KerboGdprManager::CallLog().Records();
    ASSERT_FALSE(records.empty());
    // The update request is the last platform call, so no form was loaded or shown after it.
    EXPECT_EQ(records.back().at("call"), "requestConsentInfoUpdate");
    EXPECT_EQ(records.back().at("formRequired"), false);
}

TEST_F(KerboGdprManagerTest, AMissingCallbackStillEndsTheDelay) {
    // A null callback must be tolerated, and the step after it must still run; otherwise the
    // attribution hold would stay on.
    KerboGdprManager::Instance().Init(nullptr);
    _engine.Frame();
    EXPECT_TRUE(AdjustManager::IsFirstSessionDelayEnded());
}

// Identifiers may leave the device only once the flow has settled with the player's consent (or
// none being required); an update or form error settles the flow without it. A waiting action runs
// on the main thread, and never on a path without consent.
TEST_F(KerboGdprManagerTest, IdentifiersWaitForTheFlowToSettleWithConsent) {
    const struct {
        ConsentPath path;
        bool allowed;
    } cases[] = {
        {ConsentPath::UpdateError, false},   {ConsentPath::NotRequired, true},
        {ConsentPath::FormObtained, true},   {ConsentPath::FormError, false},
        {ConsentPath::FormDismissed, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(LocalConsentSdk::PathName(c.path));
        KerboGdprManager::ResetForTests();
        // Path and answer thread are set after the reset and before Init, which starts the
        // request. Answers on a worker make the main-thread checks below meaningful.
        LocalConsentSdk::Instance().SetPath(c.path);
        LocalConsentSdk::Instance().StandIn().SetAnswerThread(AnswerThread::Worker);

        std::vector<bool> earlyOnMain;
        // Registered before the flow starts, so it has to wait. Each run notes its thread: the
        // list {true} means one run on the main thread, and an empty list none.
        KerboGdprManager::WhenIdentifiersAllowed(
            [&] { earlyOnMain.push_back(Engine::MainThreadQueue::IsMainThread()); });
        KerboGdprManager::Instance().Init({});
        // No frame has run since Init, so even a path that will allow identifiers must still say
        // no.
        EXPECT_FALSE(KerboGdprManager::AllowsIdentifiers()) << "not before the flow has settled";
        StepPastTheFlow();
        EXPECT_EQ(KerboGdprManager::AllowsIdentifiers(), c.allowed);
        EXPECT_EQ(earlyOnMain, c.allowed ? std::vector<bool>{true} : std::vector<bool>{});

        int late = 0;
        // An action registered after the flow has ended must follow the same rule. Frames are
        // stepped before the check, so it need not run at once.
        KerboGdprManager::WhenIdentifiersAllowed([&] { ++late; });
        StepPastTheFlow();
        EXPECT_EQ(late, c.allowed ? 1 : 0);
    }
}

// The platform answers on a worker; whatever it says, the flow settles at most once, on the main
// thread, and only when advertisements may be requested or the platform failed.
TEST_F(KerboGdprManagerTest, EachStartUpPathSettlesOnceOnTheMainThreadOrNever) {
    // Showing a form and settling are independent: an update error settles without a form, and a
    // dismissed form is shown but does not settle the flow.
    struct Case {
        ConsentPath path;
        bool settles;
        bool formShown;
    };
    const Case cases[] = {
        {ConsentPath::UpdateError, true, false},   {ConsentPath::NotRequired, true, false},
        {ConsentPath::FormObtained, true, true},   {ConsentPath::FormError, true, true},
        {ConsentPath::FormDismissed, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(LocalConsentSdk::PathName(c.path));
        KerboGdprManager::ResetForTests();
        AdjustManager::ResetForTests();
        LocalConsentSdk::Instance().SetPath(c.path);
        LocalConsentSdk::Instance().StandIn().SetAnswerThread(AnswerThread::Worker);
        // The log keeps growing from case to case, so its size is saved here to tell this case's
        // records from earlier ones.
        const size_t recordsBefore = KerboGdprManager::CallLog().Records().size();

        std::vector<bool> callbacksOnMain;
        std::vector<bool> delayEndedAtCallback;
        int early = 0;
        // Subscribed before Init, to compare with the late subscriber below; each must be called
        // once if the flow settles.
        KerboGdprManager::SubscribeOnInitialize([&] { ++early; });
        KerboGdprManager::Instance().Init([&] {
            callbacksOnMain.push_back(Engine::MainThreadQueue::IsMainThread());
            delayEndedAtCallback.push_back(AdjustManager::IsFirstSessionDelayEnded());
        });
        // The result is not checked because the dismissed path uses up all 120 frames without
        // settling. The extra frames that follow would reveal a second settling.
        StepUntil([] { return KerboGdprManager::IsInitialized(); });
        StepPastTheFlow();

        EXPECT_EQ(callbacksOnMain, c.settles ? std::vector<bool>{true} : std::vector<bool>{});
        EXPECT_EQ(delayEndedAtCallback, c.settles ? std::vector<bool>{false} : std::vector<bool>{})
            << "the ad facade starts before the attribution hold ends";
        EXPECT_EQ(AdjustManager::IsFirstSessionDelayEnded(), c.settles);
        EXPECT_EQ(KerboGdprManager::IsInitialized(), c.settles);
        EXPECT_EQ(early, c.settles ? 1 : 0);
        int late = 0;
        // No frame is stepped between subscribing and the check, so the call has to come from
        // inside the subscription itself.
        KerboGdprManager::SubscribeOnInitialize([&] { ++late; });
        EXPECT_EQ(late, c.settles ? 1 : 0) << "a late subscriber is called at once once settled";

        const auto records = KerboGdprManager::CallLog().Records();
        size_t formsShown = 0;
        // Starts at the saved size, so a form shown in an earlier case is not counted again.
        for (size_t i = recordsBefore; i < records.size(); ++i) {
            formsShown += records[i].at("call") == "showConsentForm" ? 1 : 0;
        }
        EXPECT_EQ(formsShown, c.formShown ? 1u : 0u);

        // If this callback ran it would add an entry, and the size check below would fail even on
        // the path that did not settle.
        KerboGdprManager::Instance().Init([&] { callbacksOnMain.push_back(false); });
        StepPastTheFlow();
        EXPECT_EQ(callbacksOnMain.size(), c.settles ? 1u : 0u) << "a second start settles nothing more";
    }
}

TEST_F(KerboGdprManagerTest, AFailingCallbackIsLoggedAndLeavesTheHoldToTheWatchdog) {
    // The exception must not escape into the frame. It is logged once, and the step that ends the
    // attribution hold is skipped while subscribers are still told.
    KerboGdprManager::Instance().Init([] { throw std::runtime_error("ads down"); });
    _engine.Frames(2);
    EXPECT_EQ(_log.Count("ads down"), 1u);
    EXPECT_FALSE(AdjustManager::IsFirstSessionDelayEnded());
    EXPECT_TRUE(KerboGdprManager::IsInitialized()) << "subscribers are still told";
}

TEST_F(KerboGdprManagerTest, TheDoNotSellChoiceIsReadOnceAndWrittenOnlyWhenItChanges) {
    // Stored before the manager's first read, which then keeps the value for the following calls.
    Engine::PlayerPrefs::SetInt(KerboGdprManager::DO_NOT_SELL_KEY, 1);
    EXPECT_TRUE(KerboGdprManager::IsDoNotSell());

    // Written behind the manager's back: a set to the value it holds must not overwrite it.
    Engine::PlayerPrefs::SetInt(KerboGdprManager::DO_NOT_SELL_KEY, 7);
    // The manager holds true, so this set changes nothing and must not write. The 7 reveals it: a
    // write would have replaced it with 1.
    KerboGdprManager::SetIsDoNotSell(true);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(KerboGdprManager::DO_NOT_SELL_KEY), 7);

    // A real change is written at once, as 0, and the change back as 1, so the marker value is
    // gone from here on.
    KerboGdprManager::SetIsDoNotSell(false);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(KerboGdprManager::DO_NOT_SELL_KEY), 0);
    EXPECT_FALSE(KerboGdprManager::IsDoNotSell());
    KerboGdprManager::SetIsDoNotSell(true);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(KerboGdprManager::DO_NOT_SELL_KEY), 1);
}

// The privacy button, for each kind of player: hidden until the flow settles, then shown unless
// there is nothing to open, and a click opens what the player's consent allows.
TEST_F(KerboGdprManagerTest, ThePrivacyButtonOpensWhatTheConsentAllows) {
    // Whether the button shows and what a click opens are separate expectations; a null platform
    // call means the click must reach no platform form.
    struct Case {
        const char* name;
        ConsentPath path;
        const char* geoCountry;
        const char* geoRegion;
        KerboGdprType type;
        bool shown;
        bool panelOpens;
        const char* platformCall;  // the platform's form the click opens, or none
    };
    // The region decides only when no consent form was required, and it is matched with its case:
    // "Virginia" gives the custom panel, "virginia" nothing. With consent obtained the platform's
    // form is used, and after an update error there is nothing to open.
    const Case cases[] = {
        {"consent obtained", ConsentPath::FormObtained, "US", "California", KerboGdprType::Default, true,
         false, "showPrivacyOptionsForm"},
        {"not required, Virginia", ConsentPath::NotRequired, "US", "Virginia", KerboGdprType::Custom, true,
         true, nullptr},
        {"not required, lower-case virginia", ConsentPath::NotRequired, "US", "virginia", KerboGdprType::None,
         false, false, nullptr},
        {"not required, elsewhere", ConsentPath::NotRequired, "DE", "California", KerboGdprType::None, false,
         false, nullptr},
        {"update error", ConsentPath::UpdateError, "US", "California", KerboGdprType::None, false, false,
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KerboGdprManager::ResetForTests();
        // Stored preferences would otherwise carry from one kind of player to the next.
        Engine::PlayerPrefs::DeleteAll();
        // The placeholder address: the geolocation stand-in answers from its settings.
        Engine::Settings::Override(KerboGdprUtilities::LOOKUP_URL_SETTING,
                                   KerboGdprUtilities::DEFAULT_LOOKUP_URL);
        // Country and region are overridden before Init, so the lookup made for this case answers
        // with this row's place.
        Engine::Settings::Override(LocalIpGeolocation::COUNTRY_SETTING, c.geoCountry);
        Engine::Settings::Override(LocalIpGeolocation::REGION_SETTING, c.geoRegion);
        LocalConsentSdk::Instance().SetPath(c.path);

        Engine::SceneObject& panelObject = Engine::SceneObject::Create("CustomGdpr");
        auto& panel = panelObject.AddComponent<Plumwick::Ads::CustomGdpr>();
        panelObject.SetActive(false);
        // The manager is given the panel before the flow starts, so a click can open it. Here it
        // starts inactive, which makes its opening visible in the check below.
        KerboGdprManager::Instance().customGdpr = &panel;
        Engine::SceneObject& buttonObject = Engine::SceneObject::Create("PrivacySettingsButton");
        // The plain button is added before the privacy component, so the component finds it on the
        // object when it starts.
        auto& button = buttonObject.AddComponent<Engine::Button>();
        buttonObject.AddComponent<Plumwick::Ads::PrivacySettingsButton>();
        EXPECT_FALSE(buttonObject.ActiveSelf()) << "hidden until the consent flow settles";

        KerboGdprManager::Instance().Init(nullptr);
        StepPastTheFlow();
        EXPECT_EQ(buttonObject.ActiveSelf(), c.shown);
        EXPECT_EQ(KerboGdprManager::GetGdprType(), c.type);

        const size_t recordsBefore = KerboGdprManager::CallLog().Records().size();
        // The click is sent straight to the handler, even where the button is hidden, so those
        // rows also show that the handler itself opens nothing.
        button.onClick.Invoke();
        StepPastTheFlow();
        EXPECT_EQ(panelObject.ActiveSelf(), c.panelOpens);
        const auto records = KerboGdprManager::CallLog().Records();
        // Counts the records added by the click alone: one platform call or none. The calls made
        // while the flow settled came before the saved size.
        ASSERT_EQ(records.size() - recordsBefore, c.platformCall ? 1u : 0u);
        if (c.platformCall) {
            EXPECT_EQ(records.back().at("call"), c.platformCall);
        }
        // The button and panel are removed and a frame is run, so that the next case does not
        // start with objects of the same names still in the scene.
        Engine::Destroy(buttonObject);
        Engine::Destroy(panelObject);
        _engine.Frame();
    }
}

TEST_F(KerboGdprManagerTest, ThePrivacyOptionsFormIsLoadedFirstWhenNoneIsAvailable) {
    // The calls are listed in order: a successful load is followed by the show, while a failed one
    // ends there with one logged error.
    struct Case {
        bool loadFails;
        std::vector<std::string> calls;
        size_t errorLines;
    };
    const Case cases[] = {
        {false, {"loadForm", "showPrivacyOptionsForm"}, 0},
        {true, {"loadForm"}, 1},
    };
    LocalConsentSdk& sdk = LocalConsentSdk::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loadFails ? "load fails" : "load succeeds");
        // Cleared for each case, as the error line is counted exactly and the log is shared by the
        // whole test.
        _log.Clear();
        // The reset comes before the failure is set, so that it cannot undo that choice.
        sdk.Reset();  // no form is available
        sdk.StandIn().SetFailure(c.loadFails ? Plumwick::Analytics::StandInFailure::Fails
                                             : Plumwick::Analytics::StandInFailure::None);
        const size_t recordsBefore = KerboGdprManager::CallLog().Records().size();
        // Called without Init, so the records that follow come from this request and not from a
        // start-up flow.
        KerboGdprManager::ShowPrivacyOptionsForm();
        StepPastTheFlow();
        const auto records = KerboGdprManager::CallLog().Records();
        std::vector<std::string> calls;
        // Collects only this case's calls, in order, so that a show before its load would fail as
        // well.
        for (size_t i = recordsBefore; i < records.size(); ++i) {
            calls.push_back(records[i].at("call"));
        }
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(_log.Count("Loading consent form with error: The consent form could not be shown"),
                  c.errorLines);
    }
}

TEST_F(KerboGdprManagerTest, OnlyATestBuildPosesAsATestDeviceInTheConsentRegion) {
    // No frame is stepped: the request is made and logged within Init itself, so its parameters
    // can be read at once.
    KerboGdprManager::Instance().Init(nullptr);
    const auto records = KerboGdprManager::CallLog().Records();
    ASSERT_FALSE(records.empty());
    const auto& update = records.back();
    EXPECT_EQ(update.at("underAgeOfConsent"), false);
#if PLUMWICK_TEST_TOOLS
    // The build switch decides at compile time which half of the check exists, so one build covers
    // only one of them.
    EXPECT_EQ(update.at("debugGeography"), "EEA");
    EXPECT_EQ(update.at("testDevices"), 1);
#else
    // In other builds the fields must be absent altogether, not present with a false or zero
    // value.
    EXPECT_FALSE(update.contains("debugGeography"));
    EXPECT_FALSE(update.contains("testDevices"));
#endif
}

}  // namespace
