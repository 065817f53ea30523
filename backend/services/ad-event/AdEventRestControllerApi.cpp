#include "backend/services/ad-event/AdEventRestControllerApi.h"

#include "backend/services/common/EndpointImpl.h"

namespace Kerbo::BAdEventService::Api {
namespace {

using namespace Kerbo::Api::Services;

constexpr ParameterDescriptor SAVE_PARAMETERS[] = {{"adEvent", ParameterIn::Body, true}};
// The path is appended to the base address, which ends in the service's "/ad-events".
constexpr OperationDescriptor SaveOperation{"AdEventRestControllerApi",
                                            "Save",
                                            Engine::HttpMethod::Post,
                                            "/v1",
                                            SAVE_PARAMETERS,
                                            JSON_TYPES,
                                            JSON_TYPES,
                                            AUTH_GAME_ID | AUTH_BEARER};

}  // namespace

#define KERBO_OF_THIS_CLASS(...) KERBO_DEFINE_OPERATION(AdEventRestControllerApi, __VA_ARGS__)
KERBO_AD_EVENT_REST_CONTROLLER_API(KERBO_OF_THIS_CLASS)
#undef KERBO_OF_THIS_CLASS

}  // namespace Kerbo::BAdEventService::Api
