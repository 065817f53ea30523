/*
 * Keeps boxes stacked in a column and lets the player reorder them by dragging one onto another.
 * Awake numbers the boxes, measures their edges and subscribes to their drag and trigger events.
 * During a drag the trigger events track which box is under the dragged one; on release the two
 * trade slot numbers, or nothing changes, and the column slides to the heights the slots imply. A
 * finished slide checks the order, and the first match locks the level and starts the win. The box
 * array is not reordered, so indices captured by handlers and tweens stay valid.
 */
#include "game/levels/201-300/Level278/Level278.h"

#include <glm/vec3.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "core/Utilities/ExtensionMethods.h"
#include "engine/math/Bounds.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

constexpr float WIN_ANIMATION_DELAY = 1.0f;
constexpr float WIN_COLOR_DELAY = 2.0f;
constexpr float WIN_DELAY = 2.0f;

}  // namespace

void Level278::Awake() {
    if (_boxes.empty()) {
        return;
    }
    // The starting root height of the first box becomes the fixed anchor for whichever box later
    // holds slot 0.
    if (const Engine::Transform* top = _boxes[0].root.Get()) {
        _topRootY = top->Position().y;
    }
    for (size_t i = 0; i < _boxes.size(); ++i) {
        BoxItem& box = _boxes[i];
        if (box.root.Get() == nullptr) {
            continue;
        }
        // Ids and slots set by the scene are overwritten: the array order is the starting order,
        // and the winning order is written in these ids.
        box.itemId = static_cast<int>(i);
        box.currentSlotIndex = static_cast<int>(i);
        if (box.spriteRenderer.Get() == nullptr) {
            box.spriteRenderer = box.root->GetSceneObject().GetComponent<Engine::SpriteRenderer>();
        }
        // Measured once and relative to the root, so the offsets stay valid as the box moves and a
        // later bump of the sprite does not alter them.
        CacheBoundsOffsets(box);
        if (Tools::Dragger* dragger = box.dragger.Get()) {
            dragger->onDragStarted.Subscribe([this, i] { HandleDragStarted(i); });
            dragger->onDragEnded.Subscribe([this, i] { HandleDragEnded(i); });
        }
        if (Tools::TriggerEmitter* emitter = box.triggerEmitter.Get()) {
            emitter->onTriggerEnter2D.Subscribe(
                [this, i](Engine::Collider2D& other) { HandleTriggerEnter(i, other); });
            emitter->onTriggerExit2D.Subscribe(
                [this, i](Engine::Collider2D& other) { HandleTriggerExit(i, other); });
        }
    }
    RepositionAllBoxes(false);
}

void Level278::OnDestroy() {
    for (BoxItem& box : _boxes) {
        // The completion callbacks hold this object, so no slide may outlive it.
        box.moveTween.Kill();
    }
}

void Level278::CacheBoundsOffsets(BoxItem& box) const {
    const Engine::SpriteRenderer* sprite = box.spriteRenderer.Get();
    if (sprite == nullptr) {
        box.topOffset = 0.0f;
        box.bottomOffset = 0.0f;
        return;
    }
    // A sprite 1.4 high and centred on its root gives 0.7 and -0.7; an off-centre sprite gives
    // uneven values, and the stacking still works.
    const Engine::Bounds bounds = sprite->GetBounds();
    const float rootY = box.root->Position().y;
    box.topOffset = bounds.center.y + bounds.extents.y - rootY;
    box.bottomOffset = bounds.center.y - bounds.extents.y - rootY;
}

int Level278::GetItemIdInSlot(int slot) const {
    for (const BoxItem& box : _boxes) {
        // A box without a root was skipped in Awake and may still have the default slot 0; the
        // check keeps it from posing as the top box.
        if (box.root.Get() != nullptr && box.currentSlotIndex == slot) {
            return box.itemId;
        }
    }
    return -1;
}

void Level278::RepositionAllBoxes(bool animateSwap, int swappedA, int swappedB) {
    std::vector<size_t> bySlot;
    for (size_t slot = 0; slot < _boxes.size(); ++slot) {
        for (size_t i = 0; i < _boxes.size(); ++i) {
            if (_boxes[i].root.Get() != nullptr && _boxes[i].currentSlotIndex == static_cast<int>(slot)) {
                bySlot.push_back(i);
                break;
            }
        }
    }
    float y = _topRootY;
    for (size_t k = 0; k < bySlot.size(); ++k) {
        const size_t index = bySlot[k];
        BoxItem& box = _boxes[index];
        box.moveTween.Kill();
        Engine::Transform& root = *box.root.Get();
        const glm::vec3 now = root.Position();
        const glm::vec3 target{now.x, y, now.z};
        // The default -1 matches no index. The flag only decides the bump on arrival; the slide
        // runs in either case.
        const bool swapped = static_cast<int>(index) == swappedA || static_cast<int>(index) == swappedB;
        const bool playAnimation = animateSwap && swapped && box.animationTrigger.Get() != nullptr;
        Kit::PlaySoundOnce(whoosh);
        PlayHaptic(HapticPresetType::SoftImpact);
        const float arrivalY = y;
        box.moveTween = Engine::TransformTweens::Move(root, target, _swapDuration)
                            .SetEase(_swapEase)
                            .OnComplete([this, index, arrivalY, playAnimation] {
                                OnBoxArrived(index, arrivalY, playAnimation);
                            });
        // Steps from this root to its lower edge, across the gap, then down to the next root. With
        // heights 1.1 and 0.5, a gap of 0.15 and y at 1.0: 1.0 - 0.55 - 0.15 - 0.25 = 0.05.
        if (k + 1 < bySlot.size()) {
            y += box.bottomOffset - _verticalGap - _boxes[bySlot[k + 1]].topOffset;
        }
    }
}

void Level278::OnBoxArrived(size_t index, float y, bool playAnimation) {
    BoxItem& box = _boxes[index];
    if (Engine::Transform* root = box.root.Get()) {
        const glm::vec3 now = root->Position();
        root->SetPosition({now.x, y, now.z});
    }
    box.moveTween = Engine::Tween();
    if (playAnimation) {
        if (AnimationTrigger* animation = box.animationTrigger.Get()) {
            animation->TriggerAnimation();
        }
    }
    // The check reads slots, which were swapped before the slide began, so the first box to arrive
    // in a finished order wins without waiting for the others.
    CheckWin();
}

int Level278::GetBoxIndexFromCollider(const Engine::Collider2D& other) const {
    const Engine::Transform& transform = other.GetTransform();
    for (size_t i = 0; i < _boxes.size(); ++i) {
        if (const Engine::Transform* root = _boxes[i].root.Get();
            root != nullptr && transform.IsChildOf(*root)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void Level278::HandleDragStarted(size_t index) {
    if (_isLevelComplete) {
        return;
    }
    _currentDraggedIndex = static_cast<int>(index);
    _currentHoverTargetIndex = -1;
    // A slide still running would pull the box away from the drag.
    _boxes[index].moveTween.Kill();
}

void Level278::HandleTriggerEnter(size_t index, Engine::Collider2D& other) {
    // Boxes lying still have emitters too; only contacts reported by the dragged one may choose
    // the target.
    if (_isLevelComplete || static_cast<int>(index) != _currentDraggedIndex) {
        return;
    }
    const int box = GetBoxIndexFromCollider(other);
    if (box >= 0 && box != _currentDraggedIndex) {
        _currentHoverTargetIndex = box;
    }
}

void Level278::HandleTriggerExit(size_t index, Engine::Collider2D& other) {
    if (_isLevelComplete || static_cast<int>(index) != _currentDraggedIndex) {
        return;
    }
    const int box = GetBoxIndexFromCollider(other);
    // Entering a second box before leaving the first has already moved the target on, and the late
    // exit must not clear it.
    if (box >= 0 && box == _currentHoverTargetIndex) {
        _currentHoverTargetIndex = -1;
    }
}

void Level278::HandleDragEnded(size_t index) {
    if (_isLevelComplete || static_cast<int>(index) != _currentDraggedIndex) {
        return;
    }
    const int target = _currentHoverTargetIndex;
    _currentDraggedIndex = -1;
    _currentHoverTargetIndex = -1;
    if (target < 0 || target == static_cast<int>(index)) {
        RepositionAllBoxes(false);
        return;
    }
    SwapBoxes(static_cast<int>(index), target);
}

void Level278::SwapBoxes(int a, int b) {
    std::swap(_boxes[static_cast<size_t>(a)].currentSlotIndex,
              _boxes[static_cast<size_t>(b)].currentSlotIndex);
    RepositionAllBoxes(true, a, b);
}

void Level278::CheckWin() {
    if (_isLevelComplete || _correctOrder.size() != _boxes.size()) {
        return;
    }
    for (size_t slot = 0; slot < _correctOrder.size(); ++slot) {
        if (GetItemIdInSlot(static_cast<int>(slot)) != _correctOrder[slot]) {
            return;
        }
    }
    // Set before the rest: later arrivals call this again and the drag handlers read it, so the
    // win starts only once.
    _isLevelComplete = true;
    for (BoxItem& box : _boxes) {
        if (Tools::Dragger* dragger = box.dragger.Get()) {
            dragger->isActive = false;
        }
    }
    ExtensionMethods::WaitAndDo(*this, WIN_ANIMATION_DELAY, [this] {
        for (const BoxItem& box : _boxes) {
            if (AnimationTrigger* animation = box.animationTrigger.Get()) {
                animation->TriggerAnimation();
            }
        }
    });
    Win(WIN_COLOR_DELAY, WIN_DELAY);
}

}  // namespace Plumwick::Levels
