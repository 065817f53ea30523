#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/async/Routine.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;
class ScreenshotController;

namespace Engine {
class ParticleSystem;
class SpriteRenderer;
class Transform;
}  // namespace Engine

namespace Plumwick::Levels {

// Balls swinging side to side, each at its own rate, are frozen by a screenshot: lined up, they
// slide together to the middle and win; otherwise they burst and swing again from the start.
class Level300 final : public MainLevelBase {
public:
    struct Ball {
        enum class StartDirection { Left = -1, Right = 1 };

        Engine::Ref<Engine::Transform> Transform;
        Engine::Ref<Engine::SpriteRenderer> Renderer;
        // Optional.
        Engine::Ref<Engine::ParticleSystem> ShatterParticle;
        // Optional.
        Engine::Ref<AnimationTrigger> OutlineAnimation;
        // Odd rates (1, 3, 5, 7) bring every ball to the ends of its swing together.
        float FrequencyMultiplier = 1.0f;
        StartDirection MoveDirection = StartDirection::Right;
        glm::vec3 InitialPosition{0.0f};
    };

    static constexpr const char* MISSING_CONTROLLER =
        "\u26a0\ufe0f ScreenshotController sahnede bulunamad\u0131!";
    static constexpr float SLIDE_SECONDS = 0.3f;
    static constexpr float BURST_AFTER_SECONDS = 1.0f;
    static constexpr float RETURN_AFTER_SECONDS = 1.2f;
    static constexpr float FADE_SECONDS = 0.2f;
    static constexpr float WIN_COLOR_DELAY = 1.0f;
    static constexpr float WIN_DELAY = 2.5f;

    // Audio & Haptics
    std::string _loopSFX = "300_Loop_Sequence";
    std::string _explodeSFX = "131_Space_Explosion_Poof";
    Engine::Ref<::ScreenshotController> _screenshotController;
    // Ball Settings
    // The first ball is the one the others line up with.
    std::vector<Ball> _balls;
    float _horizontalDistance = 3.0f;
    float _baseTimeSpeed = 1.0f;
    // Mechanic Settings
    float _alignmentTolerance = 0.15f;
    float _slowdownZone = 0.5f;

    // Every x within `distance` of the first; true for one value or none.
    static bool AllWithin(const std::vector<float>& xs, float distance);

    float SimulationTime() const { return _simulationTime; }
    bool IsFrozen() const { return _isFrozen; }
    bool IsResetting() const { return _isResetting; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::vector<float> BallXs() const;
    void OnScreenshotTaken();
    Engine::Routine SuccessSequence();
    Engine::Routine FailureSequence();
    void StopLoop();

    float _simulationTime = 0.0f;
    bool _isFrozen = false;
    bool _isResetting = false;
};

}  // namespace Plumwick::Levels
