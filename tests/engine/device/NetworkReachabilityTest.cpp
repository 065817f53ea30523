#include "engine/device/NetworkReachability.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/device/Device.h"
#include "engine/device/ScriptedDeviceBackend.h"
#include "tests/support/HeadlessEngine.h"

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

// A headless run never goes online unasked: the scripted device has no network until a test says so,
// and an installed backend still comes first.
TEST(NetworkReachability, ScriptedDeviceAnswersUnlessABackendIsInstalled) {
    Plumwick::Testing::HeadlessEngine engine;
    EXPECT_FALSE(NetworkReachability::IsInternetReachable());
    Engine::Device::Scripted().Network().SetReachable(true);
    EXPECT_TRUE(NetworkReachability::IsInternetReachable());

    NetworkReachability::Install(std::make_shared<Engine::ScriptedNetworkReachability>(false));
    EXPECT_FALSE(NetworkReachability::IsInternetReachable());
    NetworkReachability::Install(nullptr);
}

}  // namespace
