#pragma once

#include <string>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;
class LevelText;
class LightMeterReader;

namespace Engine {
class SpriteRenderer;
class TextRenderer;
}  // namespace Engine

namespace Plumwick::Tools {
class AutoColorTween;
class Toucher;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// The camera's light decides the task: a dark start asks for light, a bright one for darkness; an
// overlay follows the light until a button shows, and the button wins.
class Level51 final : public MainLevelBase {
public:
    enum class AmbienceLevel { Dark = 0, Bright = 1 };

    static constexpr float DARK_BELOW = 0.35f;
    static constexpr float DARK_TARGET = 0.8f;
    static constexpr float BRIGHT_TARGET = 0.2f;

    // The ambience a first reading starts; exactly DARK_BELOW is bright.
    static AmbienceLevel AmbienceOf(float firstLuma);
    // How far `luma` has come from `start` toward `target`, 0..1.
    static float Progress(float luma, float start, float target);
    // The reading opens the button.
    static bool Opens(AmbienceLevel level, float luma);

    Engine::Ref<LightMeterReader> lightMeter;
    Engine::Ref<Engine::TextRenderer> debugText;
    Engine::Ref<::LevelText> levelText;
    float passLevelLumaThreshold = 0.3f;
    Engine::Color darkColorText;
    Engine::Color darkColorBackground;
    Engine::Color brightColorText;
    Engine::Color brightColorBackground;
    Engine::Ref<Tools::AutoColorTween> levelTextColorTween;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> buttonSprites;
    float luma = 0.0f;
    Engine::Ref<Tools::Toucher> buttonToucher;
    Engine::Ref<Engine::SpriteRenderer> lightEffect;
    Engine::Ref<AnimationTrigger> buttonClickEffect;
    AmbienceLevel ambientLevel = AmbienceLevel::Dark;
    std::string subBassSFX;

protected:
    void Start() override;
    void Update() override;

private:
    Engine::Routine CalibrationRoutine();
    void OnButtonClicked();
    void OpenButton();
    bool HasReading() const;

    float _targetLuma = 0.0f;
    float _startLuma = 0.0f;
    bool _initialized = false;
    bool _buttonAppeared = false;
};

}  // namespace Plumwick::Levels
