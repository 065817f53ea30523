#include "backend/api/LoggerService.h"

#include <exception>
#include <stdexcept>
#include <string_view>

#include "backend/api/ApiUtil.h"
#include "backend/api/AuthService.h"
#include "backend/api/KerboApi.h"
#include "backend/runtime/ApiClient.h"
#include "backend/services/config/ConfigEndpoints.h"
#include "backend/services/user/UserTagRestControllerApi.h"
#include "engine/device/DeviceInfo.h"
#include "engine/log/Log.h"

namespace Kerbo::Api {
namespace {

using BConfigApi::Model::ProfilerLog;

ProfilerLog::PlatformEnum RunningPlatform() {
    return Engine::DeviceInfo::Platform() == "Android" ? ProfilerLog::PlatformEnum::ANDROID
                                                       : ProfilerLog::PlatformEnum::IOS;
}

// Awaited and dropped: the caller never hears of a failure.
Engine::Task<> SaveAndForget(std::shared_ptr<BUserApi::Api::UserTagRestControllerApi> api, std::string tag,
                             std::string company) {
    try {
        static_cast<void>(co_await api->SaveAsync(tag, company));
    } catch (...) {
    }
}

}  // namespace

void LoggerService::Init() {
    _profilerLogRestControllerApi = ApiUtil::ProfilerApi();
    _userTagRestControllerApi = ApiUtil::UserTagApi();
}

Engine::Task<> LoggerService::SendProfilerRecorderDataToServerAsync(std::optional<LogFiles> logfiles,
                                                                    std::function<void(bool)> onComplete) {
    if (!KerboApi::AuthenticationService().IsAuthenticated()) {
        Engine::Log::Warning(
            "Cannot run SendProfilerRecorderDataToServerAsync. Authentication is not completed.");
        co_return;
    }
    bool succeeded = false;
    try {
        if (!logfiles) {
            throw std::invalid_argument("logfiles");
        }
        const auto api = _profilerLogRestControllerApi;
        for (const std::optional<PerformanceLogFile>& file : *logfiles) {
            if (!file) {
                Engine::Log::Error("Profiler Recorder log returned null or empty!");
                co_return;
            }
            const ProfilerLog log(file->VersionName, file->VersionCode, RunningPlatform(), file->DeviceModel,
                                  static_cast<double>(file->DeviceRAM), file->Created_At, file->ProfilerDatas,
                                  file->EventDatas);
            if (api == nullptr) {
                throw std::logic_error("LoggerService is not initialized.");
            }
            static_cast<void>(co_await api->SaveAsync(log));
        }
        Engine::Log::Info("Profiler log data has been sent successfully!");
        succeeded = true;
    } catch (const Kerbo::Api::Client::ServiceNotConfiguredException&) {
        // Said once in the log already.
    } catch (const std::exception& error) {
        // The full text of an API error holds at most the start of the server's body, and never the
        // token or the request's address.
        Engine::Log::Error("SendProfilerRecorderDataToServerAsync --> " + Engine::Log::FullText(error));
    }
    if (onComplete) {
        onComplete(succeeded);
    }
}

Engine::Task<std::optional<BUserApi::Model::UserTag>> LoggerService::GetUserTag() {
    if (_userTagRestControllerApi == nullptr) {
        throw std::logic_error("LoggerService is not initialized.");
    }
    const auto api = _userTagRestControllerApi;
    BUserApi::Model::UserTag tag = co_await api->Get1Async();
    Engine::Log::Info("User Tag is : " + tag.ToString());
    co_return tag;
}

void LoggerService::SetUserTag(std::string tag, std::string company) {
    if (!KerboApi::AuthenticationService().IsAuthenticated()) {
        Engine::Log::Warning("Cannot run SetUserTag. Authentication is not completed.");
        return;
    }
    if (_userTagRestControllerApi != nullptr) {
        SaveAndForget(_userTagRestControllerApi, tag, std::move(company)).Forget();
    }
    Engine::Log::Info("User Tag Saved : " + tag);
}

}  // namespace Kerbo::Api
