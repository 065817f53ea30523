#include "backend/runtime/CredentialTransport.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "engine/settings/Settings.h"

namespace Kerbo::Api::Client {
namespace {

bool IsAuthorization(const std::string& name) {
    static constexpr std::string_view AUTHORIZATION = "authorization";
    return std::equal(name.begin(), name.end(), AUTHORIZATION.begin(), AUTHORIZATION.end(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

bool IsPlainHttp(const std::string& url) {
    static constexpr std::string_view HTTP = "http://";
    return url.size() >= HTTP.size() && std::equal(HTTP.begin(), HTTP.end(), url.begin(), [](char a, char b) {
               return a == std::tolower(static_cast<unsigned char>(b));
           });
}

}  // namespace

void RefuseCredentialsInClear(const Engine::HttpRequest& request) {
    if (!IsPlainHttp(request.url) || Engine::Settings::IsLoopback(request.url)) {
        return;
    }
    const bool carriesCredentials =
        std::any_of(request.headers.begin(), request.headers.end(),
                    [](const auto& header) { return IsAuthorization(header.first); });
    if (carriesCredentials) {
        throw std::invalid_argument(
            "Authorization is sent over plain http only to a loopback address; use https.");
    }
}

}  // namespace Kerbo::Api::Client
