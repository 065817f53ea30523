#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/audio/SoundHandle.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/MainLevelBase.h"
#include "game/levels/kit/readers/DeviceOrientationDetector.h"

class AnimationTrigger;

namespace Engine {
class SpriteRenderer;
}

namespace Plumwick::Tools {
class AutoColorTween;
}

namespace Plumwick::Levels {

// Circles that grow while the phone is held their way: each needs its orientation held for its
// time, in as many stretches as the player likes; when every circle is full the level is won.
class Level28 final : public MainLevelBase {
public:
    struct OrientationCircles {
        // Uniform scales of the growing ring with no progress and with all of it.
        float startRadius = 0.1f;
        float targetRadius = 0.2f;
        float passedTime = 0.0f;
        float requiredTime = 2.0f;
        bool isDone = false;
        std::vector<Engine::Ref<AnimationTrigger>> circleAnimations;
        std::vector<Engine::Ref<Tools::AutoColorTween>> colorTweens;
        DeviceOrientation requiredOrientation = DeviceOrientation::Portrait;
        Engine::Ref<Engine::Transform> circleParentTransform;
        Engine::Ref<Engine::SpriteRenderer> circleGrowingEffect;
        Engine::Ref<Engine::SpriteRenderer> CircleSpriteRenderer;
    };

    Engine::Ref<DeviceOrientationDetector> deviceOrientationDetector;
    std::vector<OrientationCircles> orientationCircles;
    std::string wrongSFX;
    std::string growSFX;

    // The circle of the current orientation, if any circle has it.
    const OrientationCircles* CurrentEffectingCircle() const;
    // The launch has ended and the circles can grow.
    bool Initialized() const { return _initialized; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Engine::Routine LaunchRoutine();
    void OnOrientationChanged(DeviceOrientation orientation);
    void MarkDone(size_t index);
    // Fades the ring in, hands its size to the circle, and runs `followUp` once that is done.
    void FinishGrowingEffect(size_t index, std::function<void()> followUp);
    void CheckWin();
    void StopGrowSound();
    std::optional<size_t> CircleOf(DeviceOrientation orientation) const;

    std::optional<size_t> _current;
    Engine::SoundHandle _growSound;
    bool _initialized = false;
};

}  // namespace Plumwick::Levels
