#include "backend/services/team-play/WalletRestControllerApi.h"

#include "backend/services/common/EndpointImpl.h"

namespace Kerbo::BGameApi::Api {
namespace {

using namespace Kerbo::Api::Services;

constexpr OperationDescriptor DebugHeadersOperation{"WalletRestControllerApi",
                                                    "DebugHeaders",
                                                    Engine::HttpMethod::Get,
                                                    "/v1/wallet/debug",
                                                    {},
                                                    {},
                                                    JSON_TYPES,
                                                    AUTH_GAME_ID | AUTH_BEARER};
constexpr ParameterDescriptor DELETE_VALUE_PARAMETERS[] = {{"key", ParameterIn::Path, true}};
constexpr OperationDescriptor DeleteValueOperation{"WalletRestControllerApi",
                                                   "DeleteValue",
                                                   Engine::HttpMethod::Delete,
                                                   "/v1/wallet/{key}",
                                                   DELETE_VALUE_PARAMETERS,
                                                   {},
                                                   JSON_TYPES,
                                                   AUTH_GAME_ID | AUTH_BEARER};
constexpr OperationDescriptor GetDataOperation{
    "WalletRestControllerApi", "GetData", Engine::HttpMethod::Get, "/v1/wallet", {}, {}, JSON_TYPES,
    AUTH_GAME_ID | AUTH_BEARER};
constexpr ParameterDescriptor GET_VALUE_PARAMETERS[] = {{"key", ParameterIn::Path, true}};
constexpr OperationDescriptor GetValueOperation{"WalletRestControllerApi",
                                                "GetValue",
                                                Engine::HttpMethod::Get,
                                                "/v1/wallet/{key}",
                                                GET_VALUE_PARAMETERS,
                                                {},
                                                JSON_TYPES,
                                                AUTH_GAME_ID | AUTH_BEARER};
constexpr ParameterDescriptor UPDATE_DATA_PARAMETERS[] = {{"requestBody", ParameterIn::Body, true}};
constexpr OperationDescriptor UpdateDataOperation{"WalletRestControllerApi",
                                                  "UpdateData",
                                                  Engine::HttpMethod::Put,
                                                  "/v1/wallet",
                                                  UPDATE_DATA_PARAMETERS,
                                                  JSON_TYPES,
                                                  JSON_TYPES,
                                                  AUTH_GAME_ID | AUTH_BEARER};

}  // namespace

#define KERBO_OF_THIS_CLASS(...) KERBO_DEFINE_OPERATION(WalletRestControllerApi, __VA_ARGS__)
KERBO_WALLET_REST_CONTROLLER_API(KERBO_OF_THIS_CLASS)
#undef KERBO_OF_THIS_CLASS

}  // namespace Kerbo::BGameApi::Api
