/*
 * Starts level 1 for a player who has not got past it, and catches exceptions, a missing level
 * manager included, to log their text instead of passing them to the caller.
 */
#include "game/levels/framework/FirstLevelAutoOpenManager.h"

#include <exception>
#include <stdexcept>

#include "core/Utilities/LogInfo.h"
#include "engine/log/Log.h"
#include "game/levels/framework/LevelManager.h"

namespace Plumwick::Levels {

Engine::Task<> FirstLevelAutoOpenManager::CheckForFirstLevelAutoOpenAsync() {
    std::string failure;
    try {
        if (_levelManager == nullptr) {
            throw std::logic_error("no level manager");
        }
        const int32_t reached = co_await _levelManager->GetReachedLevelNoAsync();
        // A reached number of 0 or 1 starts level 1; from 2 on nothing is opened.
        if (reached < 2) {
            co_await _levelManager->StartLevelAsync(1);
        }
    } catch (const std::exception& error) {
        failure = error.what();
    } catch (...) {
        failure = "unknown error";
    }
    if (!failure.empty()) {
        Engine::Log::Error(KerboStudio::Core::Utilities::LogInfo("FirstLevelAutoOpenManager",
                                                                 "CheckForFirstLevelAutoOpenAsync", failure)
                               .ToString());
    }
}

}  // namespace Plumwick::Levels
