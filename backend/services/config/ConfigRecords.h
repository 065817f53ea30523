#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "backend/runtime/ClientUtils.h"
#include "backend/runtime/CustomJsonCodec.h"
#include "backend/runtime/Uuid.h"
#include "backend/services/common/WireRecord.h"

namespace Kerbo::BConfigApi::Model {

using DataMap = std::map<std::string, Kerbo::Api::Client::Json>;
using TextList = std::vector<std::string>;

#define KERBO_CONFIG_PLATFORM(X) X(IOS, "IOS") X(ANDROID, "ANDROID") X(BOTH, "BOTH")
#define KERBO_CONFIG_SDK_GROUP(X) X(COMMON, "COMMON") X(APPLOVINMAX, "APPLOVIN_MAX") X(ADMOB, "ADMOB")

#define KERBO_BUILD_INFO_MEMBERS(X)                                     \
    X(VersionName, "versionName", std::optional<std::string>, REQUIRED) \
    X(VersionCode, "versionCode", int32_t, REQUIRED)                    \
    X(Platform, "platform", PlatformEnum, REQUIRED)                     \
    X(Published, "published", bool, REQUIRED)                           \
    X(Data, "data", std::optional<DataMap>, REQUIRED)

// One build of the game, by version and platform, with free-form data.
struct BuildInfo {
    enum class PlatformEnum { KERBO_CONFIG_PLATFORM(KERBO_ENUM_MEMBER) };

    KERBO_BUILD_INFO_MEMBERS(KERBO_RECORD_MEMBER)
    KERBO_RECORD_OPERATIONS(BuildInfo)
};

#define KERBO_EVENT_DATA_LOG_ENTRY_MEMBERS(X) \
    X(Time, "time", int32_t, REQUIRED)        \
    X(Name, "name", std::optional<std::string>, REQUIRED)

// One named event of a profiling run.
struct EventDataLogEntry {
    KERBO_EVENT_DATA_LOG_ENTRY_MEMBERS(KERBO_RECORD_MEMBER)
    KERBO_RECORD_OPERATIONS(EventDataLogEntry)
    // Lists of entries are compared when a record is written.
    bool operator==(const EventDataLogEntry&) const = default;
};

#define KERBO_GAME_CONFIG_MEMBERS(X)                    \
    X(Tag, "tag", std::optional<std::string>, REQUIRED) \
    X(Data, "data", std::optional<DataMap>, REQUIRED)

// One configuration document, identified by its tag.
struct GameConfig {
    KERBO_GAME_CONFIG_MEMBERS(KERBO_RECORD_MEMBER)
    KERBO_RECORD_OPERATIONS(GameConfig)
};

#define KERBO_LIBRARY_VERSION_MEMBERS(X)                                       \
    X(Id, "id", Kerbo::Api::Client::Uuid, OPTIONAL)                            \
    X(Platform, "platform", PlatformEnum, REQUIRED)                            \
    X(Name, "name", std::optional<std::string>, REQUIRED)                      \
    X(MinVersion, "minVersion", std::optional<std::string>, REQUIRED)          \
    X(MaxVersion, "maxVersion", std::optional<std::string>, REQUIRED)          \
    X(Active, "active", bool, REQUIRED)                                        \
    X(SdkGroup, "sdkGroup", SdkGroupEnum, REQUIRED)                            \
    X(ExcludedVersions, "excludedVersions", std::optional<TextList>, REQUIRED) \
    X(Recommended, "recommended", std::optional<TextList>, REQUIRED)           \
    X(Exact, "exact", std::optional<TextList>, REQUIRED)

// The accepted versions of one library for a platform; an all-zero id is left out when written.
struct LibraryVersion {
    enum class PlatformEnum { KERBO_CONFIG_PLATFORM(KERBO_ENUM_MEMBER) };
    enum class SdkGroupEnum { KERBO_CONFIG_SDK_GROUP(KERBO_ENUM_MEMBER) };

    KERBO_LIBRARY_VERSION_MEMBERS(KERBO_RECORD_MEMBER)
    KERBO_RECORD_OPERATIONS(LibraryVersion)
};

#define KERBO_LOCALIZATION_DATA_MEMBERS(X)                        \
    X(Name, "name", std::optional<std::string>, REQUIRED)         \
    X(Category, "category", std::optional<std::string>, REQUIRED) \
    X(Level, "level", int32_t, REQUIRED)

// One localization file as the service stored it.
struct LocalizationData {
    KERBO_LOCALIZATION_DATA_MEMBERS(KERBO_RECORD_MEMBER)
    KERBO_RECORD_OPERATIONS(LocalizationData)
};

#define KERBO_PERFORMANCE_LOG_ENTRY_MEMBERS(X)         \
    X(Time, "time", int32_t, REQUIRED)                 \
    X(Fps, "fps", int32_t, REQUIRED)                   \
    X(FrameTime, "frameTime", float, REQUIRED)         \
    X(SystemMemory, "systemMemory", int32_t, REQUIRED) \
    X(GcMemory, "gcMemory", int32_t, REQUIRED)         \
    X(TotalUsedMemory, "totalUsedMemory", int32_t, REQUIRED)

// One performance sample of a profiling run.
struct PerformanceLogEntry {
    KERBO_PERFORMANCE_LOG_ENTRY_MEMBERS(KERBO_RECORD_MEMBER)
    KERBO_RECORD_OPERATIONS(PerformanceLogEntry)
    // Lists of entries are compared when a record is written.
    bool operator==(const PerformanceLogEntry&) const = default;
};

using PerformanceLogEntries = std::vector<PerformanceLogEntry>;
using EventDataLogEntries = std::vector<EventDataLogEntry>;

#define KERBO_PROFILER_LOG_MEMBERS(X)                                               \
    X(VersionName, "versionName", std::optional<std::string>, REQUIRED)             \
    X(VersionCode, "versionCode", int32_t, REQUIRED)                                \
    X(Platform, "platform", PlatformEnum, REQUIRED)                                 \
    X(Device, "device", std::optional<std::string>, REQUIRED)                       \
    X(Ram, "ram", double, REQUIRED)                                                 \
    X(ProfiledAt, "profiledAt", Kerbo::Api::Client::DateTime, REQUIRED)             \
    X(ProfilerData, "profilerData", std::optional<PerformanceLogEntries>, REQUIRED) \
    X(EventData, "eventData", std::optional<EventDataLogEntries>, REQUIRED)

// One profiling run of one device, as posted to the service.
struct ProfilerLog {
    enum class PlatformEnum { KERBO_CONFIG_PLATFORM(KERBO_ENUM_MEMBER) };

    KERBO_PROFILER_LOG_MEMBERS(KERBO_RECORD_MEMBER)
    KERBO_RECORD_OPERATIONS(ProfilerLog)
};

}  // namespace Kerbo::BConfigApi::Model

KERBO_WIRE_ENUM(Kerbo::BConfigApi::Model::BuildInfo::PlatformEnum, KERBO_CONFIG_PLATFORM)
KERBO_RECORD_TABLE(Kerbo::BConfigApi::Model, BuildInfo, KERBO_BUILD_INFO_MEMBERS)
KERBO_RECORD_TABLE(Kerbo::BConfigApi::Model, EventDataLogEntry, KERBO_EVENT_DATA_LOG_ENTRY_MEMBERS)
KERBO_RECORD_TABLE(Kerbo::BConfigApi::Model, GameConfig, KERBO_GAME_CONFIG_MEMBERS)
KERBO_WIRE_ENUM(Kerbo::BConfigApi::Model::LibraryVersion::PlatformEnum, KERBO_CONFIG_PLATFORM)
KERBO_WIRE_ENUM(Kerbo::BConfigApi::Model::LibraryVersion::SdkGroupEnum, KERBO_CONFIG_SDK_GROUP)
KERBO_RECORD_TABLE(Kerbo::BConfigApi::Model, LibraryVersion, KERBO_LIBRARY_VERSION_MEMBERS)
KERBO_RECORD_TABLE(Kerbo::BConfigApi::Model, LocalizationData, KERBO_LOCALIZATION_DATA_MEMBERS)
KERBO_RECORD_TABLE(Kerbo::BConfigApi::Model, PerformanceLogEntry, KERBO_PERFORMANCE_LOG_ENTRY_MEMBERS)
KERBO_WIRE_ENUM(Kerbo::BConfigApi::Model::ProfilerLog::PlatformEnum, KERBO_CONFIG_PLATFORM)
KERBO_RECORD_TABLE(Kerbo::BConfigApi::Model, ProfilerLog, KERBO_PROFILER_LOG_MEMBERS)
