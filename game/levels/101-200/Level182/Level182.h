/*
 * Holds the state of a physics puzzle driven by taps, collisions and squares crossing a trigger
 * zone. The scene builder fills the public paddles, squares and references; the private handlers
 * then carry the play. One set tracks the squares inside, and one flag covers winning as well as
 * failing and resetting.
 */
#pragma once

#include <set>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/async/Routine.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class Collider2D;
class Collision2D;
class ParticleSystem;
class Rigidbody2D;
class SceneObject;
class SpriteRenderer;
}  // namespace Engine

namespace Plumwick::Tools {
class DraggerWithPhysics;
class Toucher;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// Tapped paddles knock the squares about; every target square must come to rest in the zone, and a
// "CustomTag1" square pushed in explodes and puts everything back. Dragging closes the zone.
class Level182 final : public MainLevelBase {
public:
    static constexpr const char* TAG_WRONG = "CustomTag1";

    // A paddle: a kinematic body turned by its punch angle and back.
    struct Line {
        Engine::Ref<Engine::Rigidbody2D> Body;
        Engine::Ref<Tools::Toucher> Toucher;
        // z: the swing in degrees.
        glm::vec3 PunchRotation{0.0f};
        bool IsBusy = false;
        // Identity is only a placeholder: the scene builder leaves it alone although its paddles
        // stand at 90 degrees, so turning back to it unset would lay the arm flat.
        glm::quat InitialRotation{1.0f, 0.0f, 0.0f, 0.0f};
    };

    struct LevelItem {
        Engine::Ref<Engine::SceneObject> Object;
        Engine::Ref<Engine::SpriteRenderer> Sprite;
        Engine::Ref<Engine::ParticleSystem> ExplodeParticle;
        Engine::Ref<AnimationTrigger> OutlineAnimation;
        bool IsTarget = false;
        Engine::Ref<Tools::DraggerWithPhysics> Dragger;
        Engine::Ref<Engine::Collider2D> Collider;
        Engine::Ref<Tools::TriggerEmitter> Emitter;
        glm::vec3 _startPos{0.0f};
        glm::quat _startRot{1.0f, 0.0f, 0.0f, 0.0f};
        Engine::Ref<Engine::Rigidbody2D> Body;

        void Init();
    };

    // Mechanism
    std::vector<Line> _lines;
    float _hitDuration = 0.2f;
    Engine::Ease _hitEase = Engine::Ease::OutBack;
    float _returnDuration = 0.5f;
    // With these defaults a swing takes 0.2 s out, 1.0 s held and 0.5 s back: a second tap after
    // 1.55 s is still ignored, one after 1.9 s counts.
    float _cooldown = 1.0f;
    // Win condition
    Engine::Ref<Engine::Collider2D> _boxOutsideCollider;
    Engine::Ref<Tools::TriggerEmitter> _winZoneEmitter;
    std::vector<LevelItem> _levelItems;
    // Audio
    std::string explodeSFX = "60_Break_Scifi_Hit";
    std::string armSFX = "38_Switch_Turn";
    std::string collisionSFX = "4_Ball_Hit_Collision";

    bool LevelEnded() const { return _levelEnded; }
    size_t SquaresInZone() const { return _currentSquaresInZone.size(); }

protected:
    void Start() override;

private:
    void OnLineClicked(Line& line);
    // The reference is used for the whole swing, so _lines must not grow meanwhile: a reallocation
    // would leave it dangling.
    Engine::Routine ActivateLineRoutine(Line& line);
    void ShowBarrier();
    void HideBarrierLater();
    void SetBarrierShown(bool shown);
    void OnItemCollision(const Engine::Collision2D& collision);
    void OnZoneEnter(Engine::Collider2D& other);
    void OnZoneExit(Engine::Collider2D& other);
    LevelItem* ItemOf(const Engine::SceneObject& object);
    size_t TargetCount() const;
    Engine::Routine CheckWinConditionRoutine();
    void LevelComplete();
    void FailLevel();
    void ResetAllObjects();
    static void ResetItem(LevelItem& item);

    // Keyed by object address, so a square added twice still counts once.
    std::set<const Engine::SceneObject*> _currentSquaresInZone;
    // Also true while a failure plays out and the squares glide back; it turns false again when
    // play goes on.
    bool _levelEnded = false;
    Engine::RoutineHandle _winCheckRoutine;
    Engine::RoutineHandle _boxColliderDelayTween;
};

}  // namespace Plumwick::Levels
