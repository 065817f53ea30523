#pragma once

#include <string>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;
class DeviceOrientationDetector;

namespace Engine {
class Collider2D;
class Transform;
}  // namespace Engine

namespace Plumwick::Tools {
class TriggerEmitter;
}

namespace Plumwick::Levels {

// A bar that grows only while the phone is held in landscape and no ball lies in its way; reaching
// its full length wins.
class Level265 final : public MainLevelBase {
public:
    struct BallData {
        Engine::Ref<Engine::Collider2D> collider;
        Engine::Ref<Engine::Transform> transform;
        Engine::Ref<::AnimationTrigger> animationTrigger;
    };

    static constexpr float WIN_COLOR_DELAY_SECONDS = 0.5f;
    static constexpr float WIN_DELAY_SECONDS = 2.0f;

    // Ball Data
    std::vector<BallData> balls;
    // Bar: its local x scale is its length.
    Engine::Ref<Engine::Transform> barTransform;
    std::vector<Engine::Ref<::AnimationTrigger>> barEffects;
    float targetScaleX = 10.0f;
    // x-scale units per second.
    float growSpeed = 4.0f;
    // Detection
    Engine::Ref<Tools::TriggerEmitter> barBlockTrigger;
    Engine::Ref<::DeviceOrientationDetector> orientationDetector;
    std::string ballTag = "MovableBall";
    // Success
    std::vector<Engine::Ref<::AnimationTrigger>> successEffects;
    // Audio
    std::string sub_Bass_Loop_SFX;
    std::string dong_Reverb_SFX;
    // Seconds between haptic pulses while the bar grows.
    float hapticInterval = 0.12f;

    bool CanGrow() const;
    int BlockingCount() const { return _blockingCount; }
    bool IsCompleted() const { return _isCompleted; }

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void HandleBlockEnter(Engine::Collider2D& other);
    void HandleBlockExit(Engine::Collider2D& other);
    const BallData* GetBallData(const Engine::Collider2D& other) const;
    void StartBassLoop();
    void StopBassLoop();
    void StartGrowthHaptics();
    void StopGrowthHaptics();
    Engine::Routine GrowthHaptics();
    void CompleteLevel();

    Engine::RoutineHandle _growthHapticCoroutine;
    int _blockingCount = 0;
    bool _isCompleted = false;
    bool _wasGrowingLastFrame = false;
    bool _isLoopPlaying = false;
};

}  // namespace Plumwick::Levels
