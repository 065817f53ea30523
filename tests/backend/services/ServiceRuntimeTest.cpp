/*
 * Checks that two services built on the same runtime template keep separate configurations and
 * separate default exception factories, and that the level factory reports an error from status
 * 400 upward. The level configuration is swapped in shared state, so the earlier one is saved
 * first and put back before the status checks.
 */
#include "backend/services/common/ServiceRuntime.h"

#include <gtest/gtest.h>

#include "backend/runtime/BackendSettings.h"
#include "backend/services/level/LevelClient.h"

namespace {

using namespace Kerbo::Api::Client;

// A second service's runtime copy, as the next service client declares its own.
struct UserRuntime {
    static const ServiceDefaults& Defaults() { return Services::User(); }
};
using UserGlobal = Kerbo::Api::Services::ServiceRuntime<UserRuntime>;
using LevelGlobal = Kerbo::BLevelApi::Client::GlobalConfiguration;

TEST(ServiceRuntime, EachServiceKeepsItsOwnConfigurationAndDefaultFactory) {
    BackendSettings::Register();
    EXPECT_EQ(LevelGlobal::Instance()->BasePath(), Services::Level().BaseAddress());
    EXPECT_EQ(UserGlobal::Instance()->BasePath(), Services::User().BaseAddress());
    EXPECT_NE(&LevelGlobal::DefaultExceptionFactory(), &UserGlobal::DefaultExceptionFactory());

    const auto before = LevelGlobal::Instance();
    auto replaced = LevelGlobal::NewConfiguration();
    replaced->SetUserAgent("level-only");
    LevelGlobal::SetInstance(replaced);
    EXPECT_EQ(LevelGlobal::Instance()->UserAgent(), "level-only");
    EXPECT_NE(UserGlobal::Instance()->UserAgent(), "level-only") << "no other service sees it";
    LevelGlobal::SetInstance(before);

    // The default factory is the runtime's rule: 400 and above only.
    const ApiResponse<int> ok(399, 0);
    // 399 and 400 sit on the two sides of the boundary: the first must yield an exception pointer
    // equal to nullptr, the second one that is not.
    const ApiResponse<int> bad(400, 0);
    EXPECT_EQ(LevelGlobal::DefaultExceptionFactory()("Op", ok), nullptr);
    EXPECT_NE(LevelGlobal::DefaultExceptionFactory()("Op", bad), nullptr);
}

}  // namespace
