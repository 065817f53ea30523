/*
 * Checks which coin amount a product id gets from the built-in table, from a remote table or from
 * the caller's fallback, and which log lines the look-up leaves. A remote table travels as text
 * inside an overrides file in a temporary data folder: Activate writes and fetches it, and later
 * look-ups answer from it. The manager and the resolver are reset through static calls around each
 * test, so no table leaks into the next one. The captured log is the second result under test,
 * since its warnings tell a refused table from a missing product and its info lines show when a
 * text was parsed.
 */
#include "game/common/RemoteConfig/IapRemoteConfigResolver.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/DataFolder.h"
#include "game/analytics/FirebaseRemoteConfigManager.h"
#include "game/common/RemoteConfig/FRCController.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using Plumwick::Analytics::FirebaseRemoteConfigManager;
using Plumwick::Economy::IapRemoteConfigResolver;
using Plumwick::Shell::FRCController;

constexpr const char* PACK2 = "com.kerbostudio.plumwick.pack2";
constexpr const char* PACK5 = "com.kerbostudio.plumwick.pack5";

class IapRemoteConfigResolverTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::DataFolder::SetPath(folder.Path());
        FirebaseRemoteConfigManager::ResetForTests();
        IapRemoteConfigResolver::ResetForTests();
    }
    // The data folder path is cleared here because the folder member is destroyed after TearDown
    // returns, and the global path must not outlive it.
    void TearDown() override {
        FirebaseRemoteConfigManager::ResetForTests();
        IapRemoteConfigResolver::ResetForTests();
        Engine::DataFolder::SetPath({});
    }

    // Activates a remote coin table text.
    void Activate(const std::string& coinTable) {
        // The table goes in as a JSON string, not as a nested object, so dump() escapes it and
        // even broken text such as {packs still makes a valid outer file. The stream is a
        // temporary that closes at the end of this statement, which puts the text on disk before
        // the fetch.
        std::ofstream(folder / FirebaseRemoteConfigManager::OVERRIDES_FILE_NAME)
            << nlohmann::json{{"iap_coin_config_android", coinTable}}.dump();
        // No frame is run before the check, so the fetch has to finish within the call. A failed
        // ASSERT leaves only Activate; the calling test goes on.
        ASSERT_TRUE(FirebaseRemoteConfigManager::FetchDataAsync().IsCompletedSuccessfully());
        ASSERT_TRUE(FirebaseRemoteConfigManager::IsInitialized());
    }

    // Counts log entries, not occurrences: an entry that holds the part twice adds one.
    size_t WarningsContaining(const std::string& part) {
        size_t count = 0;
        for (const std::string& line : log.Lines(Engine::LogSeverity::Warning)) {
            count += line.find(part) != std::string::npos ? 1 : 0;
        }
        return count;
    }

    // Members are built in this order and destroyed in reverse, so the sink exists before the
    // engine starts and is still there when the engine ends.
    Plumwick::Testing::CapturingLogSink log;
    Plumwick::Testing::HeadlessEngine engine;
    Plumwick::Testing::TemporaryFolder folder;
};

TEST_F(IapRemoteConfigResolverTest, KnownProductsGiveTheBuiltInTableAmounts) {
    struct Pack {
        const char* productId;
        int coins;
    };
    // Nothing is activated in this test, so these amounts come from the built-in table. No row
    // expects -1, the fallback passed below, so a missed product cannot pass as a match.
    const Pack packs[] = {
        {PACK2, 2000},
        {PACK5, 100000},
        {"com.kerbostudio.plumwick.pack21", 10000},
        {"com.kerbostudio.plumwick.pack11new", 25000},
        {"com.kerbostudio.plumwick.fpo3", 9000},
    };
    for (const Pack& pack : packs) {
        EXPECT_EQ(FRCController::GetIapCoinAmount(pack.productId, -1), pack.coins) << pack.productId;
    }
    EXPECT_TRUE(log.Lines(Engine::LogSeverity::Warning).empty());
}

TEST_F(IapRemoteConfigResolverTest, BlankIdGivesTheFallbackSilentlyAndAnUnknownIdWarns) {
    EXPECT_EQ(IapRemoteConfigResolver::GetCoinAmount("", 7), 7);
    EXPECT_EQ(IapRemoteConfigResolver::GetCoinAmount("  ", 7), 7);
    EXPECT_TRUE(log.Lines(Engine::LogSeverity::Warning).empty());
    // Has to stand before the unknown id is asked, because that look-up does build the table and
    // may log it.
    EXPECT_TRUE(log.Lines(Engine::LogSeverity::Info).empty()) << "a blank id builds no lookup";
    EXPECT_EQ(IapRemoteConfigResolver::GetCoinAmount("com.example.unknown", 450), 450);
    // Comparing the whole list also proves that the unknown id warns exactly once.
    EXPECT_EQ(log.Lines(Engine::LogSeverity::Warning),
              std::vector<std::string>{"[IapRemoteConfigResolver] Coin amount not found for productId: "
                                       "com.example.unknown. Returning fallback: 450"});
}

// A remote table as the remote configuration would send it, and what a product answers then.
struct RemoteTableCase {
    const char* name;
    const char* table;
    const char* productId;
    int expected;         // with fallback -1
    const char* warning;  // a part of one warning expected, or none
    // A refused table usually gives 2: one warning for the table and one for the product that is
    // then not found. A bad entry after the wanted product gives 1, as the product is still found.
    size_t warnings;      // all warnings of the look-up
};

TEST_F(IapRemoteConfigResolverTest, RemoteTablesAreReadEntryByEntry) {
    // A remote table replaces the built-in one and is not merged with it: {} answers -1 for PACK2,
    // although the built-in table holds 2000. In the row past the whole-number range, 4294967303
    // is 2^32 + 7, so cutting it to 32 bits would leave 7.
    const RemoteTableCase cases[] = {
        {"remote amount", R"({"packs":[{"productId":"com.kerbostudio.plumwick.pack2","coinAmount":3000}]})",
         PACK2, 3000, nullptr, 0},
        {"zero is an amount", R"({"packs":[{"productId":"com.kerbostudio.plumwick.pack2","coinAmount":0}]})",
         PACK2, 0, nullptr, 0},
        {"negative entry skipped",
         R"({"packs":[{"productId":"com.kerbostudio.plumwick.pack2","coinAmount":-5}]})", PACK2, -1,
         "Coin amount not found", 1},
        {"later entry wins",
         R"({"packs":[{"productId":"com.kerbostudio.plumwick.pack2","coinAmount":1},{"productId":"com.kerbostudio.plumwick.pack2","coinAmount":2}]})",
         PACK2, 2, nullptr, 0},
        {"blank and missing ids skipped",
         R"({"packs":[null,{"coinAmount":4},{"productId":"  ","coinAmount":5},{"productId":"com.kerbostudio.plumwick.pack5","coinAmount":6}]})",
         PACK5, 6, nullptr, 0},
        {"ids differ in case",
         R"({"packs":[{"productId":"com.kerbostudio.plumwick.FPO","coinAmount":2000}]})",
         "com.kerbostudio.plumwick.fpo", -1, "Coin amount not found", 1},
        {"empty object", "{}", PACK2, -1, "Parsed config is null or packs is null. Raw JSON: {}", 2},
        {"packs null", R"({"packs":null})", PACK2, -1, "Parsed config is null or packs is null", 2},
        {"not json", "{packs", PACK2, -1, "Failed to parse IAP coin config. Fallback values will be used.",
         2},
        // An entry that cannot be read ends the table; the entries before it stay.
        {"bad entry keeps the earlier ones",
         R"({"packs":[{"productId":"com.kerbostudio.plumwick.pack5","coinAmount":7},{"productId":"x","coinAmount":"many"}]})",
         PACK5, 7, "Failed to parse IAP coin config.", 1},
        // Once wrapped to 7 coins.
        {"amount past the whole-number range",
         R"({"packs":[{"productId":"com.kerbostudio.plumwick.pack2","coinAmount":4294967303}]})", PACK2, -1,
         "Failed to parse IAP coin config.", 2},
        {"fractional amount past the range",
         R"({"packs":[{"productId":"com.kerbostudio.plumwick.pack2","coinAmount":1e300}]})", PACK2, -1,
         "Failed to parse IAP coin config.", 2},
    };
    for (const RemoteTableCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared before Activate, not after it, because the ready report of the fetch can already
        // rebuild the lookup and log the parse warning.
        log.Clear();
        Activate(c.table);
        EXPECT_EQ(FRCController::GetIapCoinAmount(c.productId, -1), c.expected);
        if (c.warning != nullptr) {
            EXPECT_EQ(WarningsContaining(c.warning), 1u);
        }
        // The total catches warnings that no row names; for rows without a warning text it is the
        // only log check.
        EXPECT_EQ(log.Lines(Engine::LogSeverity::Warning).size(), c.warnings);
    }
}

TEST_F(IapRemoteConfigResolverTest, AChangedTextIsParsedAgainAndLogged) {
    EXPECT_EQ(FRCController::GetIapCoinAmount(PACK5, -1), 100000);
    EXPECT_EQ(FRCController::GetIapCoinAmount(PACK5, -1), 100000);
    // Searches inside each entry, because the count follows the raw JSON in the same entry, after
    // a line break.
    const auto parsedLines = [this]() {
        size_t count = 0;
        for (const std::string& line : log.Lines(Engine::LogSeverity::Info)) {
            count += line.find("[IapRemoteConfigResolver] Parsed entry count: ") != std::string::npos ? 1 : 0;
        }
        return count;
    };
    EXPECT_EQ(parsedLines(), 1u) << "an unchanged text is not parsed again";
    const std::string table = R"({"packs":[{"productId":"com.kerbostudio.plumwick.pack5","coinAmount":1}]})";
    Activate(table);
    EXPECT_EQ(FRCController::GetIapCoinAmount(PACK5, -1), 1);
    bool loggedRaw = false;
    for (const std::string& line : log.Lines(Engine::LogSeverity::Info)) {
        // The trailing count of 1 shows that the lookup now holds just the remote entry and none
        // of the built-in ones.
        loggedRaw = loggedRaw || line == "[IapRemoteConfigResolver] Raw JSON: " + table +
                                             "\n[IapRemoteConfigResolver] Parsed entry count: 1";
    }
    EXPECT_TRUE(loggedRaw);
    bool rebuiltOnReady = false;
    for (const std::string& line : log.Lines(Engine::LogSeverity::Info)) {
        rebuiltOnReady =
            rebuiltOnReady || line == "[IapRemoteConfigResolver] Remote Config initialized. Lookup rebuilt.";
    }
    EXPECT_TRUE(rebuiltOnReady) << "the ready report rebuilds the lookup";
}

}  // namespace
