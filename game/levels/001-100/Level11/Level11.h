#pragma once

#include <string>
#include <vector>

#include "core/Animations/TweenAnimationParams.h"
#include "engine/audio/SoundHandle.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Plumwick::Tools {
class ToucherMultiTouch;
}

namespace Plumwick::Levels {

// Two buttons: a tap lights a mark only while the other button is held by a second finger; a tap
// without the hold puts every mark out again. All marks lit wins.
class Level11 final : public MainLevelBase {
public:
    Engine::Ref<Tools::ToucherMultiTouch> holdButtonToucher;
    Engine::Ref<Tools::ToucherMultiTouch> tapButton;
    // One mark per tap needed.
    std::vector<Engine::Ref<AnimationTrigger>> tapAnimations;
    std::vector<TweenAnimationParams> tappedAnimation;
    std::vector<TweenAnimationParams> unTappedAnimation;
    std::string holdSFX;
    std::string buttonSFX;

    bool IsHolding() const { return isHolding; }
    int TappedCount() const { return tappedCount; }

protected:
    void Start() override;
    // The win switches the buttons off, so a hold that is still down is never released: its
    // looping sound ends with the level instead.
    void OnDisable() override;

private:
    void OnHoldStarted();
    void OnHoldEnded();
    void OnTapped();

    bool isHolding = false;
    Engine::SoundHandle holdSoundResult;
    int tappedCount = 0;
};

}  // namespace Plumwick::Levels
