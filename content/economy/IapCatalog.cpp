/*
 * Keeps one table of store products and derives two views from it: the catalogue of what a
 * purchase grants, and a storefront of prices for a culture. Both views build the product id from
 * the same prefix and short name, so a listing and its catalogue item carry the same id. The
 * catalogue is built on first use and then shared, while a storefront is built anew on each call.
 */
#include "content/economy/IapCatalog.h"

#include <vector>

#include "game/purchase/IAPCatalogItems.h"

namespace Plumwick::Content {
namespace {

using Kerbo::Purchase::Core::IAPCatalogItemInfo;
using Kerbo::Purchase::Core::LocalStore;
using Kerbo::Purchase::Core::ProductType;
using KerboStudio::KerboLibs::InAppPurchaseSystem::IAPCatalogItems;
using KerboStudio::KerboLibs::InAppPurchaseSystem::IAPWalletItem;
using KerboStudio::KerboLibs::InAppPurchaseSystem::IAPWalletItemID;

// Joined to a short name to make the store id, as in com.kerbostudio.plumwick.pack2. The shop
// panel finds items by ids built the same way, so both prefixes have to change together.
constexpr const char* PREFIX = "com.kerbostudio.plumwick.";

struct Product final {
    const char* shortName;
    ProductType type;
    int coins;  // 0: no coins
    bool removesAds;
    int discountPercentage;
    // Prices in US dollars, euros and Turkish lira.
    const char* usd;
    const char* eur;
    const char* lira;
};

// Coin amounts are the catalogue's fallbacks; the remote coin table decides what is granted.
constexpr Product PRODUCTS[] = {
    {"pack2", ProductType::Consumable, 2000, false, 0, "0.99", "0.99", "39.99"},
    {"pack3", ProductType::Consumable, 8000, false, 20, "2.99", "2.99", "119.99"},
    {"pack4", ProductType::Consumable, 50000, false, 40, "9.99", "9.99", "399.99"},
    {"pack5", ProductType::Consumable, 100000, false, 50, "19.99", "19.99", "799.99"},
    {"pack6", ProductType::Consumable, 25000, false, 30, "4.99", "4.99", "199.99"},
    {"pack11new", ProductType::Consumable, 25000, false, 30, "4.99", "4.99", "199.99"},
    {"pack13", ProductType::Consumable, 10000, false, 25, "3.49", "3.49", "139.99"},
    {"pack21", ProductType::Consumable, 10000, false, 25, "3.49", "3.49", "139.99"},
    {"fpo", ProductType::Consumable, 2000, false, 50, "0.49", "0.49", "19.99"},
    {"fpo2", ProductType::Consumable, 5000, false, 60, "0.99", "0.99", "39.99"},
    {"fpo3", ProductType::Consumable, 9000, false, 70, "1.49", "1.49", "59.99"},
    {"removeads", ProductType::NonConsumable, 0, true, 0, "2.99", "2.99", "119.99"},
    {"removeadsbundle", ProductType::NonConsumable, 10000, true, 30, "5.99", "5.99", "239.99"},
};

// The two grants are independent: removeadsbundle gets a RemoveAds entry and then 10000 coins,
// removeads gets RemoveAds alone, and pack2 gets 2000 coins alone.
std::shared_ptr<IAPCatalogItemInfo> Item(const Product& product) {
    auto item = std::make_shared<IAPCatalogItemInfo>();
    item->_productCatalogItem = {std::string(PREFIX) + product.shortName, product.type};
    item->_discountPercentage = product.discountPercentage;
    if (product.removesAds) {
        item->_walletItemsToAdd.emplace_back(IAPWalletItemID::RemoveAds, product.type);
    }
    if (product.coins > 0) {
        item->_walletItemsToAdd.emplace_back(IAPWalletItemID::Coin, product.type, product.coins);
    }
    return item;
}

}  // namespace

std::shared_ptr<const IAPCatalogItems> IapCatalog::AndroidCatalog() {
    // One set of items for the run: the purchase layer and the shop's buttons share them.
    static const std::shared_ptr<const IAPCatalogItems> s_catalog = [] {
        std::vector<IAPCatalogItems::ItemPtr> items;
        for (const Product& product : PRODUCTS) {
            items.push_back(Item(product));
        }
        return std::make_shared<const IAPCatalogItems>(std::move(items));
    }();
    return s_catalog;
}

LocalStore::Storefront IapCatalog::StorefrontFor(std::string_view cultureName) {
    // Cuts at the first dash or underscore, so "de-DE" gives "de", and a bare "tr" stays whole.
    // The comparisons below are case-sensitive.
    const std::string_view language = cultureName.substr(0, cultureName.find_first_of("-_"));
    LocalStore::Storefront front;
    // Selects the price column by member pointer; each branch that changes the currency must also
    // choose the matching column.
    const char* Product::*price = &Product::usd;
    if (language == "tr") {
        front = {"tr-TR", "TRY", "\u20BA", true, {}};
        price = &Product::lira;
    } else if (language == "de" || language == "fr" || language == "es" || language == "it" ||
               language == "pt") {
        // Keeps the caller's full culture name, so "de-DE" and "de-AT" share euro prices but stay
        // distinct; the other two branches use a fixed culture.
        front = {std::string(cultureName), "EUR", "\u20AC", false, {}};
        price = &Product::eur;
    } else {
        front = {"en-US", "USD", "$", true, {}};
    }
    for (const Product& product : PRODUCTS) {
        // Every price string in the table must parse as a decimal, because the result is
        // dereferenced at once.
        front.listings.push_back(
            {std::string(PREFIX) + product.shortName, product.type, *Engine::Decimal::Parse(product.*price)});
    }
    return front;
}

}  // namespace Plumwick::Content
