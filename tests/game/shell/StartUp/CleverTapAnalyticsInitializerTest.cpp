#include "game/shell/StartUp/CleverTapAnalyticsInitializer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/ads/KerboGdprUtilities.h"
#include "game/ads/LocalConsentSdk.h"
#include "game/ads/MyAdManager.h"
#include "game/analytics/AdjustManager.h"
#include "game/analytics/CleverTap/CleverTapAnalyticsController.h"
#include "game/analytics/CleverTap/CleverTapSdk.h"
#include "game/analytics/LocalAdjustSdk.h"
#include "game/levels/framework/HintPanelController.h"
#include "game/levels/framework/LevelManager.h"
#include "game/purchase/IapController.h"
#include "game/purchase/StoreTypes.h"
#include "game/shell/UI/Panels/IAPPanelController.h"
#include "game/shell/UI/Panels/MainSettingsPanelController.h"
#include "tests/game/ads/ConsentSteps.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using CleverTapController::CustomizableScripts::CleverTapAnalyticsInitializer;
using CleverTapController::Runtime::CleverTapConfig;
using CleverTapController::Runtime::CleverTapProperties;
using CleverTapController::Runtime::ICleverTapSdk;
using Kerbo::Purchase::Controller::IapController;
using Plumwick::Levels::LevelManager;

// Keeps event names, logins and profile pushes in three separate lists. Both forms of RecordEvent
// write to the same list, so the order across them is kept, while the properties of an event are
// dropped.
class EventNames final : public ICleverTapSdk {
public:
    void LaunchWithCredentialsForRegion(std::string_view, std::string_view, std::string_view) override {}
    void EnableDeviceNetworkInfoReporting(bool) override {}
    void OnUserLogin(const CleverTapProperties& profile) override { logins.push_back(profile); }
    void RecordEvent(std::string_view name) override { names.emplace_back(name); }
    void RecordEvent(std::string_view name, const CleverTapProperties&) override { names.emplace_back(name); }
    void ProfilePush(const std::map<std::string, std::string>& properties) override {
        pushes.push_back(properties);
    }
    std::string ProfileGetCleverTapID() override { return "id"; }

    std::vector<std::string> names;
    std::vector<CleverTapProperties> logins;
    std::vector<std::map<std::string, std::string>> pushes;
};

// Orders differ in their transaction id alone; product and quantity are the same for all. Two
// calls with the same id give two separate objects, so recognising a repeat has to go by the id.
Kerbo::Purchase::Core::Order OrderOf(const char* transactionId) {
    Kerbo::Purchase::Core::Order order;
    order.transactionId = transactionId;
    Kerbo::Purchase::Core::Product product;
    product.definition.id = "com.game.coins1";
    order.cart.push_back({product, 1});
    return order;
}

// Raises every game event the wiring listens to, once, in the order of its table.
void RaiseEveryGameEvent() {
    LevelManager::OnLevelStarted().Invoke(3);
    LevelManager::OnLevelCompleted().Invoke(3);
    LevelManager::OnLevelFailed().Invoke(3);
    ::HintPanelController::HintUsed().Invoke(3);
    LevelManager::OnLevelSkipped().Invoke(3);
    IapController::OnPurchaseConfirmedEvent().Invoke(OrderOf("t-1"));
    Plumwick::Ads::MyAdManager::OnRewardedWatched().Invoke("daily_gift_rewarded");
    Plumwick::Ads::MyAdManager::InterstitialAdClosed().Invoke();
    Plumwick::IAPPanelController::Opened().Invoke();
    LevelManager::OnSuccessScreenOpened().Invoke();
    Plumwick::MainSettingsPanelController::Opened.Invoke();
    CleverTapAnalyticsInitializer::DummyAction().Invoke();
}

class CleverTapAnalyticsInitializerTest : public ::testing::Test {
protected:
    // Attribution not started, whatever an earlier game of this process left.
    void SetUp() override { Plumwick::Analytics::AdjustManager::ResetForTests(); }

    // Each call creates a new scene object and a new initializer. Nothing is wired on return,
    // because the delay only passes when the test runs the engine.
    CleverTapAnalyticsInitializer& Make() {
        CleverTapAnalyticsInitializer& initializer =
            Engine::SceneObject::Create("CleverTapAnalytics").AddComponent<CleverTapAnalyticsInitializer>();
        initializer.cleverTapConfig = CleverTapConfig("eu1", "ACC", "TOKEN", "", "");
        // The controller already exists once the component has been added. It gets the fake before
        // any game time passes, so the login lands there as well.
        initializer.Controller()->SetSdk(&_sdk);
        return initializer;
    }

    Plumwick::Testing::CapturingLogSink _log;
    Plumwick::Testing::HeadlessEngine _engine;
    EventNames _sdk;
};

TEST_F(CleverTapAnalyticsInitializerTest, WiresEveryEventThreeSecondsAfterStartAndUnwiresOnDestroy) {
    CleverTapAnalyticsInitializer& initializer = Make();
    // Just short of the delay. The next step of 0.2 seconds brings the total to 3.1 and crosses
    // the three-second mark.
    _engine.RunFor(2.9);
    RaiseEveryGameEvent();
    EXPECT_TRUE(_sdk.names.empty()) << "events before the wiring reach nobody";
    EXPECT_TRUE(_sdk.logins.empty());

    _engine.RunFor(0.2);
    ASSERT_EQ(_sdk.logins.size(), 1u);
    // Profile entries are read by position, so a change in the order of the properties breaks
    // these two checks even if the values are right.
    EXPECT_EQ(_sdk.logins[0][1].second, CleverTapController::Runtime::CleverTapValue(std::string("English")));
    EXPECT_EQ(_sdk.logins[0][3].second, CleverTapController::Runtime::CleverTapValue(false));
    // Leaves out whatever was recorded up to the wiring, so the comparison below sees just the
    // second round of events.
    _sdk.names.clear();
    RaiseEveryGameEvent();
    // Twelve events give thirteen names. The failed level gives none, the rewarded ad gives a
    // total and its own placement name, and the last event gives two screens: 12 - 1 + 1 + 1 = 13.
    EXPECT_EQ(_sdk.names,
              (std::vector<std::string>{"c_level_start", "c_level_complete", "c_hint_used", "c_level_skip",
                                        "c_iap_purchase", "c_Rewarded_Total", "daily_gift_rewarded",
                                        "c_interstitial", "c_Screen_Shop", "c_Screen_EndGame",
                                        "c_Screen_Settings", "c_Screen_VIP", "c_Screen_TryOtherGames"}));

    // Destruction takes effect with the next frame. After it the listeners must be gone from the
    // static events, or they would call into a dead component.
    Engine::Destroy(initializer.GetSceneObject());
    _engine.Frame();
    _sdk.names.clear();
    RaiseEveryGameEvent();
    EXPECT_TRUE(_sdk.names.empty());
}

TEST_F(CleverTapAnalyticsInitializerTest, APurchaseIsRecordedOncePerOrder) {
    Make();
    _engine.RunFor(3.1);
    _sdk.names.clear();
    // After the grant and again at the store's confirmation.
    IapController::OnPurchaseConfirmedEvent().Invoke(OrderOf("t-7"));
    IapController::OnPurchaseConfirmedEvent().Invoke(OrderOf("t-7"));
    IapController::OnPurchaseConfirmedEvent().Invoke(OrderOf("t-8"));
    // Three confirmations but two distinct ids: the second "t-7" is dropped and "t-8" is recorded.
    EXPECT_EQ(_sdk.names, (std::vector<std::string>{"c_iap_purchase", "c_iap_purchase"}));
}

TEST_F(CleverTapAnalyticsInitializerTest, AttributionAndConsentReachTheProfile) {
    Plumwick::Analytics::LocalAdjustSdk::Instance().ResetForTests();
    // Set up before the initializer, so the consent outcome is already known when the wiring
    // happens. It has to stay in scope for the rest of the test.
    const Plumwick::Testing::ConsentFlow consent(Plumwick::Ads::ConsentPath::NotRequired);
    Make();
    _engine.RunFor(3.1);
    Plumwick::Ads::KerboGdprUtilities::OnGetCountryInfo().Invoke("DE");
    Plumwick::Analytics::AdjustManager::OnLogAttribution().Invoke("Organic", "spring");
    // Exactly two, one per event and in the order they were raised, which is what the indexes
    // below rely on.
    ASSERT_EQ(_sdk.pushes.size(), 2u);
    EXPECT_EQ(_sdk.pushes[0].at("Country"), "DE");
    EXPECT_EQ(_sdk.pushes[1].at("AcquisitionType"), "Organic");
    EXPECT_EQ(_sdk.pushes[1].at("Campaign"), "spring");

    // Attribution starting later hands this user's id to it, never in the clear.
    Plumwick::Analytics::AdjustManager::OnInitialized().Invoke();
    // The hand-over is given two frames before the log is read.
    _engine.Frames(2);
    bool partnerParameter = false;
    // Searches by call name because the log holds other attribution calls too. The logged value is
    // the word "present" and not the id, so the log itself gives nothing away.
    for (const auto& record : Plumwick::Analytics::LocalAdjustSdk::Instance().StandIn().CallLog().Records()) {
        if (record.at("call") == "addGlobalPartnerParameter") {
            partnerParameter = true;
            EXPECT_EQ(record.at("key"), "clevertapId");
            EXPECT_EQ(record.at("value"), "present");
        }
    }
    // Without this the test would also pass if the call had never been made, since the checks in
    // the loop would simply not run.
    EXPECT_TRUE(partnerParameter);
}

// The ids and this user's id leave only on the paths where the player's consent allows them; the
// profile's other pushes do not wait for it.
TEST_F(CleverTapAnalyticsInitializerTest, IdentifiersLeaveOnlyWhenConsentAllowsThem) {
    using Plumwick::Ads::ConsentPath;
    // Both paths that end in consent allow the identifiers. An error or a dismissed form counts as
    // a refusal, so an unclear outcome sends nothing that identifies the player.
    const struct {
        ConsentPath path;
        bool allowed;
    } cases[] = {
        {ConsentPath::NotRequired, true},    {ConsentPath::FormObtained, true},
        {ConsentPath::UpdateError, false},   {ConsentPath::FormError, false},
        {ConsentPath::FormDismissed, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Plumwick::Ads::LocalConsentSdk::PathName(c.path));
        Plumwick::Analytics::LocalAdjustSdk::Instance().ResetForTests();
        // The fake SDK is shared by all cases, so pushes of the case before would be counted
        // again.
        _sdk.pushes.clear();
        const auto& attributionLog = Plumwick::Analytics::LocalAdjustSdk::Instance().StandIn().CallLog();
        // Counting starts at this position, so records that are already in the log cannot be taken
        // for this case's.
        const size_t recordsBefore = attributionLog.Records().size();
        const Plumwick::Testing::ConsentFlow consent(c.path);
        CleverTapAnalyticsInitializer& initializer = Make();
        _engine.RunFor(3.1);
        Plumwick::Analytics::AdjustManager::OnInitialized().Invoke();
        Plumwick::Ads::KerboGdprUtilities::OnGetCountryInfo().Invoke("DE");
        _engine.Frames(3);

        // Flattens the pushes to bare names, so it does not matter whether properties arrive in
        // one push or several. A name pushed twice stays in twice and fails the comparison.
        std::vector<std::string> pushed;
        for (const auto& properties : _sdk.pushes) {
            for (const auto& [name, value] : properties) {
                pushed.push_back(name);
            }
        }
        std::sort(pushed.begin(), pushed.end());
        // Has to be listed in sorted order to match the sorted names. The country appears in both
        // lists because it does not depend on consent.
        const std::vector<std::string> expected =
            c.allowed ? std::vector<std::string>{"AdjustAdId", "Country", "GoogleAdId", "Identity"}
                      : std::vector<std::string>{"Country"};
        EXPECT_EQ(pushed, expected);
        size_t partnerParameters = 0;
        const auto records = attributionLog.Records();
        for (size_t i = recordsBefore; i < records.size(); ++i) {
            partnerParameters += records[i].at("call") == "addGlobalPartnerParameter" ? 1 : 0;
        }
        // Exactly one hand-over when allowed, so a repeated one fails as well as a missing one.
        EXPECT_EQ(partnerParameters, c.allowed ? 1u : 0u);
        // An initializer left alive would still be listening in the next case, and the country
        // would then be pushed twice.
        Engine::Destroy(initializer.GetSceneObject());
        _engine.Frame();
    }
}

}  // namespace
