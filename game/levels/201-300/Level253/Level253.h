#pragma once

#include <string>
#include <vector>

#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

namespace Engine {
class SpriteRenderer;
}

namespace Plumwick::Tools {
class ToucherMultiTouch;
}

namespace Plumwick::Levels {

// Hold every circle at once, one finger each. Lifting a finger first pops that circle, and a moment
// later all circles are back.
class Level253 final : public MainLevelBase {
public:
    struct CircleItem {
        Engine::Ref<Tools::ToucherMultiTouch> toucher;
        Engine::Ref<Engine::SpriteRenderer> spriteRenderer;
        bool spriteEnabledAtStart = true;
        bool child0ActiveAtStart = false;
    };

    std::vector<CircleItem> _circles;
    // Reset
    float _resetDelay = 1.0f;
    // Audio & Haptics
    std::string boost = "87_Boost_On";

    bool IsWon() const { return _won; }
    bool IsResetting() const { return _resetting; }
    bool IsCirclePressed(size_t index) const {
        return index < _circlePressing.size() && _circlePressing[index];
    }

protected:
    void Start() override;

private:
    void OnCirclePress(size_t index);
    void OnCircleRelease(size_t index);
    bool AreAllCirclesPressed() const;
    void DisableAllTouchers();
    void TriggerWinAnimations();
    void FailSingleCircle(size_t index);
    void SoftReset();

    std::vector<bool> _circlePressing;
    bool _won = false;
    bool _resetting = false;
};

}  // namespace Plumwick::Levels
