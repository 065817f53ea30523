#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class TweenAnimation;
}

namespace Plumwick::Tools {
class AutoColorTween;
class Toucher;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// Buttons switching their lines on and off; every line in its wanted state wins.
class Level87 final : public MainLevelBase {
public:
    // One line and its button.
    struct LineColorChanger {
        Engine::Ref<Tools::Toucher> ButtonToucher;
        bool isLineEnabled = false;
        bool ShouldEnableForWin = false;
        Engine::Ref<Tools::AutoColorTween> LineColorTween;
        Engine::Ref<AnimationTrigger> LineOuterAnimationTrigger;
        std::vector<Engine::Ref<Engine::TweenAnimation>> ButtonFallingAnimations;

        // Collects the tween animations on the button and its active children.
        void Init();
        void ChangeLineStatus();
    };

    // Seconds from the win to the buttons' drop.
    static constexpr float DROP_DELAY = 0.5f;

    std::vector<LineColorChanger> lineColorChangers;
    Engine::Color greenColor{0.3137255f, 0.7882353f, 0.5058824f, 1.0f};
    std::string boost_On_SFX;
    std::string boost_Off_SFX;

protected:
    void Start() override;

private:
    void OnButtonClicked(size_t index);
    void PlaySound(const LineColorChanger& line) const;
    void CheckWin();
    void DisableTouchers();

    bool _won = false;
};

}  // namespace Plumwick::Levels
