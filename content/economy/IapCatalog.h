#pragma once

#include <memory>
#include <string_view>

#include "game/purchase/LocalStore.h"

namespace KerboStudio::KerboLibs::InAppPurchaseSystem {
class IAPCatalogItems;
}

namespace Plumwick::Content {

// The designer data of the purchase layer: what each store product grants, and the prices the
// local store sells them at.
class IapCatalog final {
public:
    IapCatalog() = delete;

    // The Android catalogue: the eleven coin packs of the coin table and the two remove-ads products;
    // one set of items for the run, shared by the purchase layer and the shop's buttons.
    static std::shared_ptr<const KerboStudio::KerboLibs::InAppPurchaseSystem::IAPCatalogItems>
    AndroidCatalog();
    // The storefront a culture sees ("de-DE", "tr", ...): by language, US dollars otherwise.
    static Kerbo::Purchase::Core::LocalStore::Storefront StorefrontFor(std::string_view cultureName);
};

}  // namespace Plumwick::Content
