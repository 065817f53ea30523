#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "backend/services/team-play/TeamPlayClient.h"
#include "backend/services/team-play/TeamPlayRecords.h"

namespace Kerbo::BGameApi::Api {

#define KERBO_TOURNAMENT_REST_CONTROLLER_API(X)                                                         \
    X(ActiveEvent, Model::EventDates, (const Kerbo::Api::Client::Uuid& tournamentId), (tournamentId))   \
    X(JoinTournament, void,                                                                             \
      (const Kerbo::Api::Client::Uuid& tournamentId, const Kerbo::Api::Client::Uuid& teamId),           \
      (tournamentId, teamId))                                                                           \
    X(LeaveTournament, void,                                                                            \
      (const Kerbo::Api::Client::Uuid& tournamentId, const Kerbo::Api::Client::Uuid& teamId),           \
      (tournamentId, teamId))                                                                           \
    X(NextEvent, Model::EventDates, (const Kerbo::Api::Client::Uuid& tournamentId), (tournamentId))     \
    X(PreviousEvent, Model::EventDates, (const Kerbo::Api::Client::Uuid& tournamentId), (tournamentId)) \
    X(SubmitScore, void,                                                                                \
      (const Kerbo::Api::Client::Uuid& tournamentId, const Kerbo::Api::Client::Uuid& memberId,          \
       int64_t score),                                                                                  \
      (tournamentId, memberId, score))                                                                  \
    X(Tournaments, std::vector<Model::Tournament>, (), ())                                              \
    X(TournamentsOfTeam, std::vector<Model::Tournament>, (const Kerbo::Api::Client::Uuid& teamId), (teamId))

KERBO_ENDPOINT_INTERFACES(TournamentRestControllerApi, KERBO_TOURNAMENT_REST_CONTROLLER_API)

// Team tournaments; joining and leaving are GET requests. The game id and the bearer token on every
// operation.
class TournamentRestControllerApi final : public Kerbo::Api::Services::Endpoint<Client::GlobalConfiguration>,
                                          public ITournamentRestControllerApi {
public:
    using Endpoint::Endpoint;

    KERBO_TOURNAMENT_REST_CONTROLLER_API(KERBO_DECLARE_OPERATION)
};

}  // namespace Kerbo::BGameApi::Api
