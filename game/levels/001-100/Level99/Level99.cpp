/*
 * Drives a puzzle in which one finger drags bars into slots while balls act as obstacles. Each
 * frame the first touch starts, moves or ends a drag, and the slots' trigger areas separately
 * record which matching slot the dragged bar is over. On release that record decides whether the
 * bar slides in, stays where it is or goes back to its last ball-free point. Start has to run
 * first, because it captures the start positions, hooks up the slot areas and moves bars off
 * balls. Once every slot is filled the level locks, and touches and trigger events are ignored
 * from then on.
 */
#include "game/levels/001-100/Level99/Level99.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "engine/input/Input.h"
#include "engine/math/Bounds.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trace/TraceMaker.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

// The start-position search reaches 0.15 * 12 = 1.8 world units, with 12 directions 30 degrees
// apart, so it makes at most 144 probes per bar.
constexpr float RING_STEP = 0.15f;
constexpr int RING_COUNT = 12;
constexpr int RING_DIRECTIONS = 12;

// Looks at x and y only; z plays no part in deciding whether a remembered point is usable.
bool IsFinite(const glm::vec3& p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

}  // namespace

bool Level99::SlotAcceptsBar(const SlotZone& slot, const BarItem& bar) {
    return slot.Orientation == SlotOrientation::Vertical ? bar.isVertical : !bar.isVertical;
}

void Level99::Start() {
    _cam = Engine::Camera::Main();
    Init();
}

void Level99::Init() {
    _activeBar = nullptr;
    _locked = false;
    _activeFingerId = -1;
    for (BarItem& bar : bars) {
        Engine::SceneObject* root = bar.Root.Get();
        if (root == nullptr) {
            continue;
        }
        // Taken before the later pass moves any bar, so initialPos keeps the scene's own
        // placement. That placement is the fallback when the ring search finds nothing.
        bar.initialPos = root->GetTransform().Position();
        bar.initialRot = root->GetTransform().Rotation();
        bar.snappedSlot = nullptr;
        bar.hoveredSlot = nullptr;
        bar.isDragging = false;
        bar.lastValidPos = bar.initialPos;
        if (Tools::TraceMaker* trace = bar.Trace.Get()) {
            trace->DisableAllTraces();
            trace->SetEnabled(false);
        }
    }
    // The handlers hold a checked reference and an index rather than a slot pointer, so each event
    // first tests that the level still exists and then looks the slot up in the current list.
    const Engine::Ref<Level99> self(this);
    for (size_t i = 0; i < slots.size(); ++i) {
        SlotZone& slot = slots[i];
        slot.Occupant = nullptr;
        Tools::TriggerEmitter* area = slot.TriggerEmitter.Get();
        if (area == nullptr) {
            continue;
        }
        Keep(area->onTriggerEnter2D.Listen([self, i](Engine::Collider2D& other) {
            if (Level99* level = self.Get()) {
                level->OnSlotTriggerEnter(level->slots[i], other);
            }
        }));
        Keep(area->onTriggerExit2D.Listen([self, i](Engine::Collider2D& other) {
            if (Level99* level = self.Get()) {
                level->OnSlotTriggerExit(level->slots[i], other);
            }
        }));
    }
    // A separate pass, because the search falls back on initialPos. It also replaces lastValidPos,
    // so a bar moved off a ball returns to its corrected place and not onto the ball.
    for (BarItem& bar : bars) {
        if (Engine::SceneObject* root = bar.Root.Get()) {
            const glm::vec3 start = FindClosestNonOverlappingPos(bar, root->GetTransform().Position());
            root->GetTransform().SetPosition(start);
            bar.lastValidPos = start;
        }
    }
}

// A slide's completion callback holds raw pointers to the level, the bar and the slot, so slides
// are stopped when the level is disabled.
void Level99::OnDisable() {
    KillTweens();
}

void Level99::KillTweens() {
    for (const BarItem& bar : bars) {
        if (Engine::SceneObject* root = bar.Root.Get()) {
            Engine::Tweens::Kill(root->GetTransform());
        }
    }
}

void Level99::Update() {
    if (!_locked) {
        HandleDragInput();
    }
}

void Level99::HandleDragInput() {
    const std::vector<Engine::Touch>& touches = Engine::Input::Touches();
    if (touches.empty()) {
        return;
    }
    // Only the first touch in the list is read. The finger id is passed along so that the handlers
    // can ignore a front touch that is not the one that began the drag.
    const Engine::Touch& touch = touches.front();
    switch (touch.phase) {
        case Engine::TouchPhase::Began:
            TryBeginDrag(touch.fingerId, touch.position);
            break;
        case Engine::TouchPhase::Moved:
        case Engine::TouchPhase::Stationary:
            ContinueDrag(touch.fingerId, touch.position);
            break;
        case Engine::TouchPhase::Ended:
        case Engine::TouchPhase::Canceled:
            EndDrag(touch.fingerId);
            break;
    }
}

// Without any camera the screen point comes back unchanged as a world point. PickBar gives up
// before that can start a drag.
glm::vec3 Level99::ScreenToWorld(glm::vec2 screen) const {
    const Engine::Camera* camera = _cam.Get() != nullptr ? _cam.Get() : Engine::Camera::Main();
    if (camera == nullptr) {
        return {screen, 0.0f};
    }
    glm::vec3 world = camera->ScreenToWorldPoint(screen, 0.0f);
    world.z = 0.0f;
    return world;
}

// Matches a bar's own collider first, then walks up the parents, so a collider on a child object
// also counts as its bar. Returns null when the collider belongs to no bar.
Level99::BarItem* Level99::FindBarByCollider(const Engine::Collider2D& collider) {
    for (BarItem& bar : bars) {
        if (bar.BarCollider.Get() == &collider) {
            return &bar;
        }
        const Engine::SceneObject* root = bar.Root.Get();
        if (root == nullptr) {
            continue;
        }
        for (const Engine::Transform* up = &collider.GetTransform(); up != nullptr; up = up->Parent()) {
            if (up == &root->GetTransform()) {
                return &bar;
            }
        }
    }
    return nullptr;
}

Level99::BarItem* Level99::PickBar(glm::vec2 screen) {
    // Retries the lookup because the main camera may not have existed when Start ran; the result
    // is kept for ClampToScreen, which reads only the cached camera.
    if (_cam.Get() == nullptr) {
        _cam = Engine::Camera::Main();
        if (_cam.Get() == nullptr) {
            return nullptr;
        }
    }
    const glm::vec3 world = ScreenToWorld(screen);
    Engine::Collider2D* hit = Engine::Physics2D::OverlapPoint({world.x, world.y}, barPickMask);
    return hit != nullptr ? FindBarByCollider(*hit) : nullptr;
}

void Level99::SetBarTrigger(BarItem& bar, bool trigger) {
    if (Engine::Collider2D* collider = bar.BarCollider.Get()) {
        collider->SetIsTrigger(trigger);
    }
}

void Level99::TryBeginDrag(int fingerId, glm::vec2 screen) {
    // One drag at a time: a second finger's press must not replace the active bar, or the first
    // bar would never get its release handling.
    if (_activeBar != nullptr) {
        return;
    }
    BarItem* bar = PickBar(screen);
    if (bar == nullptr || bar->Root.Get() == nullptr) {
        return;
    }
    _activeBar = bar;
    _activeFingerId = fingerId;
    bar->isDragging = true;
    Engine::Transform& root = bar->Root.Get()->GetTransform();
    // A bar can be caught in mid-slide; its tween has to stop, or it would pull against the
    // finger.
    Engine::Tweens::Kill(root);
    // Both ends of the link are cleared together, so the slot is free for another bar and CheckWin
    // stops counting this one.
    if (SlotZone* slot = bar->snappedSlot) {
        slot->Occupant = nullptr;
        bar->snappedSlot = nullptr;
    }
    const glm::vec3 world = ScreenToWorld(screen);
    // Keeps the grabbed point under the finger instead of jumping the bar's centre to it. A bar at
    // (-1.9, -3.0) touched at (-1.8, -2.5) stores (-0.1, -0.5), so a finger at (0, 0) later puts
    // the centre at (-0.1, -0.5).
    _dragOffset = {root.Position().x - world.x, root.Position().y - world.y, root.Position().z};
    if (Tools::TraceMaker* trace = bar->Trace.Get()) {
        trace->DisableAllTraces();
        trace->SetEnabled(true);
    }
    SetBarTrigger(*bar, true);
}

void Level99::ContinueDrag(int fingerId, glm::vec2 screen) {
    if (_activeBar == nullptr || fingerId != _activeFingerId || _activeBar->Root.Get() == nullptr) {
        return;
    }
    const glm::vec3 world = ScreenToWorld(screen);
    const glm::vec3 target =
        ClampToScreen(*_activeBar, {world.x + _dragOffset.x, world.y + _dragOffset.y, 0.0f});
    // The bar moves before the overlap test, because OverlapsAnyBall reads the collider's current
    // bounds. Bars may pass over balls during a drag; only ball-free points are remembered for the
    // way back.
    _activeBar->Root.Get()->GetTransform().SetPosition(target);
    if (!OverlapsAnyBall(*_activeBar)) {
        _activeBar->lastValidPos = target;
    }
}

glm::vec3 Level99::ClampToScreen(const BarItem& bar, glm::vec3 position) const {
    const Engine::Camera* camera = _cam.Get();
    if (camera == nullptr) {
        return position;
    }
    const float left = camera->ViewportToWorldPoint({0.0f, 0.5f, 0.0f}).x;
    const float right = camera->ViewportToWorldPoint({1.0f, 0.5f, 0.0f}).x;
    const float bottom = camera->ViewportToWorldPoint({0.5f, 0.0f, 0.0f}).y;
    const float top = camera->ViewportToWorldPoint({0.5f, 1.0f, 0.0f}).y;
    // The limit applies to the bar's centre, so its half size is added to the padding. A 1.3 by
    // 0.25 bar with padding 0.25 gives (0.9, 0.375), so a right edge at 2.8 stops the centre at x
    // = 1.9.
    glm::vec2 half{screenPaddingWorld};
    if (const Engine::Collider2D* collider = bar.BarCollider.Get()) {
        const Engine::Bounds bounds = collider->GetBounds();
        half += glm::vec2(bounds.extents.x, bounds.extents.y);
    }
    // A view narrower than the bar keeps it centred rather than flipping the bounds.
    const auto clamp = [](float value, float low, float high) {
        // std::clamp is undefined when low exceeds high. Edges at -0.5 and 0.5 with a half size of
        // 0.9 give low 0.4 and high -0.4, and the result is then 0.
        return low <= high ? std::clamp(value, low, high) : 0.5f * (low + high);
    };
    position.x = clamp(position.x, left + half.x, right - half.x);
    position.y = clamp(position.y, bottom + half.y, top - half.y);
    position.z = 0.0f;
    return position;
}

// Tests the bar where it stands now. A bar without a collider or root, or a level without balls,
// counts as clear.
bool Level99::OverlapsAnyBall(const BarItem& bar) const {
    const Engine::Collider2D* own = bar.BarCollider.Get();
    const Engine::SceneObject* root = bar.Root.Get();
    if (own == nullptr || root == nullptr || ballColliders.empty()) {
        return false;
    }
    const Engine::Bounds bounds = own->GetBounds();
    // The box is shrunk so that a light touch is no overlap: width 0.25 less padding 0.03 tests
    // 0.22, or 0.015 less on each side. The 0.01 floor keeps the size positive when the padding
    // exceeds the bar.
    const glm::vec2 size{std::max(2.0f * bounds.extents.x - overlapPadding, 0.01f),
                         std::max(2.0f * bounds.extents.y - overlapPadding, 0.01f)};
    const float angle = root->GetTransform().EulerAngles().z;
    // The query covers all layers, so slot areas and other bars turn up too; only hits listed in
    // ballColliders count.
    for (const Engine::Collider2D* found : Engine::Physics2D::OverlapBoxAll(
             {bounds.center.x, bounds.center.y}, size, angle, Engine::Physics2D::ALL_LAYERS)) {
        if (found == own) {
            continue;
        }
        for (const Engine::Ref<Engine::Collider2D>& ball : ballColliders) {
            if (ball.Get() == found) {
                return true;
            }
        }
    }
    return false;
}

// Tries rings from the inside out and returns the first free point, starting each ring along +x.
// From (-1.6, 0.2), with the first three rings blocked, ring 4 gives (-1.0, 0.2). Probing really
// moves the bar, so the caller must set the returned position, above all when it is the initialPos
// fallback.
glm::vec3 Level99::FindClosestNonOverlappingPos(BarItem& bar, const glm::vec3& start) {
    Engine::SceneObject* root = bar.Root.Get();
    if (root == nullptr || !OverlapsAnyBall(bar)) {
        return start;
    }
    Engine::Transform& transform = root->GetTransform();
    for (int ring = 1; ring <= RING_COUNT; ++ring) {
        const float radius = RING_STEP * static_cast<float>(ring);
        for (int direction = 0; direction < RING_DIRECTIONS; ++direction) {
            const float angle = glm::two_pi<float>() * static_cast<float>(direction) / RING_DIRECTIONS;
            const glm::vec3 candidate = start + glm::vec3(std::cos(angle), std::sin(angle), 0.0f) * radius;
            transform.SetPosition(candidate);
            if (!OverlapsAnyBall(bar)) {
                return candidate;
            }
        }
    }
    return bar.initialPos;
}

void Level99::OnSlotTriggerEnter(SlotZone& slot, Engine::Collider2D& other) {
    if (_locked) {
        return;
    }
    BarItem* bar = FindBarByCollider(other);
    // A slot of the other orientation is never recorded, so a release over it is handled like one
    // in the open.
    if (bar != nullptr && SlotAcceptsBar(slot, *bar)) {
        bar->hoveredSlot = &slot;
    }
}

void Level99::OnSlotTriggerExit(SlotZone& slot, Engine::Collider2D& other) {
    if (_locked) {
        return;
    }
    BarItem* bar = FindBarByCollider(other);
    // Areas can overlap, so only the recorded slot may clear itself: entering A, entering B and
    // then leaving A still leaves B hovered.
    if (bar != nullptr && bar->hoveredSlot == &slot) {
        bar->hoveredSlot = nullptr;
    }
}

void Level99::EndDrag(int fingerId) {
    if (_activeBar == nullptr || fingerId != _activeFingerId) {
        return;
    }
    BarItem& bar = *_activeBar;
    // Read before the collider turns solid: that change can end the area's contact at once.
    SlotZone* slot = bar.hoveredSlot;
    _activeBar = nullptr;
    _activeFingerId = -1;
    bar.isDragging = false;
    if (Tools::TraceMaker* trace = bar.Trace.Get()) {
        trace->SetEnabled(false);
    }
    SetBarTrigger(bar, false);

    if (slot != nullptr && SlotAcceptsBar(*slot, bar)) {
        const Engine::Transform* snap = slot->SnapPoint.Get();
        // Zero turns the distance limit off. With a limit of 0.3, a bar let go at (-0.8, 0.8) over
        // a snap point at (-0.8, 0.2) is 0.6 away and goes back.
        if (optionalSnapMaxDistance > 0.0f && snap != nullptr && bar.Root.Get() != nullptr) {
            const glm::vec3 offset = bar.Root.Get()->GetTransform().Position() - snap->Position();
            if (std::hypot(offset.x, offset.y) > optionalSnapMaxDistance) {
                ReturnToValidOrInitial(bar);
                return;
            }
        }
        if (slot->Occupant == nullptr || slot->Occupant == &bar) {
            SnapToSlot(bar, *slot);
        } else {
            ReturnToValidOrInitial(bar);
        }
        return;
    }
    // No matching slot is under the bar, so it may rest anywhere clear of the balls.
    if (!OverlapsAnyBall(bar)) {
        CheckWin();
    } else {
        ReturnToValidOrInitial(bar);
    }
}

void Level99::SnapToSlot(BarItem& bar, SlotZone& slot) {
    const Engine::Transform* snap = slot.SnapPoint.Get();
    Engine::SceneObject* root = bar.Root.Get();
    if (snap == nullptr || root == nullptr) {
        ReturnToValidOrInitial(bar);
        return;
    }
    Engine::Transform& transform = root->GetTransform();
    Engine::Tweens::Kill(transform);
    BarItem* item = &bar;
    SlotZone* zone = &slot;
    // The slot is claimed only in the completion callback, so CheckWin never counts a bar that is
    // still sliding.
    Engine::TransformTweens::Move(transform, snap->Position(), bar.snapDuration)
        .SetEase(bar.snapEase)
        .OnComplete([this, item, zone] {
            // Checked on arrival, since the bar has to stand on the snap point for the test to
            // mean anything. The links are cleared before the bar is sent back, so the slot does
            // not keep a bar that has left it.
            if (OverlapsAnyBall(*item)) {
                zone->Occupant = nullptr;
                item->snappedSlot = nullptr;
                ReturnToValidOrInitial(*item);
                return;
            }
            zone->Occupant = item;
            item->snappedSlot = zone;
            if (AnimationTrigger* ring = item->RingTrigger.Get()) {
                ring->TriggerAnimation();
            }
            CheckWin();
        });
    // Runs as the slide starts, not when it arrives.
    Kit::PlaySoundOnce(slide_Set_SFX);
    PlayHaptic(HapticPresetType::SoftImpact);
}

// Moves the bar only; slot links are the caller's business.
void Level99::ReturnToValidOrInitial(BarItem& bar) {
    Engine::SceneObject* root = bar.Root.Get();
    if (root == nullptr) {
        return;
    }
    Engine::Transform& transform = root->GetTransform();
    Engine::Tweens::Kill(transform);
    const glm::vec3 target = IsFinite(bar.lastValidPos) ? bar.lastValidPos : bar.initialPos;
    const float duration = bar.snapDuration;
    // With a delay the move runs later, when the object may be gone, so the transform is looked up
    // again at that moment. It also kills any tween begun during the wait.
    const Engine::Ref<Engine::Transform> held(&transform);
    const auto move = [held, target, duration] {
        if (Engine::Transform* alive = held.Get()) {
            Engine::Tweens::Kill(*alive);
            Engine::TransformTweens::Move(*alive, target, duration).SetEase(Engine::Ease::OutSine);
        }
    };
    if (invalidReturnDelay > 0.0f) {
        Engine::Tweens::DelayedCall(invalidReturnDelay, move).SetTarget(*this);
    } else {
        move();
    }
}

void Level99::CheckWin() {
    if (_locked) {
        return;
    }
    // One empty or mismatched slot is enough to stop. Bars outside the slots do not matter, and an
    // empty slot list counts as won.
    for (const SlotZone& slot : slots) {
        if (slot.Occupant == nullptr || !SlotAcceptsBar(slot, *slot.Occupant)) {
            return;
        }
    }
    HandleWin();
}

void Level99::HandleWin() {
    if (_locked) {
        return;
    }
    // Set before anything else, so a further CheckWin returns at once and Update stops reading
    // touches.
    _locked = true;
    for (BarItem& bar : bars) {
        if (AnimationTrigger* ring = bar.RingTrigger.Get()) {
            ring->TriggerAnimation();
        }
        if (Tools::Dragger* dragger = bar.Dragger.Get()) {
            dragger->isActive = false;
        }
    }
    for (const Engine::Ref<AnimationTrigger>& trigger : winRingTriggers) {
        if (AnimationTrigger* alive = trigger.Get()) {
            alive->TriggerAnimation();
        }
    }
    Win(winColorDelay, winDelay);
}

}  // namespace Plumwick::Levels
