#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/async/Routine.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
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

// A row of tagged items reordered like a list: every item the dragged one passes over slides into
// the gap it left. The row read left to right in the required tag order wins, and six boxes slide in.
class Level148 final : public MainLevelBase {
public:
    // Seconds of a box's slide into place, and the pause before the next pair.
    static constexpr float BOX_SLIDE_SECONDS = 0.5f;
    static constexpr float BOX_PAIR_PAUSE = 0.2f;

    struct SwapItem {
        Engine::Ref<Tools::Dragger> Dragger;
        Engine::Ref<Tools::TriggerEmitter> TriggerEmitter;
        Engine::Ref<AnimationTrigger> placeAnimation;
        std::string ItemTag;
        bool IsDragging = false;
        int DragSessionId = 0;
        glm::vec3 DragStartPos{0.0f};
        // The gap the dragged item will fill.
        glm::vec3 EmptyPos{0.0f};
        bool HasPending = false;
        glm::vec3 PendingPos{0.0f};

        Engine::Transform* Transform() const;
    };

    struct BoxRef {
        Engine::Ref<Engine::Transform> Transform;
        Engine::Ref<AnimationTrigger> Animation;
    };

    std::vector<SwapItem> _items;
    std::vector<std::string> _requiredTagOrder;
    // Pre Win Boxes (6 boxes)
    std::vector<BoxRef> _topRow = std::vector<BoxRef>(3);
    std::vector<BoxRef> _bottomRow = std::vector<BoxRef>(3);
    // Move
    float _slideDuration = 0.25f;
    Engine::Ease _slideEase = Engine::Ease::OutQuad;
    // Pre Win
    float _preWinDuration = 0.35f;
    Engine::Ease _preWinEase = Engine::Ease::OutQuad;
    float _perBoxDelay = 0.5f;
    float _winDelay = 0.12f;
    float _topTargetY = -0.2f;
    float _bottomTargetY = -1.57f;
    std::string _dice;
    std::string _whoosh;

    bool IsWon() const { return _won; }
    // The items ordered by the world x of their transforms; equal x keeps list order.
    std::vector<const SwapItem*> GetLeftToRightOrder() const;

protected:
    void Start() override;

private:
    void OnDragStarted(size_t item);
    void OnItemMet(size_t item, Engine::Collider2D& other);
    void OnItemLeft(size_t item, Engine::Collider2D& other);
    void OnDragEnded(size_t item);
    // The item whose trigger object is the collider's, or none.
    int ItemOf(const Engine::Collider2D& collider) const;
    void SlideTo(size_t item, const glm::vec3& position, bool checkWinAfter);
    void ClearDragState(SwapItem& item);
    void CheckWin();
    void LevelComplete();
    Engine::Routine PlaceDice();

    std::vector<Engine::Tween> _tweens;
    int _sessionCounter = 0;
    std::vector<int> _overlapSession;
    bool _won = false;
};

}  // namespace Plumwick::Levels
