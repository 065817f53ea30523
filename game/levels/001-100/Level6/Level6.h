#pragma once

#include <vector>

#include "core/Animations/AnimationTrigger.h"
#include "engine/async/Routine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/CircleButtonOnSprite.h"
#include "game/levels/framework/MainLevelBase.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/readers/GravityDirectionSetter.h"

namespace Plumwick::Levels {

// Turn the phone upside down: the 6 grows and recolours and a button shows while it is upside
// down; tapping the button wins. A hint loops after a while without success.
class Level6 final : public MainLevelBase {
public:
    // Seconds the hint shows, then hides, in each round of its loop.
    static constexpr float TUTORIAL_SHOW_SECONDS = 5.0f;
    static constexpr float TUTORIAL_HIDE_SECONDS = 2.0f;
    static constexpr float SIX_SCALE_SECONDS = 0.4f;
    static constexpr float SIX_UPSIDE_DOWN_SCALE = 1.4f;
    static constexpr float BUTTON_FADE_SECONDS = 0.5f;

    Engine::Ref<Tools::GravityDirectionSetter> gravityDirectionSetter;
    // Degrees; the Android build's tolerance is the one given to the setter.
    float upsideDownToleranceAndroid = 25.0f;
    float upsideDownToleranceIOS = 15.0f;
    Engine::Ref<Tools::AutoColorTween> sixTextColorTween;
    Engine::Ref<Tools::CircleButtonOnSprite> circleButtonOnSprite;
    Engine::Ref<Tools::Toucher> buttonToucher;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> buttonSpriteRenderers;
    Engine::Ref<Engine::SceneObject> tutorialObject;
    float tutorialDelay = 15.0f;

protected:
    void Start() override;

private:
    void OnUpsideDownStatusChanged(bool upsideDown);
    void OnButtonClicked();
    void StartTutorial();
    void StopTutorial();
    void SetTutorialVisible(bool visible);
    Engine::Routine TutorialLoop();
    void FadeButton(float from, float to, bool deactivateAtEnd);

    Engine::RoutineHandle _tutorialRoutine;
};

}  // namespace Plumwick::Levels
