/*
 * Checks that one reset call returns the local replacements for outside services to a fresh state.
 * The first test gives each listed service a failure mode and holds its answers, resets, and then
 * expects both to be gone. The second watches the lifetime of the store, which must be replaced
 * and not just cleared.
 */
#include "game/common/OutsideServices.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "game/ads/LocalAdMobSdk.h"
#include "game/ads/LocalConsentSdk.h"
#include "game/ads/LocalIpGeolocation.h"
#include "game/ads/LocalMaxSdk.h"
#include "game/ads/LocalNeftaSdk.h"
#include "game/analytics/CleverTap/LocalCleverTapSdk.h"
#include "game/analytics/LocalAdjustSdk.h"
#include "game/analytics/LocalFacebookSdk.h"
#include "game/analytics/LocalFirebaseSdk.h"
#include "game/analytics/ServiceStandIn.h"
#include "game/purchase/LocalStore.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using Plumwick::OutsideServices;
using Plumwick::Analytics::ServiceStandIn;
using Plumwick::Analytics::StandInFailure;

// Every stand-in's common part, through the accessor game code uses.
std::vector<std::function<ServiceStandIn&()>> EveryStandIn() {
    // Each entry is a function, so the instance is looked up again on every use and the checks
    // after a reset see the current one. The std::ref matters: a lambda without a declared return
    // type would otherwise return a copy, and the settings would be made on that copy.
    return {
        [] { return std::ref(Plumwick::Ads::LocalAdMobSdk::Instance().StandIn()); },
        [] { return std::ref(Plumwick::Ads::LocalConsentSdk::Instance().StandIn()); },
        [] { return std::ref(Plumwick::Ads::LocalIpGeolocation::Instance().StandIn()); },
        [] { return std::ref(Plumwick::Ads::LocalMaxSdk::Instance().StandIn()); },
        [] { return std::ref(Plumwick::Ads::LocalNeftaSdk::Instance().StandIn()); },
        [] { return std::ref(Plumwick::Analytics::LocalAdjustSdk::Instance().StandIn()); },
        [] { return std::ref(Plumwick::Analytics::LocalFacebookSdk::Instance().StandIn()); },
        [] { return std::ref(Plumwick::Analytics::LocalFirebaseAnalytics::Instance().StandIn()); },
        [] { return std::ref(Plumwick::Analytics::LocalFirebaseRemoteConfig::Instance().StandIn()); },
        [] { return std::ref(CleverTapController::Runtime::LocalCleverTapSdk::Instance().StandIn()); },
    };
}

TEST(OutsideServices, ResetRunStateForgetsWhatEveryStandInWasTold) {
    Plumwick::Testing::HeadlessEngine engine;
    for (const auto& standIn : EveryStandIn()) {
        standIn().SetFailure(StandInFailure::Throws);
        standIn().HoldAnswers(true);
    }

    OutsideServices::ResetRunState();

    for (const auto& standIn : EveryStandIn()) {
        EXPECT_EQ(standIn().Failure(), StandInFailure::None) << standIn().Service();
        int answers = 0;
        // With nothing held, the callback runs within this call and the count becomes 1. Had the
        // hold survived the reset, it would stay 0.
        standIn().Answer([&answers] { ++answers; });
        EXPECT_EQ(answers, 1) << standIn().Service() << " still holds its answers";
    }
}

TEST(OutsideServices, ResetRunStateMakesTheStoreAnew) {
    Plumwick::Testing::HeadlessEngine engine;
    // A weak pointer observes the store without keeping it alive. Comparing addresses would prove
    // less, because a new store may be placed where the old one was.
    const std::weak_ptr<const void> before = Kerbo::Purchase::Core::LocalStore::Instance().Lifetime();

    OutsideServices::ResetRunState();

    EXPECT_TRUE(before.expired());
    EXPECT_FALSE(Kerbo::Purchase::Core::LocalStore::Instance().Lifetime().expired());
}

}  // namespace
