#pragma once

#include <string>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class Collider2D;
class ParticleSystem;
class SceneObject;
class SpriteRenderer;
class Transform;
}  // namespace Engine

namespace Plumwick::Tools {
class Dragger;
class TraceMaker;
class Toucher;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// A rocket with a column of cargo slots under it and squares to drag into them: a tap launches the
// rocket, which flies off only with exactly two squares aboard; empty it falls, with any other load
// it explodes, and the level starts over.
class Level216 final : public MainLevelBase {
public:
    struct SquareObject;

    struct Slot {
        Engine::Ref<Engine::SceneObject> SlotTransform;
        bool isEmpty = true;
        SquareObject* PlacedSquare = nullptr;
    };

    struct SquareObject {
        Engine::Ref<Tools::TraceMaker> TraceMaker;
        Engine::Ref<Engine::SpriteRenderer> Picture;
        Engine::Ref<Tools::Dragger> Dragger;
        Engine::Ref<Tools::TriggerEmitter> TriggerEmitter;
        Engine::Ref<Engine::ParticleSystem> ExplodeParticle;
        Engine::Ref<AnimationTrigger> OutlineTrigger;
        Slot* HoveringSlot = nullptr;
        Slot* CurrentSlot = nullptr;
        glm::vec3 InitialScale{1.0f};
        glm::vec3 InitialPosition{0.0f};
        // Its snap into the slot has finished, so it counts in the attached squares.
        bool Attached = false;
    };

    std::string blockAttachSFX = "93_Thud_Place_Set";
    std::string boostOnSFX = "86_Boost_On";
    std::string flyBySFX = "216_Rocket_Fly_By";
    std::string boostOffSFX = "86_Boost_Off";
    std::string explodeSFX = "131_Space_Explosion_Poof";
    std::vector<SquareObject> _squareObjects;
    std::vector<Slot> _slots;
    Engine::Ref<Engine::ParticleSystem> _explodeParticle;
    Engine::Ref<Tools::TraceMaker> _traceMaker;
    Engine::Ref<Engine::SpriteRenderer> _trianglePicture;
    Engine::Ref<Tools::Toucher> _triangleToucher;
    Engine::Ref<Engine::SceneObject> _triangleTransform;
    std::vector<Engine::Ref<Engine::SceneObject>> _trailsTriangle;
    float _trailYOffsetPerSlot = 0.5f;
    float _dropSnapDistance = 1.5f;

    // The trails' growth factors and whether the rocket's trace runs, for a launch with `count`
    // squares aboard.
    struct LaunchLook {
        float trailFactors[3];
        bool traceOn;
    };
    static LaunchLook LookFor(int count);

    int AttachedCount() const { return _attachedCount; }
    bool IsLevelEnded() const { return _isLevelEnded; }

protected:
    void Start() override;

private:
    Slot* GetSlotByCollider(const Engine::Collider2D& collider);
    Slot* GetNextAvailableSlot();
    void OnSquareDragStarted(SquareObject& square);
    void OnSquareDragEnded(SquareObject& square);
    void Occupy(Slot& slot, SquareObject& square);
    void Vacate(Slot& slot);
    void ReorderSlots();
    bool HasThreeTrails() const;
    void UpdateTrailsPosition();
    void AnimateTrailGrowth(size_t trail, float targetWidth, float duration);
    void TriangeClicked();
    void OnRiseEnded();
    void ExplodeAndFail();
    void ResetLevelState();

    int _attachedCount = 0;
    bool _isLevelEnded = false;
    glm::vec3 _triangleInitialPosition{0.0f};
    glm::vec3 _triangleInitialScale{1.0f};
    glm::vec3 _triangleInitialRotation{0.0f};
    std::vector<glm::vec3> _trailsInitialScales;
    std::vector<glm::vec3> _trailsInitialLocalPositions;
};

}  // namespace Plumwick::Levels
