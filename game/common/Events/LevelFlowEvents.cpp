/*
 * Holds the level-start event in a function-local static, built on first call.
 */
#include "game/common/Events/LevelFlowEvents.h"

namespace Plumwick::Levels {

Engine::Event<int32_t>& LevelFlowEvents::OnLevelStarted() {
    static Engine::Event<int32_t> levelStarted;
    return levelStarted;
}

}  // namespace Plumwick::Levels
