#pragma once

#include <string>
#include <vector>

#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class Collider2D;
class SpriteRenderer;
class Transform;
}  // namespace Engine

namespace Plumwick::Tools {
class Dragger;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// A column of boxes of different heights: a box dropped on another swaps places with it and the
// column closes up again. The boxes standing in the set order win.
class Level278 final : public MainLevelBase {
public:
    struct BoxItem {
        // What moves.
        Engine::Ref<Engine::Transform> root;
        Engine::Ref<Tools::Dragger> dragger;
        Engine::Ref<Tools::TriggerEmitter> triggerEmitter;
        Engine::Ref<AnimationTrigger> animationTrigger;
        // Its bounds give the box's height; the root's sprite when not set.
        Engine::Ref<Engine::SpriteRenderer> spriteRenderer;
        int itemId = 0;
        // 0 is the top.
        int currentSlotIndex = 0;
        Engine::Tween moveTween;
        // Edges of the sprite's bounds relative to the root's y.
        float topOffset = 0.0f;
        float bottomOffset = 0.0f;
    };

    std::vector<BoxItem> _boxes;
    // Item ids top slot first; one per box.
    std::vector<int> _correctOrder;
    float _verticalGap = 0.0f;
    float _swapDuration = 0.25f;
    Engine::Ease _swapEase = Engine::Ease::OutQuad;
    std::string whoosh = "147_Move_Whoosh_Short";

    // The item in a slot, -1 when none.
    int GetItemIdInSlot(int slot) const;
    bool IsLevelComplete() const { return _isLevelComplete; }
    int CurrentHoverTargetIndex() const { return _currentHoverTargetIndex; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void CacheBoundsOffsets(BoxItem& box) const;
    void RepositionAllBoxes(bool animateSwap, int swappedA = -1, int swappedB = -1);
    void OnBoxArrived(size_t index, float y, bool playAnimation);
    int GetBoxIndexFromCollider(const Engine::Collider2D& other) const;
    void HandleDragStarted(size_t index);
    void HandleDragEnded(size_t index);
    void HandleTriggerEnter(size_t index, Engine::Collider2D& other);
    void HandleTriggerExit(size_t index, Engine::Collider2D& other);
    void SwapBoxes(int a, int b);
    void CheckWin();

    float _topRootY = 0.0f;
    int _currentDraggedIndex = -1;
    int _currentHoverTargetIndex = -1;
    bool _isLevelComplete = false;
};

}  // namespace Plumwick::Levels
