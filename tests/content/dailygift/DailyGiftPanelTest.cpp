/*
 * Drives the daily-gift panel inside a booted game and compares what it shows with the stored
 * record, the coin balance and the badge. A test boots the game, sets the virtual clock, writes a
 * gift record, opens the panel, then raises button events and lets frames run before it looks. The
 * fixture's helpers turn the widgets into short strings, one letter for each day, so a whole panel
 * state is checked in one comparison. Record, clock and local ad networks are shared state, so the
 * clock and record have to be set before the panel opens, and the ad script before start-up. One
 * test at the end needs no game and checks only the countdown text.
 */
#include "game/shell/UI/Panels/DailyGiftPanelController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/UI/ScalableButton.h"
#include "engine/content/DataFolder.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIText.h"
#include "game/ads/AdManager.h"
#include "game/ads/AdStandIn.h"
#include "game/ads/AppOpenAdManager.h"
#include "game/ads/LocalAdMobSdk.h"
#include "game/ads/LocalMaxSdk.h"
#include "game/ads/MyAdManager.h"
#include "game/analytics/FirebaseEventManager.h"
#include "game/common/Managers/DataManager.h"
#include "game/common/SaveData/DailyGiftSaveData.h"
#include "game/common/SaveData/SaveManagerService.h"
#include "game/common/Services/GameServices.h"
#include "game/common/UI/UIManager.h"
#include "game/dailygift/DailyGiftService.h"
#include "game/shell/UI/Layouts/DailyGiftButtonNotificationController.h"
#include "game/shell/UI/Panels/DailyGiftRewardButton.h"
#include "game/shell/UI/Popups/DailyGiftRewardChoicePopupController.h"
#include "tests/content/scenes/ContentStartUpFixture.h"

namespace {

using Plumwick::DailyGiftPanelController;
using Plumwick::DailyGiftRewardButton;
using Plumwick::DailyGiftRewardChoicePopupController;
using Plumwick::DailyGiftService;
using Plumwick::Ads::AdScript;
using Plumwick::Ads::LocalAdMobSdk;
using Plumwick::Ads::LocalMaxSdk;
using Plumwick::Ads::RewardTiming;

// Unix time in seconds, the unit the gift record uses. SetNow multiplies by 1000 because the
// virtual clock is set in milliseconds.
constexpr int64_t NOW = 1'800'000'000;
constexpr int64_t DAY = 86400;

// A null object counts as hidden, so callers can pass the result of Get() without checking it
// first.
bool Shown(const Engine::SceneObject* object) {
    return object != nullptr && object->ActiveInHierarchy();
}

// The daily-gift panel of the game's own content, opened from a booted game over the local ad
// networks, on the virtual clock.
class DailyGiftPanelTest : public Plumwick::Testing::StartUp::ContentStartUpFixture {
protected:
    // The ad networks and the event manager are reached through static calls, so their state
    // outlives a test. They are reset on both sides of each test; in TearDown the base fixture
    // finishes first and the resets follow.
    void SetUp() override {
        ContentStartUpFixture::SetUp();
        ResetLocalAds();
        Plumwick::Analytics::FirebaseEventManager::ResetForTests();
    }
    void TearDown() override {
        ContentStartUpFixture::TearDown();
        ResetLocalAds();
        Plumwick::Analytics::FirebaseEventManager::ResetForTests();
    }

    // The ad script goes in before Start, so that start-up already runs under it. Boot returns
    // only once a rewarded ad is ready, so a later press on the rewarded choice does not depend on
    // loading time. It returns void because the ASSERT macros need that.
    void Boot(const AdScript& script = {}) {
        LocalMaxSdk::Instance().Scripts().SetDefault(script);
        LocalAdMobSdk::Instance().Scripts().SetDefault(script);
        Start();
        ASSERT_TRUE(RunStartUp());
        if (!Plumwick::Analytics::FirebaseEventManager::IsStarted()) {
            Plumwick::Analytics::FirebaseEventManager::Start();
        }
        ASSERT_TRUE(StepUntil([] { return Plumwick::Ads::MyAdManager::IsRewardedAdReady(); }));
        Settle();
    }

    static Plumwick::GameServices& Services() { return *Plumwick::GameServices::Instance(); }
    static DailyGiftSaveData& Record() { return *Services().SaveManagerService()->GetDailyGiftSaveData(); }
    static void SetNow(int64_t utcSeconds) { Engine::Clock::SetVirtualNow(utcSeconds * 1000); }
    // Writes index and ready time in one save and waits for it. The index counts from 0, so index
    // 2 means days 1 and 2 are claimed and day 3 is next.
    void Store(int32_t index, int64_t nextReadyUtc) {
        Await(Record().SaveAsync([=](DailyGiftSaveDataContainer& data) {
            data.CurrentRewardIndex = index;
            data.NextRewardReadyUnixTime = nextReadyUtc;
        }));
        Settle();
    }
    // Game time passes, frame by frame.
    void Run(double seconds) {
        const double end = Engine::Time::RealtimeSinceStartupAsDouble() + seconds;
        StepUntil([end] { return Engine::Time::RealtimeSinceStartupAsDouble() >= end; }, 100000);
    }

    // The 0.6 seconds let the panel finish opening, and they also count against any countdown
    // already stored: a gift due in 3 seconds has about 2.4 left on return.
    DailyGiftPanelController& OpenPanel() {
        DailyGiftPanelController* panel = Await(Services().UIManager()->DailyGiftPanelController());
        EXPECT_NE(panel, nullptr);
        panel->Show();
        Run(0.6);
        return *panel;
    }
    // The panel over a record whose day `index` is ready now.
    DailyGiftPanelController& OpenReadyAt(int32_t index) {
        SetNow(NOW);
        Store(index, NOW);
        return OpenPanel();
    }
    // Looks the popup up without creating it, so null is a normal answer before a day has first
    // opened it.
    DailyGiftRewardChoicePopupController* Popup() {
        return Services().UIManager()->GetUIIfInstantiated<DailyGiftRewardChoicePopupController>();
    }
    // Takes the day as the player counts it, from 1, and raises the click event itself instead of
    // imitating a pointer press. That lets a test press a locked or held day and see that the
    // handler ignores it.
    static void Click(DailyGiftPanelController& panel, int day) {
        panel.rewardButtons[static_cast<size_t>(day - 1)]->button->onClick.Invoke();
    }
    int32_t Coins() { return Await(Services().DataManager()->GetCoinCountAsync()); }

    // What a day button shows: Claimed, Ready to claim, Framed while claiming, or Locked; '?' for a
    // mix no state gives.
    static char Look(const DailyGiftRewardButton& button) {
        const bool claimed = Shown(button.claimedObject.Get());
        const bool ready = Shown(button.readyObject.Get());
        const bool locked = Shown(button.lockedOverlay.Get());
        const bool framed = Shown(button.selectedFrame.Get());
        const bool background = Shown(button.buttonBackgroundObject.Get());
        const bool amount = Shown(&button.amountText->GetSceneObject());
        const bool interactable = button.button->Interactable();
        const bool pressable = button.scalableButton->Enabled();
        const bool claimedColour = button.nextConnectionImage.Get() != nullptr &&
                                   button.nextConnectionImage->GetColor() == button.claimedConnectionColor;
        // A button with no connection image can still be claimed; where there is an image, it must
        // carry the claimed colour.
        if (claimed && !ready && !locked && !framed && background && !amount && !interactable && !pressable &&
            (claimedColour || button.nextConnectionImage.Get() == nullptr)) {
            return 'C';
        }
        // Past the claimed case, the claimed colour on the connection is itself an error, so the
        // states below need not test it again.
        if (claimedColour) {
            return '?';
        }
        if (ready && !claimed && !locked && framed && background && amount && interactable && pressable) {
            return 'R';
        }
        if (locked && framed && !ready && !claimed && !background && amount && !interactable && !pressable) {
            return 'F';
        }
        if (locked && !framed && !ready && !claimed && !background && amount && !interactable && !pressable) {
            return 'L';
        }
        return '?';
    }
    static std::string Looks(const DailyGiftPanelController& panel) {
        std::string looks;
        for (const auto& button : panel.rewardButtons) {
            looks += Look(*button.Get());
        }
        return looks;
    }
    // A hidden timer reads as the empty string, so one comparison covers both visibility and text.
    static std::string Timer(const DailyGiftPanelController& panel) {
        return Shown(&panel.timerText->GetSceneObject()) ? panel.timerText->Text() : "";
    }
};

TEST_F(DailyGiftPanelTest, TheDayButtonsShowTheRecordsDay) {
    Boot();
    SetNow(NOW);
    DailyGiftPanelController& panel = OpenPanel();
    struct Case {
        int32_t index;
        bool ready;
        const char* looks;
    };
    for (const Case& c : {Case{0, true, "RLLLLLL"}, Case{0, false, "LLLLLLL"}, Case{3, true, "CCCRLLL"},
                          Case{3, false, "CCCLLLL"}, Case{6, true, "CCCCCCR"}, Case{6, false, "CCCCCCL"}}) {
        SCOPED_TRACE(std::to_string(c.index) + (c.ready ? " ready" : " waiting"));
        // Running frames uses up the countdown, so the clock is put back for each case. Otherwise
        // the later waiting cases would no longer read 01:00:00.
        SetNow(NOW);
        Store(c.index, c.ready ? NOW : NOW + 3600);
        // The panel is already open here, so the change event is raised by hand after the write
        // and 0.3 seconds are given for the redraw.
        Services().DailyGiftService()->OnDailyGiftChanged.Invoke();
        Run(0.3);
        EXPECT_EQ(Looks(panel), c.looks);
        EXPECT_EQ(Shown(&panel.titleText->GetSceneObject()), c.ready);
        EXPECT_EQ(Shown(&panel.dailyGiftIsReadyText->GetSceneObject()), c.ready);
        EXPECT_EQ(Shown(&panel.descriptionText->GetSceneObject()), !c.ready);
        EXPECT_EQ(Timer(panel), c.ready ? "" : "01:00:00");
        EXPECT_EQ(panel.rewardButtons[2]->amountText->Text(), "900");
    }
}

TEST_F(DailyGiftPanelTest, APlainClaimPaysLocksTheButtonsAndStartsTheCountdown) {
    Boot();
    DailyGiftPanelController& panel = OpenReadyAt(2);
    // Tests compare the gain against this starting balance, so they do not depend on how many
    // coins a new game holds.
    const int32_t before = Coins();

    Click(panel, 5);
    Run(0.5);
    EXPECT_TRUE(Popup() == nullptr || !Popup()->IsVisible()) << "only the ready day opens the choice";

    Click(panel, 3);
    Run(0.5);
    DailyGiftRewardChoicePopupController* popup = Popup();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->IsVisible());
    EXPECT_EQ(popup->normalAmountText->Text(), "900");
    // The rewarded choice shows three times the plain amount: 3 x 900 = 2700.
    EXPECT_EQ(popup->rewardedAmountText->Text(), "2700");

    popup->normalButton->onClick.Invoke();
    popup->normalButton->onClick.Invoke();  // a double press pays once
    Run(0.3);
    EXPECT_TRUE(panel.IsClaiming());
    for (const auto& button : panel.rewardButtons) {
        EXPECT_FALSE(button->button->Interactable()) << "every day is held while the claim runs";
    }
    // The coins arrive while the panel is still claiming, so the press on day 3 below lands inside
    // the claim and must add nothing to the 900.
    EXPECT_EQ(Coins() - before, 900);
    Click(panel, 3);
    Run(1.0);
    EXPECT_FALSE(panel.IsClaiming());
    EXPECT_EQ(Coins() - before, 900);
    EXPECT_EQ(Looks(panel), "CCCLLLL");
    const std::string first = Timer(panel);
    // The next gift is a day after the claim, and over a second has run since, so either of two
    // neighbouring values is accepted.
    EXPECT_TRUE(first == "23:59:59" || first == "23:59:58") << first;
    Run(1.0);
    EXPECT_NE(Timer(panel), first) << "the countdown falls each second";
}

struct RewardedCase {
    const char* what;
    RewardTiming reward;
    bool displayFails;
    int32_t coins;
};

class DailyGiftRewardedTest : public DailyGiftPanelTest,
                              public ::testing::WithParamInterface<RewardedCase> {};

TEST_P(DailyGiftRewardedTest, TheRewardedChoicePaysTheMultipliedAmountOnlyForAWatchedAdvertisement) {
    const RewardedCase& c = GetParam();
    AdScript script;
    script.reward = c.reward;
    script.displayFails = c.displayFails;
    Boot(script);
    DailyGiftPanelController& panel = OpenReadyAt(2);
    const int32_t before = Coins();

    Click(panel, 3);
    Run(0.5);
    ASSERT_NE(Popup(), nullptr);
    Popup()->rewardedButton->onClick.Invoke();
    Click(panel, 3);  // a press while the advertisement is up opens nothing
    Run(8.0);

    EXPECT_FALSE(panel.IsClaiming());
    EXPECT_EQ(Coins() - before, c.coins);
    // Without a payment day 3 must be ready again, not locked or left framed, so the player can
    // retry.
    EXPECT_EQ(Looks(panel), c.coins > 0 ? "CCCLLLL" : "CCRLLLL");
    EXPECT_FALSE(Popup()->IsVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Results, DailyGiftRewardedTest,
    ::testing::Values(RewardedCase{"Watched", RewardTiming::WhileShown, false, 2700},
                      RewardedCase{"ClosedBeforeTheReward", RewardTiming::Never, false, 0},
                      RewardedCase{"NotDisplayed", RewardTiming::WhileShown, true, 0}),
    [](const ::testing::TestParamInfo<RewardedCase>& info) { return std::string(info.param.what); });

TEST_F(DailyGiftPanelTest, AClaimWhoseSaveFailsLeavesThePanelAbleToClaim) {
    Boot();
    DailyGiftPanelController& panel = OpenReadyAt(0);
    const int32_t before = Coins();
    const std::filesystem::path file = Engine::DataFolder::Path() / "DailyGiftSaveData.sav";
    std::filesystem::remove(file);
    // A non-empty directory now sits at the save file's path, so the record cannot be written
    // there. The claim must then leave both the coins and the ready day as they were.
    std::filesystem::create_directories(file / "blocked");

    Click(panel, 1);
    Run(0.5);
    Popup()->normalButton->onClick.Invoke();
    Run(1.5);
    EXPECT_FALSE(panel.IsClaiming());
    EXPECT_EQ(Coins(), before);
    EXPECT_EQ(Looks(panel), "RLLLLLL");

    // With the path free again, the same open panel must complete the claim, which proves the
    // failed one left no lock behind.
    std::filesystem::remove_all(file);
    Click(panel, 1);
    Run(0.5);
    Popup()->normalButton->onClick.Invoke();
    Run(1.5);
    EXPECT_EQ(Coins() - before, 400);
    EXPECT_EQ(Looks(panel), "CLLLLLL");
}

TEST_F(DailyGiftPanelTest, TheCountdownEndsInTheReadyStateAndTheBadgeFollows) {
    Boot();
    Plumwick::DailyGiftButtonNotificationController* badge =
        Engine::FindObjectOfType<Plumwick::DailyGiftButtonNotificationController>();
    ASSERT_NE(badge, nullptr);
    Run(0.5);
    EXPECT_TRUE(Shown(badge->notificationIcon.Get())) << "a new player's first gift is ready";

    SetNow(NOW);
    Store(1, NOW + 3);
    DailyGiftPanelController& panel = OpenPanel();
    EXPECT_EQ(Looks(panel), "CLLLLLL");
    EXPECT_TRUE(Timer(panel) == "00:00:03" || Timer(panel) == "00:00:02") << Timer(panel);
    // Switching the badge off and on makes it read the record again. About 0.8 of the 3 seconds
    // have passed by the check, so the gift is still waiting.
    badge->SetEnabled(false);
    badge->SetEnabled(true);
    Run(0.2);
    EXPECT_FALSE(Shown(badge->notificationIcon.Get())) << "an enabling looks again";
    // These 4 seconds carry the clock past the ready time. No event is raised by hand, so panel
    // and badge must notice the end of the countdown themselves.
    Run(4.0);
    EXPECT_EQ(Looks(panel), "CRLLLLL");
    EXPECT_TRUE(Shown(badge->notificationIcon.Get()));
}

TEST(DailyGiftPanelFormat, TheCountdownReadsHoursMinutesAndSeconds) {
    struct Case {
        int64_t seconds;
        const char* text;
    };
    // 3725 is 1 x 3600 + 2 x 60 + 5. Negative time is held at zero, and hours do not wrap at a
    // day: 86400 + 3600 seconds reads 25:00:00.
    for (const Case& c : {Case{3725, "01:02:05"}, Case{0, "00:00:00"}, Case{-5, "00:00:00"},
                          Case{DAY, "24:00:00"}, Case{DAY + 3600, "25:00:00"}, Case{59, "00:00:59"}}) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(DailyGiftPanelController::FormatHMS(std::chrono::seconds(c.seconds)), c.text);
    }
}

}  // namespace
