#include "backend/services/profile/ProfileRestControllerApi.h"

#include "backend/services/common/EndpointImpl.h"

namespace Kerbo::BProfileApi::Api {
namespace {

using namespace Kerbo::Api::Services;

constexpr OperationDescriptor GetOperation{
    "ProfileRestControllerApi", "Get", Engine::HttpMethod::Get, "/v1/profiles", {}, {}, JSON_TYPES,
    AUTH_GAME_ID | AUTH_BEARER};
constexpr ParameterDescriptor PUBLIC_PROFILES_OF_PARAMETERS[] = {{"userIds", ParameterIn::Path, true}};
constexpr OperationDescriptor PublicProfilesOfOperation{"ProfileRestControllerApi",
                                                        "PublicProfilesOf",
                                                        Engine::HttpMethod::Get,
                                                        "/v1/profiles/public/{userIds}",
                                                        PUBLIC_PROFILES_OF_PARAMETERS,
                                                        {},
                                                        JSON_TYPES,
                                                        AUTH_GAME_ID | AUTH_BEARER};
constexpr ParameterDescriptor UPDATE_PARAMETERS[] = {{"profile", ParameterIn::Body, true}};
constexpr OperationDescriptor UpdateOperation{"ProfileRestControllerApi",
                                              "Update",
                                              Engine::HttpMethod::Put,
                                              "/v1/profiles",
                                              UPDATE_PARAMETERS,
                                              JSON_TYPES,
                                              JSON_TYPES,
                                              AUTH_GAME_ID | AUTH_BEARER};

}  // namespace

#define KERBO_OF_THIS_CLASS(...) KERBO_DEFINE_OPERATION(ProfileRestControllerApi, __VA_ARGS__)
KERBO_PROFILE_REST_CONTROLLER_API(KERBO_OF_THIS_CLASS)
#undef KERBO_OF_THIS_CLASS

}  // namespace Kerbo::BProfileApi::Api
