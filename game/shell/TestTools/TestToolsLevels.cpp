/*
 * Finishes the current level with the given status through the service locator's level manager. If
 * the locator or the manager is missing, it logs an error and returns normally.
 */
#include "game/shell/TestTools/TestToolsLevels.h"

#include "engine/log/Log.h"
#include "game/common/Services/GameServices.h"
#include "game/levels/framework/LevelManager.h"

namespace Plumwick::TestTools {

void FinishCurrentLevel(Levels::LevelFinishStatus status) {
    GameServices* services = GameServices::Instance();
    Levels::LevelManager* levels = services != nullptr ? services->LevelManager() : nullptr;
    if (levels == nullptr) {
        Engine::Log::Error("TestTools --> no LevelManager to finish the level");
        return;
    }
    levels->FinishLevel(status);
}

}  // namespace Plumwick::TestTools
