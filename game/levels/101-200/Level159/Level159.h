#pragma once

#include <span>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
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

// Loose car parts and a car body with slots. Parts dropped near a free slot of their type take it,
// and the body can be dragged so its slots come to the parts; a full set starts the car, which
// drives off. Nothing fails.
class Level159 final : public MainLevelBase {
public:
    enum class CarPartType { Wheel = 0, Upper = 1, Body = 2, Useless = 3 };

    struct CarPart {
        std::string Name;
        // Animation & Effects.
        Engine::Ref<Tools::TraceMaker> TraceMaker;
        Engine::Ref<::AnimationTrigger> OutlineAnimation;
        Engine::Ref<Tools::TriggerEmitter> TriggerEmitter;
        Engine::Ref<Engine::SpriteRenderer> SpriteView;
        Engine::Ref<Engine::ParticleSystem> ExplodeParticle;
        // Physics.
        Engine::Ref<Engine::Rigidbody2D> Rigidbody;
        Engine::Ref<Engine::Transform> Transform;
        CarPartType Type = CarPartType::Useless;
        Engine::Ref<Tools::Dragger> Dragger;
        glm::vec3 InitialScale{1.0f};
    };

    // A slot (mount point) on the body.
    struct CarBody {
        std::string PointName;
        CarPartType Type = CarPartType::Wheel;
        Engine::Ref<Engine::Transform> Point;
        // Index into the parts of the part in the slot, or -1.
        int SetCarPart = -1;
    };

    // The slot a part dropped at `at` takes: the nearest slot of its type that is free or already
    // holds it, within `threshold`; the earlier slot on a tie. -1 when none.
    struct SlotView {
        CarPartType type = CarPartType::Wheel;
        glm::vec2 point{0.0f};
        int heldPart = -1;
    };
    static int SlotForDrop(int part, CarPartType type, glm::vec2 at, std::span<const SlotView> slots,
                           float threshold);

    static constexpr float SETTLE_SECONDS = 0.3f;
    static constexpr float FADE_SECONDS = 0.3f;
    static constexpr float SPIN_SECONDS = 0.5f;
    static constexpr float RETURN_SECONDS = 0.3f;
    static constexpr float PAUSE_BEFORE_DRIVE = 0.8f;
    static constexpr float MOTOR_HAPTIC_SECONDS = 0.7f;
    static constexpr float MOTOR_PULSE_SECONDS = 0.1f;
    static constexpr float DRIVE_DISTANCE = 15.0f;

    // Audio & Haptics.
    std::string carIgnitionSFX = "159_Car_Ignition_Accelerate";
    // Main Settings.
    Engine::Ref<Engine::Transform> _mainBody;
    float _snapThreshold = 0.5f;
    // A duration, seconds.
    float _moveOutSpeed = 2.0f;
    float _collisionImpactThreshold = 3.0f;
    // Data.
    std::vector<CarPart> _parts;
    std::vector<CarBody> _bodies;

    bool IsLevelCompleted() const { return _isLevelCompleted; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnPartDragStart(int part);
    void OnPartDragEnd(int part);
    void OnBodyDragStart(int part);
    void OnBodyDragEnd(int part);
    void OnPartCollision(int part, const Engine::Collision2D& collision);
    float DistanceToSlot(int part, const CarBody& slot) const;
    bool IsInSlot(int part) const;
    void CheckCompletion();
    void AssembleAndFinish();
    void OnCarAssembled();
    void MotorHapticRoutine(float elapsed, float duration);

    bool _isLevelCompleted = false;
    glm::vec3 _mainBodyStartPos{0.0f};
};

}  // namespace Plumwick::Levels
