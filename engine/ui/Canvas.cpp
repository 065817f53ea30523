#include "engine/ui/Canvas.h"

#include <stdexcept>
#include <vector>

#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFrame.h"

namespace Engine {
namespace {

// Every canvas that has woken, so the UI pass finds the roots without walking the scenes.
std::vector<Canvas*>& AwokenCanvases() {
    // Never freed: canvases of objects torn down at exit still take themselves out.
    static auto* canvases = new std::vector<Canvas*>();
    return *canvases;
}

}  // namespace

Canvas::~Canvas() {
    std::erase(AwokenCanvases(), this);
}

void Canvas::Awake() {
    AwokenCanvases().push_back(this);
    if (GetComponent<RectTransform>() == nullptr) {
        GetSceneObject().AddComponent<RectTransform>();
    }
    ApplyScreenRect(true);
}

CanvasRenderMode Canvas::RenderMode() const {
    const Canvas& root = RootCanvas();
    return &root == this ? _renderMode : root.RenderMode();
}

void Canvas::SetRenderMode(CanvasRenderMode mode) {
    _renderMode = mode;
    ApplyScreenRect(true);
}

Camera* Canvas::WorldCamera() const {
    return _worldCamera.Get();
}

void Canvas::SetWorldCamera(Camera* camera) {
    _worldCamera = Ref<Camera>(camera);
    ApplyScreenRect(true);
}

void Canvas::SetPlaneDistance(float distance) {
    _planeDistance = distance;
    ApplyScreenRect(true);
}

void Canvas::SetScaleFactor(float factor) {
    if (!(factor > 0.0f)) {
        throw std::invalid_argument("factor");
    }
    _scaleFactor = factor;
    ApplyScreenRect(true);
}

void Canvas::SetSortingLayerID(int id) {
    if (!SortingLayer::IsValid(id)) {
        throw std::invalid_argument("id");
    }
    _sortingLayerId = id;
}

void Canvas::SetSortingLayerName(std::string_view name) {
    const int id = SortingLayer::NameToID(name);
    if (id < 0) {
        Log::Warning("Unknown sorting layer \"" + std::string(name) + "\" on canvas " + Name());
        return;
    }
    _sortingLayerId = id;
}

bool Canvas::IsRootCanvas() const {
    for (const Transform* t = GetTransform().Parent(); t != nullptr; t = t->Parent()) {
        if (t->GetSceneObject().GetComponent<Canvas>() != nullptr) {
            return false;
        }
    }
    return true;
}

Canvas& Canvas::RootCanvas() const {
    const Canvas* root = this;
    for (const Transform* t = GetTransform().Parent(); t != nullptr; t = t->Parent()) {
        if (const Canvas* canvas = t->GetSceneObject().GetComponent<Canvas>()) {
            root = canvas;
        }
    }
    return const_cast<Canvas&>(*root);
}

Camera* Canvas::EventCamera() const {
    const Canvas& root = RootCanvas();
    if (root._renderMode == CanvasRenderMode::ScreenSpaceOverlay) {
        return nullptr;
    }
    if (Camera* camera = root._worldCamera.Get()) {
        return camera;
    }
    return Camera::Main();
}

bool Canvas::IsDrawn() const {
    if (IsDestroyed() || !Enabled() || !GetSceneObject().ActiveInHierarchy()) {
        return false;
    }
    for (const Transform* t = GetTransform().Parent(); t != nullptr; t = t->Parent()) {
        if (const Canvas* canvas = t->GetSceneObject().GetComponent<Canvas>();
            canvas != nullptr && !canvas->Enabled()) {
            return false;
        }
    }
    return true;
}

Canvas* Canvas::FindFor(const Transform& transform) {
    for (const Transform* t = &transform; t != nullptr; t = t->Parent()) {
        if (Canvas* canvas = t->GetSceneObject().GetComponent<Canvas>()) {
            return canvas;
        }
    }
    return nullptr;
}

std::vector<Canvas*> Canvas::RootCanvases() {
    std::vector<Canvas*> roots;
    for (Canvas* canvas : AwokenCanvases()) {
        // Inactive canvases (templates kept aside) are left as built: laying one out as a root
        // would carry the screen rect into the copy made of it under another canvas.
        const SceneObject& object = canvas->GetSceneObject();
        if (canvas->IsDestroyed() || object.IsDestroyed() || !object.ActiveInHierarchy() ||
            object.GetComponent<Canvas>() != canvas || !canvas->IsRootCanvas()) {
            continue;
        }
        roots.push_back(canvas);
    }
    detail::KeepLoadedInHierarchyOrder(roots);
    return roots;
}

void Canvas::ForceUpdateCanvases() {
    UiFrame::Run();
}

void Canvas::ApplyScreenRect(bool applyChildren) {
    if (IsDestroyed()) {
        return;
    }
    RectTransform* rect = GetComponent<RectTransform>();
    if (rect == nullptr) {
        return;
    }
    if (!IsRootCanvas() || _renderMode == CanvasRenderMode::WorldSpace) {
        // World canvases and nested ones keep the RectTransform as set.
        if (rect->_drivenByCanvas) {
            rect->_drivenByCanvas = false;
            rect->AdoptLocalPosition();
            rect->MarkDirty();
        }
        if (applyChildren) {
            rect->ApplyTree();
        }
        return;
    }
    // A camera canvas without any camera is placed as an overlay.
    const Camera* camera = _renderMode == CanvasRenderMode::ScreenSpaceCamera ? EventCamera() : nullptr;
    const glm::vec2 screen(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    const glm::vec2 size = screen / _scaleFactor;
    if (!rect->_drivenByCanvas || rect->_anchorMin != glm::vec2(0.0f) ||
        rect->_anchorMax != glm::vec2(0.0f) || rect->_pivot != glm::vec2(0.5f) || rect->_sizeDelta != size) {
        // The tree below lays out in the new rect at the next UI pass.
        rect->MarkDirty();
    }
    rect->_anchorMin = glm::vec2(0.0f);
    rect->_anchorMax = glm::vec2(0.0f);
    rect->_pivot = glm::vec2(0.5f);
    rect->_sizeDelta = size;
    rect->_drivenByCanvas = true;
    Transform& transform = GetTransform();
    glm::vec3 position(screen * 0.5f, 0.0f);
    glm::quat rotation(1.0f, 0.0f, 0.0f, 0.0f);
    float scale = _scaleFactor;
    if (camera != nullptr) {
        // One canvas unit is one screen pixel times the scale factor, on the camera's plane.
        const Transform& eye = camera->GetTransform();
        position = eye.Position() + eye.Forward() * _planeDistance;
        rotation = eye.Rotation();
        scale *= 2.0f * camera->OrthographicSize() / screen.y;
    }
    // Unchanged poses are not written again, so the tree's world version stays put.
    if (transform.Position() != position) {
        transform.SetPosition(position);
    }
    if (transform.Rotation() != rotation) {
        transform.SetRotation(rotation);
    }
    if (transform.LocalScale() != glm::vec3(scale)) {
        transform.SetLocalScale(glm::vec3(scale));
    }
    if (applyChildren) {
        rect->ApplyTree();
    }
}

}  // namespace Engine
