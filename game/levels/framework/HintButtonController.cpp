#include "game/levels/framework/HintButtonController.h"

#include "engine/log/Log.h"

void HintButtonController::Initialize() {
    Engine::Log::Info("[HintButtonController] Initialize; the hint button is a stand-in");
}
