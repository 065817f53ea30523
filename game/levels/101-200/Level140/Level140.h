/*
 * Declares the battery level's component: public references and settings that the scene builder
 * fills in, read-only state for tests, and the private steps behind them. The engine callbacks
 * drive everything; the private methods share the completion flag, the mode chosen at the start
 * and the target fill.
 */
#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;
class LevelText;

namespace Engine {
class Image;
class ParticleSystem;
class SpriteRenderer;
class Transform;
class UIText;
}  // namespace Engine

namespace Plumwick::Tools {
class ParticleFillListener;
}

namespace Plumwick::Levels {

// A battery to fill by plugging the phone in; a phone already plugged in at the start is unplugged
// instead. The mode is fixed when the level starts.
class Level140 final : public MainLevelBase {
public:
    // These three are tinted together; fillImage also shows the progress through its fill amount.
    Engine::Ref<Engine::Image> bgImage;
    Engine::Ref<Engine::Image> fillImage;
    Engine::Ref<Engine::Image> frameImage;
    Engine::Ref<::LevelText> levelText;
    // The cable and its sparks.
    Engine::Ref<Engine::Transform> chargingParent;
    // The parts of the cable that take the battery's colour. A sprite left out keeps the colour it
    // was built with.
    std::vector<Engine::Ref<Engine::SpriteRenderer>> chargingSprites;
    Engine::Ref<AnimationTrigger> outlineAnimation;
    Engine::Ref<Engine::ParticleSystem> chargingParticles;
    Engine::Ref<Tools::ParticleFillListener> particleListener;
    // A share of the full battery, so 0.02 means fifty particles.
    float fillPerParticle = 0.02f;
    float smoothFillDuration = 0.2f;
    float colorTransitionDuration = 0.5f;
    // Only the red, green and blue of these three colours are applied; each graphic keeps its own
    // alpha.
    Engine::Color notChargingColor{0.91f, 0.48f, 0.44f, 1.0f};
    Engine::Color chargingColor{0.98f, 0.73f, 0.28f, 1.0f};
    Engine::Color winColor{0.31f, 0.79f, 0.51f, 1.0f};
    // Sound names must match those registered by the scene.
    std::string staticLoopSFX = "8_Static_Loop";
    std::string unplugSFX = "126_Spark_Electricity_2";
    std::string plugInSFX = "140_Sequence_Charging";
    bool simulateChargingInEditor = false;

    // Static, so the cable's completion callback can ask without holding the level.
    static bool IsDeviceCharging();
    static Engine::Color GetColorWithOriginalAlpha(const Engine::Color& color, float alpha);

    void ToggleEditorCharging() { simulateChargingInEditor = !simulateChargingInEditor; }

    // True when the phone was plugged in at the start: unplugging wins.
    bool StartedAsCharging() const { return _startedAsCharging; }
    bool IsLevelCompleted() const { return _isLevelCompleted; }
    // Changes in charge mode only: true from plugging in until the plug is pulled.
    bool ActionTriggered() const { return _actionTriggered; }
    // Where the gauge is heading, from 0 to 1; the image may still lag behind it.
    float TargetFillAmount() const { return _targetFillAmount; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetupDischargeMode();
    void SetupChargeMode();
    void UpdateDischargeMode();
    void UpdateChargeMode();
    void StartFillingProcess();
    void OnParticleHitTarget();
    void StopFillingProcess();
    void HandleUnplugged();
    void FinishLevel();
    void SetColors(const Engine::Color& color, bool instant);
    void SmoothChangeParticleColor(const Engine::Color& color, float duration);
    void ApplyColorToParticles(const Engine::Color& color);

    bool _isLevelCompleted = false;
    bool _startedAsCharging = false;
    bool _actionTriggered = false;
    // Taken from levelText in Start, to be tinted with the battery.
    Engine::Ref<Engine::UIText> _labelText;
    float _targetFillAmount = 0.0f;
    // The cable's resting pose, where its arrival ends and from which its drop is measured.
    glm::vec3 _defaultScale{1.0f};
    glm::vec3 _defaultLocalPos{0.0f};
    Engine::Tween _particleColorTween;
};

}  // namespace Plumwick::Levels
