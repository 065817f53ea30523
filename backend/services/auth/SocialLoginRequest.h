#pragma once

#include <optional>
#include <string>

#include "backend/services/common/WireRecord.h"

namespace Kerbo::BAuthServer::Model {

#define KERBO_SOCIAL_LOGIN_REQUEST_PROVIDER(X) X(GOOGLE, "GOOGLE") X(FACEBOOK, "FACEBOOK") X(APPLE, "APPLE")

#define KERBO_SOCIAL_LOGIN_REQUEST_MEMBERS(X)       \
    X(Provider, "provider", ProviderEnum, REQUIRED) \
    X(Token, "token", std::optional<std::string>, REQUIRED)

// Linking a social account, or asking whether one is linked. Holds the provider's token: its text
// form is never logged.
struct SocialLoginRequest {
    enum class ProviderEnum { KERBO_SOCIAL_LOGIN_REQUEST_PROVIDER(KERBO_ENUM_MEMBER) };

    KERBO_SOCIAL_LOGIN_REQUEST_MEMBERS(KERBO_RECORD_MEMBER)
    KERBO_RECORD_OPERATIONS(SocialLoginRequest)
};

}  // namespace Kerbo::BAuthServer::Model

KERBO_WIRE_ENUM(Kerbo::BAuthServer::Model::SocialLoginRequest::ProviderEnum,
                KERBO_SOCIAL_LOGIN_REQUEST_PROVIDER)
KERBO_RECORD_TABLE(Kerbo::BAuthServer::Model, SocialLoginRequest, KERBO_SOCIAL_LOGIN_REQUEST_MEMBERS)
