#pragma once

#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/framework/MainLevelBase.h"

class DeviceOrientationDetector;

namespace Engine {
class SpriteRenderer;
}  // namespace Engine

namespace Plumwick::Tools {
class TimerBehaviour;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// Keep the liquid in the box for ten seconds: leaning the phone back fills it, tipping it forward
// drains it. A box filled to the brim or drained dry breaks, and the level starts over.
class Level115 final : public MainLevelBase {
public:
    static constexpr float WIN_DURATION = 10.0f;
    static constexpr float FAIL_THRESHOLD = 0.01f;
    static constexpr float START_LEVEL = 0.5f;
    static constexpr float FIRST_START_DELAY = 2.0f;
    static constexpr float RESTART_DELAY = 1.0f;
    static constexpr float RESET_DELAY = 2.0f;
    // The tilt (|z| of gravity, g) from which the level moves at full speed.
    static constexpr float FULL_SPEED_TILT = 0.7f;

    // The share of the top speed a tilt of `g` (z of gravity) moves the level at: a smooth step,
    // nothing upright, all of it from FULL_SPEED_TILT on.
    static float SpeedShare(float g);

    Engine::Ref<Tools::TimerBehaviour> timerBehaviour;
    Engine::Ref<::DeviceOrientationDetector> deviceOrientationDetector;
    Engine::Ref<Engine::SpriteRenderer> liquidSpriteRenderer;
    Engine::Ref<Engine::SpriteRenderer> boxEffectSpriteRenderer;
    Engine::Ref<Engine::SceneObject> normalBox;
    Engine::Ref<Engine::SceneObject> brokenBoxEmptyParent;
    Engine::Ref<Engine::SceneObject> brokenBoxFullParent;
    float tiltSensitivity = 1.0f;
    // Level per second.
    float liquidChangeSpeed = 0.2f;
    float boxEffectDuration = 0.5f;
    float brokenPiecesFallDistance = 3.0f;
    float brokenPiecesFallDuration = 1.0f;
    float brokenPiecesFadeDuration = 1.0f;
    std::string counterHitSFX;
    std::string breakSciFiHitSFX;

    float CurrentLiquidLevel() const { return currentLiquidLevel; }
    bool IsLevelActive() const { return isLevelActive; }

protected:
    void Start() override;
    void Update() override;

private:
    struct PieceStart {
        Engine::Ref<Engine::SpriteRenderer> piece;
        glm::vec3 localPosition{0.0f};
        glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    };

    void StartLevel();
    void OnTimeUpdate(float secondsLeft);
    void OnTimeUp();
    void TiltStep();
    void UpdateLiquidUI();
    void OnFail(bool isEmpty);
    void PlayBoxEffectAnimation();
    void ResetBoxEffect();
    void PlayBrokenBoxAnimation(bool isEmpty);
    void ResetLevel();
    void CacheBrokenBoxPiecesStartStates();
    void ResetBrokenBoxPieces(Engine::SceneObject* parent, const std::vector<PieceStart>& pieces);
    void PlayTimerFadeOut();

    float currentLiquidLevel = START_LEVEL;
    bool isLevelActive = true;
    glm::vec3 initialScale{1.0f};
    std::vector<PieceStart> emptyPiecesStart;
    std::vector<PieceStart> fullPiecesStart;
    int lastSecondAudio = -1;
};

}  // namespace Plumwick::Levels
