#pragma once

#include <optional>
#include <string>

#include "backend/services/common/WireRecord.h"

namespace Kerbo::BAuthServer::Model {

#define KERBO_USER_REGISTRATION_REQUEST_PLATFORM(X) X(IOS, "IOS") X(ANDROID, "ANDROID")

// In constructor order; the JSON puts the platform first, as enum members go first.
#define KERBO_USER_REGISTRATION_REQUEST_MEMBERS(X)                    \
    X(Brand, "brand", std::optional<std::string>, REQUIRED)           \
    X(Model, "model", std::optional<std::string>, REQUIRED)           \
    X(OsVersion, "osVersion", std::optional<std::string>, REQUIRED)   \
    X(DeviceId, "deviceId", std::optional<std::string>, REQUIRED)     \
    X(VendorAdId, "vendorAdId", std::optional<std::string>, REQUIRED) \
    X(Platform, "platform", PlatformEnum, REQUIRED)                   \
    X(Idfv, "idfv", std::optional<std::string>, REQUIRED)

// The anonymous registration of a device.
struct UserRegistrationRequest {
    enum class PlatformEnum { KERBO_USER_REGISTRATION_REQUEST_PLATFORM(KERBO_ENUM_MEMBER) };

    KERBO_USER_REGISTRATION_REQUEST_MEMBERS(KERBO_RECORD_MEMBER)
    KERBO_RECORD_OPERATIONS(UserRegistrationRequest)
};

}  // namespace Kerbo::BAuthServer::Model

KERBO_WIRE_ENUM(Kerbo::BAuthServer::Model::UserRegistrationRequest::PlatformEnum,
                KERBO_USER_REGISTRATION_REQUEST_PLATFORM)
KERBO_RECORD_TABLE(Kerbo::BAuthServer::Model, UserRegistrationRequest,
                   KERBO_USER_REGISTRATION_REQUEST_MEMBERS)
