/*
 * Decides whether the player is in one of the listed US regions and remembers the answer. The
 * asynchronous query tries this run's value, then the preference store, then a lookup over HTTP. A
 * reply that parses is judged, stored and announced through the event; a failed lookup sets just
 * this run's value to false. The synchronous query reads this run's value alone, so the
 * asynchronous one has to finish before it is of use.
 */
#include "game/ads/KerboGdprUtilities.h"

#include <exception>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/content/PlayerPrefs.h"
#include "engine/log/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/settings/Settings.h"
#include "game/ads/IpGeolocation.h"
#include "game/ads/LocalIpGeolocation.h"

namespace Plumwick::Ads {
namespace {

constexpr const char* CUSTOM_COUNTRY = "US";
constexpr const char* CUSTOM_REGIONS[] = {"California", "Virginia"};
// Store writes 0 or 1, so -1 tells a missing key apart from a stored "no".
constexpr int NOT_KNOWN = -1;

// Empty means not yet known in this run. A failed lookup fills it with false, which keeps later
// queries in the same run from asking the service again.
std::optional<bool> s_isCustomGdprRegion;

void Store(bool custom) {
    s_isCustomGdprRegion = custom;
    Engine::PlayerPrefs::SetInt(KerboGdprUtilities::IS_CUSTOM_GDPR_REGION_KEY, custom ? 1 : 0);
    Engine::PlayerPrefs::Save();
}

}  // namespace

Engine::Event<std::string>& KerboGdprUtilities::OnGetCountryInfo() {
    static Engine::Event<std::string> event;
    return event;
}

void KerboGdprUtilities::RegisterSettings() {
    Engine::Settings::Register(LOOKUP_URL_SETTING, DEFAULT_LOOKUP_URL, Engine::SettingKind::OutsideHost,
                               LookupUrlProblem);
}

std::optional<std::string> KerboGdprUtilities::LookupUrlProblem(std::string_view value) {
    // The answer decides for good whether the player gets the control, so it must come from the
    // service itself.
    if (value.starts_with("https://") ||
        (value.starts_with("http://") && Engine::Settings::IsLoopback(value))) {
        return std::nullopt;
    }
    return "must be an https URL (plain http only to this machine)";
}

std::string KerboGdprUtilities::LookupUrl() {
    // Registered here too, so the setting is known even when a lookup comes before the manager's
    // Init.
    RegisterSettings();
    return Engine::Settings::Get(LOOKUP_URL_SETTING);
}

bool KerboGdprUtilities::IsCustomGdprRegion() {
    if (!s_isCustomGdprRegion) {
        Engine::Log::Error("If You see this log then you should control the codes");
        return false;
    }
    return *s_isCustomGdprRegion;
}

Engine::Task<bool> KerboGdprUtilities::IsCustomGdprRegionAsync() {
    if (s_isCustomGdprRegion) {
        co_return *s_isCustomGdprRegion;
    }
    // A stored answer ends the query here: no request is sent and OnGetCountryInfo is not raised.
    const int stored = Engine::PlayerPrefs::GetInt(IS_CUSTOM_GDPR_REGION_KEY, NOT_KNOWN);
    if (stored != NOT_KNOWN) {
        s_isCustomGdprRegion = stored == 1;
        co_return *s_isCustomGdprRegion;
    }
    co_await SetCustomGdprRegionAsync();
    co_return s_isCustomGdprRegion.value_or(false);
}

bool KerboGdprUtilities::IsCustomRegion(const IPInfo& info) {
    // Both comparisons are exact. "US" with "California" is custom; "US" with "Texas", "US" with
    // "CA" and "us" with "California" are not.
    if (info.country != CUSTOM_COUNTRY) {
        return false;
    }
    for (const char* region : CUSTOM_REGIONS) {
        if (info.region == region) {
            return true;
        }
    }
    return false;
}

std::optional<KerboGdprUtilities::IPInfo> KerboGdprUtilities::ParseReply(std::string_view body) {
    // The last argument turns parse exceptions off. Broken text then gives a discarded value,
    // which is not an object and leaves at the next test.
    const nlohmann::json reply = nlohmann::json::parse(body, nullptr, false);
    if (!reply.is_object()) {
        return std::nullopt;
    }
    const auto country = reply.find("country");
    const auto region = reply.find("region");
    // The order matters: an iterator may be dereferenced only after it is known not to be the end.
    // {"country":"US"} alone gives nothing, as does a region that is a number.
    if (country == reply.end() || !country->is_string() || region == reply.end() || !region->is_string()) {
        return std::nullopt;
    }
    return IPInfo{country->get<std::string>(), region->get<std::string>()};
}

Engine::Task<> KerboGdprUtilities::SetCustomGdprRegionAsync() {
    // Holds an exception from the block below until it can be logged after it, so a failed lookup
    // completes the task normally instead of throwing into the awaiting caller.
    std::exception_ptr failure;
    try {
        Engine::HttpRequest request(Engine::HttpMethod::Get, LookupUrl(), {{"Accept", "application/json"}});
        request.maxResponseBytes = MAX_REPLY_BYTES;
        const Engine::HttpResponse response = co_await IpGeolocation().SendAsync(std::move(request));
        // No HTTP response arrived at all. A response with a failing status, such as 503, is
        // handled by the next test and logged with its code and reason.
        if (!response.HasAnswer()) {
            Engine::Log::Error("Request Error: " + response.errorMessage);
            s_isCustomGdprRegion = false;
            co_return;
        }
        if (!response.IsSuccessStatusCode()) {
            Engine::Log::Error("Request Error: HTTP/1.1 " + std::to_string(response.statusCode) + " " +
                               response.reasonPhrase);
            s_isCustomGdprRegion = false;
            co_return;
        }
        const std::optional<IPInfo> info = ParseReply(response.body);
        if (!info) {
            throw std::runtime_error(
                "The geolocation reply is not a JSON object with a country and a region");
        }
        // Stored before the event is raised, so a listener can already ask IsCustomGdprRegion.
        Store(IsCustomRegion(*info));
        OnGetCountryInfo().Invoke(info->country);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& error) {
            Engine::Log::Error(std::string("Exception : ") + error.what());
        } catch (...) {
            Engine::Log::Error("Exception : unknown error");
        }
        // An exception from an event listener arrives after Store has run; the test keeps that
        // good answer from being overwritten.
        if (!s_isCustomGdprRegion) {
            s_isCustomGdprRegion = false;
        }
    }
}

void KerboGdprUtilities::ResetForTests() {
    // Clears this run's value but leaves the stored key alone, so the next asynchronous query
    // still finds what is in the store.
    s_isCustomGdprRegion.reset();
    OnGetCountryInfo().RemoveAllListeners();
    LocalIpGeolocation::Instance().StandIn().ResetForTests();
}

}  // namespace Plumwick::Ads
