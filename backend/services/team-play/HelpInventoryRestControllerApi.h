#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "backend/services/team-play/TeamPlayClient.h"
#include "backend/services/team-play/TeamPlayRecords.h"

namespace Kerbo::BGameApi::Api {

#define KERBO_HELP_INVENTORY_REST_CONTROLLER_API(X)                              \
    X(GetUserActiveInventoryList, std::vector<Model::InventoryResponse>, (), ()) \
    X(UseInventory, void, (const Kerbo::Api::Client::Uuid& inventoryId), (inventoryId))

KERBO_ENDPOINT_INTERFACES(HelpInventoryRestControllerApi, KERBO_HELP_INVENTORY_REST_CONTROLLER_API)

// The calling member's help inventory. The game id and the bearer token on every operation.
class HelpInventoryRestControllerApi final
    : public Kerbo::Api::Services::Endpoint<Client::GlobalConfiguration>,
      public IHelpInventoryRestControllerApi {
public:
    using Endpoint::Endpoint;

    KERBO_HELP_INVENTORY_REST_CONTROLLER_API(KERBO_DECLARE_OPERATION)
};

}  // namespace Kerbo::BGameApi::Api
