#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/scene/Event.h"

namespace Plumwick::Ads {

// Whether the player is in a region that gets the do-not-sell control, known from one answer of
// the IP-geolocation service, kept for good in the preference store. Main thread.
class KerboGdprUtilities final {
public:
    KerboGdprUtilities() = delete;

    static constexpr const char* IS_CUSTOM_GDPR_REGION_KEY = "com.kerbo.isCustomGdprRegion";
    // The service's address: https, or plain http to this machine only (tests).
    static constexpr const char* LOOKUP_URL_SETTING = "GEO_LOOKUP_URL";
    static constexpr const char* DEFAULT_LOOKUP_URL = "https://geolocation.example.com/json";
    static constexpr size_t MAX_REPLY_BYTES = 64 * 1024;

    // The reply of the geolocation service.
    struct IPInfo {
        std::string country;
        std::string region;
    };

    // Raised with the country after a lookup that produced a reply.
    static Engine::Event<std::string>& OnGetCountryInfo();

    // The answer known in this run; before any, an error line and false.
    static bool IsCustomGdprRegion();
    // The answer known in this run, else the stored one, else a lookup's.
    static Engine::Task<bool> IsCustomGdprRegionAsync();
    // Asks the geolocation service and stores its answer; a failure is logged, counts as no custom
    // region for this run and stores nothing, so the next run asks again.
    static Engine::Task<> SetCustomGdprRegionAsync();

    // Custom exactly for the listed US regions, spelled as the service spells them.
    static bool IsCustomRegion(const IPInfo& info);
    // The reply's country and region, or nothing when it is not such a JSON object.
    static std::optional<IPInfo> ParseReply(std::string_view body);

    static std::string LookupUrl();
    static std::optional<std::string> LookupUrlProblem(std::string_view value);
    static void RegisterSettings();
    // Tests only: nothing known in this run, no subscribers.
    static void ResetForTests();
};

}  // namespace Plumwick::Ads
