/*
 * Checks the static lookup that turns a product id into a coin amount, both for ids in the
 * built-in table and for ids that fall back to the caller's number. The tests read the captured
 * warnings beside the returned value, since the two kinds of miss, blank and unknown, return alike
 * and differ just in the log.
 */
#include "game/economy/IapRemoteConfigResolver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/CapturingLogSink.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using Plumwick::Economy::IapRemoteConfigResolver;

class IapRemoteConfigResolverTest : public ::testing::Test {
protected:
    // Declared before the engine, so it is built first and destroyed last.
    Plumwick::Testing::CapturingLogSink log;
    Plumwick::Testing::HeadlessEngine engine;
};

TEST_F(IapRemoteConfigResolverTest, KnownProductsGiveTheBuiltInTableAmounts) {
    struct Pack {
        const char* productId;
        int coins;
    };
    const Pack packs[] = {
        {"com.kerbostudio.plumwick.pack2", 2000},
        {"com.kerbostudio.plumwick.pack5", 100000},
        {"com.kerbostudio.plumwick.pack21", 10000},
        {"com.kerbostudio.plumwick.pack11new", 25000},
    };
    // The fallback of -1 equals no amount in the list, so a missing entry can't pass for a found
    // one.
    for (const Pack& pack : packs) {
        EXPECT_EQ(IapRemoteConfigResolver::GetCoinAmount(pack.productId, -1), pack.coins) << pack.productId;
    }
    EXPECT_TRUE(log.Lines(Engine::LogSeverity::Warning).empty());
}

TEST_F(IapRemoteConfigResolverTest, BlankIdGivesTheFallbackSilentlyAndAnUnknownIdWarns) {
    EXPECT_EQ(IapRemoteConfigResolver::GetCoinAmount("", 7), 7);
    EXPECT_EQ(IapRemoteConfigResolver::GetCoinAmount("  ", 7), 7);
    EXPECT_TRUE(log.Lines(Engine::LogSeverity::Warning).empty());
    EXPECT_EQ(IapRemoteConfigResolver::GetCoinAmount("com.example.unknown", 450), 450);
    EXPECT_EQ(log.Lines(Engine::LogSeverity::Warning),
              std::vector<std::string>{"[IapRemoteConfigResolver] Coin amount not found for productId: "
                                       "com.example.unknown. Returning fallback: 450"});
}

}  // namespace
