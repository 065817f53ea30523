#pragma once

#include <string>
#include <vector>

#include "backend/services/tournament/TournamentClient.h"

namespace Kerbo::BTournamentApi::Api {

#define KERBO_TOURNAMENT_SERVICE_REGION_API(X) X(Regions, std::vector<std::string>, (), ())

KERBO_ENDPOINT_INTERFACES(RegionRestControllerApi, KERBO_TOURNAMENT_SERVICE_REGION_API)

// The tournament service's regions. Sends neither the game id nor a token, whatever the
// configuration holds.
class RegionRestControllerApi final : public Kerbo::Api::Services::Endpoint<Client::GlobalConfiguration>,
                                      public IRegionRestControllerApi {
public:
    using Endpoint::Endpoint;

    KERBO_TOURNAMENT_SERVICE_REGION_API(KERBO_DECLARE_OPERATION)
};

}  // namespace Kerbo::BTournamentApi::Api
