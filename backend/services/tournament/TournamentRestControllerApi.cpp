/*
 * Describes the tournament endpoints as constexpr tables and then generates the methods that use
 * them. An endpoint has two halves: a descriptor here, giving verb, path, parameters and
 * authentication, and a row in the header's KERBO_TOURNAMENT_SERVICE_TOURNAMENT_API list, giving
 * the C++ result type and signature. The two meet by name, so the row ActiveEvent goes with the
 * constant ActiveEventOperation. The macro at the end walks the list, which is why the descriptors
 * have to be declared above it. The tables are constant data, so calls share no mutable state
 * through them.
 */
#include "backend/services/tournament/TournamentRestControllerApi.h"

#include "backend/services/common/EndpointImpl.h"

namespace Kerbo::BTournamentApi::Api {
namespace {

using namespace Kerbo::Api::Services;

// Shared by the operations keyed by tournament id. The name has to match the {tournament}
// placeholder in their paths.
constexpr ParameterDescriptor TOURNAMENT_PARAMETERS[] = {{"tournament", ParameterIn::Path, true}};
// For the two paths that contain {match}. Pairing such a path with TOURNAMENT_PARAMETERS would
// leave its placeholder without a parameter of that name.
constexpr ParameterDescriptor MATCH_PARAMETERS[] = {{"match", ParameterIn::Path, true}};
// Both always in the query, a score of 0 too; no body.
constexpr ParameterDescriptor SUBMIT_SCORE_PARAMETERS[] = {{"player", ParameterIn::Query, true},
                                                           {"score", ParameterIn::Query, true}};
// The two leading strings repeat the class and method names as plain text, so a rename in the
// header does not reach them. The two AUTH flags are joined with a bitwise or, so the operation
// carries both.
constexpr OperationDescriptor ActiveEventOperation{"TournamentRestControllerApi",
                                                   "ActiveEvent",
                                                   Engine::HttpMethod::Get,
                                                   "/v1/tournaments/active-event/{tournament}",
                                                   TOURNAMENT_PARAMETERS,
                                                   {},
                                                   JSON_TYPES,
                                                   AUTH_GAME_ID | AUTH_BEARER};
// Takes the same tournament id as ActiveEvent, but its row in the header yields a Model::Player
// instead of a Model::Event.
constexpr OperationDescriptor ActivePlayerOperation{"TournamentRestControllerApi",
                                                    "ActivePlayer",
                                                    Engine::HttpMethod::Get,
                                                    "/v1/tournaments/active-player/{tournament}",
                                                    TOURNAMENT_PARAMETERS,
                                                    {},
                                                    JSON_TYPES,
                                                    AUTH_GAME_ID | AUTH_BEARER};
// The result is a Model::EventInfo, a different type from the Model::Event that ActiveEvent,
// NextEvent and PreviousEvent return.
constexpr OperationDescriptor EventInfoOperation{"TournamentRestControllerApi",
                                                 "EventInfo",
                                                 Engine::HttpMethod::Get,
                                                 "/v1/tournaments/event-info/{tournament}",
                                                 TOURNAMENT_PARAMETERS,
                                                 {},
                                                 JSON_TYPES,
                                                 AUTH_GAME_ID | AUTH_BEARER};
// The tournament id in the path is the only argument. Unlike SubmitScore, no player id is passed;
// the resulting Model::Player comes back as the return value.
constexpr OperationDescriptor JoinTournamentOperation{"TournamentRestControllerApi",
                                                      "JoinTournament",
                                                      Engine::HttpMethod::Get,
                                                      "/v1/tournaments/join/{tournament}",
                                                      TOURNAMENT_PARAMETERS,
                                                      {},
                                                      JSON_TYPES,
                                                      AUTH_GAME_ID | AUTH_BEARER};
// Keyed by the tournament although it returns a Model::Match; a caller that already holds a match
// id uses Match instead.
constexpr OperationDescriptor LastMatchOperation{"TournamentRestControllerApi",
                                                 "LastMatch",
                                                 Engine::HttpMethod::Get,
                                                 "/v1/tournaments/last-match/{tournament}",
                                                 TOURNAMENT_PARAMETERS,
                                                 {},
                                                 JSON_TYPES,
                                                 AUTH_GAME_ID | AUTH_BEARER};
// The row's result type is void, so a caller gets no updated player back, in contrast to
// JoinTournament.
constexpr OperationDescriptor LeaveTournamentOperation{"TournamentRestControllerApi",
                                                       "LeaveTournament",
                                                       Engine::HttpMethod::Get,
                                                       "/v1/tournaments/leave/{tournament}",
                                                       TOURNAMENT_PARAMETERS,
                                                       {},
                                                       JSON_TYPES,
                                                       AUTH_GAME_ID | AUTH_BEARER};
// Looks up one match by its own id, so the path uses {match} and the parameter table changes with
// it.
constexpr OperationDescriptor MatchOperation{"TournamentRestControllerApi",
                                             "Match",
                                             Engine::HttpMethod::Get,
                                             "/v1/tournaments/match/{match}",
                                             MATCH_PARAMETERS,
                                             {},
                                             JSON_TYPES,
                                             AUTH_GAME_ID | AUTH_BEARER};
// Differs from Match by more than the plural: the id is a tournament's, and the result is a vector
// of matches. Both ids are Uuid, so the compiler does not notice if one is passed for the other.
constexpr OperationDescriptor MatchesOperation{"TournamentRestControllerApi",
                                               "Matches",
                                               Engine::HttpMethod::Get,
                                               "/v1/tournaments/matches/{tournament}",
                                               TOURNAMENT_PARAMETERS,
                                               {},
                                               JSON_TYPES,
                                               AUTH_GAME_ID | AUTH_BEARER};
// The argument is a tournament id, not an event id: the caller does not say which event the next
// one is counted from.
constexpr OperationDescriptor NextEventOperation{"TournamentRestControllerApi",
                                                 "NextEvent",
                                                 Engine::HttpMethod::Get,
                                                 "/v1/tournaments/next-event/{tournament}",
                                                 TOURNAMENT_PARAMETERS,
                                                 {},
                                                 JSON_TYPES,
                                                 AUTH_GAME_ID | AUTH_BEARER};
// Mirrors NextEvent, with the same tournament id as its only argument and the same Model::Event
// result.
constexpr OperationDescriptor PreviousEventOperation{"TournamentRestControllerApi",
                                                     "PreviousEvent",
                                                     Engine::HttpMethod::Get,
                                                     "/v1/tournaments/previous-event/{tournament}",
                                                     TOURNAMENT_PARAMETERS,
                                                     {},
                                                     JSON_TYPES,
                                                     AUTH_GAME_ID | AUTH_BEARER};
// The path segment is "ranks", not a form of the method name, so paths cannot be derived from
// names and are spelled out in full. The result is a vector of Model::Rank.
constexpr OperationDescriptor RanksOfMatchOperation{"TournamentRestControllerApi",
                                                    "RanksOfMatch",
                                                    Engine::HttpMethod::Get,
                                                    "/v1/tournaments/ranks/{match}",
                                                    MATCH_PARAMETERS,
                                                    {},
                                                    JSON_TYPES,
                                                    AUTH_GAME_ID | AUTH_BEARER};
// The one POST in this table, and the one path here whose arguments all travel outside it. For
// player P and a score of 1500, the path stays as written and the query carries player=P and
// score=1500.
constexpr OperationDescriptor SubmitScoreOperation{"TournamentRestControllerApi",
                                                   "SubmitScore",
                                                   Engine::HttpMethod::Post,
                                                   "/v1/tournaments/submit-score",
                                                   SUBMIT_SCORE_PARAMETERS,
                                                   {},
                                                   JSON_TYPES,
                                                   AUTH_GAME_ID | AUTH_BEARER};
// The parameter list is empty, matching the () pair in the header row. The path is the bare prefix
// that the other operations extend.
constexpr OperationDescriptor TournamentsOperation{"TournamentRestControllerApi",
                                                   "Tournaments",
                                                   Engine::HttpMethod::Get,
                                                   "/v1/tournaments",
                                                   {},
                                                   {},
                                                   JSON_TYPES,
                                                   AUTH_GAME_ID | AUTH_BEARER};
// Returns the same vector type as Tournaments. The caller's identity is not a parameter, so only
// the authentication data can tell the service whose tournaments are meant.
constexpr OperationDescriptor TournamentsOfMineOperation{"TournamentRestControllerApi",
                                                         "TournamentsOfMine",
                                                         Engine::HttpMethod::Get,
                                                         "/v1/tournaments/mine",
                                                         {},
                                                         {},
                                                         JSON_TYPES,
                                                         AUTH_GAME_ID | AUTH_BEARER};

}  // namespace

// Puts the class name in front of a row's fields. The row Match becomes
// KERBO_DEFINE_OPERATION(TournamentRestControllerApi, Match, Model::Match, (const
// Kerbo::Api::Client::Uuid& match), (match)). It is variadic so that the row passes through whole,
// whatever its number of fields.
#define KERBO_OF_THIS_CLASS(...) KERBO_DEFINE_OPERATION(TournamentRestControllerApi, __VA_ARGS__)
// Expands once per row. The helper macro is undefined right after, because the user service
// sources define the same name with another class, and the two would clash in one translation
// unit.
KERBO_TOURNAMENT_SERVICE_TOURNAMENT_API(KERBO_OF_THIS_CLASS)
#undef KERBO_OF_THIS_CLASS

}  // namespace Kerbo::BTournamentApi::Api
