#pragma once

#include <string>
#include <utility>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/MainLevelBase.h"

namespace Engine {
class Collider2D;
class ParticleSystem;
class SpriteRenderer;
}  // namespace Engine

namespace Plumwick::Tools {
class Toucher;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// One tap shoots a triangle toward its tip; a triangle it hits flies on and the hitter shatters.
// Every triangle shattered wins; a wall hit with whole ones left shakes them and starts again.
class Level157 final : public MainLevelBase {
public:
    struct Triangle {
        Engine::Ref<Engine::Transform> T;
        Engine::Ref<Tools::Toucher> Toucher;
        Engine::Ref<Tools::TriggerEmitter> Trigger;
        Engine::Ref<Engine::SpriteRenderer> Sprite;
        Engine::Ref<Engine::ParticleSystem> Particle;
        Engine::Ref<Engine::Collider2D> Col;
        bool IsMoving = false;
        bool IsShattered = false;
        glm::vec2 Dir{0.0f, 1.0f};
        glm::vec3 StartPos{0.0f};
        glm::quat StartRot{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 StartScale{1.0f};
        bool StartSpriteEnabled = false;
        bool StartParticleActive = false;
        bool StartColliderEnabled = false;
    };

    // Seconds from a shatter to its object going away.
    static constexpr float HIDE_AFTER_SHATTER_SECONDS = 0.5f;

    // Toward the transform's local down, where the tip points; straight up for a transform that
    // faces along the depth axis.
    static glm::vec2 GetMoveDir(const Engine::Transform& transform);

    Engine::Ref<Engine::Transform> _trianglesParent;
    float _moveSpeed = 6.0f;
    std::string _wallTag = "CustomTag9";
    float _leftShakeDuration = 0.5f;
    float _leftShakeStrengthX = 0.15f;
    int _leftShakeVibrato = 20;
    std::string _teleport;
    std::string _break_scifi;
    std::string _explosion;

    const std::vector<Triangle>& Triangles() const { return _triangles; }
    int ShatteredCount() const { return _shatteredCount; }
    bool IsResetting() const { return _resetting; }

protected:
    void Start() override;
    void Update() override;

private:
    void CacheTriangles();
    void OnTriangleTouched(size_t index);
    void OnTriangleTriggered(size_t index, Engine::Collider2D& other);
    void StartMoving(Triangle& triangle);
    Triangle* FindTriangle(const Engine::Transform& transform);
    void Shatter(Triangle& triangle, bool fromWall);
    void ShakeLeftAndReset();
    void SoftReset();
    bool OutOfView(const Triangle& triangle) const;

    std::vector<Triangle> _triangles;
    int _shatteredCount = 0;
    bool _won = false;
    bool _inputLocked = false;
    bool _resetting = false;
};

}  // namespace Plumwick::Levels
