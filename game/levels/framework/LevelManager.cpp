#include "game/levels/framework/LevelManager.h"

#include <charconv>

#include "engine/log/Log.h"
#include "game/shell/SaveData/ProgressionSaveData.h"
#include "game/shell/SaveData/SaveManagerService.h"

namespace Plumwick::Levels {

Engine::Task<bool> LevelManager::StartLevelAsync(int32_t levelNo) {
    Engine::Log::Info("[LevelManager] StartLevelAsync(" + std::to_string(levelNo) +
                      ") asked; the level flow is not installed, nothing opens");
    co_return false;
}

Engine::Task<int32_t> LevelManager::GetReachedLevelNoAsync() {
    const int32_t total = TotalLevelCount();
    if (_saveManagerService == nullptr || _saveManagerService->GetProgressionSaveData() == nullptr) {
        co_return 1;
    }
    // Keep the record alive across the await.
    const std::shared_ptr<::ProgressionSaveData> record = _saveManagerService->GetProgressionSaveData();
    co_return co_await record->GetReachedLevelNoAsync(total);
}

LevelInfo LevelManager::ParseLevelTypeAndIDNo(std::string_view levelId) {
    int32_t number = 0;
    const char* end = levelId.data() + levelId.size();
    const auto [last, error] = std::from_chars(levelId.data(), end, number);
    if (levelId.empty() || error != std::errc() || last != end) {
        Engine::Log::Error("ParseLevelTypeAndIDNo --> levelID format is wrong!");
        return LevelInfo{LevelType::Main, 0};
    }
    return LevelInfo{LevelType::Main, number};
}

}  // namespace Plumwick::Levels
