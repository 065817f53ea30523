#include "engine/ui/Graphic.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFrame.h"

namespace Engine {

void Graphic::Awake() {
    GetRectTransform();
}

void Graphic::SetColor(const Color& color) {
    if (_color != color) {
        _color = color;
        SetVerticesDirty();
    }
}

void Graphic::SetAlpha(float alpha) {
    Color color = _color;
    color.a = alpha;
    SetColor(color);
}

void Graphic::SetTint(const Color& tint) {
    if (_tint != tint) {
        _tint = tint;
        SetVerticesDirty();
    }
}

RectTransform& Graphic::GetRectTransform() const {
    if (RectTransform* rect = GetComponent<RectTransform>()) {
        return *rect;
    }
    return GetSceneObject().AddComponent<RectTransform>();
}

Canvas* Graphic::GetCanvas() const {
    return Canvas::FindFor(GetTransform());
}

void Graphic::PopulateMesh(UiMesh& mesh) const {
    const Rect rect = GetRectTransform().GetRect();
    mesh.AddQuad(rect.Min(), rect.Max(), _color);
}

void Graphic::PopulateMeshes(std::vector<UiMesh>& meshes) const {
    UiMesh mesh;
    mesh.texture = MainTexture();
    PopulateMesh(mesh);
    if (!mesh.Empty()) {
        meshes.push_back(std::move(mesh));
    }
}

void Graphic::SetVerticesDirty() {
    ++_verticesVersion;
}

void Graphic::SetLayoutDirty() {
    UiFrame::NotifyLayoutDirty(GetRectTransform());
}

float Graphic::DrawnAlpha() const {
    return _color.a * _tint.a * CanvasGroup::AlphaOf(GetTransform());
}

}  // namespace Engine
