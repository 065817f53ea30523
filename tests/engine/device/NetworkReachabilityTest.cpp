#include "engine/device/NetworkReachability.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Engine::NetworkReachability;

TEST(NetworkReachability, InstalledBackendAnswersUntilItIsRemoved) {
    auto scripted = std::make_shared<Engine::ScriptedNetworkReachability>(false);
    NetworkReachability::Install(scripted);
    EXPECT_FALSE(NetworkReachability::IsInternetReachable());
    scripted->SetReachable(true);
    EXPECT_TRUE(NetworkReachability::IsInternetReachable());

    NetworkReachability::Install(nullptr);
    EXPECT_NE(dynamic_cast<const Engine::DesktopNetworkReachability*>(&NetworkReachability::Current()),
              nullptr);
}

}  // namespace
