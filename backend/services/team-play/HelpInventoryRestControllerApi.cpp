#include "backend/services/team-play/HelpInventoryRestControllerApi.h"

#include "backend/services/common/EndpointImpl.h"

namespace Kerbo::BGameApi::Api {
namespace {

using namespace Kerbo::Api::Services;

constexpr OperationDescriptor GetUserActiveInventoryListOperation{"HelpInventoryRestControllerApi",
                                                                  "GetUserActiveInventoryList",
                                                                  Engine::HttpMethod::Get,
                                                                  "/v1/team/help/inventory/list",
                                                                  {},
                                                                  {},
                                                                  JSON_TYPES,
                                                                  AUTH_GAME_ID | AUTH_BEARER};
constexpr ParameterDescriptor USE_INVENTORY_PARAMETERS[] = {{"inventoryId", ParameterIn::Path, true}};
constexpr OperationDescriptor UseInventoryOperation{"HelpInventoryRestControllerApi",
                                                    "UseInventory",
                                                    Engine::HttpMethod::Post,
                                                    "/v1/team/help/inventory/{inventoryId}/use",
                                                    USE_INVENTORY_PARAMETERS,
                                                    {},
                                                    JSON_TYPES,
                                                    AUTH_GAME_ID | AUTH_BEARER};

}  // namespace

#define KERBO_OF_THIS_CLASS(...) KERBO_DEFINE_OPERATION(HelpInventoryRestControllerApi, __VA_ARGS__)
KERBO_HELP_INVENTORY_REST_CONTROLLER_API(KERBO_OF_THIS_CLASS)
#undef KERBO_OF_THIS_CLASS

}  // namespace Kerbo::BGameApi::Api
