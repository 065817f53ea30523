#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Ref.h"
#include "game/levels/kit/tilt/TiltBallIntoBoxLevel.h"
#include "game/levels/kit/trace/TraceMaker.h"

namespace Plumwick::Levels {

// Tilt the phone to steer the ball into the box, which fills up as the ball lands in it.
class Level4 final : public TiltBallIntoBoxLevel {
public:
    // Sliced: its height grows as the box fills.
    Engine::Ref<Engine::SpriteRenderer> fillingEffect;
    // Optional.
    Engine::Ref<Tools::TraceMaker> traceMaker;

protected:
    void OnBallInBox() override;
};

}  // namespace Plumwick::Levels
