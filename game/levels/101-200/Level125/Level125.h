/*
 * Declares a level whose state is one colour index, a count of broken walls and two flags for
 * resetting and completed. The public fields are filled in by whoever builds the scene and are
 * read from Start onwards. Private methods carry sensor readings to wall colours and ball contacts
 * to a break or a reset, and the getters expose the outcome.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/math/Color.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class Collider2D;
class ParticleSystem;
class SpriteRenderer;
}  // namespace Engine

namespace Plumwick::Tools {
class Dragger;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// Turning the phone steps the walls through a colour cycle; a ball dragged into a wall of its own
// colour breaks both, any other colour resets everything. Every wall broken wins.
class Level125 final : public MainLevelBase {
public:
    // Auto and Gyroscope both prefer the gyroscope; Accelerometer rules it out.
    enum class RotationInputMode : int32_t { Auto = 0, Gyroscope = 1, Accelerometer = 2 };

    static constexpr float COLOR_TOLERANCE = 0.15f;
    static constexpr float COLOR_TWEEN_SECONDS = 0.25f;

    // The pieces of one wall. References may be empty: the level checks each before use, but a
    // wall without a sprite or an emitter cannot be broken.
    struct WallData {
        Engine::Ref<Engine::SpriteRenderer> WallSprite;
        Engine::Ref<Tools::TriggerEmitter> TriggerEmitter;
        Engine::Ref<Engine::ParticleSystem> ExploveParticle;
        Engine::Ref<Engine::SpriteRenderer> OutlineSprite;
        Engine::Ref<AnimationTrigger> ColorChangeAnimation;
        bool IsBroken = false;

        void SetVisualAndPhysics(bool on);
    };

    // The pieces of one ball. Its sprite's colour is what a wall has to match.
    struct BallData {
        Engine::Ref<Engine::SpriteRenderer> BallSprite;
        Engine::Ref<Tools::TriggerEmitter> TriggerEmitter;
        Engine::Ref<Engine::ParticleSystem> ExploveParticle;
        Engine::Ref<AnimationTrigger> OutlineAnimation;
        Engine::Ref<Tools::Dragger> Dragger;

        void SetVisualAndPhysics(bool on);
    };

    // Red, green and blue each closer than COLOR_TOLERANCE; alpha is not compared.
    static bool IsColorApproximate(const Engine::Color& a, const Engine::Color& b);

    RotationInputMode inputMode = RotationInputMode::Auto;
    // ResetLevel gives every wall this scale, so it has to equal the one the walls were built
    // with.
    glm::vec3 _wallDefaultScale{0.7f, 0.8f, 1.0f};
    std::vector<WallData> _walls;
    // Must keep its size once Start has run, because the listeners refer to its elements.
    std::vector<BallData> _balls;
    // In turning order. When empty, turns change nothing and the walls keep the default colour.
    std::vector<Engine::Color> _colors;
    Engine::Color defaultColor{1.0f, 1.0f, 1.0f, 1.0f};
    float _failResetDelay = 0.5f;
    // The rotation rate has to exceed this; exactly 3.0 is no turn.
    float _rotationSpeedThreshold = 3.0f;
    float _changeCooldown = 0.5f;
    float _winColorChangeDelay = 0.25f;
    float _winDelay = 1.0f;
    std::string wallBreakSFX = "45_Poof_Explosion_Pop";
    std::string wrongColorSFX = "24_Wrong_Shake";
    std::string colorChangeSFX = "10_Shake";
    // Least change of the smoothed reading from one frame read to the next, also exclusive.
    float _accelerationDeltaThreshold = 0.35f;
    // A higher value follows the raw reading faster, so the same swing gives a bigger step.
    float _accelerometerSmoothing = 8.0f;

    // Also run after a wrong touch.
    void ResetLevel();

    RotationInputMode ResolvedInputMode() const { return _resolvedInputMode; }
    int CurrentColorIndex() const { return _currentColorIndex; }
    int BrokenWallsCount() const { return _brokenWallsCount; }
    bool IsReseting() const { return _isReseting; }

protected:
    void Start() override;
    void Update() override;

private:
    void InitInput();
    bool IsDeviceRotating();
    bool IsAccelerometerRotating();
    void AdvanceColor();
    void UpdateWallColors();
    void OnBallCollision(BallData& ball, Engine::Collider2D& other);
    void CheckColorMatch(BallData& ball, WallData& wall);
    void BreakWallAndBall(BallData& ball, WallData& wall);
    void OnBallDragEnd(BallData& ball);

    // Holds Gyroscope or Accelerometer, never Auto.
    RotationInputMode _resolvedInputMode = RotationInputMode::Accelerometer;
    glm::vec3 _smoothedAcceleration{0.0f};
    glm::vec3 _previousAcceleration{0.0f};
    bool _hasAccelerationSample = false;
    // -1 stands for the default colour; otherwise an index into _colors.
    int _currentColorIndex = -1;
    int _brokenWallsCount = 0;
    bool _isReseting = false;
    bool _isLevelCompleted = false;
    // On the clock of Time::TimeSinceStart. Zero lets the very first turn through.
    double _nextChangeTime = 0.0;
};

}  // namespace Plumwick::Levels
