/*
 * Describes the three ranking queries and generates their member functions from the operation list
 * in the header. All three post the same kind of JSON record and differ only in name and path.
 * Since their signatures are alike, the compiler cannot notice a path placed in the wrong
 * descriptor.
 */
#include "backend/services/leaderboard/RankingRestControllerApi.h"

#include "backend/services/common/EndpointImpl.h"

namespace Kerbo::BLeaderboardApi::Api {
namespace {

using namespace Kerbo::Api::Services;

// Shared by all three descriptors, so a change here alters every ranking query.
constexpr ParameterDescriptor RANKING_PARAMETERS[] = {{"rankingRequest", ParameterIn::Body, true}};
constexpr OperationDescriptor NeighborRankingsOperation{"RankingRestControllerApi",
                                                        "NeighborRankings",
                                                        Engine::HttpMethod::Post,
                                                        "/v1/rankings/neighbors",
                                                        RANKING_PARAMETERS,
                                                        JSON_TYPES,
                                                        JSON_TYPES,
                                                        AUTH_GAME_ID | AUTH_BEARER};
// Takes the same full record as the neighbor queries, so ReferenceRank and Threshold are members
// of this request too.
constexpr OperationDescriptor TopRankingsOperation{"RankingRestControllerApi",
                                                   "TopRankings",
                                                   Engine::HttpMethod::Post,
                                                   "/v1/rankings/top",
                                                   RANKING_PARAMETERS,
                                                   JSON_TYPES,
                                                   JSON_TYPES,
                                                   AUTH_GAME_ID | AUTH_BEARER};
// RankingRequest has no user id, so the body does not say whose neighbors are meant; the game id
// and the bearer token are what go with it.
constexpr OperationDescriptor UserNeighborRankingsOperation{"RankingRestControllerApi",
                                                            "UserNeighborRankings",
                                                            Engine::HttpMethod::Post,
                                                            "/v1/rankings/user-neighbors",
                                                            RANKING_PARAMETERS,
                                                            JSON_TYPES,
                                                            JSON_TYPES,
                                                            AUTH_GAME_ID | AUTH_BEARER};

}  // namespace

// Adds the class name to each row, which the header's list leaves out.
#define KERBO_OF_THIS_CLASS(...) KERBO_DEFINE_OPERATION(RankingRestControllerApi, __VA_ARGS__)
KERBO_RANKING_REST_CONTROLLER_API(KERBO_OF_THIS_CLASS)
#undef KERBO_OF_THIS_CLASS

}  // namespace Kerbo::BLeaderboardApi::Api
