#include "backend/services/auth/TokenControllerApi.h"

#include "backend/services/common/EndpointImpl.h"

namespace Kerbo::BAuthServer::Api {
namespace {

using namespace Kerbo::Api::Services;

constexpr ParameterDescriptor GRANT_TOKEN_PARAMETERS[] = {{"clientId", ParameterIn::Query, true},
                                                          {"deviceId", ParameterIn::Query, true}};
constexpr OperationDescriptor GrantTokenOperation{
    "TokenControllerApi", "GrantToken", Engine::HttpMethod::Post, "/token", GRANT_TOKEN_PARAMETERS, {},
    JSON_TYPES,           AUTH_NONE};
constexpr ParameterDescriptor GRANT_TOKEN_1_PARAMETERS[] = {
    {"grant_type", ParameterIn::Query, true, "grantType"},
    {"client_id", ParameterIn::Query, true, "clientId"},
    {"username", ParameterIn::Query, false},
    {"password", ParameterIn::Query, false},
    {"refresh_token", ParameterIn::Query, false}};
constexpr OperationDescriptor GrantToken1Operation{"TokenControllerApi",
                                                   "GrantToken1",
                                                   Engine::HttpMethod::Post,
                                                   "/realms/kerbo/protocol/openid-connect/token",
                                                   GRANT_TOKEN_1_PARAMETERS,
                                                   {},
                                                   JSON_TYPES,
                                                   AUTH_NONE};
constexpr ParameterDescriptor GRANT_TOKEN_BY_REFRESH_TOKEN_PARAMETERS[] = {
    {"refreshToken", ParameterIn::Query, false}, {"refresh_token", ParameterIn::Query, false}};
constexpr OperationDescriptor GrantTokenByRefreshTokenOperation{"TokenControllerApi",
                                                                "GrantTokenByRefreshToken",
                                                                Engine::HttpMethod::Post,
                                                                "/token/refresh",
                                                                GRANT_TOKEN_BY_REFRESH_TOKEN_PARAMETERS,
                                                                {},
                                                                JSON_TYPES,
                                                                AUTH_NONE};

}  // namespace

#define KERBO_OF_THIS_CLASS(...) KERBO_DEFINE_OPERATION(TokenControllerApi, __VA_ARGS__)
KERBO_TOKEN_CONTROLLER_API(KERBO_OF_THIS_CLASS)
#undef KERBO_OF_THIS_CLASS

}  // namespace Kerbo::BAuthServer::Api
