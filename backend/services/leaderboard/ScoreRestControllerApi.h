#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "backend/services/leaderboard/LeaderboardClient.h"
#include "backend/services/leaderboard/LeaderboardRecords.h"

namespace Kerbo::BLeaderboardApi::Api {

#define KERBO_SCORE_REST_CONTROLLER_API(X) \
    X(SubmitScore, void, (const std::optional<std::string>& region, int64_t value), (region, value))

KERBO_ENDPOINT_INTERFACES(ScoreRestControllerApi, KERBO_SCORE_REST_CONTROLLER_API)

// A score for a region, in the query of a POST without a body. The game id and the bearer token.
class ScoreRestControllerApi final : public Kerbo::Api::Services::Endpoint<Client::GlobalConfiguration>,
                                     public IScoreRestControllerApi {
public:
    using Endpoint::Endpoint;

    KERBO_SCORE_REST_CONTROLLER_API(KERBO_DECLARE_OPERATION)
};

}  // namespace Kerbo::BLeaderboardApi::Api
