#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Plumwick::Analytics {
class AnalyticsParameter;
}

namespace Plumwick::Ads {

// The network and ad type names the gate is asked with.
struct AdConstants final {
    static constexpr const char* Admob = "admob";
    static constexpr const char* Applovin = "applovin";
    static constexpr const char* AmazonAPS = "amazonaps";
    static constexpr const char* Odeeo = "odeeo";
    static constexpr const char* ImmersiveAds = "immersiveads";
    static constexpr const char* AppOpen = "appopen";
    static constexpr const char* AudioMob = "audiomob";
    static constexpr const char* AdInMo = "adinmo";
    static constexpr const char* PlayGap = "playgap";

    static constexpr const char* All = "all";
    static constexpr const char* Banner = "banner";
    static constexpr const char* Inter = "inter";
    static constexpr const char* Rewarded = "rewarded";
};

// Comma-separated device model names per ad type.
struct DeviceModels final {
    std::string All;
    std::string Banner;
    std::string Inter;
    std::string Rewarded;
};

// Memory ranges ("min-max" megabytes, both ends included) per ad type; the interstitial and
// rewarded ranges are keyed "all" or by type and 1-based unit index ("rewarded_2").
struct RamLimits final {
    std::vector<std::string> All;
    std::vector<std::string> Banner;
    std::map<std::string, std::vector<std::string>> Inter;
    std::map<std::string, std::vector<std::string>> Rewarded;
};

template <typename Entry>
struct PerNetwork final {
    std::optional<Entry> Admob;
    std::optional<Entry> Applovin;
    std::optional<Entry> AmazonAps;
    std::optional<Entry> Odeeo;
    std::optional<Entry> ImmersiveAds;
    std::optional<Entry> AppOpen;
    std::optional<Entry> AudioMob;
    std::optional<Entry> AdInMo;
    std::optional<Entry> PlayGap;
};
using DeviceBlocked = PerNetwork<DeviceModels>;
using RamBlocked = PerNetwork<RamLimits>;

// The two block documents, read with member names matched without regard to case; the keys of the
// interstitial and rewarded maps stay as written. A malformed document throws.
class JsonParser final {
public:
    static DeviceBlocked ParseDeviceBlocked(std::string_view json);
    static RamBlocked ParseRamBlocked(std::string_view json);
};

// Switches a network, or one ad type of it, off on listed device models or memory ranges. Every
// adapter asks before it starts its network, creates a banner or requests a load. Nothing in this
// game calls Init, so every answer is false. Main thread.
class AdBlockHelper final {
public:
    using JsonGetter = std::function<std::string()>;
    using LogFirebaseEventAction = std::function<void(const std::string& eventName,
                                                      std::vector<Analytics::AnalyticsParameter> parameters)>;

    static constexpr const char* LOGGED_DEVICE_MODEL_KEY = "isLoggedDeviceModelBefore";
    static constexpr const char* DEVICE_MODEL_EVENT = "c_deviceModel";
    // Examples of the two documents; nothing reads them.
    static const char* const BLOCK_DEVICE_LIST_JSON;
    static const char* const BLOCK_RAM_LIST_JSON;

    AdBlockHelper() = delete;

    static void Init(JsonGetter deviceJsonGetter, JsonGetter ramJsonGetter,
                     LogFirebaseEventAction logFirebaseEventAction);
    static bool IsInitialized();

    // Reads the device's model and memory; false uninitialised and on any failure (logged).
    static bool IsAdTypeBlocked(std::string_view adNetwork, std::string_view adType, int adIndex);
    static bool IsAdTypeBlockedForDevice(std::string_view deviceModel, std::string_view adNetwork,
                                         std::string_view adType);
    static bool IsAdTypeBlockedForRam(int deviceRam, std::string_view adNetwork, std::string_view adType,
                                      int adIndex);

    static void LogDeviceModelIfNotLoggedBefore();
    static bool IsLoggedDeviceModelBefore();
    static void SetIsLoggedDeviceModelBefore(bool logged);

    // Tests only: uninitialised, nothing parsed.
    static void ResetForTests();
};

}  // namespace Plumwick::Ads
