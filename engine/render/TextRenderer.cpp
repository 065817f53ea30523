/*
 * Connects the shared text layout to the world: it feeds the layout the on-screen scale, and moves
 * laid-out meshes and bounds through the object's transform. Picking goes the other way, taking a
 * screen point back into local space where the layout can be searched. Drawing asks BuildMeshes
 * for the meshes and converts them through ToDrawItem, either the first alone or one item for
 * each.
 */
#include "engine/render/TextRenderer.h"

#include <algorithm>
#include <cmath>

#include <glm/mat4x4.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Transform.h"

namespace Engine {

void TextRenderer::SetAlpha(float alpha) {
    Color color = LayoutColor();
    color.a = alpha;
    SetLayoutColor(color);
}

// Computes pixels per local unit from the camera and the larger axis scale: 1080 pixels at
// orthographic size 5 and a scale of (1, 2) give 108 * 2 = 216. Without a usable camera the value
// is 0.
void TextRenderer::RefreshLayoutInputs() const {
    float pixels = 0.0f;
    if (const Camera* camera = Camera::Main(); camera != nullptr && camera->OrthographicSize() > 0.0f) {
        const glm::vec3 scale = GetTransform().LossyScale();
        pixels = static_cast<float>(Screen::Height()) / (2.0f * camera->OrthographicSize()) *
                 std::max(std::abs(scale.x), std::abs(scale.y));
    }
    // This override is const but the setter is not, hence the cast.
    const_cast<TextRenderer*>(this)->SetScreenPixelsPerLocalUnit(pixels);
}

int TextRenderer::FindCharacterAt(const glm::vec2& screenPoint, const Camera* camera) const {
    if (camera == nullptr) {
        camera = Camera::Main();
    }
    if (camera == nullptr) {
        return -1;
    }
    // The ray through the screen point meets the text's plane (local z = 0).
    const glm::mat4 toLocal = GetTransform().WorldToLocalMatrix();
    const glm::vec3 origin = camera->ScreenToWorldPoint(screenPoint, 0.0f);
    const glm::vec3 direction = camera->GetTransform().Forward();
    const glm::vec3 localOrigin(toLocal * glm::vec4(origin, 1.0f));
    // A w of 0 leaves the object's position out of the direction, which must only be rotated and
    // scaled.
    const glm::vec3 localDirection(toLocal * glm::vec4(direction, 0.0f));
    // A ray parallel to the text's plane never meets it, and the division below would blow up.
    if (std::abs(localDirection.z) < 1e-6f) {
        return -1;
    }
    // A local origin at z -10 and a direction of z 2 meet the plane at 5. A negative distance is
    // accepted, so a plane behind the ray's origin still matches.
    const float distance = -localOrigin.z / localDirection.z;
    const glm::vec3 local = localOrigin + localDirection * distance;
    return GetTextInfo().FindCharacterAt(glm::vec2(local));
}

Bounds TextRenderer::GetBounds() const {
    const TextInfo& info = GetTextInfo();
    const Transform& transform = GetTransform();
    Bounds bounds;
    bounds.center = transform.Position();
    // With no characters the bounds keep only the object's position as centre.
    if (info.characters.empty()) {
        return bounds;
    }
    const glm::mat4 toWorld = transform.LocalToWorldMatrix();
    // These corners enclose the laid-out text, not the layout rectangle, and are all transformed
    // so that rotation is covered.
    const glm::vec2 corners[4] = {info.boundsMin,
                                  {info.boundsMax.x, info.boundsMin.y},
                                  info.boundsMax,
                                  {info.boundsMin.x, info.boundsMax.y}};
    for (int i = 0; i < 4; ++i) {
        const glm::vec3 world(toWorld * glm::vec4(corners[i], 0.0f, 1.0f));
        if (i == 0) {
            bounds.SetMinMax(world, world);
        } else {
            bounds.Encapsulate(world);
        }
    }
    return bounds;
}

void TextRenderer::ToDrawItem(const TextMesh& mesh, DrawItem& item) const {
    if (mesh.vertices.empty()) {
        return;
    }
    const glm::mat4 toWorld = GetTransform().LocalToWorldMatrix();
    item.texture = mesh.texture;
    // Indices in the mesh count from its own first vertex, so they are shifted past the vertices
    // the item already holds.
    const auto base = static_cast<uint32_t>(item.vertices.size());
    item.vertices.reserve(item.vertices.size() + mesh.vertices.size());
    for (const TextMeshVertex& vertex : mesh.vertices) {
        item.vertices.push_back(
            DrawVertex{glm::vec3(toWorld * glm::vec4(vertex.position, 1.0f)), vertex.color, vertex.uv});
    }
    for (const uint32_t index : mesh.indices) {
        item.indices.push_back(base + index);
    }
}

void TextRenderer::BuildDrawItem(DrawItem& item) const {
    std::vector<TextMesh> meshes;
    BuildMeshes(meshes);
    if (!meshes.empty()) {
        ToDrawItem(meshes.front(), item);
    }
}

void TextRenderer::BuildDrawItems(std::vector<DrawItem>& items) const {
    std::vector<TextMesh> meshes;
    BuildMeshes(meshes);
    for (const TextMesh& mesh : meshes) {
        // The item is filled before the next one is added, because growing the vector may move its
        // elements. An empty mesh still leaves an empty item.
        items.emplace_back();
        ToDrawItem(mesh, items.back());
    }
}

}  // namespace Engine
