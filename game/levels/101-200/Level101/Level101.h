#pragma once

#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class Collider2D;
}

namespace Plumwick::Tools {
class Dragger;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// Circles dragged between four containers until each container holds its number of them. A drop
// that does not move a circle into another container's free slot sends it back to its own slot.
class Level101 final : public MainLevelBase {
public:
    // The tags of the four container areas, first to fourth.
    static constexpr const char* AREA_TAGS[] = {"CustomTag1", "CustomTag2", "CustomTag3", "CustomTag4"};
    static constexpr float WIN_COLOR_DELAY = 1.0f;
    static constexpr float WIN_DELAY = 3.0f;

    struct CircleData {
        // The tag of the container area the circle belongs to.
        std::string CollisonTag;
        // The area last entered during the running drag; empty for none.
        std::string LastDetectedCollisionTag;
        Engine::Ref<Tools::Dragger> Dragger;
        // On the circle's own object.
        Engine::Ref<Tools::TriggerEmitter> TriggerEmitter;
        Engine::Ref<::AnimationTrigger> placeAnimation;

        // Centres the circle on the slot that is its parent.
        void PlaceInSlot();
        Engine::Transform* Transform() const;
        void SetDraggableStatus(bool status);
    };

    struct CircleContainer {
        // A slot is occupied while it has a child.
        std::vector<Engine::Ref<Engine::Transform>> Slots;
        int TargetValue = 0;

        // Moves the circle into the first free slot; false when there is none.
        bool SetCircleToSlot(CircleData& circle);
        bool IsItComplete() const;
        int OccupiedSlots() const;
    };

    std::vector<CircleData> _circles;
    CircleContainer _firstContainer;
    CircleContainer _secContainer;
    CircleContainer _thirdContainer;
    CircleContainer _fourthContainer;
    std::string dragStartSFX;
    std::string placeSFX;

    // The container whose area has the tag; null for any other tag.
    CircleContainer* ContainerOf(const std::string& tag);

protected:
    void Start() override;

private:
    void BindListenersForCircles();
    void OnCircleTriggerEntered(size_t index, Engine::Collider2D& other);
    void OnCircleTriggerExited(size_t index, Engine::Collider2D& other);
    void OnCircleDragStarted(size_t index);
    void OnCircleDragEnded(size_t index);
    void ReturnCircle(CircleData& circle);
    bool CheckResult();
    void LevelComplete();
};

}  // namespace Plumwick::Levels
