#include "game/levels/framework/SkipLevelPanelController.h"

#include "engine/log/Log.h"

void SkipLevelPanelController::Initialize() {
    Engine::Log::Info("[SkipLevelPanelController] Initialize; the paid-skip panel is a stand-in");
}
