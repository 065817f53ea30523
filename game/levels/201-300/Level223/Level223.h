#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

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
class AutoColorTween;
class Dragger;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// Circles dragged into two boxes of slots: a circle let go over a box drops into its first free slot,
// a touched circle in a box goes home. Both boxes holding their target counts win; a box's circles
// show their outlines while it holds more than two. Nothing is a wrong move.
class Level223 final : public MainLevelBase {
public:
    static constexpr const char* FIRST_BOX_TAG = "CustomTag1";
    static constexpr const char* SECOND_BOX_TAG = "CustomTag2";
    // A box's circles show their outlines above this many.
    static constexpr int OUTLINE_ABOVE = 2;

    struct CircleContainer {
        // In filling order.
        std::vector<Engine::Ref<Engine::SceneObject>> Slots;
        int TargetValue = 0;
    };

    struct CircleData {
        // The tag of the box the circle sits in; empty while it is not placed.
        std::string CollisonTag;
        // The tag of the box area the dragged circle is over, or empty.
        std::string LastDetectedCollisionTag;
        Engine::Ref<Tools::Dragger> Dragger;
        Engine::Ref<Engine::SpriteRenderer> Picture;
        // The circle's object is this emitter's object.
        Engine::Ref<Tools::TriggerEmitter> TriggerEmitter;
        Engine::Ref<AnimationTrigger> placeAnimation;
        Engine::Ref<Engine::SceneObject> OutlineObject;
        Engine::Ref<Engine::ParticleSystem> ExplodeParticleSystem;
        Engine::Ref<Tools::AutoColorTween> AutoColorTween;
        Engine::Ref<Engine::Transform> InitialParent;
        glm::vec3 InitialLocalPosition{0.0f};
        glm::vec3 InitialLocalScale{1.0f};
        bool IsPlaced = false;
    };

    // Seconds of each half of the bump of a circle taken out of a box.
    static constexpr float BUMP_SECONDS = 0.15f;
    static constexpr float BUMP_SCALE = 1.2f;
    static constexpr float VANISH_SECONDS = 0.5f;

    // Audio & Haptics
    std::string placeSFX = "217_Chess_Piece_Place";
    std::vector<CircleData> _circles;
    CircleContainer _firstBox;
    CircleContainer _secBox;

    // Slots of the box that hold a circle (any child object).
    static int FilledSlots(const CircleContainer& box);
    static bool IsItComplete(const CircleContainer& box);

protected:
    void Start() override;

private:
    void OnTriggerEnter(CircleData& circle, Engine::Collider2D& other);
    void OnTriggerExit(CircleData& circle, Engine::Collider2D& other);
    void OnDragStarted(CircleData& circle);
    void OnDragEnded(CircleData& circle);
    // Into the box's first empty slot; false when the box has none.
    bool SetCircleToSlot(CircleData& circle, CircleContainer& box);
    void ReturnBallToBottom(CircleData& circle);
    void ReturnToInitialState(CircleData& circle);
    void PlayPlaceAnimationAndGoHome(CircleData& circle);
    // Wins when both boxes are complete; true when it did.
    bool CheckResult();
    void UpdateOutlines();
    void LevelComplete();
};

}  // namespace Plumwick::Levels
