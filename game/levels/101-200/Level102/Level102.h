#pragma once

#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class Collider2D;
class SceneObject;
class SpriteRenderer;
class Transform;
}  // namespace Engine

namespace Plumwick::Tools {
class Dragger;
class Toucher;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// Circles dragged into the square snap into its slots; once every slot is filled they lock and the
// ready button grows into a wide button; a tap on the button wins.
class Level102 final : public MainLevelBase {
public:
    static constexpr const char* SQUARE_TAG = "CustomTag1";
    static constexpr int NO_SLOT = -1;
    // The ready body's drawn sizes: first square, then wide; seconds per step.
    static constexpr glm::vec2 MORPH_SQUARE{1.5f, 1.5f};
    static constexpr glm::vec2 MORPH_WIDE{5.0f, 1.5f};
    static constexpr float MORPH_STEP_SECONDS = 0.3f;

    struct CircleData {
        Engine::Ref<Tools::Dragger> Dragger;
        Engine::Ref<Tools::TriggerEmitter> TriggerEmitter;
        Engine::Ref<AnimationTrigger> placeAnimation;
        bool IsInsideSquare = false;
        int SlotIndex = NO_SLOT;
        Engine::Ref<Engine::Transform> StartParent;
        glm::vec3 StartLocalPos{0.0f};
        glm::quat StartLocalRot{1.0f, 0.0f, 0.0f, 0.0f};
        int PrevSlotIndex = NO_SLOT;

        Engine::Transform* Transform() const;
        void SetDraggableStatus(bool status);
        void CacheStart();
        void SnapTo(Engine::Transform* slot);
        void ReturnToStart();
    };

    std::vector<CircleData> _circles;
    std::vector<Engine::Ref<Engine::Transform>> _slots;
    Engine::Ref<Tools::Toucher> _readyBtn;
    Engine::Ref<AnimationTrigger> _btnAnim;
    std::vector<Engine::Ref<AnimationTrigger>> _allCircleAnimations;
    Engine::Ref<Engine::SpriteRenderer> _readySprite;
    Engine::Ref<Engine::SceneObject> _readyTxt;
    std::string whoosh_SFX;
    std::string slide_SFX;
    std::string morph_transition_SFX;

    // The circle in each slot (an index into _circles), NO_SLOT for a free slot.
    const std::vector<int>& SlotOwners() const { return _slotOwners; }

protected:
    void Start() override;

private:
    void Bind(size_t circle);
    void OnCircleEntered(size_t circle, Engine::Collider2D& other);
    void OnCircleExited(size_t circle, Engine::Collider2D& other);
    void OnDragStarted(size_t circle);
    void OnDragEnded(size_t circle);
    void OnReadyClicked();
    int GetFirstEmptySlot() const;
    bool IsComplete() const;
    void LevelComplete();
    void PlayAnimation();
    static void PlaySound(const std::string& group);

    std::vector<int> _slotOwners;
};

}  // namespace Plumwick::Levels
