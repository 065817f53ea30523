#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "backend/services/team-play/TeamPlayClient.h"
#include "backend/services/team-play/TeamPlayRecords.h"

namespace Kerbo::BGameApi::Api {

// Header names and their values, as the service saw them.
using HeaderMap = std::map<std::string, std::string>;

#define KERBO_WALLET_REST_CONTROLLER_API(X)                                               \
    X(DebugHeaders, HeaderMap, (), ())                                                    \
    X(DeleteValue, Model::Wallet, (const std::optional<std::string>& key), (key))         \
    X(GetData, Model::JsonMap, (), ())                                                    \
    X(GetValue, Kerbo::Api::Client::Json, (const std::optional<std::string>& key), (key)) \
    X(UpdateData, Model::Wallet, (const std::optional<Model::JsonMap>& requestBody), (requestBody))

KERBO_ENDPOINT_INTERFACES(WalletRestControllerApi, KERBO_WALLET_REST_CONTROLLER_API)

// The caller's server-side store of named values. DebugHeaders answers the request's own headers, the bearer
// token among them: its result is never logged or shown. The game id and the bearer token on every operation.
class WalletRestControllerApi final : public Kerbo::Api::Services::Endpoint<Client::GlobalConfiguration>,
                                      public IWalletRestControllerApi {
public:
    using Endpoint::Endpoint;

    KERBO_WALLET_REST_CONTROLLER_API(KERBO_DECLARE_OPERATION)
};

}  // namespace Kerbo::BGameApi::Api
