/*
 * Keeps the tournament operations in a single macro list and builds both the interfaces and the
 * concrete endpoint class from it. The source file expands the same list again for the
 * definitions, so declarations and definitions cannot drift apart. Adding an operation takes a row
 * here and a matching descriptor there.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "backend/services/tournament/TournamentClient.h"
#include "backend/services/tournament/TournamentRecords.h"

namespace Kerbo::BTournamentApi::Api {

// A row holds the method name, result type, parenthesised parameter list and parenthesised
// argument names. The parentheses keep the comma in SubmitScore's two parameters from splitting
// the field; a result type with a bare comma, such as a map, would be split and needs an alias.
#define KERBO_TOURNAMENT_SERVICE_TOURNAMENT_API(X)                                                          \
    X(ActiveEvent, Model::Event, (const Kerbo::Api::Client::Uuid& tournament), (tournament))                \
    X(ActivePlayer, Model::Player, (const Kerbo::Api::Client::Uuid& tournament), (tournament))              \
    X(EventInfo, Model::EventInfo, (const Kerbo::Api::Client::Uuid& tournament), (tournament))              \
    X(JoinTournament, Model::Player, (const Kerbo::Api::Client::Uuid& tournament), (tournament))            \
    X(LastMatch, Model::Match, (const Kerbo::Api::Client::Uuid& tournament), (tournament))                  \
    X(LeaveTournament, void, (const Kerbo::Api::Client::Uuid& tournament), (tournament))                    \
    X(Match, Model::Match, (const Kerbo::Api::Client::Uuid& match), (match))                                \
    X(Matches, std::vector<Model::Match>, (const Kerbo::Api::Client::Uuid& tournament), (tournament))       \
    X(NextEvent, Model::Event, (const Kerbo::Api::Client::Uuid& tournament), (tournament))                  \
    X(PreviousEvent, Model::Event, (const Kerbo::Api::Client::Uuid& tournament), (tournament))              \
    X(RanksOfMatch, std::vector<Model::Rank>, (const Kerbo::Api::Client::Uuid& match), (match))             \
    X(SubmitScore, Model::Player, (const Kerbo::Api::Client::Uuid& player, int64_t score), (player, score)) \
    X(Tournaments, std::vector<Model::Tournament>, (), ())                                                  \
    X(TournamentsOfMine, std::vector<Model::Tournament>, (), ())

// Passes the list macro by name, without expanding it here. It comes before the class, which
// derives from ITournamentRestControllerApi.
KERBO_ENDPOINT_INTERFACES(TournamentRestControllerApi, KERBO_TOURNAMENT_SERVICE_TOURNAMENT_API)

// Tournaments, their events and matches, and the caller's entries in them; joining and leaving are
// GET requests, a score travels in the query. The game id and the bearer token on every operation.
class TournamentRestControllerApi final : public Kerbo::Api::Services::Endpoint<Client::GlobalConfiguration>,
                                          public ITournamentRestControllerApi {
public:
    using Endpoint::Endpoint;

    KERBO_TOURNAMENT_SERVICE_TOURNAMENT_API(KERBO_DECLARE_OPERATION)
};

}  // namespace Kerbo::BTournamentApi::Api
