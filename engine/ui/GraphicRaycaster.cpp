/*
 * Turns a screen point into the list of UI graphics under it, and keeps each raycaster known both
 * to PointerRouter and to a list shared by the whole process. Enabling computes a priority from
 * the canvas and registers with it; RefreshPriority compares that stored number with a fresh one
 * later. A pointer query enters through Raycast, which lets RaycastGraphics walk the canvas's
 * transform tree and then turns each graphic found into a PointerHit. Disabling, destroying and
 * the destructor each take the raycaster out of both places.
 */
#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/input/PointerRouter.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine {
namespace {

// Overlay canvases take pointers before every camera and world canvas.
constexpr int OVERLAY_PRIORITY = 1 << 24;
// Room for one sorting layer. Orders are clamped to -32768..32767, so the highest order of layer 0
// (32767) stays just below the lowest of layer 1 (65536 - 32768 = 32768).
constexpr int LAYER_PRIORITY_STEP = 1 << 16;

// One enabled raycaster is enough. With only disabled ones the nested canvas is searched by the
// raycaster of the canvas above it.
bool HasOwnRaycaster(const SceneObject& object) {
    for (const GraphicRaycaster* raycaster : object.GetComponents<GraphicRaycaster>()) {
        if (raycaster->Enabled()) {
            return true;
        }
    }
    return false;
}

// `local` is read only after the conversion succeeded, so the order of the two rect conditions
// matters. Masks are tested with the screen point and the same camera, while the graphic's own
// test gets the local point.
bool HitsGraphic(const Graphic& graphic, const glm::vec2& screen, const Camera* camera) {
    const RectTransform& rect = graphic.GetRectTransform();
    glm::vec2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screen, camera, local) ||
        !rect.GetRect().Contains(local)) {
        return false;
    }
    for (const RectMask* mask : RectMask::MasksAbove(graphic.GetTransform())) {
        if (!mask->ContainsScreenPoint(screen, camera)) {
            return false;
        }
    }
    return CanvasGroup::RaycastsAllowed(graphic.GetTransform()) && graphic.IsRaycastLocationValid(local);
}

std::vector<GraphicRaycaster*>& RegisteredRaycasters() {
    // Never freed: raycasters of objects torn down at exit still take themselves out.
    static auto* raycasters = new std::vector<GraphicRaycaster*>();
    return *raycasters;
}

}  // namespace

GraphicRaycaster::~GraphicRaycaster() {
    if (_registered) {
        PointerRouter::RemoveRaycaster(*this);
    }
    std::erase(RegisteredRaycasters(), this);
}

// The priority is stored before registering, so RefreshPriority later compares against the number
// the router was given.
void GraphicRaycaster::OnEnable() {
    _registeredPriority = Priority();
    PointerRouter::AddRaycaster(*this, _registeredPriority);
    // A copy carries the original's flag, so the list itself is asked.
    auto& registered = RegisteredRaycasters();
    if (std::find(registered.begin(), registered.end(), this) == registered.end()) {
        registered.push_back(this);
    }
    _registered = true;
}

void GraphicRaycaster::OnDisable() {
    PointerRouter::RemoveRaycaster(*this);
    std::erase(RegisteredRaycasters(), this);
    _registered = false;
}

void GraphicRaycaster::OnDestroy() {
    PointerRouter::RemoveRaycaster(*this);
    std::erase(RegisteredRaycasters(), this);
    _registered = false;
}

// Filters and sorts a copy; the shared list keeps its order of registration.
std::vector<GraphicRaycaster*> GraphicRaycaster::Registered() {
    std::vector<GraphicRaycaster*> raycasters = RegisteredRaycasters();
    detail::KeepLoadedInHierarchyOrder(raycasters);
    return raycasters;
}

Canvas* GraphicRaycaster::GetCanvas() const {
    return Canvas::FindFor(GetTransform());
}

// A nested canvas without its own sorting takes layer and order from its root, but the render mode
// is read from the canvas itself. Layer value 2 with order 5 gives 2 * 65536 + 5 = 131077; an
// overlay canvas with order 5 gives 16777216 + 5. Without a canvas the result is 0.
int GraphicRaycaster::Priority() const {
    const Canvas* canvas = GetCanvas();
    if (canvas == nullptr) {
        return 0;
    }
    const Canvas& sorting =
        canvas->IsRootCanvas() || canvas->OverrideSorting() ? *canvas : canvas->RootCanvas();
    const int order =
        std::clamp(sorting.SortingOrder(), -LAYER_PRIORITY_STEP / 2, LAYER_PRIORITY_STEP / 2 - 1);
    if (canvas->RenderMode() == CanvasRenderMode::ScreenSpaceOverlay) {
        return OVERLAY_PRIORITY + order;
    }
    return SortingLayer::GetLayerValueFromID(sorting.SortingLayerID()) * LAYER_PRIORITY_STEP + order;
}

void GraphicRaycaster::RefreshPriority() {
    // An unchanged priority costs no router call, and a raycaster that is not registered is never
    // added from here.
    if (_registered && Priority() != _registeredPriority) {
        _registeredPriority = Priority();
        PointerRouter::AddRaycaster(*this, _registeredPriority);
    }
}

float GraphicRaycaster::DragThreshold() const {
    const EventSystem* system = EventSystem::Current();
    return system != nullptr ? system->PixelDragThreshold() : EventSystem::DEFAULT_PIXEL_DRAG_THRESHOLD;
}

std::vector<Graphic*> GraphicRaycaster::RaycastGraphics(const glm::vec2& screenPosition) const {
    std::vector<Graphic*> found;
    Canvas* canvas = GetCanvas();
    if (canvas == nullptr || !canvas->IsDrawn()) {
        return found;
    }
    const Camera* camera = canvas->EventCamera();
    // A world canvas can't be hit without a camera to look through; the other modes go on with a
    // null camera.
    if (camera == nullptr && canvas->RenderMode() == CanvasRenderMode::WorldSpace) {
        return found;
    }
    // Depth-first is drawing order; nested canvases with a raycaster of their own answer for
    // themselves.
    const Transform* root = &canvas->GetTransform();
    std::vector<const Transform*> pending{root};
    while (!pending.empty()) {
        const Transform* t = pending.back();
        pending.pop_back();
        const SceneObject& object = t->GetSceneObject();
        // Skipping here leaves out the whole subtree, since children are pushed only further down.
        if (t->IsDestroyed() || !object.ActiveInHierarchy()) {
            continue;
        }
        // The root is exempt: it carries this raycaster itself and would otherwise be skipped as
        // answering for itself. A disabled nested canvas hides everything below it.
        if (t != root) {
            if (const Canvas* nested = object.GetComponent<Canvas>();
                nested != nullptr && (!nested->Enabled() || HasOwnRaycaster(object))) {
                continue;
            }
        }
        for (Graphic* graphic : object.GetComponents<Graphic>()) {
            if (graphic->Enabled() && graphic->RaycastTarget() &&
                HitsGraphic(*graphic, screenPosition, camera)) {
                found.push_back(graphic);
            }
        }
        // Pushed last to first, so the first child is popped next and its whole subtree is done
        // before its sibling. For children A and B the visit is A, A's children, B.
        pending.insert(pending.end(), t->Children().rbegin(), t->Children().rend());
    }
    // The walk collected in drawing order; callers expect the graphic drawn last at the front.
    std::reverse(found.begin(), found.end());
    return found;
}

void GraphicRaycaster::Raycast(const glm::vec2& screenPosition, std::vector<PointerHit>& hits) {
    const Canvas* canvas = GetCanvas();
    const Camera* camera = canvas != nullptr ? canvas->EventCamera() : nullptr;
    for (Graphic* graphic : RaycastGraphics(screenPosition)) {
        PointerHit hit;
        hit.object = Ref<SceneObject>(graphic->GetSceneObject());
        RectTransformUtility::ScreenPointToWorldPointInRectangle(graphic->GetRectTransform(), screenPosition,
                                                                 camera, hit.worldPosition);
        if (camera != nullptr) {
            const Transform& eye = camera->GetTransform();
            // Depth along the camera's forward axis, not the straight-line distance: a hit 4 ahead
            // and 3 to the side gives 4, not 5. Without a camera the field keeps its default.
            hit.distance = glm::dot(hit.worldPosition - eye.Position(), eye.Forward());
        }
        hits.push_back(hit);
    }
}

}  // namespace Engine
