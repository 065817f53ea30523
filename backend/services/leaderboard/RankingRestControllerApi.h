/*
 * Declares the endpoint for ranking queries, with the interface, the class and the definitions all
 * generated from one operation list.
 */
#pragma once

#include <optional>
#include <vector>

#include "backend/services/leaderboard/LeaderboardClient.h"
#include "backend/services/leaderboard/LeaderboardRecords.h"

namespace Kerbo::BLeaderboardApi::Api {

// The rows have identical results and parameters, so calling the wrong one still compiles; only
// the name decides which path is used.
#define KERBO_RANKING_REST_CONTROLLER_API(X)                                          \
    X(NeighborRankings, std::vector<Model::Ranking>,                                  \
      (const std::optional<Model::RankingRequest>& rankingRequest), (rankingRequest)) \
    X(TopRankings, std::vector<Model::Ranking>,                                       \
      (const std::optional<Model::RankingRequest>& rankingRequest), (rankingRequest)) \
    X(UserNeighborRankings, std::vector<Model::Ranking>,                              \
      (const std::optional<Model::RankingRequest>& rankingRequest), (rankingRequest))

// Generates IRankingRestControllerApi, the base that the class below implements.
KERBO_ENDPOINT_INTERFACES(RankingRestControllerApi, KERBO_RANKING_REST_CONTROLLER_API)

// The three ranking queries, each posting one request record. The game id and the bearer token on
// every operation.
class RankingRestControllerApi final : public Kerbo::Api::Services::Endpoint<Client::GlobalConfiguration>,
                                       public IRankingRestControllerApi {
public:
    using Endpoint::Endpoint;

    // Expands the same rows as the interface, which keeps the signatures of both identical.
    KERBO_RANKING_REST_CONTROLLER_API(KERBO_DECLARE_OPERATION)
};

}  // namespace Kerbo::BLeaderboardApi::Api
