/*
 * Runs a row of draggable items that must be put in a required left-to-right order. Dragging an
 * item over another pushes that one into the gap, which moves on to the pushed item's old place;
 * on release the dragged item slides into the gap. When that slide ends, the tags are compared by
 * x position, and a match disables the draggers and sends the boxes to their places. The per-item
 * lists for tweens and overlap sessions share their index with the items.
 */
#include "game/levels/101-200/Level148/Level148.h"

#include <algorithm>
#include <utility>

#include "core/Animations/AnimationTrigger.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

// An empty reference plays nothing, so an animation is optional wherever this is used.
void Play(const Engine::Ref<AnimationTrigger>& animation) {
    if (AnimationTrigger* trigger = animation.Get()) {
        trigger->TriggerAnimation();
    }
}

}  // namespace

// An item's position is that of its trigger's object; without an emitter it has none, and callers
// test for null.
Engine::Transform* Level148::SwapItem::Transform() const {
    Tools::TriggerEmitter* emitter = TriggerEmitter.Get();
    return emitter != nullptr ? &emitter->GetTransform() : nullptr;
}

void Level148::Start() {
    // Sized before any subscription, since the callbacks index both lists by item. The lambdas
    // keep the index, so the items must not be reordered or removed afterwards.
    _tweens.assign(_items.size(), Engine::Tween());
    _overlapSession.assign(_items.size(), 0);
    for (size_t i = 0; i < _items.size(); ++i) {
        Tools::Dragger* dragger = _items[i].Dragger.Get();
        Tools::TriggerEmitter* emitter = _items[i].TriggerEmitter.Get();
        if (dragger == nullptr || emitter == nullptr) {
            continue;
        }
        dragger->onDragStarted.Subscribe([this, i] { OnDragStarted(i); });
        emitter->onTriggerEnter2D.Subscribe([this, i](Engine::Collider2D& other) { OnItemMet(i, other); });
        emitter->onTriggerExit2D.Subscribe([this, i](Engine::Collider2D& other) { OnItemLeft(i, other); });
        dragger->onDragEnded.Subscribe([this, i] { OnDragEnded(i); });
    }
    // A row that starts in order is solved at once.
    CheckWin();
    Kit::PlaySoundOnce(_dice);
}

void Level148::OnDragStarted(size_t item) {
    SwapItem& dragged = _items[item];
    dragged.IsDragging = true;
    // A new id for every drag tells items met in this drag from those met before; 0 in the overlap
    // list means not met.
    dragged.DragSessionId = ++_sessionCounter;
    const Engine::Transform* transform = dragged.Transform();
    const glm::vec3 position = transform != nullptr ? transform->Position() : glm::vec3(0.0f);
    dragged.DragStartPos = position;
    // The gap opens where the dragged item stood.
    dragged.EmptyPos = position;
    dragged.PendingPos = position;
    dragged.HasPending = false;
    std::fill(_overlapSession.begin(), _overlapSession.end(), 0);
}

// Finds an item by the identity of its trigger's object and gives -1 for any other collider.
int Level148::ItemOf(const Engine::Collider2D& collider) const {
    const Engine::SceneObject& object = collider.GetSceneObject();
    for (size_t i = 0; i < _items.size(); ++i) {
        const Tools::TriggerEmitter* emitter = _items[i].TriggerEmitter.Get();
        if (emitter != nullptr && &emitter->GetSceneObject() == &object) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// With items at x 0, 1 and 2 and the first one dragged right, meeting the second sends it to 0 and
// moves the gap to 1. Meeting the third sends it to 1 and moves the gap to 2, where the dragged
// item lands on release.
void Level148::OnItemMet(size_t item, Engine::Collider2D& other) {
    SwapItem& dragged = _items[item];
    const int met = ItemOf(other);
    // Every item listens for contacts, so the pushed one may hear of the same meeting; only the
    // item being dragged acts on it.
    if (_won || !dragged.IsDragging || met < 0 || static_cast<size_t>(met) == item) {
        return;
    }
    const size_t pushed = static_cast<size_t>(met);
    const Engine::Transform* transform = _items[pushed].Transform();
    if (transform == nullptr || _items[pushed].IsDragging ||
        _overlapSession[pushed] == dragged.DragSessionId) {
        return;
    }
    _overlapSession[pushed] = dragged.DragSessionId;
    // Taken before the slide moves the item, because this place becomes the new gap.
    const glm::vec3 position = transform->Position();
    SlideTo(pushed, dragged.EmptyPos, false);
    Play(_items[pushed].placeAnimation);
    dragged.EmptyPos = position;
    dragged.HasPending = true;
    dragged.PendingPos = position;
}

void Level148::OnItemLeft(size_t item, Engine::Collider2D& other) {
    const SwapItem& dragged = _items[item];
    const int met = ItemOf(other);
    if (!dragged.IsDragging || met < 0 || static_cast<size_t>(met) == item) {
        return;
    }
    int& session = _overlapSession[static_cast<size_t>(met)];
    if (session == dragged.DragSessionId) {
        // Met again in the same drag, it is pushed again.
        session = 0;
    }
}

void Level148::OnDragEnded(size_t item) {
    if (_won) {
        return;
    }
    SwapItem& dragged = _items[item];
    dragged.IsDragging = false;
    if (dragged.Transform() == nullptr) {
        ClearDragState(dragged);
        return;
    }
    // Without a push the item returns to where the drag began. Only this slide asks for a win
    // check; the pushed items' slides take the same time and began no later.
    SlideTo(item, dragged.HasPending ? dragged.PendingPos : dragged.DragStartPos, true);
    Play(dragged.placeAnimation);
    // Has to follow the slide, which takes its destination from the state cleared here.
    ClearDragState(dragged);
    Kit::PlaySoundOnce(_whoosh);
}

void Level148::SlideTo(size_t item, const glm::vec3& position, bool checkWinAfter) {
    Engine::Transform* transform = _items[item].Transform();
    if (transform == nullptr) {
        return;
    }
    // An item pushed again while still sliding must drop its old move, or two tweens would drive
    // the same position.
    _tweens[item].Kill();
    Engine::Tweener<glm::vec3> slide =
        Engine::TransformTweens::Move(*transform, position, _slideDuration).SetEase(_slideEase);
    if (checkWinAfter) {
        const Engine::Ref<Level148> self(this);
        slide.OnComplete([self] {
            if (Level148* level = self.Get()) {
                level->CheckWin();
            }
        });
    }
    _tweens[item] = slide;
}

void Level148::ClearDragState(SwapItem& item) {
    item.HasPending = false;
    item.PendingPos = glm::vec3(0.0f);
    item.EmptyPos = glm::vec3(0.0f);
    item.DragSessionId = 0;
    std::fill(_overlapSession.begin(), _overlapSession.end(), 0);
}

// The pointers lead into the item list and hold only while it is not resized. Items without a
// transform sort as if at x 0.
std::vector<const Level148::SwapItem*> Level148::GetLeftToRightOrder() const {
    std::vector<const SwapItem*> order;
    for (const SwapItem& item : _items) {
        order.push_back(&item);
    }
    const auto x = [](const SwapItem* item) {
        const Engine::Transform* transform = item->Transform();
        return transform != nullptr ? transform->Position().x : 0.0f;
    };
    // A bubble sort that swaps only on a strictly greater x, so equal x keeps list order.
    for (size_t pass = 0; pass + 1 < order.size(); ++pass) {
        // Each pass carries the largest remaining x to the end, so the range shrinks by one: 2, 0,
        // 1 becomes 0, 1, 2 after the first pass.
        for (size_t i = 0; i + 1 < order.size() - pass; ++i) {
            if (x(order[i]) > x(order[i + 1])) {
                std::swap(order[i], order[i + 1]);
            }
        }
    }
    return order;
}

void Level148::CheckWin() {
    // A required order of another length than the item list can never be met.
    if (_won || _requiredTagOrder.size() != _items.size()) {
        return;
    }
    const std::vector<const SwapItem*> order = GetLeftToRightOrder();
    for (size_t i = 0; i < order.size(); ++i) {
        // Compared place by place, so the first wrong tag ends the check; an item without a
        // transform also prevents the win.
        if (order[i]->Transform() == nullptr || order[i]->ItemTag != _requiredTagOrder[i]) {
            return;
        }
    }
    LevelComplete();
}

void Level148::LevelComplete() {
    if (_won) {
        return;
    }
    // Set before anything else, as it stops later win checks, pushes and drag ends.
    _won = true;
    for (const SwapItem& item : _items) {
        if (Tools::Dragger* dragger = item.Dragger.Get()) {
            dragger->isActive = false;
        }
    }
    StartCoroutine(PlaceDice());
    Win(1.0f, 2.0f);
}

// Moves the boxes in up to three steps, the top and bottom box of the same index together, with a
// pause after each step. A row with fewer than three boxes skips the missing ones, and boxes past
// the third stay put.
Engine::Routine Level148::PlaceDice() {
    for (size_t i = 0; i < 3; ++i) {
        // The rows are paired by address, so neither list is copied.
        for (auto [box, targetY] :
             {std::pair{&_topRow, _topTargetY}, std::pair{&_bottomRow, _bottomTargetY}}) {
            if (i >= box->size()) {
                continue;
            }
            const BoxRef& ref = (*box)[i];
            Engine::Transform* transform = ref.Transform.Get();
            if (transform == nullptr) {
                continue;
            }
            // Copied for the callback, which runs once the box has arrived, after this step of the
            // loop is over.
            const Engine::Ref<AnimationTrigger> arrival = ref.Animation;
            Engine::TransformTweens::LocalMoveY(*transform, targetY, BOX_SLIDE_SECONDS).OnComplete([arrival] {
                Play(arrival);
            });
        }
        co_yield Engine::Wait::Seconds(BOX_PAIR_PAUSE);
    }
}

}  // namespace Plumwick::Levels
