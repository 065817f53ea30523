#pragma once

#include "engine/scene/Ref.h"
#include "game/levels/framework/CircleButtonOnSprite.h"
#include "game/levels/framework/ToucherMultiTouch.h"

namespace Plumwick::Tools {

// The pressed-button look over a ToucherMultiTouch instead of a Toucher: press and release only,
// no click and no exit.
class CircleMultipleToucherButtonOnSprite final : public CircleButtonOnSprite {
public:
    Engine::Ref<ToucherMultiTouch> multipleToucher;

protected:
    void Start() override;
};

}  // namespace Plumwick::Tools
