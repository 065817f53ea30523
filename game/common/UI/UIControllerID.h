#pragma once

#include <cstdint>

namespace Plumwick {

// The key of each screen's container in the home scene: layouts from 1000, panels from 10000,
// popups from 20010, the task overlay at 30000.
enum class UIControllerID : int32_t {
    None = 0,
    HomeLayout = 1000,
    GameplayLayout = 1010,
    LevelSuccesLayout = 1020,
    IAPPanel = 10000,
    IngameSettingsPanel = 10010,
    MainSettingsPanel = 10020,
    LevelMenuPanel = 10030,
    ComingSoonPanel = 10040,
    DailyGiftPanel = 10050,
    LevelendCoinRewardPanel = 10060,
    RateUsPopup = 20010,
    RewardedAdPopup = 20020,
    FirstAskingPermissionPopup = 20030,
    SettingsAskingPermissionPopup = 20040,
    FlashpackOfferPopup = 20050,
    FailOfferPopup = 20060,
    FailOfferCountdownPopup = 20065,
    LevelEndOfferPopup = 20070,
    MilestoneOfferPopup = 20080,
    DailyGiftRewardChoicePopup = 20090,
    EconomyMigrationPopup = 20200,
    TaskOverlay = 30000,
};

}  // namespace Plumwick
