#pragma once

#include <string>

#include "engine/async/Routine.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class LevelText;
class ToucherScalerOnClick;

namespace Engine {
class Collider2D;
class SceneObject;
class SpriteRenderer;
class Transform;
}  // namespace Engine

namespace Plumwick::Tools {
class Dragger;
class Toucher;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// Two short strips dropped onto the half-full long strip fill it; then the button opens.
class Level46 final : public MainLevelBase {
public:
    static constexpr const char* MEDIUM_BAR_TAG = "CustomTag1";
    static constexpr const char* SMALL_BAR_TAG = "CustomTag2";
    // Fractions of the long strip: its start and what each short strip brings.
    static constexpr float START_FILL = 0.5f;
    static constexpr float MEDIUM_BAR_AMOUNT = 0.3f;
    static constexpr float SMALL_BAR_AMOUNT = 0.2f;
    // A strip's width is its fraction times this many world units.
    static constexpr float WIDTH_PER_FILL = 4.0f;
    // The button's label, among the level's texts.
    static constexpr int BUTTON_TEXT_INDEX = 2;

    // The long strip after `amount` is added to `filled`, never over full.
    static float AddFill(float filled, float amount);
    static bool IsFull(float filled) { return filled >= 1.0f; }

    Engine::Ref<Tools::TriggerEmitter> longBarTE;
    Engine::Ref<Engine::Transform> longBarBasePoint;
    Engine::Ref<Engine::SpriteRenderer> longBarSpriteRenderer;
    Engine::Ref<Engine::SpriteRenderer> firstBarSpriteRenderer;
    Engine::Ref<Engine::SpriteRenderer> thirdBarSpriteRenderer;
    Engine::Ref<::LevelText> buttonText;
    Engine::Ref<::LevelText> levelText;
    Engine::Ref<Tools::Toucher> buttonToucher;
    Engine::Ref<::ToucherScalerOnClick> buttonToucherScaler;
    Engine::Ref<Engine::SceneObject> buttonFillingAnimation;
    Engine::Ref<Engine::SceneObject> buttonOuterAnimation;
    Engine::Ref<Tools::Dragger> smallBarDragger;
    Engine::Ref<Tools::Dragger> mediumBarDragger;
    std::string startSFX;
    std::string slideSFX;

    float FilledAmount() const { return filledAmount; }

protected:
    void Start() override;

private:
    Engine::Routine BarIntroRoutine();
    void OnBarEntered(Engine::Collider2D& other);
    void OpenButton();
    void OnButtonClicked();

    float filledAmount = START_FILL;
};

}  // namespace Plumwick::Levels
