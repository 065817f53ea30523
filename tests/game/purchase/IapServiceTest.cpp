/*
 * Runs IapService against the LocalStore singleton and compares what reaches a recording sink, the
 * log and the store's own call log with what each test expects. Start() connects and requests the
 * products, but the callbacks arrive only while the headless engine runs frames, so steps are
 * followed by engine.Frames(n) before their results are checked. A pending purchase goes through
 * the grant getter: a yes leads to a confirmed order, a no to a wallet failure with the order kept
 * in the store. Kept orders live in a file in the data folder and outlast a store reset, so tests
 * that start over must decide whether to remove that file.
 */
#include "game/purchase/IapService.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/DataFolder.h"
#include "game/purchase/IAPCatalogItems.h"
#include "game/purchase/LocalStore.h"
#include "tests/game/purchase/StoreTestSupport.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using Kerbo::Purchase::Controller::KerboIapConfig;
using Kerbo::Purchase::Core::FailedOrder;
using Kerbo::Purchase::Core::IAPCatalogItemInfo;
using Kerbo::Purchase::Core::IapInitState;
using Kerbo::Purchase::Core::IapService;
using Kerbo::Purchase::Core::IKerboIapSink;
using Kerbo::Purchase::Core::LocalStore;
using Kerbo::Purchase::Core::Order;
using KerboStudio::KerboLibs::InAppPurchaseSystem::IAPCatalogItems;

// Both ids must stay equal to listings in TestStorefront, because the tests buy these packs from
// it and look up the price of PACK5 there.
constexpr const char* PACK2 = "com.kerbostudio.plumwick.pack2";
constexpr const char* PACK5 = "com.kerbostudio.plumwick.pack5";

// Everything the adapter reports, in order.
struct RecordingSink final : IKerboIapSink {
    // One word per callback in order of arrival, so a single comparison catches missing, extra and
    // swapped callbacks alike. The orders beside it are copies and can still be examined after the
    // store has dropped its own.
    std::vector<std::string> calls;
    std::vector<Order> confirmed;
    std::vector<Order> walletFailed;
    std::vector<FailedOrder> failed;

    void OnIapInitialized() override { calls.push_back("initialized"); }
    void OnIapInitFailed() override { calls.push_back("init-failed"); }
    void OnPurchaseConfirmed(const Order& order) override {
        calls.push_back("confirmed");
        confirmed.push_back(order);
    }
    void OnPurchaseFailed(const FailedOrder& order) override {
        calls.push_back("failed");
        failed.push_back(order);
    }
    void OnWalletUpdateFailed(const Order& order) override {
        calls.push_back("wallet-failed");
        walletFailed.push_back(order);
    }
};

// Sets only the id of each item and leaves the rest at its defaults; names and types play no part
// here, and prices come from the storefront.
std::shared_ptr<const IAPCatalogItems> Catalog(std::vector<std::string> ids) {
    std::vector<IAPCatalogItems::ItemPtr> items;
    for (const std::string& id : ids) {
        auto item = std::make_shared<IAPCatalogItemInfo>();
        item->_productCatalogItem.id = id;
        items.push_back(item);
    }
    return std::make_shared<const IAPCatalogItems>(std::move(items));
}

class IapServiceTest : public ::testing::Test {
protected:
    // The reset comes first, since a storefront set before it would go to the store that is about
    // to be dropped.
    void SetUp() override {
        LocalStore::ResetForTests();
        LocalStore::Instance().SetStorefront(Plumwick::Testing::TestStorefront());
    }
    // The adapter goes before the store it listens to. Table tests also call this by hand between
    // their cases and the framework calls it once more at the end, so it has to work repeatedly
    // and without a live adapter.
    void TearDown() override {
        service.reset();
        LocalStore::ResetForTests();
    }

    // Starts a new adapter whose grant getter answers `grant` and counts its calls.
    Engine::Task<> Start(bool grant = true, std::vector<std::string> ids = {PACK2, PACK5}) {
        // The new adapter is constructed before the assignment destroys the old one, so a test
        // that starts a second time resets service first to keep the two from overlapping.
        service = std::make_unique<IapService>(sink);
        KerboIapConfig config;
        config.iapCatalogItems = Catalog(std::move(ids));
        // The id is noted before the answer is given, so granted also lists refused grants. The
        // flag is captured by value because Start has long returned when a purchase calls the
        // getter.
        config.UpdateWalletGetter = [this, grant](const Order& order) {
            granted.push_back(order.transactionId);
            return Engine::Task<bool>::FromResult(grant);
        };
        return service->InitAsync(std::move(config));
    }

    // Members are destroyed from the last to the first, so the adapter is gone before the sink it
    // reports to and before the engine, and the log sink outlives them all.
    Plumwick::Testing::CapturingLogSink log;
    Plumwick::Testing::HeadlessEngine engine;
    RecordingSink sink;
    std::unique_ptr<IapService> service;
    std::vector<std::string> granted;
};

// Test teardowns reset the store and the adapter in either order; the adapter must not reach
// into the freed store's events.
TEST_F(IapServiceTest, AnAdapterOutlivingItsStoreLetsGoWithoutTouchingIt) {
    ASSERT_TRUE(Start().IsCompletedSuccessfully());
    engine.Frames(2);
    // The reverse of the order in TearDown: the store goes while the adapter is still subscribed
    // to it.
    LocalStore::ResetForTests();
    service.reset();
    EXPECT_EQ(IapService::Instance(), nullptr);
    LocalStore::Instance().SetStorefront(Plumwick::Testing::TestStorefront());
}

TEST_F(IapServiceTest, StatesFollowTheConnectionThroughADisconnectAndTheRetryPolicy) {
    const Engine::Task<> init = Start();
    ASSERT_TRUE(init.IsCompletedSuccessfully()) << "returns after the connection and the product request";
    // A finished start task does not mean that products are there. The state moves on only when
    // they arrive, during the two frames below.
    EXPECT_EQ(service->IAPInitState(), IapInitState::Initializing);
    EXPECT_EQ(IapService::IapStoreController(), &LocalStore::Instance());
    engine.Frames(2);
    EXPECT_EQ(service->IAPInitState(), IapInitState::Initialized);
    EXPECT_EQ(sink.calls, std::vector<std::string>{"initialized"});

    // The store has to be unreachable before the disconnect; otherwise the first retry would
    // already succeed and the growing delays would not be seen.
    LocalStore::Instance().SetReachable(false);
    LocalStore::Instance().Disconnect("connection lost");
    engine.Frames(2);
    EXPECT_EQ(service->IAPInitState(), IapInitState::Failed);
    EXPECT_TRUE(log.Contains("OnInitializeFailed() --> connection lost"));
    // Counted from the loss, the attempts fall at about 1 s, 1 + 2 = 3 s and 3 + 4 = 7 s. Stopping
    // at 3.5 s lands between the second and the third, and 3.5 + 4.5 = 8 s takes in the third.
    engine.RunFor(3.5);  // attempts after 1 s and 2 s more, both unreachable
    LocalStore::Instance().SetReachable(true);
    engine.RunFor(4.5);  // the third attempt, 4 s later, reconnects and fetches again
    EXPECT_EQ(service->IAPInitState(), IapInitState::Initialized);
    EXPECT_EQ(sink.calls, (std::vector<std::string>{"initialized", "init-failed", "initialized"}));

    const std::vector<nlohmann::json> retries = Plumwick::Testing::StoreCalls("reconnect");
    ASSERT_EQ(retries.size(), 3u);
    EXPECT_EQ(retries[0]["delayMs"], 1000);
    EXPECT_EQ(retries[1]["delayMs"], 2000);
    EXPECT_EQ(retries[2]["delayMs"], 4000);
    EXPECT_EQ(retries[2]["succeeded"], true);
    // The policy is handed over once and survives the reconnect. With a base of 1000 and a factor
    // of 2.0 the delays are 1000, 2000 and 4000, all well below the cap of 60000.
    const std::vector<nlohmann::json> policy = Plumwick::Testing::StoreCalls("set-retry-policy");
    ASSERT_EQ(policy.size(), 1u);
    EXPECT_EQ(policy[0]["baseDelayMs"], 1000);
    EXPECT_EQ(policy[0]["maxDelayMs"], 60000);
    EXPECT_EQ(policy[0]["growthFactor"], 2.0);
}

TEST_F(IapServiceTest, StartsOnlyOnceAndKeepsTheFirstGrantGetter) {
    ASSERT_TRUE(Start(true).IsCompletedSuccessfully());
    engine.Frames(2);
    // This second configuration would refuse the grant. Had it replaced the first, the purchase
    // below would end in "wallet-failed" instead of "confirmed".
    KerboIapConfig other;
    other.UpdateWalletGetter = [](const Order&) { return Engine::Task<bool>::FromResult(false); };
    ASSERT_TRUE(service->InitAsync(std::move(other)).IsCompletedSuccessfully());
    EXPECT_EQ(Plumwick::Testing::StoreCalls("connect").size(), 1u);
    service->PurchaseProduct(PACK2);
    engine.Frames(4);
    EXPECT_EQ(sink.calls, (std::vector<std::string>{"initialized", "confirmed"}));
}

// The caller learns of a failed first connection only through the faulted task: the state does not
// become Failed and the sink hears nothing. A connection lost later is reported differently, as
// "init-failed".
TEST_F(IapServiceTest, AFailedConnectionFaultsTheStartAndLeavesItInitializing) {
    LocalStore::Instance().SetConnectFails(true);
    const Engine::Task<> init = Start();
    EXPECT_TRUE(init.IsFaulted());
    EXPECT_EQ(service->IAPInitState(), IapInitState::Initializing);
    engine.Frames(2);
    EXPECT_TRUE(sink.calls.empty());
}

// Here the start task completes without a fault, because the request went out; the failed answer
// comes in a later frame and shows only in the log.
TEST_F(IapServiceTest, AFailedFetchIsLoggedAndChangesNoState) {
    LocalStore::Instance().SetFetchFails(true);
    ASSERT_TRUE(Start().IsCompletedSuccessfully());
    engine.Frames(2);
    EXPECT_EQ(service->IAPInitState(), IapInitState::Initializing);
    EXPECT_TRUE(sink.calls.empty());
    EXPECT_TRUE(log.Contains("OnProductsFetchFailed() --> ProductsUnavailable"));
}

TEST_F(IapServiceTest, EachPurchaseOutcomeReachesTheSinkAsThePackageReportsIt) {
    // The outcome is what the store does with the purchase, and grant is what the getter answers.
    // A null failureReason means that no failure is expected, and keptOrders is the number still
    // unconfirmed at the end.
    struct Case {
        LocalStore::PurchaseOutcome outcome;
        bool grant;
        std::vector<std::string> calls;  // after "initialized"
        const char* failureReason;
        size_t keptOrders;
    };
    // Take Pending with a refused grant: the getter returns false, the sink hears "wallet-failed"
    // and one order stays in the store. A deferred purchase adds no callback and leaves no kept
    // order.
    const Case cases[] = {
        {LocalStore::PurchaseOutcome::Pending, true, {"confirmed"}, nullptr, 0},
        {LocalStore::PurchaseOutcome::Pending, false, {"wallet-failed"}, nullptr, 1},
        {LocalStore::PurchaseOutcome::Failed, true, {"failed"}, "PaymentDeclined", 0},
        {LocalStore::PurchaseOutcome::Cancelled, true, {"failed"}, "UserCancelled", 0},
        {LocalStore::PurchaseOutcome::Deferred, true, {}, nullptr, 0},
    };
    for (const Case& c : cases) {
        // Packs both inputs into one number: the last digit is 1 for a granted wallet, so an
        // outcome of value 2 with a grant reads 21.
        SCOPED_TRACE(static_cast<int>(c.outcome) * 10 + (c.grant ? 1 : 0));
        TearDown();
        SetUp();
        // The refused case leaves its order in this file. Without the removal the next case would
        // have it delivered again on connecting, which would add a callback that the table does
        // not list.
        std::filesystem::remove(Engine::DataFolder::Path() / LocalStore::ORDERS_FILE_NAME);
        sink = {};
        granted.clear();
        ASSERT_TRUE(Start(c.grant).IsCompletedSuccessfully());
        engine.Frames(2);
        LocalStore::Instance().SetNextPurchaseOutcome(c.outcome);
        service->PurchaseProduct(PACK2);
        engine.Frames(4);
        std::vector<std::string> expected{"initialized"};
        expected.insert(expected.end(), c.calls.begin(), c.calls.end());
        EXPECT_EQ(sink.calls, expected);
        EXPECT_EQ(LocalStore::Instance().UnconfirmedOrders().size(), c.keptOrders);
        if (c.failureReason != nullptr) {
            ASSERT_EQ(sink.failed.size(), 1u);
            EXPECT_EQ(sink.failed[0].failureReason, c.failureReason);
        }
        if (!sink.walletFailed.empty()) {
            ASSERT_EQ(granted.size(), 1u);
            EXPECT_EQ(sink.walletFailed[0].transactionId, granted[0]) << "the same pending order";
        }
        if (!sink.confirmed.empty()) {
            EXPECT_EQ(sink.confirmed[0].FirstProduct()->definition.id, PACK2);
        }
    }
}

TEST_F(IapServiceTest, AnUnconfirmedOrderIsDeliveredAgainOnTheNextConnection) {
    ASSERT_TRUE(Start(false).IsCompletedSuccessfully());
    engine.Frames(2);
    service->PurchaseProduct(PACK5);
    engine.Frames(4);
    ASSERT_EQ(granted.size(), 1u);
    // Copied out because granted is cleared before the second run.
    const std::string transactionId = granted[0];
    EXPECT_FALSE(transactionId.empty());

    // A new run: a new store and adapter on the same data folder.
    service.reset();
    // The orders file is deliberately left alone here, as it is what carries the order over to the
    // new store.
    LocalStore::ResetForTests();
    LocalStore::Instance().SetStorefront(Plumwick::Testing::TestStorefront());
    sink = {};
    granted.clear();
    ASSERT_TRUE(Start(true).IsCompletedSuccessfully());
    // Nothing is bought in this run. The kept order alone reaches the getter under its old id, and
    // the yes it gets this time confirms it and empties the list.
    engine.Frames(4);
    EXPECT_EQ(granted, std::vector<std::string>{transactionId});
    EXPECT_EQ(sink.calls, (std::vector<std::string>{"initialized", "confirmed"}));
    EXPECT_TRUE(LocalStore::Instance().UnconfirmedOrders().empty());
}

TEST_F(IapServiceTest, ProductsCarryTheStorefrontsPricesAndCurrency) {
    struct Case {
        const char* culture;
        const char* currency;
        const char* symbol;
        bool symbolFirst;
        const char* pack5Text;
    };
    // The listing says 1234.5, which is enough to show the group separator, the decimal separator
    // and the padding to two decimals. The euro sign follows after a no-break space, while the
    // dollar and lira signs stand directly before the amount. No adapter is started, since the
    // lookup needs only the storefront.
    for (const Case& c : {Case{"en-US", "USD", "$", true, "$1,234.50"},
                          Case{"de-DE", "EUR", "\u20AC", false, "1.234,50\u00A0\u20AC"},
                          Case{"tr-TR", "TRY", "\u20BA", true, "\u20BA1.234,50"}}) {
        LocalStore::Instance().SetStorefront(
            Plumwick::Testing::TestStorefront(c.culture, c.currency, c.symbol, c.symbolFirst));
        const auto product = LocalStore::Instance().GetProductById(PACK5);
        ASSERT_TRUE(product.has_value()) << c.culture;
        EXPECT_EQ(product->metadata.localizedPriceString, c.pack5Text);
        EXPECT_EQ(product->metadata.isoCurrencyCode, c.currency);
        EXPECT_EQ(product->metadata.localizedPrice, *Engine::Decimal::Parse("1234.50"));
    }
    EXPECT_FALSE(LocalStore::Instance().GetProductById("com.example.unknown").has_value());
}

TEST_F(IapServiceTest, APurchaseOfAnUnknownProductIsLoggedAndNotStarted) {
    ASSERT_TRUE(Start().IsCompletedSuccessfully());
    engine.Frames(2);
    service->PurchaseProduct("com.example.unknown");
    engine.Frames(3);
    EXPECT_TRUE(log.Contains("PurchaseProduct() --> Product with id com.example.unknown not found."));
    // The store's call log proves that the adapter stopped the purchase itself and did not pass it
    // on to be refused.
    EXPECT_TRUE(Plumwick::Testing::StoreCalls("purchase").empty());
}

}  // namespace

namespace {

// Replaces the whole file. Binary mode keeps the bytes as given, and the temporary stream is
// closed at the end of the statement, so the store finds a complete file.
void WriteOrdersFile(const std::string& text) {
    std::ofstream(Engine::DataFolder::Path() / LocalStore::ORDERS_FILE_NAME, std::ios::binary) << text;
}

// Pastes the ids in without escaping, so they must not contain quotes or backslashes.
std::string PaidOrder(const std::string& transactionId, const char* productId = PACK5) {
    return R"({"transactionId":")" + transactionId + R"(","productId":")" + productId + R"("})";
}

}  // namespace

// One odd entry, or an old counter the store no longer uses, must not hold up the paid orders beside
// it nor the product lookup.
TEST_F(IapServiceTest, KeptOrdersAreReadEntryByEntryAndOddMembersAreSkipped) {
    struct Case {
        const char* name;
        std::string text;
        size_t skipped;
    };
    const std::string paid = PaidOrder("T-paid");
    // The two numeric extremes are the largest unsigned and the smallest signed 64-bit integer.
    // The last case holds seven entries: null, a string, a list, a numeric id, an empty id, an
    // order without a product, and the paid order, so six are skipped.
    const std::vector<Case> cases = {
        {"a number beside the order", R"({"nextNumber":3,"orders":[1,)" + paid + "]}", 1},
        {"a text counter", R"({"nextNumber":"three","orders":[)" + paid + "]}", 0},
        {"the largest counter", R"({"nextNumber":18446744073709551615,"orders":[)" + paid + "]}", 0},
        {"a negative counter", R"({"nextNumber":-9223372036854775808,"orders":[)" + paid + "]}", 0},
        {"entries of the wrong shape",
         R"({"orders":[null,"x",[],{"transactionId":7,"productId":"p"},{"transactionId":"","productId":"p"},)"
         R"({"transactionId":"T-1"},)" +
             paid + "]}",
         6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        sink = {};
        granted.clear();
        // Without this, the warning from the first case would still be in the log and break the
        // later cases that expect none.
        log.Clear();
        WriteOrdersFile(c.text);
        ASSERT_EQ(LocalStore::Instance().UnconfirmedOrders().size(), 1u);
        ASSERT_TRUE(Start(true).IsCompletedSuccessfully());
        engine.Frames(4);
        EXPECT_EQ(service->IAPInitState(), IapInitState::Initialized);
        EXPECT_EQ(granted, std::vector<std::string>{"T-paid"}) << "the paid order is delivered";
        EXPECT_EQ(sink.calls, (std::vector<std::string>{"initialized", "confirmed"}));
        // Only the presence of the warning is compared, not the number of entries it speaks of.
        EXPECT_EQ(log.Contains("entries that are not orders"), c.skipped > 0);
        // A purchase after it goes through with an id of its own.
        service->PurchaseProduct(PACK2);
        engine.Frames(4);
        // One grant for the order from the file and one for the new purchase.
        ASSERT_EQ(granted.size(), 2u);
        EXPECT_NE(granted[1], "T-paid");
        EXPECT_TRUE(LocalStore::Instance().UnconfirmedOrders().empty());
    }
}

TEST_F(IapServiceTest, AnUnreadableOrdersFileIsSetAsideAndReadsAsNoOrders) {
    struct Case {
        const char* name;
        std::string text;
    };
    // Several of these contain complete orders, yet the file is refused as a whole. The nested one
    // is well-formed but 5000 levels deep, and the large one is valid JSON whose 2 << 20 = 2097152
    // spaces between two orders take it over the size limit.
    const std::vector<Case> cases = {
        {"not JSON", "{\"orders\":[" + PaidOrder("T-1")},
        {"not an object", "[" + PaidOrder("T-1") + "]"},
        {"orders not a list", R"({"orders":{"a":1}})"},
        {"nested too deep", std::string(5000, '[') + std::string(5000, ']')},
        {"too large",
         R"({"orders":[)" + PaidOrder("T-1") + "," + std::string(2 << 20, ' ') + PaidOrder("T-2") + "]}"},
    };
    const std::filesystem::path file = Engine::DataFolder::Path() / LocalStore::ORDERS_FILE_NAME;
    std::filesystem::path aside = file;
    aside += ".unreadable";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removing the file of the case before makes sure that the one found below was set aside
        // by this case. The store is not reset in between, so UnconfirmedOrders has to look at the
        // disk each time.
        std::filesystem::remove(aside);
        WriteOrdersFile(c.text);
        EXPECT_TRUE(LocalStore::Instance().UnconfirmedOrders().empty());
        EXPECT_FALSE(std::filesystem::exists(file));
        EXPECT_TRUE(std::filesystem::exists(aside)) << "kept for a look";
        EXPECT_TRUE(log.Contains("could not be read"));
    }
}

// Ids that restarted with a lost file matched orders granted before, which were then confirmed
// without goods.
TEST_F(IapServiceTest, TransactionIdsNeverRepeatWhateverBecomesOfTheOrdersFile) {
    // Grants are refused so that each purchase leaves an unconfirmed order behind, which the loop
    // then loses: the file is deleted after purchases 0, 2 and 4 and overwritten with junk after
    // 1, 3 and 5.
    ASSERT_TRUE(Start(false).IsCompletedSuccessfully());
    engine.Frames(2);
    const std::filesystem::path file = Engine::DataFolder::Path() / LocalStore::ORDERS_FILE_NAME;
    for (int i = 0; i < 6; ++i) {
        service->PurchaseProduct(PACK2);
        engine.Frames(4);
        if (i % 2 == 0) {
            std::filesystem::remove(file);
        } else {
            WriteOrdersFile("damaged");
        }
    }
    // Six purchases give exactly six grants, so no lost order came back in between.
    ASSERT_EQ(granted.size(), 6u);
    for (size_t i = 0; i < granted.size(); ++i) {
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // prefix test.
        EXPECT_EQ(granted[i].rfind("LOCAL.", 0), 0u) << granted[i];
        // The total is 6 + 32 = 38 characters; 128 bits over 32 characters is four bits each.
        EXPECT_EQ(granted[i].size(), std::string("LOCAL.").size() + 32) << "128 random bits";
        for (size_t j = 0; j < i; ++j) {
            EXPECT_NE(granted[i], granted[j]);
        }
    }
}
