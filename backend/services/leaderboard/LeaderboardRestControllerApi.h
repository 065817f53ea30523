/*
 * Declares the endpoint for looking up leaderboards and regions. One operation list gives every
 * operation's name, result, parameters and arguments, and it is expanded for the interface, for
 * the class and, in the .cpp file, for the definitions. A signature is therefore changed in the
 * list and nowhere else.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backend/services/leaderboard/LeaderboardClient.h"
#include "backend/services/leaderboard/LeaderboardRecords.h"

namespace Kerbo::BLeaderboardApi::Api {

// Period and region are the caller's texts, passed on as path segments.
#define KERBO_LEADERBOARD_REST_CONTROLLER_API(X)                                                         \
    X(AllLeaderboards, std::vector<Model::Leaderboard>, (), ())                                          \
    X(LeaderboardByPeriodAndRegion, std::vector<Model::Leaderboard>,                                     \
      (const std::optional<std::string>& period, const std::optional<std::string>& region),              \
      (period, region))                                                                                  \
    X(LeaderboardsByPeriod, std::vector<Model::Leaderboard>, (const std::optional<std::string>& period), \
      (period))                                                                                          \
    X(LeaderboardsByRegion, std::vector<Model::Leaderboard>, (const std::optional<std::string>& region), \
      (region))                                                                                          \
    X(Regions, std::vector<std::string>, (), ())

// Has to precede the class, which derives from ILeaderboardRestControllerApi.
KERBO_ENDPOINT_INTERFACES(LeaderboardRestControllerApi, KERBO_LEADERBOARD_REST_CONTROLLER_API)

// The service's leaderboards and the regions it knows. The game id and the bearer token on every
// operation.
class LeaderboardRestControllerApi final : public Kerbo::Api::Services::Endpoint<Client::GlobalConfiguration>,
                                           public ILeaderboardRestControllerApi {
public:
    using Endpoint::Endpoint;

    // Declares one member function for each row. A new row also needs a descriptor of the matching
    // name in the .cpp file, where the verb, path and authentication are kept.
    KERBO_LEADERBOARD_REST_CONTROLLER_API(KERBO_DECLARE_OPERATION)
};

}  // namespace Kerbo::BLeaderboardApi::Api
