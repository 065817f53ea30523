#pragma once

#include "engine/input/PointerEventData.h"

namespace Engine {

// Pointer notifications. A component receives them by deriving from the interfaces of the events it
// wants, next to Component:
//
//     class Toucher final : public ToolBase, public Engine::IPointerDownHandler, ... {
//         void OnPointerDown(const Engine::PointerEventData& pointer) override;
//     };
//
// PointerRouter sends each event to the nearest object, from the hit object up through its
// parents, that has a component for it, and there to every such component in component order.
// Events from 2D colliders follow the primary pointer; events from registered raycasters (UI)
// follow every pointer. Either reaches enabled components of active objects only (contact and
// trigger callbacks, by contrast, reach disabled components too).

// The pointer went down over the object.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& pointer) = 0;
};

// The press that began on the object ended, wherever the pointer is now.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& pointer) = 0;
};

// The press ended over the object it began on; sent before the OnPointerUp of the same release.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& pointer) = 0;
};

// The pointer came onto the object (a finger: when it goes down there or slides onto it).
// Enter and exit go to the hit object and to each of its parents that handles them.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& pointer) = 0;
};

// The pointer left the object (a finger: also when it is lifted).
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& pointer) = 0;
};

// A press on the object turned into a drag: for colliders in the first frame after the press, for
// raycasters once the pointer has moved their drag threshold.
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& pointer) = 0;
};

// Every frame of a drag while the pointer is held, moving or not.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& pointer) = 0;
};

// The drag ended with the release; sent after OnPointerUp.
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& pointer) = 0;
};

// The mouse wheel turned over the object (sent by the mouse pointer only); the pointer's delta carries
// the turn in scroll units (Input::MouseScrollDelta), y positive away from the player.
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const PointerEventData& pointer) = 0;
};

}  // namespace Engine
