#include "backend/services/team-play/EventLogRestControllerApi.h"

#include "backend/services/common/EndpointImpl.h"

namespace Kerbo::BGameApi::Api {
namespace {

using namespace Kerbo::Api::Services;

constexpr ParameterDescriptor CREATE_PARAMETERS[] = {{"sessionId", ParameterIn::Query, true},
                                                     {"eventLogCreateRequest", ParameterIn::Body, true}};
constexpr OperationDescriptor CreateOperation{"EventLogRestControllerApi",
                                              "Create",
                                              Engine::HttpMethod::Post,
                                              "/v1/eventlog",
                                              CREATE_PARAMETERS,
                                              JSON_TYPES,
                                              JSON_TYPES,
                                              AUTH_GAME_ID | AUTH_BEARER};
constexpr ParameterDescriptor INDEX_EVENT_PARAMETERS[] = {{"requestBody", ParameterIn::Body, true}};
constexpr OperationDescriptor IndexEventOperation{"EventLogRestControllerApi",
                                                  "IndexEvent",
                                                  Engine::HttpMethod::Post,
                                                  "/v1/eventlog/index",
                                                  INDEX_EVENT_PARAMETERS,
                                                  JSON_TYPES,
                                                  JSON_TYPES,
                                                  AUTH_GAME_ID | AUTH_BEARER};

}  // namespace

#define KERBO_OF_THIS_CLASS(...) KERBO_DEFINE_OPERATION(EventLogRestControllerApi, __VA_ARGS__)
KERBO_EVENT_LOG_REST_CONTROLLER_API(KERBO_OF_THIS_CLASS)
#undef KERBO_OF_THIS_CLASS

}  // namespace Kerbo::BGameApi::Api
