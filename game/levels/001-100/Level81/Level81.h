#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Plumwick::Tools {
class AutoColorTween;
class Toucher;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// Squares tapped in one hidden order; a wrong tap drops the tapped ones and the order starts again.
class Level81 final : public MainLevelBase {
public:
    struct Square {
        Engine::Ref<Tools::Toucher> squareToucher;
        Engine::Ref<Engine::Transform> clickableSquareTransform;
        Engine::Ref<Engine::SceneObject> fallingSquareTransform;
        Engine::Ref<Tools::AutoColorTween> squareColorTween;
        std::vector<Engine::Ref<AnimationTrigger>> clickedAnimationTriggers;
        Engine::Ref<AnimationTrigger> fallingAnimationTrigger;
        // The square's place in the order, from 1.
        int squareCorrectClickIndex = 0;
        bool isClicked = false;

        void MarkCorrect();
        void Reset();
    };

    // Seconds from a wrong tap to the new attempt.
    static constexpr float RESTART_SECONDS = 1.0f;

    std::vector<Square> squares;
    Engine::Ref<Tools::AutoColorTween> textColorTween;
    Engine::Ref<Engine::SceneObject> purpleBackground;
    Engine::Ref<Tools::AutoColorTween> purpleBackgroundColorTween;
    std::string wrong_Shake_SFX;
    std::string piano_hit_SFX;
    std::string drag_purple_SFX;

    int CurrentSquareIndex() const { return currentSquareIndex; }

protected:
    void Start() override;

private:
    void OnSquareClicked(size_t index);
    void CheckWin();
    void FallSquares();
    void SetTouchersActive(bool active);

    int currentSquareIndex = 1;
};

}  // namespace Plumwick::Levels
