#include "backend/services/team-play/TournamentRestControllerApi.h"

#include "backend/services/common/EndpointImpl.h"

namespace Kerbo::BGameApi::Api {
namespace {

using namespace Kerbo::Api::Services;

constexpr ParameterDescriptor ACTIVE_EVENT_PARAMETERS[] = {{"tournamentId", ParameterIn::Path, true}};
constexpr OperationDescriptor ActiveEventOperation{"TournamentRestControllerApi",
                                                   "ActiveEvent",
                                                   Engine::HttpMethod::Get,
                                                   "/v1/team/tournaments/active-event/{tournamentId}",
                                                   ACTIVE_EVENT_PARAMETERS,
                                                   {},
                                                   JSON_TYPES,
                                                   AUTH_GAME_ID | AUTH_BEARER};
constexpr ParameterDescriptor JOIN_TOURNAMENT_PARAMETERS[] = {{"tournamentId", ParameterIn::Path, true},
                                                              {"teamId", ParameterIn::Path, true}};
constexpr OperationDescriptor JoinTournamentOperation{"TournamentRestControllerApi",
                                                      "JoinTournament",
                                                      Engine::HttpMethod::Get,
                                                      "/v1/team/tournaments/join/{tournamentId}/{teamId}",
                                                      JOIN_TOURNAMENT_PARAMETERS,
                                                      {},
                                                      JSON_TYPES,
                                                      AUTH_GAME_ID | AUTH_BEARER};
constexpr ParameterDescriptor LEAVE_TOURNAMENT_PARAMETERS[] = {{"tournamentId", ParameterIn::Path, true},
                                                               {"teamId", ParameterIn::Path, true}};
constexpr OperationDescriptor LeaveTournamentOperation{"TournamentRestControllerApi",
                                                       "LeaveTournament",
                                                       Engine::HttpMethod::Get,
                                                       "/v1/team/tournaments/leave/{tournamentId}/{teamId}",
                                                       LEAVE_TOURNAMENT_PARAMETERS,
                                                       {},
                                                       JSON_TYPES,
                                                       AUTH_GAME_ID | AUTH_BEARER};
constexpr ParameterDescriptor NEXT_EVENT_PARAMETERS[] = {{"tournamentId", ParameterIn::Path, true}};
constexpr OperationDescriptor NextEventOperation{"TournamentRestControllerApi",
                                                 "NextEvent",
                                                 Engine::HttpMethod::Get,
                                                 "/v1/team/tournaments/next-event/{tournamentId}",
                                                 NEXT_EVENT_PARAMETERS,
                                                 {},
                                                 JSON_TYPES,
                                                 AUTH_GAME_ID | AUTH_BEARER};
constexpr ParameterDescriptor PREVIOUS_EVENT_PARAMETERS[] = {{"tournamentId", ParameterIn::Path, true}};
constexpr OperationDescriptor PreviousEventOperation{"TournamentRestControllerApi",
                                                     "PreviousEvent",
                                                     Engine::HttpMethod::Get,
                                                     "/v1/team/tournaments/previous-event/{tournamentId}",
                                                     PREVIOUS_EVENT_PARAMETERS,
                                                     {},
                                                     JSON_TYPES,
                                                     AUTH_GAME_ID | AUTH_BEARER};
constexpr ParameterDescriptor SUBMIT_SCORE_PARAMETERS[] = {{"tournamentId", ParameterIn::Path, true},
                                                           {"memberId", ParameterIn::Path, true},
                                                           {"score", ParameterIn::Query, true}};
constexpr OperationDescriptor SubmitScoreOperation{
    "TournamentRestControllerApi",
    "SubmitScore",
    Engine::HttpMethod::Post,
    "/v1/team/tournaments/submit-score/{tournamentId}/{memberId}",
    SUBMIT_SCORE_PARAMETERS,
    {},
    JSON_TYPES,
    AUTH_GAME_ID | AUTH_BEARER};
constexpr OperationDescriptor TournamentsOperation{"TournamentRestControllerApi",
                                                   "Tournaments",
                                                   Engine::HttpMethod::Get,
                                                   "/v1/team/tournaments",
                                                   {},
                                                   {},
                                                   JSON_TYPES,
                                                   AUTH_GAME_ID | AUTH_BEARER};
constexpr ParameterDescriptor TOURNAMENTS_OF_TEAM_PARAMETERS[] = {{"teamId", ParameterIn::Path, true}};
constexpr OperationDescriptor TournamentsOfTeamOperation{
    "TournamentRestControllerApi",
    "TournamentsOfTeam",
    Engine::HttpMethod::Get,
    "/v1/team/tournaments/team-active-tournaments/{teamId}",
    TOURNAMENTS_OF_TEAM_PARAMETERS,
    {},
    JSON_TYPES,
    AUTH_GAME_ID | AUTH_BEARER};

}  // namespace

#define KERBO_OF_THIS_CLASS(...) KERBO_DEFINE_OPERATION(TournamentRestControllerApi, __VA_ARGS__)
KERBO_TOURNAMENT_REST_CONTROLLER_API(KERBO_OF_THIS_CLASS)
#undef KERBO_OF_THIS_CLASS

}  // namespace Kerbo::BGameApi::Api
