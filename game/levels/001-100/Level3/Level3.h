#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class SpriteRenderer;
class Transform;
}  // namespace Engine

namespace Plumwick::Tools {
class CircleButtonOnSprite;
class Toucher;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// A light/dark switch near the top-right corner flips the scene and the game's menu button between
// a dark and a light look; tapping the circle three times wins, whatever the switch shows.
class Level3 final : public MainLevelBase {
public:
    // The light/dark switch: a tap moves the knob to the other end and reports the new mode.
    struct SwitchButton {
        Engine::Ref<Tools::Toucher> switchToucher;
        Engine::Ref<Engine::Transform> switchHandle;
        Engine::Ref<Engine::Transform> switchHandleDarkPoint;
        Engine::Ref<Engine::Transform> switchHandleLightPoint;
        bool isDarkMode = false;
        Engine::Ref<Engine::SpriteRenderer> switchHandleSpriteRenderer;
        Engine::Ref<Engine::SpriteRenderer> switchBackgroundSpriteRenderer;
        Engine::Color darkModeBackgroundColor{0.0f, 0.0f, 0.0f, 1.0f};
        Engine::Color darkModeToggleColor{0.0f, 0.0f, 0.0f, 1.0f};
        Engine::Color lightModeBackgroundColor{1.0f, 1.0f, 1.0f, 1.0f};
        Engine::Color lightModeToggleColor{1.0f, 1.0f, 1.0f, 1.0f};
        // Raised with the new isDarkMode after every change.
        Engine::Event<bool> onSwitchChanged;

        // Listens to the switch's taps and puts it in the dark position; raises nothing.
        void Initialize();
        void ChangeSwitch();

    private:
        void ApplyColors(const Engine::Color& background, const Engine::Color& toggle) const;

        // A new Initialize replaces the tap handler.
        Engine::Subscription _click;
        friend class Level3;
    };

    SwitchButton switchButton;
    Engine::Ref<Engine::Transform> switchButtonParentTransform;
    Engine::Ref<Engine::Transform> darkModeTransform;
    Engine::Ref<Engine::Transform> lightModeTransform;
    Engine::Ref<Engine::SpriteRenderer> darkModeSpriteRenderer;
    Engine::Ref<Engine::SpriteRenderer> lightModeSpriteRenderer;
    Engine::Ref<Tools::CircleButtonOnSprite> circleButton;
    std::vector<Engine::Ref<AnimationTrigger>> buttonSuccessAnimations;
    std::string switchSFX;
    std::string firstClickSFX;
    std::string secondClickSFX;
    std::string thirdClickSFX;
    int buttonClickCount = 0;

    void OnSwitchChanged(bool isDark);
    void SetSwitchButtonPosition();

    // Where on the screen the switch stands, as a fraction of its width and height.
    static constexpr float SWITCH_VIEWPORT_X = 0.78f;
    static constexpr float SWITCH_VIEWPORT_Y = 0.92f;

protected:
    void Start() override;

private:
    void OnCircleClicked();
};

}  // namespace Plumwick::Levels
