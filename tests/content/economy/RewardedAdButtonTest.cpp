/*
 * Presses the rewarded-ad button in the started game and checks that a reward is paid and
 * announced for a watched advertisement and not otherwise. An AdScript given to both local ad
 * networks decides how the advertisement ends; the result reaches coins, analytics, the event bus
 * and the button's own event, which the fixture records in Heard. Further tests call the
 * completion handler directly, change the reward amount through remote config, and drive the older
 * panel that closes itself after a payout. Boot must come before opening a button or building the
 * panel, and the static ad state is reset around each test that uses the fixture.
 */
#include "game/economy/RewardedAdButton.h"

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "core/EventBus/EventBus.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ads/AdManager.h"
#include "game/ads/AdStandIn.h"
#include "game/ads/AppOpenAdManager.h"
#include "game/ads/LocalAdMobSdk.h"
#include "game/ads/LocalMaxSdk.h"
#include "game/ads/MyAdManager.h"
#include "game/analytics/FirebaseEventManager.h"
#include "game/analytics/FirebaseRemoteConfigManager.h"
#include "game/common/Events/GameplayEvents.h"
#include "game/common/Events/LevelStartedEvent.h"
#include "game/common/Events/RewardedAdWatchedEvent.h"
#include "game/common/Events/SoundEventContainer.h"
#include "game/common/Levels/LevelId.h"
#include "game/common/Managers/DataManager.h"
#include "game/common/RemoteConfig/FRCController.h"
#include "game/common/Services/GameServices.h"
#include "game/common/UI/UIManager.h"
#include "game/economy/RewardedAdPanel.h"
#include "game/economy/RewardedAdPanelController.h"
#include "game/levels/framework/LevelManager.h"
#include "game/levels/framework/LevelParametersCalculator.h"
#include "game/shell/UI/Panels/IAPPanelController.h"
#include "game/shell/UI/Popups/RewardedAdPopupController.h"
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

// One way an advertisement can end, and what must follow from it. The name in what also becomes
// part of the test's name, so it has to be unique and made of letters, digits or underscores.
struct PayoutCase {
    const char* what;
    RewardTiming reward;
    // Both networks fail to put the advertisement on screen.
    bool displayFails;
    RewardedAdButtonPlace place;
    // Pressed while a level runs (the shop opened from inside it).
    bool insideLevel;
    bool pays;
    // Compared for paying rows only; the others leave it empty.
    const char* watchedPlace;
};

// GoogleTest finds this by argument lookup and prints the case name in place of the raw bytes of
// the struct.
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
        // The scripts and the state of the networks live in singletons, so they are reset before
        // the test as well as after it. A script left over from another test would otherwise
        // decide this one's advertisement.
        ResetLocalAds();
    }
    void TearDown() override {
        // The listeners go first, while _heard still exists: the bus holds its address and the
        // button's static event holds a lambda that captures the fixture.
        KerboStudio::Core::Messaging::EventBus::Unsubscribe(&_heard, &Heard::OnWatched);
        RewardedAdButton::RewardedAdWatched.RemoveAllListeners();
        ContentStartUpFixture::TearDown();
        ResetLocalAds();
        Plumwick::Analytics::FirebaseEventManager::ResetForTests();
        Plumwick::Levels::LevelParametersCalculator::ResetForTests();
    }

    // `remoteConfig`: the remote overrides of this install, if any.
    void Boot(const AdScript& script, const std::string& remoteConfig = "") {
        // The overrides file has to be on disk before Start, so that the start-up finds it.
        if (!remoteConfig.empty()) {
            std::ofstream(DataFile(Plumwick::Analytics::FirebaseRemoteConfigManager::OVERRIDES_FILE_NAME))
                << remoteConfig;
        }
        // Both networks get the same script, so the outcome does not depend on which of them
        // serves the advertisement. It is set before Start, ahead of the first loading.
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
        // Subscribed last, after start-up has settled, so the counts begin at zero when the test
        // body takes over.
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
        // Several buttons can exist at once, and one of another place or in a hidden screen would
        // report the wrong place or not react. Both the place and the active state are therefore
        // checked.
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
        // Takes the records from the log object and joins the parameters without the event name,
        // for example "level=0012 watchedPlace=home_shop". Records of other events are skipped.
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
    if (c.insideLevel) {
        // Announces a level start without loading a level. That is enough to change the reported
        // place to its gameplay form, while the watched event still says it was not in a gameplay
        // scene.
        Plumwick::GameEvents::GameplayEvents::Raise(Plumwick::GameEvents::Gameplay::LevelStartedEvent(12));
    }
    const int coinsBefore = Services().DataManager()->CoinCount();
    // The expected level comes from the level manager and not from the 12 raised above.
    const int32_t levelNo = Services().LevelManager()->CurrentLevelId();

    // Created before the press so that it hears the click, which is expected whether or not the
    // advertisement pays.
    EventCounter<SoundEventContainer::UIButtonClickedEvent> clicks;
    button->rewardedButton->onClick.Invoke();
    // Longer than the stand-in keeps an advertisement on screen.
    StepUntil([] { return false; }, 6 * 60);
    Settle();

    EXPECT_EQ(clicks.count, 1);
    // Has to be cleared however the advertisement ended, so it is checked before the paying and
    // non-paying rows part.
    EXPECT_FALSE(Plumwick::Ads::AppOpenAdManager::IsWatchingAds());
    // A row without a payout must leave no trace in any channel: balance, analytics, bus event,
    // button event and watched count.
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
    // The level is written with four digits, so a current level of 1 would read level=0001.
    // Comparing the whole list also rules out a second event.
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

// The first four rows pair each place with being inside a level or not. The last two are refused
// for different reasons: one advertisement never gives its reward, the other would give it but is
// never displayed by either network.
INSTANTIATE_TEST_SUITE_P(
    Results, RewardedAdButtonTest,
    ::testing::Values(PayoutCase{"RewardedInTheShop", RewardTiming::WhileShown, false,
                                 RewardedAdButtonPlace::Shop, false, true, "home_shop"},
                      PayoutCase{"RewardedInTheLeaveTheShopOffer", RewardTiming::WhileShown, false,
                                 RewardedAdButtonPlace::ShopReturn, false, true, "home_return"},
                      PayoutCase{"RewardedInTheShopOfALevel", RewardTiming::WhileShown, false,
                                 RewardedAdButtonPlace::Shop, true, true, "gameplay_shop"},
                      PayoutCase{"RewardedInTheLeaveTheShopOfferOfALevel", RewardTiming::WhileShown, false,
                                 RewardedAdButtonPlace::ShopReturn, true, true, "gameplay_shop_return"},
                      PayoutCase{"ClosedBeforeTheReward", RewardTiming::Never, false,
                                 RewardedAdButtonPlace::Shop, false, false, ""},
                      PayoutCase{"NeitherNetworkDisplaysIt", RewardTiming::WhileShown, true,
                                 RewardedAdButtonPlace::Shop, false, false, ""}),
    [](const ::testing::TestParamInfo<PayoutCase>& info) { return std::string(info.param.what); });

// A suite of its own for plain tests. The base class takes its cases through TEST_P, and the tests
// here have no parameter, so GetParam must not be called in them.
class RewardedAdButtonResultTest : public RewardedAdButtonTest {};

TEST_F(RewardedAdButtonResultTest, OnlyTheRewardedResultOfTheSixPaysAndAnnounces) {
    using Plumwick::Ads::RewardedAdResult;
    Boot(AdScript{});
    struct Case {
        RewardedAdResult result;
        bool pays;
    };
    // Skips the networks and feeds each result to the completion handler, which also reaches
    // results the scripted cases above do not produce.
    const Case cases[] = {
        {RewardedAdResult::NotInitialized, false}, {RewardedAdResult::NotLoaded, false},
        {RewardedAdResult::Cancelled, false},      {RewardedAdResult::FailedToDisplay, false},
        {RewardedAdResult::FailedToLoad, false},   {RewardedAdResult::Rewarded, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Plumwick::Ads::RewardedAdResultName(c.result));
        // Coins, analytics and button events add up over the loop, so each row is compared with
        // the values just before it.
        const int coinsBefore = Services().DataManager()->CoinCount();
        const size_t eventsBefore = RewardedEvents().size();
        const int watchedBefore = _heard.buttonWatched;
        RewardedAdButton::OnRewardedAdCompleted(c.result, RewardedAdButtonPlace::Shop);
        Settle();
        EXPECT_EQ(Services().DataManager()->CoinCount() - coinsBefore, c.pays ? 900 : 0);
        EXPECT_EQ(RewardedEvents().size() - eventsBefore, c.pays ? 1u : 0u);
        EXPECT_EQ(_heard.buttonWatched - watchedBefore, c.pays ? 1 : 0);
        // Unlike the others this is the total and not a difference. It holds because the paying
        // result is the last row; moving it up would break the rows after it.
        EXPECT_EQ(_heard.watchedEvents.size(), c.pays ? 1u : 0u);
    }
}

TEST_F(RewardedAdButtonResultTest, TheLabelAndThePayoutFollowTheRemoteRewardAmount) {
    AdScript script;
    // Overrides the amount for this install. The label has to show +1500 in both places and the
    // payout has to be 1500, so the 900 of the other tests appears in neither.
    Boot(script, R"({"rewarded_token_amount_android": 1500})");
    for (const RewardedAdButtonPlace place :
         {RewardedAdButtonPlace::Shop, RewardedAdButtonPlace::ShopReturn}) {
        RewardedAdButton* button = OpenButtonAt(place);
        ASSERT_NE(button, nullptr);
        ASSERT_NE(button->rewardAmountText.Get(), nullptr);
        EXPECT_EQ(button->rewardAmountText->Text(), "+1500");
    }
    const int coinsBefore = Services().DataManager()->CoinCount();
    RewardedAdButton::OnRewardedAdCompleted(Plumwick::Ads::RewardedAdResult::Rewarded,
                                            RewardedAdButtonPlace::Shop);
    Settle();
    EXPECT_EQ(Services().DataManager()->CoinCount(), coinsBefore + 1500);
}

// The older leave-the-shop panel, as a scene that carries it builds it, opened by its controller.
class RewardedAdPanelTest : public RewardedAdButtonTest {
protected:
    // Builds the panel by hand and opens it through its controller. The game must already be
    // running, so tests call Boot first.
    void BuildPanel() {
        Engine::SceneObject& root = Engine::SceneObject::Create("RewardedAdPanel");
        // The root stays inactive while components are added and connected, so the panel is not
        // active with half its references set. EnablePanel is what activates it.
        root.SetActive(false);
        _panel = &root.AddComponent<RewardedAdPanel>();
        _panel->popUpCanvasGroup = &root.AddComponent<Engine::CanvasGroup>();
        // Starts invisible, so the alpha of 1 checked at the end shows that opening the panel
        // really faded it in.
        _panel->popUpCanvasGroup->SetAlpha(0.0f);
        Engine::SceneObject& close = Engine::SceneObject::Create("CloseButton", root.GetTransform());
        _panel->closeButton = &close.AddComponent<Engine::Button>();
        Engine::SceneObject& watch = Engine::SceneObject::Create("RewardedAdButton", root.GetTransform());
        _button = &watch.AddComponent<RewardedAdButton>();
        _button->rewardedButton = &watch.AddComponent<Engine::Button>();
        // Decides the reported place: outside a level, ShopReturn is sent as home_return.
        _button->rewardedAdButtonPlace = RewardedAdButtonPlace::ShopReturn;
        _panel->rewardedAdButton = _button;
        Engine::SceneObject& holder = Engine::SceneObject::Create("RewardedAdPanelController");
        RewardedAdPanelController& controller = holder.AddComponent<RewardedAdPanelController>();
        controller.rewardedAdPanel = _panel;
        // The tests go through the static instance, so it has to be the controller built here and
        // not one from another scene.
        ASSERT_EQ(RewardedAdPanelController::Instance(), &controller);
        RewardedAdPanelController::Instance()->EnablePanel();
        Settle();
        ASSERT_TRUE(Open());
        EXPECT_FLOAT_EQ(_panel->popUpCanvasGroup->Alpha(), 1.0f);
    }
    bool Open() const { return _panel->GetSceneObject().ActiveSelf(); }

    RewardedAdPanel* _panel = nullptr;
    RewardedAdButton* _button = nullptr;
};

TEST_F(RewardedAdPanelTest, ClosesByItselfOnlyAfterItsButtonPaidOut) {
    struct Case {
        const char* what;
        RewardTiming reward;
        bool pays;
    };
    // The order matters: the unpaid row comes first and must leave the panel open, because the
    // paid row presses the button on that same panel.
    const Case cases[] = {{"closed before the reward", RewardTiming::Never, false},
                          {"watched", RewardTiming::WhileShown, true}};
    AdScript script;
    Boot(script);
    BuildPanel();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        script.reward = c.reward;
        // The script is a value that was handed over in Boot, so changing the local copy has no
        // effect until both networks are given it again. The button is pressed once an
        // advertisement is ready.
        LocalMaxSdk::Instance().Scripts().SetDefault(script);
        LocalAdMobSdk::Instance().Scripts().SetDefault(script);
        ASSERT_TRUE(StepUntil([] { return MyAdManager::IsRewardedAdReady(); }));
        const int coinsBefore = Services().DataManager()->CoinCount();
        _button->rewardedButton->onClick.Invoke();
        StepUntil([] { return false; }, 6 * 60);
        Settle();
        EXPECT_EQ(Services().DataManager()->CoinCount() - coinsBefore, c.pays ? 900 : 0);
        EXPECT_EQ(Open(), !c.pays);
    }
    // One event over both rows: the advertisement closed early sent none.
    ASSERT_EQ(RewardedEvents().size(), 1u);
    EXPECT_NE(RewardedEvents()[0].find("watchedPlace=home_return"), std::string::npos);
}

TEST_F(RewardedAdPanelTest, TheCloseButtonClosesItWithTheClickSound) {
    Boot(AdScript{});
    BuildPanel();
    EventCounter<SoundEventContainer::UIButtonClickedEvent> clicks;
    _panel->closeButton->onClick.Invoke();
    Settle();
    EXPECT_FALSE(Open());
    EXPECT_EQ(clicks.count, 1);
    // The next shop close opens it again.
    RewardedAdPanelController::Instance()->EnablePanel();
    Settle();
    EXPECT_TRUE(Open());
}

// Needs no fixture and no started game, since the place name follows from the two arguments alone.
TEST(RewardedAdButtonWatchedPlaceTest, NamesWhereTheButtonSatAndWhetherALevelWasRunning) {
    struct Case {
        bool insideLevel;
        RewardedAdButtonPlace place;
        const char* expected;
    };
    // The names are not built by one pattern: outside a level the offer is home_return, inside one
    // it is gameplay_shop_return. All four combinations are therefore spelled out.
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
