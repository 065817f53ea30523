#include "game/ads/MyAdManager.h"

#include <gtest/gtest.h>

#include "engine/content/DataFolder.h"
#include "game/ads/AdManager.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using Plumwick::Ads::AdManager;
using Plumwick::Ads::MyAdManager;

TEST(MyAdManagerTest, StartsTheMediationManagerWithTheMusicMuteHook) {
    Plumwick::Testing::TemporaryFolder folder;
    Engine::DataFolder::SetPath(folder.Path());
    AdManager::ResetForTests();
    MyAdManager::ResetForTests();
    EXPECT_FALSE(AdManager::IsInitialized());

    MyAdManager::Init();
    EXPECT_TRUE(MyAdManager::IsInitialized());
    EXPECT_TRUE(AdManager::IsInitialized());
    EXPECT_TRUE(AdManager::MuteStateSetter()) << "the audio manager's hook is passed on";
    EXPECT_EQ(AdManager::CallLog().Records().back().at("muteHook"), true);

    AdManager::Init(nullptr);
    EXPECT_FALSE(AdManager::MuteStateSetter()) << "a missing hook is kept as none";

    AdManager::ResetForTests();
    MyAdManager::ResetForTests();
    Engine::DataFolder::SetPath({});
}

}  // namespace
