/*
 * Subscribes to the level-started event just before the harness boots, finishes each started level
 * as skipped, and drops the subscription on destruction.
 */
#include "tests/support/SkipOnLevelStart.h"

#include <cstdint>

#include "engine/tween/Tweens.h"
#include "game/common/Services/GameServices.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/framework/LevelManager.h"

namespace Plumwick::Testing {

SkipOnLevelStart::SkipOnLevelStart(LevelHarness::Options& options) {
    // The hook captures this, so the object must still exist when the harness boots.
    options.beforeBoot = [this] {
        _token = Levels::LevelManager::OnLevelStarted().Subscribe([](int32_t) {
            Engine::Tweens::DelayedCall(0.0f, [] {
                GameServices::Instance()->LevelManager()->FinishLevel(Levels::LevelFinishStatus::Skip);
            });
        });
    };
}

SkipOnLevelStart::~SkipOnLevelStart() {
    Levels::LevelManager::OnLevelStarted().Unsubscribe(_token);
}

}  // namespace Plumwick::Testing
