#include "game/economy/RewardedAdButton.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/EventBus/EventBus.h"
#include "game/ads/AdManager.h"
#include "game/ads/AdStandIn.h"
#include "game/ads/AppOpenAdManager.h"
#include "game/ads/LocalAdMobSdk.h"
#include "game/ads/LocalMaxSdk.h"
#include "game/ads/MyAdManager.h"
#include "game/analytics/FirebaseEventManager.h"
#include "game/levels/framework/LevelId.h"
#include "game/levels/framework/LevelManager.h"
#include "game/shell/Events/RewardedAdWatchedEvent.h"
#include "game/shell/Events/SoundEventContainer.h"
#include "game/shell/Managers/DataManager.h"
#include "game/shell/RemoteConfig/FRCController.h"
#include "game/shell/Services/GameServices.h"
#include "game/shell/UI/Panels/IAPPanelController.h"
#include "game/shell/UI/Popups/RewardedAdPopupController.h"
#include "game/shell/UI/UIManager.h"
#include "tests/content/scenes/ContentStartUpFixture.h"
#include "tests/game/shell/UI/ShellScreensScene.h"

namespace {

using Plumwick::Ads::AdScript;
using Plumwick::Ads::LocalAdMobSdk;
using Plumwick::Ads::LocalMaxSdk;
using Plumwick::Ads::MyAdManager;
using Plumwick::Ads::RewardTiming;
using Plumwick::GameEvents::Gameplay::RewardedAdWatchedEvent;
using Plumwick::GameEvents::Gameplay::SoundEventContainer;
using Plumwick::Testing::GameUI::EventCounter;

struct PayoutCase {
    const char* what;
    RewardTiming reward;
    // Both networks fail to put the advertisement on screen.
    bool displayFails;
    RewardedAdButtonPlace place;
    bool pays;
    const char* watchedPlace;
};

void PrintTo(const PayoutCase& c, std::ostream* out) {
    *out << c.what;
}

// Everything a payout announces, heard as the game's listeners hear it.
struct Heard {
    std::vector<RewardedAdWatchedEvent> watchedEvents;
    int buttonWatched = 0;
    void OnWatched(const RewardedAdWatchedEvent& watched) { watchedEvents.push_back(watched); }
};

// The button pressed in the game's own shop and leave-the-shop offer, over the local ad networks.
class RewardedAdButtonTest : public Plumwick::Testing::StartUp::ContentStartUpFixture,
                             public ::testing::WithParamInterface<PayoutCase> {
protected:
    void SetUp() override {
        ContentStartUpFixture::SetUp();
        ResetAds();
    }
    void TearDown() override {
        KerboStudio::Core::Messaging::EventBus::Unsubscribe(&_heard, &Heard::OnWatched);
        RewardedAdButton::RewardedAdWatched.RemoveAllListeners();
        ContentStartUpFixture::TearDown();
        ResetAds();
        Plumwick::Analytics::FirebaseEventManager::ResetForTests();
    }
    static void ResetAds() {
        Plumwick::Ads::AdManager::ResetForTests();
        Plumwick::Ads::AppOpenAdManager::ResetForTests();
        LocalMaxSdk::Instance().ResetForTests();
        LocalAdMobSdk::Instance().ResetForTests();
    }

    void Boot(const AdScript& script) {
        LocalMaxSdk::Instance().Scripts().SetDefault(script);
        LocalAdMobSdk::Instance().Scripts().SetDefault(script);
        Start();
        ASSERT_TRUE(RunStartUp());
        if (!Plumwick::Analytics::FirebaseEventManager::IsStarted()) {
            Plumwick::Analytics::FirebaseEventManager::Start();
        }
        ASSERT_TRUE(StepUntil([] { return MyAdManager::IsRewardedAdReady(); }))
            << "the networks start after consent";
        Settle();
        KerboStudio::Core::Messaging::EventBus::Subscribe(&_heard, &Heard::OnWatched);
        RewardedAdButton::RewardedAdWatched.Subscribe([this] { ++_heard.buttonWatched; });
    }

    static Plumwick::GameServices& Services() { return *Plumwick::GameServices::Instance(); }

    // The shown button of that place: the full shop's or the leave-the-shop offer's.
    RewardedAdButton* OpenButtonAt(RewardedAdButtonPlace place) {
        if (place == RewardedAdButtonPlace::Shop) {
            Await(Plumwick::IAPPanelController::OpenFullShopAsync());
        } else {
            Await(Services().UIManager()->RewardedAdPopupController())->Show();
        }
        Settle();
        for (RewardedAdButton* button : Engine::FindObjectsOfType<RewardedAdButton>()) {
            if (button->rewardedAdButtonPlace == place && button->IsActiveAndEnabled()) {
                return button;
            }
        }
        return nullptr;
    }

    // The "c_ad_rewarded" events sent, as "level watchedPlace".
    static std::vector<std::string> RewardedEvents() {
        std::vector<std::string> events;
        for (const auto& record : Plumwick::Analytics::FirebaseEventManager::CallLog().Records()) {
            if (record.value("name", "") != "c_ad_rewarded") {
                continue;
            }
            std::string text;
            for (const auto& parameter : record["parameters"]) {
                text += (text.empty() ? "" : " ") + parameter["name"].get<std::string>() + "=" +
                        parameter["value"].get<std::string>();
            }
            events.push_back(text);
        }
        return events;
    }

    Heard _heard;
};

TEST_P(RewardedAdButtonTest, PaysTheRewardAmountOnlyForAWatchedAdvertisement) {
    const PayoutCase& c = GetParam();
    AdScript script;
    script.reward = c.reward;
    script.displayFails = c.displayFails;
    Boot(script);
    RewardedAdButton* button = OpenButtonAt(c.place);
    ASSERT_NE(button, nullptr);
    const int coinsBefore = Services().DataManager()->CoinCount();
    const int32_t levelNo = Services().LevelManager()->CurrentLevelId();

    EventCounter<SoundEventContainer::UIButtonClickedEvent> clicks;
    button->rewardedButton->onClick.Invoke();
    // Longer than the stand-in keeps an advertisement on screen.
    StepUntil([] { return false; }, 6 * 60);
    Settle();

    EXPECT_EQ(clicks.count, 1);
    EXPECT_FALSE(Plumwick::Ads::AppOpenAdManager::IsWatchingAds());
    if (!c.pays) {
        EXPECT_EQ(Services().DataManager()->CoinCount(), coinsBefore);
        EXPECT_TRUE(RewardedEvents().empty());
        EXPECT_TRUE(_heard.watchedEvents.empty());
        EXPECT_EQ(_heard.buttonWatched, 0);
        EXPECT_EQ(MyAdManager::WatchedRewardedCount(), 0);
        return;
    }
    EXPECT_EQ(Services().DataManager()->CoinCount(),
              coinsBefore + Plumwick::Shell::FRCController::RewardedTokenAmount().Value());
    EXPECT_EQ(RewardedEvents(), std::vector<std::string>{"level=" + Plumwick::Levels::LevelId::ToD4(levelNo) +
                                                         " watchedPlace=" + c.watchedPlace});
    ASSERT_EQ(_heard.watchedEvents.size(), 1u);
    EXPECT_EQ(_heard.watchedEvents[0].LevelNo, levelNo);
    EXPECT_FALSE(_heard.watchedEvents[0].IsGameplayScene);
    EXPECT_EQ(_heard.watchedEvents[0].RewardedAdButtonPlace, c.place);
    EXPECT_EQ(_heard.buttonWatched, 1);
    EXPECT_EQ(MyAdManager::WatchedRewardedCount(), 1);
    EXPECT_GT(MyAdManager::NextInterstitialAllowedTime(), 0.0) << "the payout holds interstitials back";
}

INSTANTIATE_TEST_SUITE_P(
    Results, RewardedAdButtonTest,
    ::testing::Values(PayoutCase{"RewardedInTheShop", RewardTiming::WhileShown, false,
                                 RewardedAdButtonPlace::Shop, true, "home_shop"},
                      PayoutCase{"RewardedInTheLeaveTheShopOffer", RewardTiming::WhileShown, false,
                                 RewardedAdButtonPlace::ShopReturn, true, "home_return"},
                      PayoutCase{"ClosedBeforeTheReward", RewardTiming::Never, false,
                                 RewardedAdButtonPlace::Shop, false, ""},
                      PayoutCase{"NeitherNetworkDisplaysIt", RewardTiming::WhileShown, true,
                                 RewardedAdButtonPlace::Shop, false, ""}),
    [](const ::testing::TestParamInfo<PayoutCase>& info) { return std::string(info.param.what); });

TEST(RewardedAdButtonWatchedPlaceTest, NamesWhereTheButtonSatAndWhetherALevelWasRunning) {
    struct Case {
        bool insideLevel;
        RewardedAdButtonPlace place;
        const char* expected;
    };
    const Case cases[] = {
        {false, RewardedAdButtonPlace::Shop, "home_shop"},
        {false, RewardedAdButtonPlace::ShopReturn, "home_return"},
        {true, RewardedAdButtonPlace::Shop, "gameplay_shop"},
        {true, RewardedAdButtonPlace::ShopReturn, "gameplay_shop_return"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RewardedAdButton::WatchedPlace(c.insideLevel, c.place), c.expected)
            << c.insideLevel << " " << static_cast<int>(c.place);
    }
}

}  // namespace
