/*
 * Declares the level component together with the records that tie its bars and slots to scene
 * objects. The scene builder fills the public lists and tuning values, and the private drag state
 * belongs to the touch handlers. Bars and slots refer to each other through raw pointers into
 * those lists, so neither list may grow, shrink or be reordered once play has begun.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class Camera;
class Collider2D;
class SceneObject;
class Transform;
}  // namespace Engine

namespace Plumwick::Tools {
class AutoColorTween;
class Dragger;
class TraceMaker;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// Vertical and horizontal bars dragged by one finger into the slots around the balls. A bar is never
// left on a ball nor off the screen; released over a free slot of its orientation it slides in. Every
// slot holding a bar of its orientation wins.
class Level99 final : public MainLevelBase {
public:
    enum class SlotOrientation { Vertical = 0, Horizontal = 1 };

    // Declared ahead because SlotZone points to a BarItem, while BarItem points back to a
    // SlotZone.
    struct BarItem;

    struct SlotZone {
        SlotOrientation Orientation = SlotOrientation::Vertical;
        Engine::Ref<Engine::Transform> SnapPoint;
        Engine::Ref<Tools::TriggerEmitter> TriggerEmitter;
        // Set when a bar's slide arrives and cleared when that bar is picked up; mirrors the bar's
        // snappedSlot.
        BarItem* Occupant = nullptr;
    };

    struct BarItem {
        Engine::Ref<Engine::SceneObject> Root;
        Engine::Ref<Engine::Collider2D> BarCollider;
        Engine::Ref<Tools::AutoColorTween> ColorTween;
        Engine::Ref<AnimationTrigger> RingTrigger;
        Engine::Ref<Tools::Dragger> Dragger;
        Engine::Ref<Tools::TraceMaker> Trace;
        bool isVertical = true;
        float snapDuration = 0.15f;
        Engine::Ease snapEase = Engine::Ease::OutSine;
        // The position at Start, before the bar is moved off any ball.
        glm::vec3 initialPos{0.0f};
        glm::quat initialRot{1.0f, 0.0f, 0.0f, 0.0f};
        SlotZone* snappedSlot = nullptr;
        // The matching slot whose area the bar entered last; EndDrag reads it to choose the
        // target.
        SlotZone* hoveredSlot = nullptr;
        bool isDragging = false;
        // The last dragged position clear of all balls, and the target of a return.
        glm::vec3 lastValidPos{0.0f};
    };

    // The slot takes a bar of its own orientation only.
    static bool SlotAcceptsBar(const SlotZone& slot, const BarItem& bar);

    std::vector<BarItem> bars;
    std::vector<SlotZone> slots;
    std::vector<Engine::Ref<Engine::Collider2D>> ballColliders;
    // Taken off the bar's full width and height in the ball test, so half of it applies to each
    // side.
    float overlapPadding = 0.03f;
    float screenPaddingWorld = 0.25f;
    float winColorDelay = 0.5f;
    float winDelay = 2.0f;
    // Seconds before a rejected bar starts back; zero or less starts it at once.
    float invalidReturnDelay = 0.0f;
    // The default accepts every layer; the scene narrows it to the bars' layer.
    uint32_t barPickMask = ~0u;
    // The greatest distance from the snap point at which a release still snaps; zero or less means
    // no limit.
    float optionalSnapMaxDistance = 0.0f;
    std::vector<Engine::Ref<AnimationTrigger>> winRingTriggers;
    std::string slide_Set_SFX;

    // Null when no drag is running.
    const BarItem* ActiveBar() const { return _activeBar; }
    bool Locked() const { return _locked; }
    bool OverlapsAnyBall(const BarItem& bar) const;

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void Init();
    void KillTweens();
    BarItem* FindBarByCollider(const Engine::Collider2D& collider);
    void HandleDragInput();
    void TryBeginDrag(int fingerId, glm::vec2 screen);
    void ContinueDrag(int fingerId, glm::vec2 screen);
    void EndDrag(int fingerId);
    BarItem* PickBar(glm::vec2 screen);
    glm::vec3 ScreenToWorld(glm::vec2 screen) const;
    static void SetBarTrigger(BarItem& bar, bool trigger);
    glm::vec3 ClampToScreen(const BarItem& bar, glm::vec3 position) const;
    glm::vec3 FindClosestNonOverlappingPos(BarItem& bar, const glm::vec3& start);
    void ReturnToValidOrInitial(BarItem& bar);
    void SnapToSlot(BarItem& bar, SlotZone& slot);
    void OnSlotTriggerEnter(SlotZone& slot, Engine::Collider2D& other);
    void OnSlotTriggerExit(SlotZone& slot, Engine::Collider2D& other);
    void CheckWin();
    void HandleWin();

    Engine::Ref<Engine::Camera> _cam;
    bool _locked = false;
    BarItem* _activeBar = nullptr;
    // The bar's centre minus the touched world point, fixed when the drag begins.
    glm::vec3 _dragOffset{0.0f};
    // -1 while no finger is dragging.
    int _activeFingerId = -1;
};

}  // namespace Plumwick::Levels
