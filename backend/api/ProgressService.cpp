#include "backend/api/ProgressService.h"

#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "backend/api/AdjustHelper.h"
#include "backend/api/ApiUtil.h"
#include "backend/api/AuthService.h"
#include "backend/api/KerboApi.h"
#include "backend/runtime/ApiClient.h"
#include "backend/runtime/ApiException.h"
#include "backend/services/level/ProgressLogRestControllerV2Api.h"
#include "engine/device/DeviceInfo.h"
#include "engine/log/Log.h"

namespace Kerbo::Api {
namespace {

using BLevelApi::Model::ProgressLogRequest;
using Kerbo::Api::Client::ApiException;

// The server's body is data: cut to the length an exception message keeps of it.
std::string LoggedBody(const std::optional<std::string>& body) {
    return body.value_or(std::string()).substr(0, ApiException::MAX_BODY_IN_MESSAGE);
}

std::string MemberName(ProgressService::LevelTypeEnum levelType) {
    const std::optional<std::string_view> name = Services::MemberNameOf(levelType);
    return name ? std::string(*name) : std::to_string(static_cast<int>(levelType));
}

}  // namespace

void ProgressService::Init() {
    _progressLogRestApi = ApiUtil::ProgressLogApi();
}

Engine::Task<> ProgressService::SendLevelCompleteEventAsync(int32_t level) {
    return Send("SendLevelCompleteEventAsync", level, LevelTypeEnum::TYPE1);
}

Engine::Task<> ProgressService::SendExtraLevelCompleteEventAsync(int32_t level) {
    return Send("SendExtraLevelCompleteEventAsync", level, LevelTypeEnum::TYPE2);
}

Engine::Task<> ProgressService::SendRewardedWatchedInfoEventAsync(int32_t rewardCount) {
    return Send("SendRewardedWatchedInfoEventAsync", rewardCount, LevelTypeEnum::TYPE5);
}

Engine::Task<> ProgressService::Send(const char* sender, int32_t value, LevelTypeEnum levelType) {
    if (!KerboApi::AuthenticationService().IsAuthenticated()) {
        Engine::Log::Warning(std::string("Cannot run ") + sender + ". Authentication is not completed.");
        return Engine::Task<>::CompletedTask();
    }
    ++_reportsStarted;
    SendDataAsync(value, levelType).Forget();
    return Engine::Task<>::CompletedTask();
}

Engine::Task<> ProgressService::SendDataAsync(int32_t value, LevelTypeEnum levelType) {
    const std::string prefix = "(type=" + MemberName(levelType) + ", value=" + std::to_string(value) + "): ";
    try {
        std::string deviceId = co_await AdjustHelper::GetCachedOrFetchAdjustIdAsync();
        std::optional<std::string> vendorAdId = co_await AdjustHelper::GetVendorIdAsync();
        const AdjustHelper::NetworkTriple attribution = co_await AdjustHelper::GetNetworkInfos();
        const ProgressLogRequest request(value, levelType, ProgressLogRequest::PlatformEnum::ANDROID,
                                         attribution[0], attribution[1], attribution[2], std::move(deviceId),
                                         std::move(vendorAdId), Engine::DeviceInfo::AppVersion());
        if (_progressLogRestApi == nullptr) {
            throw std::logic_error("ProgressService is not initialized.");
        }
        const auto api = _progressLogRestApi;
        static_cast<void>(co_await api->SubmitProgressWithHttpInfoAsync(request));
    } catch (const Kerbo::Api::Client::ServiceNotConfiguredException&) {
        // Said once in the log already.
    } catch (const ApiException& error) {
        Engine::Log::Error("[KerboAPI] Exception ProgressLog send failed " + prefix +
                           Engine::Log::FullText(error));
        Engine::Log::Error("[KerboAPI] ProgressLogException : " + std::to_string(error.ErrorCode) + " - " +
                           LoggedBody(error.ErrorContent));
    } catch (const std::exception& error) {
        Engine::Log::Error("[KerboAPI] ProgressLog send failed " + prefix + Engine::Log::FullText(error));
    }
}

}  // namespace Kerbo::Api
