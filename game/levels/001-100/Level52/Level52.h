#pragma once

#include <string>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/audio/SoundHandle.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class SpriteRenderer;
class TweenAnimation;
}  // namespace Engine

namespace Plumwick::Tools {
class Toucher;
}

namespace Plumwick::Levels {

// Boxes slide back and forth; tapping them in their fixed order stops them, a tap out of order
// sets the stopped ones moving again.
class Level52 final : public MainLevelBase {
public:
    struct BoxFeature {
        Engine::Ref<Tools::Toucher> BoxToucher;
        // The first plays when the box stops; all play at the win.
        std::vector<Engine::Ref<AnimationTrigger>> BoxToucherAnimationTriggers;
        Engine::Ref<Engine::SpriteRenderer> BoxSpriteRenderer;
        Engine::Ref<Engine::TweenAnimation> boxTween;
        int correctClickIndex = 0;

        // Fades the box in with its effects hidden until it has.
        void ShowBox();
        void StopBox();
        void MoveBox();
    };

    std::vector<BoxFeature> boxFeatures;
    std::string loopSoundSFX;
    std::string correctSFX;
    std::string wrongSFX;

    void StopBox(int boxIndex);
    void MoveBox(int boxIndex);
    int ClickIndex() const { return _clickIndex; }

protected:
    void Start() override;

private:
    Engine::Routine StartRoutine();
    void OnBoxTapped(int boxIndex);
    void WrongMove();

    int _clickIndex = 0;
    Engine::SoundHandle _loopSoundResult;
};

}  // namespace Plumwick::Levels
