#include "game/ads/AppOpenAdManager.h"

#include <gtest/gtest.h>

#include "tests/support/AsyncLoop.h"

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

}  // namespace
