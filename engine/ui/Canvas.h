#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/SortingLayer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {

class Camera;
class Transform;

enum class CanvasRenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// The root of a UI tree. Overlay: canvas space is screen pixels (origin bottom left), the root
// rect is the screen divided by the scale factor, scaled back up by it. Camera: the same rect laid
// on the camera's plane at PlaneDistance. World: the RectTransform as set. A disabled canvas is
// neither drawn nor raycast; its objects stay active.
class Canvas final : public Component {
public:
    static constexpr float DEFAULT_PLANE_DISTANCE = 100.0f;
    static constexpr float DEFAULT_REFERENCE_PIXELS_PER_UNIT = 100.0f;

    ~Canvas() override;

    // A nested canvas reports its root's mode.
    CanvasRenderMode RenderMode() const;
    void SetRenderMode(CanvasRenderMode mode);
    Camera* WorldCamera() const;
    void SetWorldCamera(Camera* camera);
    float PlaneDistance() const { return _planeDistance; }
    void SetPlaneDistance(float distance);
    // Screen pixels per canvas unit (overlay and camera canvases).
    float ScaleFactor() const { return _scaleFactor; }
    // Non-positive values are a programming error.
    void SetScaleFactor(float factor);
    float ReferencePixelsPerUnit() const { return _referencePixelsPerUnit; }
    void SetReferencePixelsPerUnit(float pixelsPerUnit) { _referencePixelsPerUnit = pixelsPerUnit; }

    int SortingLayerID() const { return _sortingLayerId; }
    // An unknown id is a programming error.
    void SetSortingLayerID(int id);
    std::string SortingLayerName() const { return SortingLayer::IDToName(_sortingLayerId); }
    // An unknown name logs a warning and leaves the layer as it is.
    void SetSortingLayerName(std::string_view name);
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    // A nested canvas with this set sorts on its own (its own layer and order); otherwise it draws
    // as part of its parent canvas.
    bool OverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool value) { _overrideSorting = value; }

    // No canvas component on any ancestor.
    bool IsRootCanvas() const;
    // The outermost canvas at or above this one.
    Canvas& RootCanvas() const;
    // Null for overlay, else the world camera or Camera::Main().
    Camera* EventCamera() const;
    // Enabled, on an active object, and so is every canvas above it.
    bool IsDrawn() const;

    // The nearest canvas on or above the transform, enabled or not; null when there is none.
    static Canvas* FindFor(const Transform& transform);
    // Active root canvases of the loaded scenes, in hierarchy order.
    static std::vector<Canvas*> RootCanvases();
    // Runs the UI pass now: scalers, layout, and the changed rects re-applied top-down.
    static void ForceUpdateCanvases();

protected:
    void Awake() override;

private:
    friend struct UiFrameAccess;

    // Sizes and places the root rect for overlay and camera modes; the UI pass re-applies the
    // children itself.
    void ApplyScreenRect(bool applyChildren);

    CanvasRenderMode _renderMode = CanvasRenderMode::ScreenSpaceOverlay;
    Ref<Camera> _worldCamera;
    float _planeDistance = DEFAULT_PLANE_DISTANCE;
    float _scaleFactor = 1.0f;
    float _referencePixelsPerUnit = DEFAULT_REFERENCE_PIXELS_PER_UNIT;
    int _sortingLayerId = SortingLayer::DEFAULT_ID;
    int _sortingOrder = 0;
    bool _overrideSorting = false;
};

}  // namespace Engine
