#pragma once

#include <optional>
#include <string>

#include "backend/services/activity/ActivityClient.h"

namespace Kerbo::BActivityApi::Api {

#define KERBO_ACTIVITY_REST_CONTROLLER_API(X)                                                                \
    X(Create, std::string, (const std::optional<std::string>& name, const std::optional<std::string>& data), \
      (name, data))                                                                                          \
    X(Create1, std::string,                                                                                  \
      (const std::optional<std::string>& name, const std::optional<std::string>& data), (name, data))        \
    X(Save, std::string,                                                                                     \
      (const std::optional<std::string>& deviceId, const std::optional<std::string>& name,                   \
       const std::optional<std::string>& data),                                                              \
      (deviceId, name, data))                                                                                \
    X(Save1, std::string,                                                                                    \
      (const std::optional<std::string>& deviceId, const std::optional<std::string>& name,                   \
       const std::optional<std::string>& data),                                                              \
      (deviceId, name, data))

KERBO_ENDPOINT_INTERFACES(ActivityRestControllerApi, KERBO_ACTIVITY_REST_CONTROLLER_API)

// Activities by name and data text, all in the query; every reply is handed on as its raw text.
class ActivityRestControllerApi final : public Kerbo::Api::Services::Endpoint<Client::GlobalConfiguration>,
                                        public IActivityRestControllerApi {
public:
    using Endpoint::Endpoint;

    KERBO_ACTIVITY_REST_CONTROLLER_API(KERBO_DECLARE_OPERATION)
};

}  // namespace Kerbo::BActivityApi::Api
