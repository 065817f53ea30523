#pragma once

#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class Collider2D;
class Transform;
}  // namespace Engine

namespace Plumwick::Tools {
class Dragger;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// Balls dragged into a row of boxes, one ball a box; the level is solved once every box of a
// designated set holds a ball. A ball let go anywhere else goes back to its box or its start.
class Level143 final : public MainLevelBase {
public:
    static constexpr int NONE = -1;

    struct BallData {
        Engine::Ref<Tools::Dragger> Dragger;
        Engine::Ref<Tools::TriggerEmitter> TriggerEmitter;
        Engine::Ref<AnimationTrigger> placeAnimation;
        int CurrentBoxIndex = NONE;
        int LastDetectedBoxIndex = NONE;
        int PrevBoxIndex = NONE;
        Engine::Ref<Engine::Transform> StartParent;
        glm::vec3 StartWorldPos{0.0f};
        glm::quat StartWorldRot{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 StartWorldScale{1.0f};
        // The boxes overlapped while dragged, in order of entry.
        std::vector<int> OverlappingBoxes;

        Engine::Transform* Transform() const;
        void SaveStart();
        void SetDraggable(bool draggable);
        void ResetToStart();
        void SnapTo(Engine::Transform& slot);
        void ClearOverlaps();
        void OnEnterBox(int box);
        void OnExitBox(int box);
        // Sets the world scale through the local one; a parent axis of 0 leaves that axis alone.
        static void SetLossyScale(Engine::Transform& transform, const glm::vec3& worldScale);
    };

    struct BoxData {
        Engine::Ref<Tools::TriggerEmitter> Trigger;
        Engine::Ref<Engine::Transform> Slot;
    };

    std::vector<BallData> _balls;
    std::vector<BoxData> _boxes;
    std::vector<int> _winBoxIndices{1, 2, 6, 7};
    std::string slideSet;

    const std::vector<int>& BoxOwners() const { return _boxOwners; }

protected:
    void Start() override;

private:
    int GetBoxIndexByCollider(const Engine::Collider2D& collider) const;
    void OnBallEntered(size_t ball, Engine::Collider2D& other);
    void OnBallExited(size_t ball, Engine::Collider2D& other);
    void OnDragStarted(size_t ball);
    void OnDragEnded(size_t ball);
    bool CanTake(int box, size_t ball) const;
    void Settle(size_t ball, int box);
    bool CheckWin() const;
    void LevelComplete();

    std::vector<int> _boxOwners;
};

}  // namespace Plumwick::Levels
