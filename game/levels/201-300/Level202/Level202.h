#pragma once

#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/audio/SoundHandle.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class ParticleSystem;
class SceneObject;
class SpriteRenderer;
class Transform;
}  // namespace Engine

namespace Plumwick::Tools {
class Dragger;
class Toucher;
class TraceMaker;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// A rod with triangles turns while the circle is held; each triangle slides along the rod and flies
// off at either end. Every triangle must come off upright or upside down, and when the last one does
// the rod must lie flat with both of those angles covered; anything else breaks and resets.
class Level202 final : public MainLevelBase {
public:
    // A part of the picture that breaks on a failure.
    class Component {
    public:
        Engine::Ref<Engine::ParticleSystem> DeadParticle;
        Engine::Ref<Engine::SpriteRenderer> Picture;
        Engine::Ref<AnimationTrigger> OutlineAnimation;
        Engine::Ref<Tools::Toucher> Toucher;

        virtual ~Component() = default;
        virtual void PlayFailEffect();
        virtual void ResetVisuals();
    };

    // One triangle on the rod.
    class TriangleData : public Component {
    public:
        float DragMinX = -2.5f;
        float DragMaxX = 2.5f;
        Engine::Ref<Tools::Dragger> Dragger;
        Engine::Ref<Tools::TraceMaker> TraceMaker;
        bool IsExtracted = false;
        float StartLocalX = 0.0f;

        Engine::SceneObject* Object() const;
        void Initialize();
        void ResetState();
        void SetTrace(bool on) const;

    private:
        glm::vec3 _orgPos{0.0f};
        glm::quat _orgRot{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 _orgScale{1.0f};
        Engine::Ref<Engine::Transform> _orgParent;
    };

    std::string rotationLoopSFX = "52_Sub_Bass_Loop";
    std::string breakSFX = "60_Break_Scifi_Hit";
    Component _circleComponent;
    Component _lineComponent;
    Engine::Ref<Engine::SceneObject> _center;
    std::vector<TriangleData> _triangles;
    Engine::Ref<Engine::SceneObject> _feedbackRing;
    float _targetRingScale = 1.5f;
    float _animDuration = 0.3f;
    std::vector<float> WinningRodAngles = {0.0f, 180.0f};
    std::vector<float> WinningTriangleAngles = {90.0f, 270.0f};
    float _rotationSpeed = 90.0f;
    float _angleTolerance = 15.0f;
    float _pushDistance = 1.0f;

    static constexpr float RESET_DELAY = 1.5f;
    static constexpr float EJECT_MARGIN = 0.05f;

    bool IsRotating() const { return _isRotating; }
    bool LevelEnded() const { return _levelEnded; }
    // Whether two angles lie within the tolerance of each other, the shorter way round.
    bool AnglesMatch(float angle, float target) const;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void InitializeLevel();
    void SubscribeEvents();
    void OnCirclePress();
    void OnCircleRelease();
    void OnTriangleDrag(TriangleData& triangle);
    void EjectTriangle(TriangleData& triangle, float sign);
    void CheckFinalResult();
    void FailLevel();
    void ResetLevel();
    void LevelComplete();
    void StopLoop();
    void TweenRing(float scale, Engine::Ease ease);
    bool IsAngleInList(float angle, const std::vector<float>& targets) const;

    bool _isRotating = false;
    bool _levelEnded = false;
    glm::quat _rodInitialRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Engine::SoundHandle _activeLoopSound;
    Engine::Tween _ringTween;
    Engine::Tween _pending;
};

}  // namespace Plumwick::Levels
