#include "backend/services/auth/UserRestControllerApi.h"

#include "backend/services/common/EndpointImpl.h"

namespace Kerbo::BAuthServer::Api {
namespace {

using namespace Kerbo::Api::Services;

constexpr ParameterDescriptor CREATE_PARAMETERS[] = {{"userRegistrationRequest", ParameterIn::Body, true}};
constexpr OperationDescriptor CreateOperation{"UserRestControllerApi",
                                              "Create",
                                              Engine::HttpMethod::Post,
                                              "/v1/users/anonymous",
                                              CREATE_PARAMETERS,
                                              JSON_TYPES,
                                              JSON_TYPES,
                                              AUTH_GAME_ID};
constexpr ParameterDescriptor CREATE_BY_DEVICE_ID_PARAMETERS[] = {
    {"userRegistrationRequest", ParameterIn::Body, true}};
constexpr OperationDescriptor CreateByDeviceIdOperation{"UserRestControllerApi",
                                                        "CreateByDeviceId",
                                                        Engine::HttpMethod::Post,
                                                        "/v1/users",
                                                        CREATE_BY_DEVICE_ID_PARAMETERS,
                                                        JSON_TYPES,
                                                        JSON_TYPES,
                                                        AUTH_GAME_ID};

}  // namespace

#define KERBO_OF_THIS_CLASS(...) KERBO_DEFINE_OPERATION(UserRestControllerApi, __VA_ARGS__)
KERBO_AUTH_USER_REST_CONTROLLER_API(KERBO_OF_THIS_CLASS)
#undef KERBO_OF_THIS_CLASS

}  // namespace Kerbo::BAuthServer::Api
