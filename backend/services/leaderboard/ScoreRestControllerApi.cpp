/*
 * Describes the one score operation and generates its member function from the header's list.
 */
#include "backend/services/leaderboard/ScoreRestControllerApi.h"

#include "backend/services/common/EndpointImpl.h"

namespace Kerbo::BLeaderboardApi::Api {
namespace {

using namespace Kerbo::Api::Services;

// Both values go into the query: region "R" and value 1500 give "/v1/scores?region=R&value=1500".
constexpr ParameterDescriptor SUBMIT_SCORE_PARAMETERS[] = {{"region", ParameterIn::Query, true},
                                                           {"value", ParameterIn::Query, true}};
// The empty list means no request content type, as there is no body. The reply's types are still
// JSON, although SubmitScore returns void.
constexpr OperationDescriptor SubmitScoreOperation{"ScoreRestControllerApi",
                                                   "SubmitScore",
                                                   Engine::HttpMethod::Post,
                                                   "/v1/scores",
                                                   SUBMIT_SCORE_PARAMETERS,
                                                   {},
                                                   JSON_TYPES,
                                                   AUTH_GAME_ID | AUTH_BEARER};

}  // namespace

#define KERBO_OF_THIS_CLASS(...) KERBO_DEFINE_OPERATION(ScoreRestControllerApi, __VA_ARGS__)
KERBO_SCORE_REST_CONTROLLER_API(KERBO_OF_THIS_CLASS)
#undef KERBO_OF_THIS_CLASS

}  // namespace Kerbo::BLeaderboardApi::Api
