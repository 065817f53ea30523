#pragma once

#include <string>
#include <vector>

#include "core/Animations/TweenAnimationParams.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Plumwick::Tools {
class Toucher;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// A board of numbers, each switched off or on by a tap; solved when exactly the primes are on.
class Level18 final : public MainLevelBase {
public:
    // One number on the board.
    struct Numbers {
        Engine::Ref<Tools::Toucher> numberToucher;
        Engine::Ref<AnimationTrigger> numberAnimation;
        // Given by the level.
        TweenAnimationParams fadeOutAnimation;
        TweenAnimationParams fadeInAnimation;
        bool isActive = true;

        void Initialize(const TweenAnimationParams& fadeOut, const TweenAnimationParams& fadeIn);
        void ChangeActivationType();
    };

    std::vector<Numbers> otherNumbers;
    std::vector<Numbers> primeNumbers;
    TweenAnimationParams fadeOutAnimation;
    TweenAnimationParams fadeInAnimation;
    std::string switchOffFX;
    std::string switchOnFX;

    void CheckWin();
    void PlaySwitchSound(bool isOn);

protected:
    void Start() override;

private:
    void OnNumberClicked(Numbers& number);
};

}  // namespace Plumwick::Levels
