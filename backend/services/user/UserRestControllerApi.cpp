/*
 * Describes the three user record endpoints and generates their methods from the header's list.
 * All three share the path /v3/users, so the HTTP verb alone decides whether a call creates, reads
 * or updates.
 */
#include "backend/services/user/UserRestControllerApi.h"

#include "backend/services/common/EndpointImpl.h"

namespace Kerbo::BUserApi::Api {
namespace {

using namespace Kerbo::Api::Services;

// Both values go in the query although this is a POST. The names must match what the service
// expects, not just the C++ argument names.
constexpr ParameterDescriptor CREATE_PARAMETERS[] = {{"deviceId", ParameterIn::Query, true},
                                                     {"vendorAdId", ParameterIn::Query, true}};
constexpr OperationDescriptor CreateOperation{"UserRestControllerApi",
                                              "Create",
                                              Engine::HttpMethod::Post,
                                              "/v3/users",
                                              CREATE_PARAMETERS,
                                              {},
                                              JSON_TYPES,
                                              AUTH_GAME_ID | AUTH_BEARER};
constexpr OperationDescriptor GetOperation{
    "UserRestControllerApi",   "Get", Engine::HttpMethod::Get, "/v3/users", {}, {}, JSON_TYPES,
    AUTH_GAME_ID | AUTH_BEARER};
constexpr ParameterDescriptor UPDATE_DEVICE_ID_PARAMETERS[] = {{"deviceId", ParameterIn::Query, true}};
// Sends the device id alone, so a vendorAdId cannot be changed through this call. Its row returns
// a std::string, where Create and Get return the whole Model::User.
constexpr OperationDescriptor UpdateDeviceIdOperation{"UserRestControllerApi",
                                                      "UpdateDeviceId",
                                                      Engine::HttpMethod::Put,
                                                      "/v3/users",
                                                      UPDATE_DEVICE_ID_PARAMETERS,
                                                      {},
                                                      JSON_TYPES,
                                                      AUTH_GAME_ID | AUTH_BEARER};

}  // namespace

// Adds the class name that the list's rows leave out.
#define KERBO_OF_THIS_CLASS(...) KERBO_DEFINE_OPERATION(UserRestControllerApi, __VA_ARGS__)
KERBO_USER_REST_CONTROLLER_API(KERBO_OF_THIS_CLASS)
#undef KERBO_OF_THIS_CLASS

}  // namespace Kerbo::BUserApi::Api
