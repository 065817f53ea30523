/*
 * Spaces items evenly along local x; the list is set by hand, by SetItems, which arranges at once
 * whatever autoUpdate says, or by SetItemsFromChildren, which needs a later Arrange.
 */
#include "core/UI/IngameHorizontalLayout.h"

#include "engine/scene/SceneObject.h"

void IngameHorizontalLayout::OnEnable() {
    if (autoUpdate) {
        Arrange();
    }
}

void IngameHorizontalLayout::Arrange() {
    const size_t count = items.size();
    // Without this, count - 1 would wrap round to a huge unsigned number.
    if (count == 0) {
        return;
    }
    // Four items 2 apart start at -3 and land at -3, -1, 1 and 3.
    const float start = -spacing * static_cast<float>(count - 1) * 0.5f;
    for (size_t i = 0; i < count; ++i) {
        Engine::Transform* item = items[i].Get();
        if (item == nullptr) {
            continue;
        }
        glm::vec3 position = item->LocalPosition();
        position.x = spacing * static_cast<float>(i) + start;
        item->SetLocalPosition(position);
    }
}

void IngameHorizontalLayout::SetItems(std::vector<Engine::Ref<Engine::Transform>> newItems) {
    items = std::move(newItems);
    Arrange();
}

namespace {

// Depth first; an inactive object hides its whole subtree.
void AppendActiveDescendants(const Engine::Transform& parent,
                             std::vector<Engine::Ref<Engine::Transform>>& items) {
    // Nested items join the same list, yet Arrange moves each in its own parent's space.
    for (Engine::Transform* child : parent.Children()) {
        if (child->GetSceneObject().ActiveSelf()) {
            items.emplace_back(child);
            AppendActiveDescendants(*child, items);
        }
    }
}

}  // namespace

void IngameHorizontalLayout::SetItemsFromChildren() {
    items.clear();
    AppendActiveDescendants(GetTransform(), items);
}
