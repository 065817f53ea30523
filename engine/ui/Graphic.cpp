/*
 * Builds a graphic's meshes in local space and turns them into world-space draw items, with a
 * cache for each stage. WorldItems calls Meshes, which rebuilds when the vertex version, rect or
 * mesh inputs differ from those it was built with. Each rebuild raises a build counter that in
 * turn outdates the world items. Setters therefore only bump the version, and the work waits until
 * the meshes are next asked for.
 */
#include "engine/ui/Graphic.h"

#include <glm/common.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenPixels.h"
#include "engine/ui/UiFrame.h"

namespace Engine {

void Graphic::Awake() {
    // Called for its side effect: it adds the RectTransform when the object has none.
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
    // Going through SetColor means an unchanged alpha causes no rebuild.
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

const std::vector<UiMesh>& Graphic::Meshes() const {
    MeshCache& cache = _meshCache;
    const Rect rect = GetRectTransform().GetRect();
    const glm::vec4 inputs = MeshInputs();
    // When KeepsMesh() is false the meshes are rebuilt on every call, which also raises builds and
    // so forces new world items.
    if (!KeepsMesh() || !cache.built || cache.version != _verticesVersion || cache.rect != rect ||
        cache.inputs != inputs) {
        cache.meshes.clear();
        PopulateMeshes(cache.meshes);
        cache.built = true;
        cache.version = _verticesVersion;
        cache.rect = rect;
        cache.inputs = inputs;
        ++cache.builds;
    }
    return cache.meshes;
}

const std::vector<DrawItem>& Graphic::WorldItems(const glm::mat4& toWorld, const Color& tint,
                                                 float groupAlpha) const {
    // Must come before the cache check, since this call may raise the build counter compared
    // there.
    const std::vector<UiMesh>& meshes = Meshes();
    WorldCache& cache = _worldCache;
    if (cache.built && cache.builds == _meshCache.builds && cache.toWorld == toWorld && cache.tint == tint &&
        cache.groupAlpha == groupAlpha) {
        return cache.items;
    }
    // The items' buffers are reused, so a graphic that changes every frame allocates nothing.
    size_t count = 0;
    for (const UiMesh& mesh : meshes) {
        if (mesh.Empty()) {
            continue;
        }
        // Grows the list only when there are more non-empty meshes than items left from before;
        // otherwise an old item is overwritten.
        if (count == cache.items.size()) {
            cache.items.emplace_back();
        }
        DrawItem& item = cache.items[count++];
        item.texture = mesh.texture;
        item.vertices.clear();
        item.vertices.reserve(mesh.vertices.size());
        for (const UiVertex& v : mesh.vertices) {
            // Group alpha scales only the alpha channel, while the tint scales all four.
            const Color color{v.color.r * tint.r, v.color.g * tint.g, v.color.b * tint.b,
                              v.color.a * tint.a * groupAlpha};
            item.vertices.push_back({glm::vec3(toWorld * glm::vec4(v.position, 1.0f)), color, v.uv});
        }
        item.indices.assign(mesh.indices.begin(), mesh.indices.end());
    }
    // Drops leftovers: going from three non-empty meshes to two would otherwise still draw the old
    // third item.
    cache.items.resize(count);
    cache.built = true;
    cache.builds = _meshCache.builds;
    cache.toWorld = toWorld;
    cache.tint = tint;
    cache.groupAlpha = groupAlpha;
    return cache.items;
}

void Graphic::SetVerticesDirty() {
    ++_verticesVersion;
}

void Graphic::SetLayoutDirty() {
    UiFrame::NotifyLayoutDirty(GetRectTransform());
}

glm::vec2 ScreenPixelsPerUnit(const Graphic& graphic) {
    const Canvas* canvas = graphic.GetCanvas();
    if (canvas == nullptr) {
        return glm::vec2(0.0f);
    }
    // The absolute value keeps mirrored graphics, with a negative scale, at a positive pixel size.
    const glm::vec2 scale = glm::abs(glm::vec2(graphic.GetTransform().LossyScale()));
    const Canvas& root = canvas->RootCanvas();
    const Camera* camera =
        root.RenderMode() == CanvasRenderMode::WorldSpace ? Camera::Main() : root.EventCamera();
    // A camera canvas without a camera counts as an overlay, but a world canvas without one has no
    // pixel size and gives zero.
    if (root.RenderMode() == CanvasRenderMode::ScreenSpaceOverlay || camera == nullptr) {
        // Drawn as an overlay: world units are screen pixels.
        return root.RenderMode() == CanvasRenderMode::WorldSpace ? glm::vec2(0.0f) : scale;
    }
    if (!(camera->OrthographicSize() > 0.0f)) {
        return glm::vec2(0.0f);
    }
    // The orthographic size is half the view height: at 1080 pixels and size 5, a world unit
    // covers 1080 / 10 = 108 pixels, so a scale of 0.01 gives 1.08 pixels per unit.
    return scale * (static_cast<float>(Screen::Height()) / (2.0f * camera->OrthographicSize()));
}

float Graphic::DrawnAlpha() const {
    // A color alpha of 0.5 under a group of 0.5, with an opaque tint, gives 0.25.
    return _color.a * _tint.a * CanvasGroup::AlphaOf(GetTransform());
}

}  // namespace Engine
