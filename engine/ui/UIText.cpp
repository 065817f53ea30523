/*
 * Connects text layout to the canvas graphic: the rect, pivot and colour go into the layout, and
 * the built text meshes come out as UI meshes. RefreshLayoutInputs pulls the inputs,
 * OnTextBlockChanged marks vertices and layout dirty, and PopulateMeshes converts the result. The
 * hit tests turn a screen point into rect-local space before asking the text info.
 */
#include "engine/ui/UIText.h"

#include <utility>

#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine {

void UIText::OnTextBlockChanged() {
    SetVerticesDirty();
    SetLayoutDirty();
}

void UIText::RefreshLayoutInputs() const {
    // The rect and colour belong to the RectTransform and the graphic; the layout follows them.
    const Rect rect = GetRectTransform().GetRect();
    const glm::vec2 size(rect.width, rect.height);
    const glm::vec2 pivot = GetRectTransform().Pivot();
    auto* self = const_cast<UIText*>(this);
    // Set only on a difference, so that repeated reads with the same rect, pivot and colour do not
    // push new layout inputs.
    if (size != LayoutRectSize() || pivot != LayoutPivot()) {
        self->SetLayoutRect(size, pivot);
    }
    if (GetColor() != LayoutColor()) {
        self->SetLayoutColor(GetColor());
    }
}

bool UIText::ScreenToLocal(const glm::vec2& screenPoint, const Camera* camera, glm::vec2& local) const {
    return RectTransformUtility::ScreenPointToLocalPointInRectangle(GetRectTransform(), screenPoint, camera,
                                                                    local);
}

int UIText::FindCharacterAt(const glm::vec2& screenPoint, const Camera* camera) const {
    glm::vec2 local;
    // local is read only after a successful conversion; a failed one gives -1, the same as no hit.
    return ScreenToLocal(screenPoint, camera, local) ? GetTextInfo().FindCharacterAt(local) : -1;
}

int UIText::FindLinkAt(const glm::vec2& screenPoint, const Camera* camera) const {
    glm::vec2 local;
    return ScreenToLocal(screenPoint, camera, local) ? GetTextInfo().FindLinkAt(local) : -1;
}

std::string UIText::LinkIdAt(const glm::vec2& screenPoint, const Camera* camera) const {
    const int link = FindLinkAt(screenPoint, camera);
    // The sign is tested first because -1 cast to size_t would be a huge index.
    return link < 0 ? std::string() : GetTextInfo().links[static_cast<size_t>(link)].id;
}

void UIText::PopulateMesh(UiMesh& mesh) const {
    std::vector<UiMesh> meshes;
    PopulateMeshes(meshes);
    // Takes the first mesh only, and leaves mesh as it was when there is nothing to draw. Text
    // that builds several meshes needs PopulateMeshes.
    if (!meshes.empty()) {
        mesh = std::move(meshes.front());
    }
}

void UIText::PopulateMeshes(std::vector<UiMesh>& meshes) const {
    std::vector<TextMesh> built;
    BuildMeshes(built);
    for (TextMesh& text : built) {
        if (text.vertices.empty()) {
            continue;
        }
        UiMesh& mesh = meshes.emplace_back();
        mesh.texture = std::move(text.texture);
        mesh.vertices.reserve(text.vertices.size());
        for (const TextMeshVertex& vertex : text.vertices) {
            mesh.vertices.push_back(UiVertex{vertex.position, vertex.color, vertex.uv});
        }
        // The vertices were copied in order, so the indices can move over unchanged.
        mesh.indices = std::move(text.indices);
    }
}

std::shared_ptr<const Texture> UIText::MainTexture() const {
    std::vector<TextMesh> built;
    BuildMeshes(built);
    for (const TextMesh& mesh : built) {
        if (mesh.texture != nullptr) {
            return mesh.texture;
        }
    }
    return nullptr;
}

}  // namespace Engine
