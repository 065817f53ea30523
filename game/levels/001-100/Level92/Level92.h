#pragma once

#include <limits>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/MainLevelBase.h"
#include "game/levels/kit/CachedSound.h"

class AnimationTrigger;

namespace Engine {
class Camera;
class Collider2D;
class SceneObject;
}  // namespace Engine

namespace Plumwick::Tools {
class AutoColorTween;
class Dragger;
class TraceMaker;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// Hot and cold: the red ball is dragged over a board larger than the screen with the camera
// following it; one of five pulses tells how near the hidden green ball is. Touching it wins.
class Level92 final : public MainLevelBase {
public:
    struct PulsePreset {
        Engine::Ref<Engine::SceneObject> root;
    };

    enum class Band { VeryLow, Low, Mid, High, VeryHigh };
    // The band for distance `d`: at or below the nearer bound very high, at or beyond the farther
    // very low, quarters of the span between; the bounds may come in either order.
    static Band BandFor(float d, float minDistance, float maxDistance);

    Engine::Ref<Engine::Transform> levelTextParent;
    Engine::Ref<Tools::AutoColorTween> levelTextColorTween;
    Engine::Ref<Engine::Transform> redRoot;
    Engine::Ref<Tools::Dragger> redDragger;
    Engine::Ref<Tools::TraceMaker> redTrace;
    Engine::Ref<Engine::Transform> greenRoot;
    Engine::Ref<Tools::TriggerEmitter> greenTriggerEmitter;
    Engine::Ref<AnimationTrigger> TargetBallAnimationTrigger;
    Engine::Ref<AnimationTrigger> TargetBallRingAnimationTrigger;
    std::string redBallTag = "CustomTag1";
    PulsePreset veryLow;
    PulsePreset low;
    PulsePreset mid;
    PulsePreset high;
    PulsePreset veryHigh;
    float minDistance = 1.5f;
    float maxDistance = 7.0f;
    float hysteresis = 0.0f;
    std::vector<Engine::Ref<AnimationTrigger>> winAnimationTriggers;
    float winColorDelay = 0.35f;
    float winDelay = 0.35f;
    Engine::Ref<Engine::Camera> followCamera;
    bool followEnabled = true;
    glm::vec3 cameraCachePos{0.0f};
    float followSmoothTime = 0.18f;
    glm::vec2 followOffset{0.0f, 0.0f};
    bool clampCamera = false;
    glm::vec2 clampMin{-999.0f, -999.0f};
    glm::vec2 clampMax{999.0f, 999.0f};
    std::string slide_set_SFX;

    bool GreenRevealed() const { return _greenRevealed; }
    const PulsePreset* ActivePreset() const { return _activePreset; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    PulsePreset& PresetFor(Band band);
    void EvaluateDistance(bool force);
    void OnGreenEnter(Engine::Collider2D& other);
    void Reveal();

    Kit::CachedSound _cachedSound;
    bool _greenRevealed = false;
    const PulsePreset* _activePreset = nullptr;
    float _lastDistance = std::numeric_limits<float>::infinity();
    glm::vec3 _camVel{0.0f};
};

}  // namespace Plumwick::Levels
