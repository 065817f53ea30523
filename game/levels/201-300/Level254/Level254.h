#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class Collider2D;
class Collision2D;
class ParticleSystem;
class Rigidbody2D;
class SpriteRenderer;
class Transform;
}  // namespace Engine

namespace Plumwick::Tools {
class Dragger;
class TraceMaker;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// A small pool table: strike each ball with the dragged white cue so that it lands in the box of its
// own colour. A ball in another box, against another ball or off the table explodes, and the table
// resets.
class Level254 final : public MainLevelBase {
public:
    enum class ItemColor { Blue = 0, Orangle = 1, Purple = 2 };

    struct WhiteBar {
        Engine::Ref<Tools::Dragger> Dragger;
        Engine::Ref<Engine::Collider2D> Collider;
        glm::vec3 InitialPosition{0.0f};
        glm::quat InitialRotation{1.0f, 0.0f, 0.0f, 0.0f};
    };

    struct Ball {
        Engine::Ref<Tools::TraceMaker> TraceMaker;
        Engine::Ref<Engine::Transform> Transform;
        Engine::Ref<Engine::Rigidbody2D> Rigidbody;
        Engine::Ref<Engine::Collider2D> Collider;
        Engine::Ref<Tools::TriggerEmitter> CollisionEmitter;
        ItemColor Color = ItemColor::Blue;
        // Visuals
        Engine::Ref<Engine::SpriteRenderer> SpriteRenderer;
        Engine::Ref<AnimationTrigger> RingAnimation;
        Engine::Ref<Engine::ParticleSystem> ExplosionParticles;
        glm::vec3 InitialPosition{0.0f};
        glm::quat InitialRotation{1.0f, 0.0f, 0.0f, 0.0f};
        Engine::Color InitialColor;
        bool IsInBox = false;
        bool IsMoving = false;
        Engine::Tween MoveTween;
        Engine::Tween FadeTween;

        void Reset();
    };

    struct Box {
        Engine::Ref<Engine::Transform> Transform;
        ItemColor Color = ItemColor::Blue;
        Engine::Ref<Tools::TriggerEmitter> TriggerEmitter;
        Engine::Ref<AnimationTrigger> RingAnimation;
        Engine::Ref<Engine::SpriteRenderer> SpriteRenderer;
        Engine::Color InitialColor;
        Engine::Tween ColorTween;

        void Reset();
    };

    // The velocity of a ball struck at `contact`: `speed` away from the contact point through the
    // ball's centre, none when the two are (nearly) the same point.
    static glm::vec2 ShotVelocity(const glm::vec2& contact, const glm::vec2& centre, float speed);

    // Audio & Haptics
    std::string _hitSFX = "254_Pool_Cue_Hit";
    std::string _holeSFX = "254_Ball_In_Pool_Hole";
    std::string _explodeSFX = "45_Poof_Explosion_Pop";
    // Level References
    WhiteBar whiteBar;
    std::vector<Ball> balls;
    std::vector<Box> boxes;
    Engine::Ref<Tools::TriggerEmitter> levelBoundsTrigger;
    // Settings
    float ballSpeed = 10.0f;
    float snapDuration = 0.3f;
    float ballFadeDuration = 0.3f;

    int BallsInBoxesCount() const { return _ballsInBoxesCount; }
    bool IsLevelFailed() const { return _isLevelFailed; }

protected:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Initialize();
    Ball* BallOf(const Engine::Collider2D& collider);
    void OnBallCollision(Ball& ball, const Engine::Collision2D& collision);
    void OnBoxTriggerEnter(Box& box, Engine::Collider2D& collider);
    void OnBallExitLevelBounds(Engine::Collider2D& collider);
    void SnapBallToBox(Ball& ball, Box& box);
    void CheckLevelComplete();
    void SuccessLevel();
    void ExplodeAndFail(Ball& ball);
    void ResetLevel();
    void Cleanup();

    std::unordered_map<const Engine::Collider2D*, Ball*> _colliderToBallMap;
    int _ballsInBoxesCount = 0;
    bool _isLevelFailed = false;
};

}  // namespace Plumwick::Levels
