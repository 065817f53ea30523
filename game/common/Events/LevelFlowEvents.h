#pragma once

#include <cstdint>

#include "engine/scene/Event.h"

namespace Plumwick::Levels {

// The level flow's static events that folders below the level framework listen to. LevelManager
// raises them and hands them out as its own (LevelManager::OnLevelStarted).
class LevelFlowEvents final {
public:
    LevelFlowEvents() = delete;

    // Raised with the level number as the last step of a start's announcement.
    static Engine::Event<int32_t>& OnLevelStarted();
};

}  // namespace Plumwick::Levels
