#include "game/ads/LocalIpGeolocation.h"

#include <stdexcept>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/settings/Settings.h"
#include "game/ads/KerboGdprUtilities.h"

namespace Plumwick::Ads {
namespace {

using Analytics::StandInFailure;

// Matches the name exactly, case included, so "accept" is not found when "Accept" is asked for.
// The first match wins, and a missing header gives an empty string.
std::string HeaderValue(const Engine::HttpHeaders& headers, std::string_view name) {
    for (const auto& [key, value] : headers) {
        if (key == name) {
            return value;
        }
    }
    return {};
}

}  // namespace

LocalIpGeolocation::LocalIpGeolocation() {
    RegisterSettings();
}

void LocalIpGeolocation::RegisterSettings() {
    Engine::Settings::Register(COUNTRY_SETTING, DEFAULT_COUNTRY);
    Engine::Settings::Register(REGION_SETTING, DEFAULT_REGION);
}

Engine::Task<Engine::HttpResponse> LocalIpGeolocation::SendAsync(Engine::HttpRequest request) {
    // Read once, so the throw and the choice of response below rest on the same setting.
    const StandInFailure failure = _standIn.Failure();
    _standIn.Record("lookup", {{"method", Engine::HttpMethodName(request.method)},
                               {"accept", HeaderValue(request.headers, "Accept")}});
    // Comes after the record, so a request that raises is still seen among the records.
    if (failure == StandInFailure::Throws) {
        throw std::runtime_error("The geolocation stand-in was told to throw");
    }
    Engine::HttpResponse response;
    if (failure == StandInFailure::Fails) {
        response.error = Engine::HttpError::ConnectFailed;
        response.errorMessage = "Cannot connect to the geolocation service";
    } else {
        response.statusCode = 200;
        response.headers = {{"Content-Type", "application/json"}};
        // With the default settings the body is {"country":"US","region":"New York"}. The settings
        // are read for each request, so a change shows in the next lookup.
        response.body = nlohmann::json{{"country", Engine::Settings::Get(COUNTRY_SETTING)},
                                       {"region", Engine::Settings::Get(REGION_SETTING)}}
                            .dump();
    }
    Engine::TaskCompletionSource<Engine::HttpResponse> answered;
    _standIn.Answer([answered, response = std::move(response)] { answered.TrySetResult(response); });
    co_return co_await answered.GetTask();
}

Engine::Task<Engine::HttpResponse> HttpIpGeolocation::SendAsync(Engine::HttpRequest request) {
    co_return co_await Engine::HttpClient::SendAsync(std::move(request));
}

IIpGeolocation& IpGeolocation() {
    static HttpIpGeolocation service;
    // Checked on each call, so a changed lookup URL takes effect the next time the service is
    // asked for. Any URL other than the default goes to the real HTTP client.
    if (KerboGdprUtilities::LookupUrl() == KerboGdprUtilities::DEFAULT_LOOKUP_URL) {
        return LocalIpGeolocation::Instance();
    }
    return service;
}

}  // namespace Plumwick::Ads
