#include "backend/services/team-play/SessionRestControllerApi.h"

#include "backend/services/common/EndpointImpl.h"

namespace Kerbo::BGameApi::Api {
namespace {

using namespace Kerbo::Api::Services;

constexpr ParameterDescriptor CREATE1_PARAMETERS[] = {{"sessionCreateRequest", ParameterIn::Body, true}};
constexpr OperationDescriptor Create1Operation{"SessionRestControllerApi",
                                               "Create1",
                                               Engine::HttpMethod::Post,
                                               "/v1/eventlog/session",
                                               CREATE1_PARAMETERS,
                                               JSON_TYPES,
                                               JSON_TYPES,
                                               AUTH_GAME_ID | AUTH_BEARER};

}  // namespace

#define KERBO_OF_THIS_CLASS(...) KERBO_DEFINE_OPERATION(SessionRestControllerApi, __VA_ARGS__)
KERBO_SESSION_REST_CONTROLLER_API(KERBO_OF_THIS_CLASS)
#undef KERBO_OF_THIS_CLASS

}  // namespace Kerbo::BGameApi::Api
