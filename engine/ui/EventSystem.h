#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {

class SceneObject;

// Keeps the selected UI object: a press selects the nearest object at or above the pressed one
// with a select handler, or clears the selection when there is none. Sends update-selected each
// frame, submit (Return) and cancel (Escape) to the selected object. One per scene set; the last
// enabled one is current.
class EventSystem final : public Component {
public:
    static constexpr float DEFAULT_PIXEL_DRAG_THRESHOLD = 10.0f;

    static EventSystem* Current();

    SceneObject* CurrentSelectedGameObject() const { return _selected.Get(); }
    // Raises OnDeselect on the old object, then OnSelect on the new one; nothing when it is
    // already selected. A call from inside those handlers is ignored with an error line.
    void SetSelectedGameObject(SceneObject* selected);
    // True while the handlers of a selection change run.
    bool AlreadySelecting() const { return _selecting; }

    float PixelDragThreshold() const { return _pixelDragThreshold; }
    void SetPixelDragThreshold(float pixels) { _pixelDragThreshold = pixels; }

    // Any UI object lies under the primary pointer (or the pointer with that id).
    bool IsPointerOverGameObject() const;
    bool IsPointerOverGameObject(int pointerId) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct UiFrameAccess;

    // The frame's presses, keys and update-selected; run by the UI package at the input stage.
    void Process();

    Ref<SceneObject> _selected;
    bool _selecting = false;
    float _pixelDragThreshold = DEFAULT_PIXEL_DRAG_THRESHOLD;
};

}  // namespace Engine
