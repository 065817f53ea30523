#pragma once

#include <optional>

#include "backend/services/auth/TokenResponse.h"
#include "backend/services/auth/User.h"

namespace Kerbo::BAuthServer::Model {

#define KERBO_USER_RESPONSE_MEMBERS(X)                    \
    X(User, "user", std::optional<Model::User>, REQUIRED) \
    X(Token, "token", std::optional<TokenResponse>, REQUIRED)

// A registered or linked account with its new token pair. Its text form is never logged.
struct UserResponse {
    KERBO_USER_RESPONSE_MEMBERS(KERBO_RECORD_MEMBER)
    KERBO_RECORD_OPERATIONS(UserResponse)
};

}  // namespace Kerbo::BAuthServer::Model

KERBO_RECORD_TABLE(Kerbo::BAuthServer::Model, UserResponse, KERBO_USER_RESPONSE_MEMBERS)
