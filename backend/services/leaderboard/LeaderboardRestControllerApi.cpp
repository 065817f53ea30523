/*
 * Describes the five read operations of the leaderboard service and generates their member
 * functions from the operation list in the header. Each is a GET without a body, with its input,
 * if it has one, carried in the path. Four return leaderboards, narrowed by period, by region, by
 * both or not at all, and the fifth returns the regions. A descriptor is named after its
 * operation, with "Operation" appended, so a rename has to touch both.
 */
#include "backend/services/leaderboard/LeaderboardRestControllerApi.h"

#include "backend/services/common/EndpointImpl.h"

namespace Kerbo::BLeaderboardApi::Api {
namespace {

using namespace Kerbo::Api::Services;

// Of the two empty lists, the first is the parameters and the second the request's content types.
constexpr OperationDescriptor AllLeaderboardsOperation{"LeaderboardRestControllerApi",
                                                       "AllLeaderboards",
                                                       Engine::HttpMethod::Get,
                                                       "/v1/leaderboards",
                                                       {},
                                                       {},
                                                       JSON_TYPES,
                                                       AUTH_GAME_ID | AUTH_BEARER};
// The period is the first argument, though the path names the region first.
constexpr ParameterDescriptor BY_PERIOD_AND_REGION_PARAMETERS[] = {{"period", ParameterIn::Path, true},
                                                                   {"region", ParameterIn::Path, true}};
// Values belong to placeholders by name, not by position: period "P" and region "R" give
// "/v1/leaderboards/region/R/period/P".
constexpr OperationDescriptor LeaderboardByPeriodAndRegionOperation{
    "LeaderboardRestControllerApi",
    "LeaderboardByPeriodAndRegion",
    Engine::HttpMethod::Get,
    "/v1/leaderboards/region/{region}/period/{period}",
    BY_PERIOD_AND_REGION_PARAMETERS,
    {},
    JSON_TYPES,
    AUTH_GAME_ID | AUTH_BEARER};
// A table of its own, because this path has no {region} placeholder for the pair above to fill.
constexpr ParameterDescriptor BY_PERIOD_PARAMETERS[] = {{"period", ParameterIn::Path, true}};
constexpr OperationDescriptor LeaderboardsByPeriodOperation{"LeaderboardRestControllerApi",
                                                            "LeaderboardsByPeriod",
                                                            Engine::HttpMethod::Get,
                                                            "/v1/leaderboards/period/{period}",
                                                            BY_PERIOD_PARAMETERS,
                                                            {},
                                                            JSON_TYPES,
                                                            AUTH_GAME_ID | AUTH_BEARER};
constexpr ParameterDescriptor BY_REGION_PARAMETERS[] = {{"region", ParameterIn::Path, true}};
// Here the region ends the path; the operation for both values uses the same beginning and adds
// "/period/{period}".
constexpr OperationDescriptor LeaderboardsByRegionOperation{"LeaderboardRestControllerApi",
                                                            "LeaderboardsByRegion",
                                                            Engine::HttpMethod::Get,
                                                            "/v1/leaderboards/region/{region}",
                                                            BY_REGION_PARAMETERS,
                                                            {},
                                                            JSON_TYPES,
                                                            AUTH_GAME_ID | AUTH_BEARER};
// The path has the plural "regions" and no placeholder, unlike "region/{region}" above. The reply
// is read as strings, so it can also hold a region that RegionEnum has no member for.
constexpr OperationDescriptor RegionsOperation{"LeaderboardRestControllerApi",
                                               "Regions",
                                               Engine::HttpMethod::Get,
                                               "/v1/leaderboards/regions",
                                               {},
                                               {},
                                               JSON_TYPES,
                                               AUTH_GAME_ID | AUTH_BEARER};

}  // namespace

// Puts the class name in front of each row. Variadic, because a row brings several arguments: the
// name, the result type, the parameter list and the argument list.
#define KERBO_OF_THIS_CLASS(...) KERBO_DEFINE_OPERATION(LeaderboardRestControllerApi, __VA_ARGS__)
KERBO_LEADERBOARD_REST_CONTROLLER_API(KERBO_OF_THIS_CLASS)
#undef KERBO_OF_THIS_CLASS

}  // namespace Kerbo::BLeaderboardApi::Api
