#include "game/levels/framework/CircleMultipleToucherButtonOnSprite.h"

namespace Plumwick::Tools {

void CircleMultipleToucherButtonOnSprite::Start() {
    if (ToucherMultiTouch* target = multipleToucher.Get()) {
        target->onPress.Subscribe(*this, &CircleMultipleToucherButtonOnSprite::ToucherOnPressed);
        target->onRelease.Subscribe(*this, &CircleMultipleToucherButtonOnSprite::ToucherOnReleased);
    }
}

void CircleMultipleToucherButtonOnSprite::OnDestroy() {
    if (ToucherMultiTouch* target = multipleToucher.Get()) {
        target->onPress.Unsubscribe(*this, &CircleMultipleToucherButtonOnSprite::ToucherOnPressed);
        target->onRelease.Unsubscribe(*this, &CircleMultipleToucherButtonOnSprite::ToucherOnReleased);
    }
}

}  // namespace Plumwick::Tools
