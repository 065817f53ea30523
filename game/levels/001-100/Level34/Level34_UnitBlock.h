#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class AnimationTrigger;

namespace Plumwick::Tools {
class AutoColorTween;
}

namespace Plumwick::Levels {

// One bar of a sound block: lit once the reading reaches its level, dropped as a falling copy on a
// reset.
class Level34_UnitBlock final : public Engine::Component {
public:
    // A copy of the bar that falls away while the bar empties; its object is off otherwise.
    Engine::Ref<::AnimationTrigger> fallingTransform;
    Engine::Ref<Tools::AutoColorTween> colorTween;
    // Optional: played when the block is completed.
    Engine::Ref<::AnimationTrigger> correctedEffect;
    // dB at which the bar lights; set by the block on start.
    float DesibelLevel = 0.0f;

    bool IsFilled() const { return isFilled; }

    void Initialize(float blockDesibelLevel) { DesibelLevel = blockDesibelLevel; }
    void FillBlock();
    void ResetBlock();
    void EnableCorrectedEffect();
    // Tweens back to the unlit colour; the level itself never empties a bar this way.
    void EmptyBlock();

private:
    bool isFilled = false;
};

}  // namespace Plumwick::Levels
