#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "backend/services/level/ProgressLogRequest.h"
#include "engine/async/Task.h"

namespace Kerbo::BLevelApi::Api {
class ProgressLogRestControllerV2Api;
}

namespace Kerbo::Api {

class IProgressService {
public:
    virtual ~IProgressService() = default;
    virtual Engine::Task<> SendLevelCompleteEventAsync(int32_t level) = 0;
    virtual Engine::Task<> SendExtraLevelCompleteEventAsync(int32_t level) = 0;
    virtual Engine::Task<> SendRewardedWatchedInfoEventAsync(int32_t rewardCount) = 0;
};

// The player's progress at the level-progress service. Fire and forget: a sender starts one report
// in the background and returns a completed task; before the device account is authenticated it
// only logs a warning. Nothing is queued or retried; a failed report is only logged. Main thread.
class ProgressService final : public IProgressService {
public:
    using LevelTypeEnum = BLevelApi::Model::ProgressLogRequest::LevelTypeEnum;

    ProgressService() = default;
    ProgressService(const ProgressService&) = delete;
    ProgressService& operator=(const ProgressService&) = delete;

    // Takes its endpoint object, with the token stored now, for the rest of the process.
    void Init();

    Engine::Task<> SendLevelCompleteEventAsync(int32_t level) override;
    Engine::Task<> SendExtraLevelCompleteEventAsync(int32_t level) override;
    Engine::Task<> SendRewardedWatchedInfoEventAsync(int32_t rewardCount) override;

    // Builds and posts one report; every failure is logged, never thrown.
    Engine::Task<> SendDataAsync(int32_t value, LevelTypeEnum levelType);

    // Reports started so far, whatever became of them.
    size_t ReportsStarted() const { return _reportsStarted; }

private:
    Engine::Task<> Send(const char* sender, int32_t value, LevelTypeEnum levelType);

    std::shared_ptr<BLevelApi::Api::ProgressLogRestControllerV2Api> _progressLogRestApi;
    size_t _reportsStarted = 0;
};

}  // namespace Kerbo::Api
