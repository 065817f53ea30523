#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class Camera;
class CircleCollider2D;
class Collider2D;
class ParticleSystem;
class Rigidbody2D;
class SceneObject;
}  // namespace Engine

namespace Plumwick::Tools {
class Toucher;
}

namespace Plumwick::Levels {

// Balls in pairs (a pair shares its tag): a tapped ball travels to its partner and the two merge;
// a ball met on the way ruins the move, every ball falls off the screen and the start comes back.
class Level168 final : public MainLevelBase {
public:
    struct BallItem {
        Engine::Ref<Tools::Toucher> Toucher;
        Engine::Ref<Engine::ParticleSystem> Particle;
        Engine::Ref<AnimationTrigger> Anim;
        glm::vec3 StartPos{0.0f};
        glm::vec3 StartRot{0.0f};
        glm::vec3 StartScale{1.0f};
        // Index of the partner in `_balls`; -1 without one.
        int Pair = -1;
        bool IsMovingToPair = false;
        bool IsGone = false;
        Engine::Tween MoveTween;
        Engine::Tween DisableTween;
        Engine::Ref<Engine::Rigidbody2D> Rb;

        // The ball's object: its tap target's, none without one.
        Engine::SceneObject* T() const;
    };

    std::vector<BallItem> _balls;
    float _moveToPairSpeed = 6.0f;
    float _failFallStartDelay = 1.0f;
    float _fallDurationMin = 0.5f;
    float _fallDurationMax = 1.1f;
    float _fallDelayMin = 0.0f;
    float _fallDelayMax = 0.35f;
    float _disableAfterParticleDelay = 1.0f;
    float _mergeMoveToPairExtraTime = 0.08f;
    std::string correct;
    std::string explosion;
    std::string breakScifi;

    bool Resetting() const { return _resetting; }
    int GoneCount() const { return _goneCount; }
    // Where a ball sent to its partner stops: 0.01 short of touching it, on the side it came from.
    static glm::vec2 ContactTarget(glm::vec2 moving, float movingRadius, glm::vec2 pair, float pairRadius);

protected:
    void Start() override;

private:
    void CacheScreen();
    void CacheStartsAndRBs();
    void BuildPairs();
    void Bind();
    static const Engine::CircleCollider2D* GetPhysicsCircle(const Engine::SceneObject& t);
    static float GetRadiusWorld(const Engine::SceneObject& t);
    glm::vec2 GetContactTarget(const BallItem& moving, const BallItem& pair) const;
    static void DisableBallColliders(BallItem& b);
    static void EnableBallColliders(BallItem& b);
    BallItem* FindBallByCollider(const Engine::Collider2D& col);
    void OnBallTap(size_t b);
    void StartMoveToPair(BallItem& b);
    void StopMove(BallItem& b);
    void OnBallTrigger(size_t self, Engine::Collider2D& other);
    void MatchPair(BallItem& moving, BallItem& pair);
    void WrongCollision(BallItem& a, BallItem& b);
    void TriggerFailFallAndReset();
    void CheckWin();
    void SoftResetImmediate();
    // The same rebuild as SoftResetImmediate; nothing in the level calls it yet.
    void SoftReset();

    bool _resetting = false;
    bool _won = false;
    int _goneCount = 0;
    int _fallsLeft = 0;
    Engine::Ref<Engine::Camera> _cam;
    float _bottomY = -10.0f;
};

}  // namespace Plumwick::Levels
