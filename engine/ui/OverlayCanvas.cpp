/*
 * Sets up a screen-space UI root in one call and returns the new canvas for further settings.
 */
#include "engine/ui/OverlayCanvas.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"

namespace Engine {

// Adds new components without looking for existing ones, so call it once per object.
Canvas& OverlayCanvas::AddTo(SceneObject& object, int sortingOrder) {
    Canvas& canvas = object.AddComponent<Canvas>();
    canvas.SetRenderMode(CanvasRenderMode::ScreenSpaceOverlay);
    canvas.SetSortingOrder(sortingOrder);
    CanvasScaler& scaler = object.AddComponent<CanvasScaler>();
    scaler.SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetMatchWidthOrHeight(0.5f);
    object.AddComponent<GraphicRaycaster>();
    return canvas;
}

}  // namespace Engine
