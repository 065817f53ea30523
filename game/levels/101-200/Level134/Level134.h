#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class Collider2D;
class Rigidbody2D;
class Transform;
}  // namespace Engine

namespace Plumwick::Tools {
class Dragger;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// Drag the red and the blue magnet: each pushes balls of its own colour away and pulls the others in.
// A ball that reaches a box of its colour snaps into it; the level is solved once every ball has, and
// a ball that leaves the play area first puts everything back at once.
class Level134 final : public MainLevelBase {
public:
    static constexpr float VELOCITY_DAMPING = 0.9f;
    static constexpr float EPSILON = 0.0001f;

    enum class MagnetColor : int32_t { Red = 0, Blue = 1 };

    struct Magnet {
        Engine::Ref<Tools::Dragger> Dragger;
        Engine::Ref<Tools::TriggerEmitter> AreaTrigger;
        MagnetColor Color = MagnetColor::Red;
        float Radius = 2.0f;
        float AttractionStopDistance = 0.5f;
        Engine::Ref<Engine::Transform> Transform;
        glm::vec3 InitialPosition{0.0f};
        glm::quat InitialRotation{1.0f, 0.0f, 0.0f, 0.0f};
        float AttractionStopDistSqr = 0.0f;
        float RadiusSqr = 0.0f;
        float InvRadiusMinusStopDistance = 0.0f;
        glm::vec2 CachedPosition{0.0f};

        void CacheValues();
        void UpdateCachedPosition();
    };

    struct Ball {
        Engine::Ref<Engine::Transform> Transform;
        Engine::Ref<Engine::Rigidbody2D> Rigidbody;
        Engine::Ref<Engine::Collider2D> Collider;
        MagnetColor Color = MagnetColor::Red;
        Engine::Ref<AnimationTrigger> OutlineAnimation;
        glm::vec3 InitialPosition{0.0f};
        glm::quat InitialRotation{1.0f, 0.0f, 0.0f, 0.0f};
        bool IsSnapped = false;
        Engine::Ref<Engine::Transform> CurrentSlot;
        Engine::Tween SnapTween;
        glm::vec2 CachedPosition{0.0f};

        void UpdateCachedPosition();
        void Reset();
    };

    struct Box {
        Engine::Ref<Engine::Transform> Transform;
        MagnetColor Color = MagnetColor::Red;
        Engine::Ref<Tools::TriggerEmitter> TriggerEmitter;
        std::vector<Engine::Ref<Engine::Transform>> Slots;
        // Slot -> index of the ball in it.
        std::map<const Engine::Transform*, size_t> OccupiedSlots;
    };

    // What one magnet does to one ball this physics step.
    struct FieldEffect {
        // Outside the field nothing happens.
        bool inField = false;
        // Continuous force on the ball.
        glm::vec2 force{0.0f};
        // Inside an opposite magnet's stop distance the ball is slowed instead of pulled.
        bool damp = false;
    };
    // The force law: a ball of the magnet's colour is pushed away with the full push force anywhere in
    // the field; another is pulled with a force rising from 0 at the stop distance to the full pull
    // force at the field's edge, and slowed inside the stop distance. `fromMagnet` is the ball's
    // position minus the magnet's; the magnet's derived values must be cached.
    static FieldEffect ForceOn(const Magnet& magnet, MagnetColor ballColor, glm::vec2 fromMagnet,
                               float pushForce, float pullForce);

    std::vector<Magnet> magnets;
    std::vector<Ball> balls;
    std::vector<Box> boxes;
    Engine::Ref<Tools::TriggerEmitter> levelBoundsTrigger;
    // Physics settings.
    float pushForce = 50.0f;
    float pullForce = 50.0f;
    float maxVelocity = 5.0f;
    float snapDuration = 0.3f;
    Engine::Ease snapEase = Engine::Ease::OutBack;
    // Audio and haptics.
    std::string magneticFieldLoopSFX = "52_Sub_Bass_Loop";
    std::string snapSFX = "33_Slide_Set";

    int SnappedBallCount() const { return _snappedBallCount; }
    int ActivePullingCount() const { return _activePullingCount; }

protected:
    void Start() override;
    void FixedUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Initialize();
    void InitializeBalls();
    void InitializeMagnets();
    void InitializeBoxes();
    void OnMagnetStay(size_t magnetIndex, Engine::Collider2D& other);
    void OnFieldContact(size_t magnetIndex, Engine::Collider2D& other, bool entering);
    void UpdateAudioState(size_t magnetIndex, const Ball& ball, bool entering);
    void OnBallEnterBox(Engine::Collider2D& other, size_t boxIndex);
    Engine::Transform* FindEmptySlot(const Box& box) const;
    void SnapBallToBox(size_t ballIndex, Box& box);
    void CheckLevelComplete();
    void SuccessLevel();
    void OnBallExitLevelBounds(Engine::Collider2D& other);
    void FailLevel();
    void ResetLevel();
    void StopLoop();
    void KillSnapMoves();
    void Cleanup();
    Ball* BallOf(const Engine::Collider2D& collider);

    int _snappedBallCount = 0;
    int _activePullingCount = 0;
    std::unordered_map<const Engine::Collider2D*, size_t> _colliderToBallMap;
    float _maxVelocitySqr = 0.0f;
    bool _hasLoopSFX = false;
    bool _hasSnapSFX = false;
};

}  // namespace Plumwick::Levels
