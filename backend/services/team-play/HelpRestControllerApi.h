#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "backend/services/team-play/TeamPlayClient.h"
#include "backend/services/team-play/TeamPlayRecords.h"

namespace Kerbo::BGameApi::Api {

#define KERBO_HELP_REST_CONTROLLER_API(X)                                                                \
    X(CreateHelpRequest, void, (int32_t amount, const std::optional<std::string>& type), (amount, type)) \
    X(GetAllActiveRequestsByTeam, std::vector<Model::HelpRequestDto>,                                    \
      (const Kerbo::Api::Client::Uuid& teamId), (teamId))                                                \
    X(GetWeeklyHelpResponseCount, int32_t,                                                               \
      (const Kerbo::Api::Client::Uuid& teamId, const std::optional<Kerbo::Api::Client::Uuid>& userId),   \
      (teamId, userId))                                                                                  \
    X(ResponseToRequest, void, (const Kerbo::Api::Client::Uuid& requestId), (requestId))

KERBO_ENDPOINT_INTERFACES(HelpRestControllerApi, KERBO_HELP_REST_CONTROLLER_API)

// Help requests among team members; the count is a bare number. The game id and the bearer token on every
// operation.
class HelpRestControllerApi final : public Kerbo::Api::Services::Endpoint<Client::GlobalConfiguration>,
                                    public IHelpRestControllerApi {
public:
    using Endpoint::Endpoint;

    KERBO_HELP_REST_CONTROLLER_API(KERBO_DECLARE_OPERATION)
};

}  // namespace Kerbo::BGameApi::Api
