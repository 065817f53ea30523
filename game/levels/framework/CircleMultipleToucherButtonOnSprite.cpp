/*
 * Connects only press and release to the inherited handlers; the base Start is not called, so the
 * base toucher stays unconnected.
 */
#include "game/levels/framework/CircleMultipleToucherButtonOnSprite.h"

namespace Plumwick::Tools {

void CircleMultipleToucherButtonOnSprite::Start() {
    if (ToucherMultiTouch* target = multipleToucher.Get()) {
        Listen(target->onPress, &CircleMultipleToucherButtonOnSprite::ToucherOnPressed);
        Listen(target->onRelease, &CircleMultipleToucherButtonOnSprite::ToucherOnReleased);
    }
}

}  // namespace Plumwick::Tools
