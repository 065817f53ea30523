#pragma once

#include "engine/input/PointerEventData.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

// What the event system tells its selection, submit and cancel handlers.
struct BaseEventData {
    // The selected object when the event was raised.
    Ref<SceneObject> selectedObject;
};

// UI notifications, received like the pointer ones (PointerHandlers.h, where the wheel's
// IScrollHandler stands too): derive a component from the interfaces of the events it wants.

// The object became the event system's selected object.
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect(const BaseEventData& eventData) = 0;
};

// The object stopped being the selected object.
class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect(const BaseEventData& eventData) = 0;
};

// Every frame, to the selected object.
class IUpdateSelectedHandler {
public:
    virtual ~IUpdateSelectedHandler() = default;
    virtual void OnUpdateSelected(const BaseEventData& eventData) = 0;
};

// The submit key (Return) while the object is selected.
class ISubmitHandler {
public:
    virtual ~ISubmitHandler() = default;
    virtual void OnSubmit(const BaseEventData& eventData) = 0;
};

// The cancel key (Escape) while the object is selected.
class ICancelHandler {
public:
    virtual ~ICancelHandler() = default;
    virtual void OnCancel(const BaseEventData& eventData) = 0;
};

// A press landed on the object, before any drag starts.
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(const PointerEventData& pointer) = 0;
};

}  // namespace Engine
