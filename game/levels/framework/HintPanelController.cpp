#include "game/levels/framework/HintPanelController.h"

#include "engine/log/Log.h"

void HintPanelController::Initialize() {
    Engine::Log::Info("[HintPanelController] Initialize; the hint panel is a stand-in");
}
