/*
 * Answers level-count queries by looking up the level manager afresh each time, so no pointer to
 * it is kept between calls.
 */
#include "game/shell/UI/Settings/LevelManagerLevelCounts.h"

#include "game/common/Services/GameServices.h"
#include "game/levels/framework/LevelManager.h"

namespace Plumwick {
namespace {

// Null when either the service locator or its level manager is absent; both counts then fall back
// to 0.
const Levels::LevelManager* CurrentLevelManager() {
    const GameServices* services = GameServices::Instance();
    return services != nullptr ? services->LevelManager() : nullptr;
}

}  // namespace

int LevelManagerLevelCounts::TotalLevelCountEn() const {
    const Levels::LevelManager* levelManager = CurrentLevelManager();
    return levelManager != nullptr ? levelManager->TotalLevelCountEn() : 0;
}

int LevelManagerLevelCounts::TotalLevelCountGlobal() const {
    const Levels::LevelManager* levelManager = CurrentLevelManager();
    return levelManager != nullptr ? levelManager->TotalLevelCountGlobal() : 0;
}

}  // namespace Plumwick
