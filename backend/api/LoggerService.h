#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/api/PerformanceLogFile.h"
#include "backend/services/user/UserRecords.h"
#include "engine/async/Task.h"

namespace Kerbo::BConfigApi::Api {
class ProfilerLogRestControllerApi;
}
namespace Kerbo::BUserApi::Api {
class UserTagRestControllerApi;
}

namespace Kerbo::Api {

// The facade's telemetry service: uploads recorded profiling runs and reads and sets the user tag.
// Main thread.
class LoggerService final {
public:
    // None stands for an entry that is absent from the list.
    using LogFiles = std::vector<std::optional<PerformanceLogFile>>;

    LoggerService() = default;
    LoggerService(const LoggerService&) = delete;
    LoggerService& operator=(const LoggerService&) = delete;

    // Makes both endpoint objects, with the token stored at this moment.
    void Init();

    // One file at a time, in list order; never fails. onComplete(true) once every file is posted,
    // onComplete(false) after a caught error (files before it stay uploaded), and no call at all
    // when not authenticated or when an entry is absent.
    Engine::Task<> SendProfilerRecorderDataToServerAsync(std::optional<LogFiles> logfiles,
                                                         std::function<void(bool)> onComplete = nullptr);
    // Failures reach the caller.
    Engine::Task<std::optional<BUserApi::Model::UserTag>> GetUserTag();
    // Fire-and-forget: logged as saved before any reply; a failure is lost.
    void SetUserTag(std::string tag, std::string company);

private:
    std::shared_ptr<BConfigApi::Api::ProfilerLogRestControllerApi> _profilerLogRestControllerApi;
    std::shared_ptr<BUserApi::Api::UserTagRestControllerApi> _userTagRestControllerApi;
};

}  // namespace Kerbo::Api
