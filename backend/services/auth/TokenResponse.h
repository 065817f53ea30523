#pragma once

#include <optional>
#include <string>

#include "backend/services/common/WireRecord.h"

namespace Kerbo::BAuthServer::Model {

#define KERBO_TOKEN_RESPONSE_MEMBERS(X)                                  \
    X(AccessToken, "access_token", std::optional<std::string>, REQUIRED) \
    X(RefreshToken, "refresh_token", std::optional<std::string>, REQUIRED)

// A granted token pair. Its text form is never logged.
struct TokenResponse {
    KERBO_TOKEN_RESPONSE_MEMBERS(KERBO_RECORD_MEMBER)
    KERBO_RECORD_OPERATIONS(TokenResponse)
    // A nested member is compared when written.
    bool operator==(const TokenResponse&) const = default;
};

}  // namespace Kerbo::BAuthServer::Model

KERBO_RECORD_TABLE(Kerbo::BAuthServer::Model, TokenResponse, KERBO_TOKEN_RESPONSE_MEMBERS)
