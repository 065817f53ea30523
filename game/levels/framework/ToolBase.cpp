#include "game/levels/framework/ToolBase.h"

#include "game/levels/framework/Helpers.h"

namespace Plumwick::Tools {

Engine::Camera* ToolBase::MainCamera() {
    return Helpers::MainCamera();
}

bool ToolBase::IsMouseOverUI() {
    return Helpers::IsMouseOverUI();
}

glm::vec2 ToolBase::GetMousePosition() {
    return Helpers::GetMousePos();
}

}  // namespace Plumwick::Tools
