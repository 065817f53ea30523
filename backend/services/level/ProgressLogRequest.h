/*
 * Declares the one record sent to the level-progress service, with its enums and its table. The
 * member list is expanded inside the struct for the members and at the end for the table, so both
 * follow the same rows.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "backend/services/common/WireRecord.h"

namespace Kerbo::BLevelApi::Model {

// The wire text has an underscore that the C++ name lacks: TYPE1 travels as "TYPE_1".
#define KERBO_PROGRESS_LOG_REQUEST_LEVEL_TYPE(X) \
    X(TYPE1, "TYPE_1") X(TYPE2, "TYPE_2") X(TYPE3, "TYPE_3") X(TYPE4, "TYPE_4") X(TYPE5, "TYPE_5")
#define KERBO_PROGRESS_LOG_REQUEST_PLATFORM(X) X(IOS, "IOS") X(ANDROID, "ANDROID")

// In constructor order; every member is optional.
#define KERBO_PROGRESS_LOG_REQUEST_MEMBERS(X)                         \
    X(Level, "level", int32_t, OPTIONAL)                              \
    X(LevelType, "levelType", std::optional<LevelTypeEnum>, OPTIONAL) \
    X(Platform, "platform", std::optional<PlatformEnum>, OPTIONAL)    \
    X(Network, "network", std::optional<std::string>, OPTIONAL)       \
    X(Campaign, "campaign", std::optional<std::string>, OPTIONAL)     \
    X(Channel, "channel", std::optional<std::string>, OPTIONAL)       \
    X(DeviceId, "deviceId", std::optional<std::string>, OPTIONAL)     \
    X(VendorAdId, "vendorAdId", std::optional<std::string>, OPTIONAL) \
    X(AppVersion, "appVersion", std::optional<std::string>, OPTIONAL)

// One report to the level-progress service: a completed level, a completed extra level or a
// watched rewarded advertisement. Holds device identifiers: never logged.
struct ProgressLogRequest {
    enum class LevelTypeEnum { KERBO_PROGRESS_LOG_REQUEST_LEVEL_TYPE(KERBO_ENUM_MEMBER) };
    enum class PlatformEnum { KERBO_PROGRESS_LOG_REQUEST_PLATFORM(KERBO_ENUM_MEMBER) };

    // Level is a plain int32_t: although marked OPTIONAL like the rest, it has no empty state,
    // unlike the std::optional members.
    KERBO_PROGRESS_LOG_REQUEST_MEMBERS(KERBO_RECORD_MEMBER)
    KERBO_RECORD_OPERATIONS(ProgressLogRequest)
};

}  // namespace Kerbo::BLevelApi::Model

// The enums and the table are registered directly, without a list of records, as there is just one
// record.
KERBO_WIRE_ENUM(Kerbo::BLevelApi::Model::ProgressLogRequest::LevelTypeEnum,
                KERBO_PROGRESS_LOG_REQUEST_LEVEL_TYPE)
KERBO_WIRE_ENUM(Kerbo::BLevelApi::Model::ProgressLogRequest::PlatformEnum,
                KERBO_PROGRESS_LOG_REQUEST_PLATFORM)
KERBO_RECORD_TABLE(Kerbo::BLevelApi::Model, ProgressLogRequest, KERBO_PROGRESS_LOG_REQUEST_MEMBERS)
