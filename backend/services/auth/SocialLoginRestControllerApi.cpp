#include "backend/services/auth/SocialLoginRestControllerApi.h"

#include "backend/services/common/EndpointImpl.h"

namespace Kerbo::BAuthServer::Api {
namespace {

using namespace Kerbo::Api::Services;

constexpr ParameterDescriptor LINK_USER_PARAMETERS[] = {{"socialLoginRequest", ParameterIn::Body, true}};
constexpr OperationDescriptor LinkUserOperation{"SocialLoginRestControllerApi",
                                                "LinkUser",
                                                Engine::HttpMethod::Post,
                                                "/v1/social/link-user",
                                                LINK_USER_PARAMETERS,
                                                JSON_TYPES,
                                                JSON_TYPES,
                                                AUTH_GAME_ID | AUTH_BEARER};
constexpr ParameterDescriptor SOCIAL_USER_LINKED_PARAMETERS[] = {
    {"socialLoginRequest", ParameterIn::Body, true}};
constexpr OperationDescriptor SocialUserLinkedOperation{"SocialLoginRestControllerApi",
                                                        "SocialUserLinked",
                                                        Engine::HttpMethod::Post,
                                                        "/v1/social/is-linked",
                                                        SOCIAL_USER_LINKED_PARAMETERS,
                                                        JSON_TYPES,
                                                        JSON_TYPES,
                                                        AUTH_GAME_ID | AUTH_BEARER};

}  // namespace

#define KERBO_OF_THIS_CLASS(...) KERBO_DEFINE_OPERATION(SocialLoginRestControllerApi, __VA_ARGS__)
KERBO_SOCIAL_LOGIN_REST_CONTROLLER_API(KERBO_OF_THIS_CLASS)
#undef KERBO_OF_THIS_CLASS

}  // namespace Kerbo::BAuthServer::Api
