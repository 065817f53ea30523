/*
 * Switches off the draggable blocks once the ball is in the box, passing over references that
 * yield nothing.
 */
#include "game/levels/001-100/Level77/Level77.h"

#include "game/levels/kit/drag/Dragger.h"

namespace Plumwick::Levels {

void Level77::OnBallInBox() {
    for (const Engine::Ref<Tools::Dragger>& dragger : draggers) {
        if (Tools::Dragger* locked = dragger.Get()) {
            locked->isActive = false;
        }
    }
}

}  // namespace Plumwick::Levels
