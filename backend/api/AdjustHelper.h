#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/Utilities/AttributionSdk.h"
#include "engine/async/Task.h"

namespace Kerbo::Api {

// The device and attribution identifiers the backend records carry, asked of the attribution SDK
// (answers completed on the main thread) and, for the ad id and the attribution triple, cached in
// the preference store for good. Main thread.
class AdjustHelper final {
public:
    AdjustHelper() = delete;

    static constexpr const char* AdjustAdIdPpKey = "AdjustAdId";
    static constexpr const char* AdjustIdfvPpKey = "AdjustIDFV";
    static constexpr const char* AdjustPpKeyNetwork = "Adj_Network_Info";
    static constexpr const char* AdjustPpKeyCampaign = "Adj_Campaign_Info";
    static constexpr const char* AdjustPpKeyTrackerName = "Adj_TrackerName_Info";
    static constexpr const char* AD_ID_KEY = AdjustAdIdPpKey;

    static constexpr int AD_ID_ATTEMPTS = 10;
    static constexpr int AD_ID_RETRY_DELAY_MS = 2000;

    using NetworkTriple = std::array<std::string, 3>;
    static const NetworkTriple UNKNOWN_TRIPLE;
    static const NetworkTriple ERROR_TRIPLE;

    // Reads give the default when the key is missing; writes do not save the store.
    static std::string NetworkInfo();
    static void SetNetworkInfo(const std::string& value);
    static std::string CampaignInfo();
    static void SetCampaignInfo(const std::string& value);
    static std::string TrackerNameInfo();
    static void SetTrackerNameInfo(const std::string& value);
    // Empty when nothing is cached.
    static std::string AdjustAdId();
    static void SetAdjustAdId(const std::string& value);
    static std::string AdjustIdfv();
    static void SetAdjustIdfv(const std::string& value);
    // Whatever the stored network is, the empty text included.
    static bool HasNetworkInfo();

    // The cached ad id, else up to ten asks with a wait after each empty answer; empty when none
    // came (nothing is stored then, so the next call asks again).
    static Engine::Task<std::string> GetCachedOrFetchAdjustIdAsync();
    static Engine::Task<std::optional<std::string>> GetAdjustIdAsync();
    // The advertising id; none when the SDK has none. Not cached.
    static Engine::Task<std::optional<std::string>> GetVendorIdAsync();
    static Engine::Task<std::optional<std::string>> GetGoogleAdIdAsync();
    static Engine::Task<std::optional<std::string>> GetIdfaAsync();
    // Empty at once on Android, without touching the store.
    static Engine::Task<std::string> GetCachedOrFetchAdjustIdfvAsync();
    static Engine::Task<std::string> GetAdjustIdfvAsync();
    // Network, campaign, tracker name: cached once asked; the unknown triple without a record
    // (not cached); the error triple when reading fails (not cached).
    static Engine::Task<NetworkTriple> GetNetworkInfos();
    static Engine::Task<std::optional<Utils::AttributionRecord>> GetAttributionAsync();

private:
    static Engine::Task<std::optional<std::string>> AskText(
        void (Utils::IAttributionSdk::*ask)(Utils::IAttributionSdk::TextAnswer));
};

}  // namespace Kerbo::Api
