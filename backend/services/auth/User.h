#pragma once

#include <optional>
#include <string>

#include "backend/runtime/Uuid.h"
#include "backend/services/common/WireRecord.h"

namespace Kerbo::BAuthServer::Model {

#define KERBO_USER_MEMBERS(X)                                     \
    X(Id, "id", Kerbo::Api::Client::Uuid, REQUIRED)               \
    X(Username, "username", std::optional<std::string>, REQUIRED) \
    X(DeviceId, "deviceId", std::optional<std::string>, REQUIRED) \
    X(VendorAdId, "vendorAdId", std::optional<std::string>, REQUIRED)

// The service's account record; an account is present when its id is not all zeros.
struct User {
    KERBO_USER_MEMBERS(KERBO_RECORD_MEMBER)
    KERBO_RECORD_OPERATIONS(User)
    // A nested member is compared when written.
    bool operator==(const User&) const = default;
};

}  // namespace Kerbo::BAuthServer::Model

KERBO_RECORD_TABLE(Kerbo::BAuthServer::Model, User, KERBO_USER_MEMBERS)
