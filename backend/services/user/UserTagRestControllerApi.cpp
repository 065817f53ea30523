/*
 * Describes the read and save endpoints for the player's tag and generates their methods from the
 * header's list. Both use the path /v1/user-tags and differ by verb.
 */
#include "backend/services/user/UserTagRestControllerApi.h"

#include "backend/services/common/EndpointImpl.h"

namespace Kerbo::BUserApi::Api {
namespace {

using namespace Kerbo::Api::Services;

constexpr OperationDescriptor Get1Operation{
    "UserTagRestControllerApi", "Get1", Engine::HttpMethod::Get, "/v1/user-tags", {}, {}, JSON_TYPES,
    AUTH_GAME_ID | AUTH_BEARER};
// The flag is false for both, unlike the parameters of UserRestControllerApi: saving with a tag
// but no company sends just the tag.
constexpr ParameterDescriptor SAVE_PARAMETERS[] = {{"tag", ParameterIn::Query, false},
                                                   {"company", ParameterIn::Query, false}};
constexpr OperationDescriptor SaveOperation{"UserTagRestControllerApi",
                                            "Save",
                                            Engine::HttpMethod::Post,
                                            "/v1/user-tags",
                                            SAVE_PARAMETERS,
                                            {},
                                            JSON_TYPES,
                                            AUTH_GAME_ID | AUTH_BEARER};

}  // namespace

// Completes each row with this class's name before it reaches KERBO_DEFINE_OPERATION.
#define KERBO_OF_THIS_CLASS(...) KERBO_DEFINE_OPERATION(UserTagRestControllerApi, __VA_ARGS__)
KERBO_USER_TAG_REST_CONTROLLER_API(KERBO_OF_THIS_CLASS)
#undef KERBO_OF_THIS_CLASS

}  // namespace Kerbo::BUserApi::Api
