#include "backend/runtime/CredentialTransport.h"

#include <algorithm>
#include <stdexcept>

#include "backend/runtime/Multimap.h"
#include "engine/settings/Settings.h"

namespace Kerbo::Api::Client {

void RefuseCredentialsInClear(const Engine::HttpRequest& request) {
    const CaseInsensitiveEqual equal;
    if (!equal(request.url.substr(0, 7), "http://") || Engine::Settings::IsLoopback(request.url)) {
        return;
    }
    const bool carriesCredentials =
        std::any_of(request.headers.begin(), request.headers.end(),
                    [&](const auto& header) { return equal(header.first, "Authorization"); });
    if (carriesCredentials) {
        throw std::invalid_argument(
            "Authorization is sent over plain http only to a loopback address; use https.");
    }
}

}  // namespace Kerbo::Api::Client
