/*
 * Switches the test canvas off at Start; an unset reference does nothing.
 */
#include "game/shell/TestTools/TestModeManager.h"

namespace Plumwick {

void TestModeManager::Start() {
    if (Engine::SceneObject* canvas = testModeCanvas.Get()) {
        canvas->SetActive(false);
    }
}

}  // namespace Plumwick
