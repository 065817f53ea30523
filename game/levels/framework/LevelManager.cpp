#include "game/levels/framework/LevelManager.h"

#include <cctype>
#include <charconv>
#include <stdexcept>

#include "engine/log/Log.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/shell/SaveData/ProgressionSaveData.h"
#include "game/shell/SaveData/SaveManagerService.h"

namespace Plumwick::Levels {

Engine::Task<bool> LevelManager::StartLevelAsync(int32_t levelNo) {
    if (s_isSuccessScreenOpen) {
        co_return false;
    }
    Engine::Log::Info("[LevelManager] StartLevelAsync(" + std::to_string(levelNo) +
                      ") asked; the level flow is not installed, nothing opens");
    co_return false;
}

void LevelManager::StartLatestReachedLevel() {
    if (s_isSuccessScreenOpen) {
        return;
    }
    Engine::Ref<LevelManager> self(this);
    [](Engine::Ref<LevelManager> manager) -> Engine::Task<> {
        try {
            if (LevelManager* live = manager.Get()) {
                const int32_t reached = co_await live->GetReachedLevelNoAsync();
                if (LevelManager* still = manager.Get()) {
                    co_await still->StartLevelAsync(reached);
                }
            }
        } catch (const std::exception& error) {
            Engine::Log::Error(std::string("[LevelManager] StartLatestReachedLevel failed: ") + error.what());
        }
    }(self).Forget();
}

Engine::Task<> LevelManager::StartNextLevelAsync() {
    Engine::Log::Info("[LevelManager] StartNextLevelAsync asked; the level flow is not installed, nothing opens");
    co_return;
}

void LevelManager::FinishLevel(LevelFinishStatus status) {
    if (status != LevelFinishStatus::Success && status != LevelFinishStatus::Skip) {
        throw std::out_of_range("LevelManager::FinishLevel: status must be Success or Skip");
    }
    Engine::Log::Info(std::string("[LevelManager] FinishLevel(") +
                      (status == LevelFinishStatus::Success ? "Success" : "Skip") +
                      ") asked; the level flow is not installed");
}

Engine::Task<> LevelManager::UnloadLevelSceneAsync() {
    co_return;
}

Engine::Task<int32_t> LevelManager::GetReachedLevelNoAsync() {
    LevelSupplierBase* supplier = CurrentLevelSupplier();
    if (supplier == nullptr) {
        co_return 1;
    }
    co_return co_await supplier->GetReachedLevelNoAsync();
}

LevelSupplierBase* LevelManager::CurrentLevelSupplier() {
    if (_supplier == nullptr && _saveManagerService != nullptr &&
        _saveManagerService->GetProgressionSaveData() != nullptr) {
        _supplier = std::make_unique<LevelSupplierBase>(_saveManagerService->GetProgressionSaveData(),
                                                        TotalLevelCount());
    }
    return _supplier.get();
}

int32_t LevelManager::CurrentLevelId() {
    if (_currentLevelId == 0) {
        if (const Engine::Scene* active = Engine::SceneManager::ActiveScene()) {
            const std::string& name = active->Name();
            size_t first = 0;
            while (first < name.size() && std::isdigit(static_cast<unsigned char>(name[first])) == 0) {
                ++first;
            }
            size_t last = first;
            while (last < name.size() && std::isdigit(static_cast<unsigned char>(name[last])) != 0) {
                ++last;
            }
            int32_t number = 0;
            if (last > first &&
                std::from_chars(name.data() + first, name.data() + last, number).ec == std::errc()) {
                _currentLevelId = number;
            }
        }
    }
    return _currentLevelId;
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
