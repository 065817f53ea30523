#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "backend/runtime/ClientUtils.h"
#include "backend/services/config/ConfigRecords.h"

namespace Kerbo::Api {

// One recorded profiling run, as the profiler-log upload takes it.
struct PerformanceLogFile {
    std::optional<std::string> VersionName;
    int32_t VersionCode = 0;
    // Not sent: the upload names the platform the game runs on.
    std::optional<std::string> Platform;
    Client::DateTime Created_At{};
    std::optional<std::string> DeviceModel;
    int32_t DeviceRAM = 0;
    std::optional<BConfigApi::Model::PerformanceLogEntries> ProfilerDatas =
        BConfigApi::Model::PerformanceLogEntries{};
    std::optional<BConfigApi::Model::EventDataLogEntries> EventDatas =
        BConfigApi::Model::EventDataLogEntries{};
};

}  // namespace Kerbo::Api
