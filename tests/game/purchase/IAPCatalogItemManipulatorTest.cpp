/*
 * Checks that the manipulator's static configs are ignored until Init, are taken from the first
 * Init alone, and on Update give each listed item its new discount and wallet.
 */
#include "game/purchase/IAPCatalogItemManipulator.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/purchase/IAPCatalogItemInfo.h"
#include "tests/support/CapturingLogSink.h"

namespace {

using Kerbo::Purchase::Core::IAPCatalogItemInfo;
using Kerbo::Purchase::Core::ProductType;
using KerboStudio::KerboLibs::InAppPurchaseSystem::IAPCatalogItemManipulator;
using KerboStudio::KerboLibs::InAppPurchaseSystem::IAPWalletItem;
using KerboStudio::KerboLibs::InAppPurchaseSystem::IAPWalletItemID;

// The configs are static, so the test resets them on entry and again at the end to leave nothing
// for other tests.
TEST(IAPCatalogItemManipulator, DoesNothingUntilInitialisedThenAppliesTheFirstConfigsOnly) {
    IAPCatalogItemManipulator::ResetForTests();
    Plumwick::Testing::CapturingLogSink log;
    auto item = std::make_shared<IAPCatalogItemInfo>();
    item->_discountPercentage = 10;
    item->_walletItemsToAdd.emplace_back(IAPWalletItemID::Coin, ProductType::Consumable, 100);
    int manipulated = 0;
    item->OnManipulated.Subscribe([&](IAPCatalogItemInfo&) { ++manipulated; });

    // As in the game: never initialised.
    IAPCatalogItemManipulator::Update();
    EXPECT_EQ(manipulated, 0);

    // The null entry sits beside a real item: it is logged and skipped, and the real one is still
    // changed, with a single event for discount and wallet together.
    IAPCatalogItemManipulator::Init({{{item, nullptr},
                                      [] { return 50; },
                                      [] {
                                          return std::vector<IAPWalletItem>{IAPWalletItem(
                                              IAPWalletItemID::Coin, ProductType::Consumable, 300)};
                                      }}});
    // Had this replaced the first configs, the discount would read 99 instead of 50.
    IAPCatalogItemManipulator::Init({{{item}, [] { return 99; }, nullptr}});
    IAPCatalogItemManipulator::Update();
    EXPECT_EQ(manipulated, 1);
    EXPECT_EQ(item->DiscountPercentage(), 50) << "the second Init is ignored";
    // The wallet is replaced, not extended: one entry of 300, not 100 and 300 or a sum of 400.
    ASSERT_EQ(item->WalletItemsToAdd().size(), 1u);
    EXPECT_EQ(item->WalletItemsToAdd()[0].AmountToAdd(), 300);
    EXPECT_TRUE(log.Contains("IAPCatalogItemInfo is null!"));
    IAPCatalogItemManipulator::ResetForTests();
}

}  // namespace
