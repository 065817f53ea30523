#pragma once

#include <vector>

#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Plumwick::Tools {
class AutoColorTween;
}

namespace Plumwick::Levels {

class Level34_UnitBlock;

// A column of bars over a line: the bars light from the bottom as the reading rises towards the
// block's target loudness.
class Level34_SoundBlock final : public Engine::Component {
public:
    // Seconds between two bars falling out on a reset.
    static constexpr float RESET_STEP_SECONDS = 0.1f;
    static constexpr float FADE_IN_SECONDS = 1.0f;
    static constexpr int FADE_IN_STEP_MS = 200;

    // Lowest first.
    std::vector<Engine::Ref<Level34_UnitBlock>> unitBlocks;
    float targetDesibelLevel = -5.0f;
    // The line under the block; its object carries the line's sprite.
    Engine::Ref<Tools::AutoColorTween> lineColorChanger;

    float TargetDesibelLevel() const { return targetDesibelLevel; }
    // Every bar reached.
    bool IsCorrected() const { return isCorrected; }
    // The lowest bar reached, the top one not yet.
    bool IsFilling() const { return isFilling; }

    // Spreads the bars' levels evenly from the silence threshold up to the target.
    void Initialize(float desibelThreshold);
    void SetBlocks(float currentDesibel);
    void ForceComplete();
    void ResetBlocks();
    void EnableCorrectedEffect();
    // Fades the line in, then the bars one after another.
    Engine::Task<> AnimateBlockView();

private:
    bool isCorrected = false;
    bool isFilling = false;
};

}  // namespace Plumwick::Levels
