#include "game/ads/AppOpenAdManager.h"

#include <gtest/gtest.h>

#include "tests/support/AsyncLoop.h"
#include "tests/support/CapturingLogSink.h"

namespace {

using Plumwick::Ads::AppOpenAdManager;
using Plumwick::Testing::AsyncLoop;

class AppOpenAdManagerTest : public ::testing::Test {
protected:
    void TearDown() override { AppOpenAdManager::ResetForTests(); }
    AsyncLoop _loop;
};

TEST_F(AppOpenAdManagerTest, ASafeExitWithoutDelayStaysSet) {
    EXPECT_FALSE(AppOpenAdManager::IsSafeExit());
    AppOpenAdManager::SetSafeExit(0.0f);
    AsyncLoop::Steps(600);
    EXPECT_TRUE(AppOpenAdManager::IsSafeExit());
}

TEST_F(AppOpenAdManagerTest, ADelayClearsTheFlagWhenItHasPassed) {
    AppOpenAdManager::SetSafeExit(1.5f);
    AsyncLoop::Steps(84);  // 1.4 s
    EXPECT_TRUE(AppOpenAdManager::IsSafeExit());
    AsyncLoop::Steps(12);
    EXPECT_FALSE(AppOpenAdManager::IsSafeExit());
}

TEST_F(AppOpenAdManagerTest, ANewSafeExitStopsAPendingAutoResetAndIsLogged) {
    Plumwick::Testing::CapturingLogSink log;
    AppOpenAdManager::SetSafeExit(1.0f);
    AppOpenAdManager::SetSafeExit(0.0f);
    AsyncLoop::Steps(120);  // 2 s
    EXPECT_TRUE(AppOpenAdManager::IsSafeExit()) << "the older reset must not clear the newer exit";
    EXPECT_TRUE(log.Contains("IsSafeExit: True"));
}

TEST_F(AppOpenAdManagerTest, TheWatchingFlagFollowsItsSetter) {
    EXPECT_FALSE(AppOpenAdManager::IsWatchingAds());
    AppOpenAdManager::SetWatchingAdsStatus(true);
    EXPECT_TRUE(AppOpenAdManager::IsWatchingAds());
    AppOpenAdManager::SetWatchingAdsStatus(false);
    EXPECT_FALSE(AppOpenAdManager::IsWatchingAds());
}

}  // namespace
