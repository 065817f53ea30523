#pragma once

#include "engine/async/Task.h"
#include "engine/content/ServiceCallLog.h"

namespace Kerbo::Api {

// The backend's level-progress records. Posts need an authenticated user; without one a call only
// logs a warning. Either way the returned task is complete (a post runs in the background).
class ProgressService final {
public:
    ProgressService() = default;
    ProgressService(const ProgressService&) = delete;
    ProgressService& operator=(const ProgressService&) = delete;

    Engine::Task<> SendLevelCompleteEventAsync(int level);
    Engine::Task<> SendRewardedWatchedInfoEventAsync(int rewardCount);

    // This stand-in has no backend to sign in to, so it stays false.
    bool IsAuthenticated() const { return false; }
    const Engine::ServiceCallLog& CallLog() const { return _callLog; }

private:
    Engine::Task<> Send(const char* operation, const char* type, const char* field, int value);

    Engine::ServiceCallLog _callLog{"backend-progress"};
};

}  // namespace Kerbo::Api
