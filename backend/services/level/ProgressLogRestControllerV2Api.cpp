/*
 * Describes the submission of one progress report and generates its member function from the
 * operation list in the header.
 */
#include "backend/services/level/ProgressLogRestControllerV2Api.h"

#include "backend/services/common/EndpointImpl.h"

namespace Kerbo::BLevelApi::Api {
namespace {

using namespace Kerbo::Api::Services;

// The row's name matches the argument in the operation list, so no separate argument name is
// given.
constexpr ParameterDescriptor SUBMIT_PROGRESS_PARAMETERS[] = {
    {"progressLogRequest", ParameterIn::Body, true}};
// JSON types stand on both sides, yet the result type is std::string rather than a record.
constexpr OperationDescriptor SubmitProgressOperation{"ProgressLogRestControllerV2Api",
                                                      "SubmitProgress",
                                                      Engine::HttpMethod::Post,
                                                      "/v2/progress",
                                                      SUBMIT_PROGRESS_PARAMETERS,
                                                      JSON_TYPES,
                                                      JSON_TYPES,
                                                      AUTH_GAME_ID | AUTH_BEARER};

}  // namespace

#define KERBO_OF_THIS_CLASS(...) KERBO_DEFINE_OPERATION(ProgressLogRestControllerV2Api, __VA_ARGS__)
KERBO_PROGRESS_LOG_REST_CONTROLLER_V2_API(KERBO_OF_THIS_CLASS)
#undef KERBO_OF_THIS_CLASS

}  // namespace Kerbo::BLevelApi::Api
