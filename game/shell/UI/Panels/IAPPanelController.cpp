#include "game/shell/UI/Panels/IAPPanelController.h"

#include "engine/log/Log.h"

namespace Plumwick {

void IAPPanelController::Show(std::function<void()>) {
    Engine::Log::Info(ASKED_TO_OPEN_LINE);
}

void IAPPanelController::Show() {
    Engine::Log::Info(ASKED_TO_OPEN_LINE);
}

void IAPPanelController::Show(bool) {
    Engine::Log::Info(ASKED_TO_OPEN_LINE);
}

}  // namespace Plumwick
