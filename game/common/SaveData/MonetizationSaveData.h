#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/SaveSystem/FileOperationResult.h"
#include "core/SaveSystem/ISaveDataContainer.h"
#include "core/SaveSystem/SaveData.h"
#include "core/SaveSystem/Utilities/JsonSerializer/JsonMembers.h"
#include "engine/async/Task.h"

namespace Plumwick::Economy {

// Times are whole seconds since 1970-01-01 UTC; 0 means none.
struct MonetizationSaveDataContainer final : KerboStudio::Core::Utilities::SaveSystem::ISaveDataContainer {
    struct FlashpackData final {
        bool HasAnyPurchase = false;
        int64_t OfferStartUtc = 0;
        int64_t CooldownEndUtc = 0;
        int64_t LastPopupShownOfferStartUtc = 0;

        static constexpr auto JsonMembers() {
            using KerboStudio::Core::Utilities::Serialization::JsonProperty;
            return std::tuple{
                JsonProperty("HasAnyPurchase", &FlashpackData::HasAnyPurchase),
                JsonProperty("OfferStartUtc", &FlashpackData::OfferStartUtc),
                JsonProperty("CooldownEndUtc", &FlashpackData::CooldownEndUtc),
                JsonProperty("LastPopupShownOfferStartUtc", &FlashpackData::LastPopupShownOfferStartUtc)};
        }
    };

    struct PurchaseData final {
        bool AreAdsRemoved = false;
        int32_t ConfirmedPurchaseCount = 0;
        std::vector<std::string> PurchasedProductIds;
        // Store transaction ids of the orders the grant step has taken on, so that an order
        // delivered again is confirmed without being granted twice.
        std::vector<std::string> GrantedTransactionIds;

        static constexpr auto JsonMembers() {
            using KerboStudio::Core::Utilities::Serialization::JsonProperty;
            return std::tuple{JsonProperty("AreAdsRemoved", &PurchaseData::AreAdsRemoved),
                              JsonProperty("ConfirmedPurchaseCount", &PurchaseData::ConfirmedPurchaseCount),
                              JsonProperty("PurchasedProductIds", &PurchaseData::PurchasedProductIds),
                              JsonProperty("GrantedTransactionIds", &PurchaseData::GrantedTransactionIds)};
        }
    };

    struct RateUsData final {
        bool IsGameRated = false;

        static constexpr auto JsonMembers() {
            using KerboStudio::Core::Utilities::Serialization::JsonProperty;
            return std::tuple{JsonProperty("IsGameRated", &RateUsData::IsGameRated)};
        }
    };

    struct MilestoneOfferContainer final {
        int64_t OfferStartUtc = 0;
        int64_t LastPopupShownOfferStartUtc = 0;

        static constexpr auto JsonMembers() {
            using KerboStudio::Core::Utilities::Serialization::JsonProperty;
            return std::tuple{JsonProperty("OfferStartUtc", &MilestoneOfferContainer::OfferStartUtc),
                              JsonProperty("LastPopupShownOfferStartUtc",
                                           &MilestoneOfferContainer::LastPopupShownOfferStartUtc)};
        }
    };

    struct LevelEndOfferContainer final {
        bool HasDeferredOffer = false;
        // 0: the regular interval applies.
        int32_t NextScheduledLevelNo = 0;

        static constexpr auto JsonMembers() {
            using KerboStudio::Core::Utilities::Serialization::JsonProperty;
            return std::tuple{
                JsonProperty("HasDeferredOffer", &LevelEndOfferContainer::HasDeferredOffer),
                JsonProperty("NextScheduledLevelNo", &LevelEndOfferContainer::NextScheduledLevelNo)};
        }
    };

    // The fail offer's claim until its goods are stored, so a purchase delivered again after a kill
    // still hands them over.
    struct FailOfferClaimData final {
        bool IsPurchasePending = false;
        // The offer type as its number.
        int32_t PendingOfferType = 0;
        // The product the claim named; empty for a claim without one.
        std::string PendingProductId;
        // The level number the goods go to when no level is in play; 0 for none.
        int32_t LevelNo = 0;

        static constexpr auto JsonMembers() {
            using KerboStudio::Core::Utilities::Serialization::JsonProperty;
            return std::tuple{JsonProperty("IsPurchasePending", &FailOfferClaimData::IsPurchasePending),
                              JsonProperty("PendingOfferType", &FailOfferClaimData::PendingOfferType),
                              JsonProperty("PendingProductId", &FailOfferClaimData::PendingProductId),
                              JsonProperty("LevelNo", &FailOfferClaimData::LevelNo)};
        }
    };

    FlashpackData Flashpack;
    PurchaseData Purchase;
    RateUsData RateUs;
    MilestoneOfferContainer MilestoneOffer;
    LevelEndOfferContainer LevelEndOffer;
    FailOfferClaimData FailOfferClaim;

    static constexpr auto JsonMembers() {
        using KerboStudio::Core::Utilities::Serialization::JsonProperty;
        return std::tuple{JsonProperty("AppVersion", &MonetizationSaveDataContainer::AppVersion),
                          JsonProperty("Flashpack", &MonetizationSaveDataContainer::Flashpack),
                          JsonProperty("Purchase", &MonetizationSaveDataContainer::Purchase),
                          JsonProperty("RateUs", &MonetizationSaveDataContainer::RateUs),
                          JsonProperty("MilestoneOffer", &MonetizationSaveDataContainer::MilestoneOffer),
                          JsonProperty("LevelEndOffer", &MonetizationSaveDataContainer::LevelEndOffer),
                          JsonProperty("FailOfferClaim", &MonetizationSaveDataContainer::FailOfferClaim)};
    }
};

// The shared store of paid-content and offer state, in "MonetizationSaveData". It has no rules of
// its own: users change the live container (GetDataContainerAsync) and save the whole record.
class MonetizationSaveData final
    : public KerboStudio::Core::Utilities::SaveSystem::SaveData<MonetizationSaveData,
                                                                MonetizationSaveDataContainer> {
public:
    static constexpr const char* FILE_NAME = "MonetizationSaveData";
    static constexpr const char* LEGACY_HAS_ANY_PURCHASE_KEY = "pwK_has_any_purchase";
    static constexpr const char* LEGACY_FLASH_OFFER_START_KEY = "pwK_flash_offer_start_utc";
    static constexpr const char* LEGACY_FLASH_COOLDOWN_END_KEY = "pwK_flash_cooldown_end_utc";
    static constexpr const char* LEGACY_FLASH_POPUP_LAST_CYCLE_KEY = "pwK_flash_popup_last_cycle_utc";
    static constexpr const char* LEGACY_ADS_REMOVED_KEY = "com.kerbo.isAdsRemoved";
    static constexpr const char* LEGACY_CONFIRMED_PURCHASE_COUNT_KEY = "com.kerbo.confirmedPurchaseCount";
    static constexpr const char* LEGACY_PURCHASED_PREFIX = "purchased_";
    static constexpr const char* LEGACY_GAME_RATED_KEY = "GameRated";

    MonetizationSaveData() = default;

    Engine::Task<> InitAsync(
        std::shared_ptr<const KerboStudio::Core::Utilities::Serialization::JsonSerializerAdapter> adapter);

    // The product ids of the purchase runner's catalogue, in its own order, for the legacy
    // purchase carry-over; none when the runner has no catalogue (then no ids are carried over).
    void SetLegacyCatalogProductIds(std::optional<std::vector<std::string>> productIds) {
        _legacyCatalogProductIds = std::move(productIds);
    }

protected:
    Engine::Task<KerboStudio::Core::Utilities::SaveSystem::FileOperationResult> LoadInternalAsync() override;

private:
    void CarryOverFlashpack();
    void CarryOverPurchase();
    void CarryOverRateUs();

    std::optional<std::vector<std::string>> _legacyCatalogProductIds;
};

}  // namespace Plumwick::Economy

// Instantiated once, in MonetizationSaveData.cpp.
extern template class KerboStudio::Core::Utilities::SaveSystem::SaveDataProcessor<
    ::Plumwick::Economy::MonetizationSaveDataContainer>;
extern template class KerboStudio::Core::Utilities::SaveSystem::SaveData<
    ::Plumwick::Economy::MonetizationSaveData, ::Plumwick::Economy::MonetizationSaveDataContainer>;
