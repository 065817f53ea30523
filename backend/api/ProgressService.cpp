#include "backend/api/ProgressService.h"

#include <string>

#include "engine/log/Log.h"

namespace Kerbo::Api {

Engine::Task<> ProgressService::SendLevelCompleteEventAsync(int level) {
    return Send("SendLevelCompleteEventAsync", "levelComplete", "level", level);
}

Engine::Task<> ProgressService::SendRewardedWatchedInfoEventAsync(int rewardCount) {
    return Send("SendRewardedWatchedInfoEventAsync", "rewardedWatched", "rewardCount", rewardCount);
}

Engine::Task<> ProgressService::Send(const char* operation, const char* type, const char* field, int value) {
    if (!IsAuthenticated()) {
        Engine::Log::Warning(std::string("Cannot run ") + operation + ". Authentication is not completed.");
        return Engine::Task<>::CompletedTask();
    }
    _callLog.Record("post", {{"type", type}, {field, value}});
    return Engine::Task<>::CompletedTask();
}

}  // namespace Kerbo::Api
