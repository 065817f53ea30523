#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"
#include "game/levels/kit/ToucherClicks.h"

class AnimationTrigger;

namespace Engine {
class SceneObject;
class Transform;
}  // namespace Engine

namespace Plumwick::Tools {
class AutoColorTween;
class Toucher;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// Number buttons pressed in one hidden order. A wrong press shakes that button, shows it broken and
// starts the order over a moment later.
class Level242 final : public MainLevelBase {
public:
    struct NumberButton {
        int number = 0;
        Engine::Ref<Engine::Transform> tr;
        Engine::Ref<Tools::Toucher> toucher;
        Engine::Ref<Tools::AutoColorTween> buttonShapeColorTween;
        Engine::Ref<::AnimationTrigger> buttonShapeFx;
        Engine::Ref<::AnimationTrigger> ringFx;
        // Shown while the button is broken.
        Engine::Ref<Engine::SceneObject> cracks;
        bool broken = false;
    };

    static constexpr float SHAKE_SECONDS = 0.4f;
    static constexpr float SHAKE_STRENGTH = 25.0f;
    static constexpr int SHAKE_VIBRATO = 10;
    static constexpr float SHAKE_RANDOMNESS = 90.0f;
    // Unscaled seconds from a wrong press to the reset.
    static constexpr float RESET_AFTER = 0.6f;
    static constexpr float RESET_COLOR_SECONDS = 0.1f;
    static constexpr float WIN_COLOR_DELAY = 1.0f;
    static constexpr float WIN_DELAY = 2.5f;

    // Buttons
    std::vector<NumberButton> buttons;
    Engine::Color buttonColor{1.0f, 1.0f, 1.0f, 1.0f};
    // Correct Order
    std::vector<int> correctOrder{3, 7, 5, 8};
    // Win Animation
    std::vector<Engine::Ref<::AnimationTrigger>> winFXs;
    // Audio
    std::string counterHit_SFX;
    std::string staticWrong_SFX;

    int CurrentIndex() const { return _currentIndex; }

    // Called by name from a scene animation.
    void SequenceComplete();
    void Fail();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnButtonPressed(NumberButton& button);
    void Correct(NumberButton& button);
    void Wrong(NumberButton& button);
    void ResetLevel();
    void WinTriggerAnimations();

    int _currentIndex = 0;
    Kit::ToucherClicks _clicks;
};

}  // namespace Plumwick::Levels
