#include "engine/render/DrawList.h"

#include <algorithm>
#include <unordered_map>

#include <glm/geometric.hpp>

#include "engine/render/Camera.h"
#include "engine/render/CameraBackground.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/TriangleClipper.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

// One step of the path from the outermost sorting group down to a renderer.
struct SortLevel {
    SortingKey key;
    float depth;
    int hierarchyIndex;
};

struct Entry {
    Renderer* renderer;
    std::vector<SortLevel> levels;
};

// Negative when a draws before b.
int CompareLevel(const SortLevel& a, const SortLevel& b) {
    if (a.key != b.key) {
        return a.key < b.key ? -1 : 1;
    }
    if (a.depth != b.depth) {
        return a.depth > b.depth ? -1 : 1;
    }
    return a.hierarchyIndex - b.hierarchyIndex;
}

bool DrawsBefore(const Entry& a, const Entry& b) {
    const size_t count = std::min(a.levels.size(), b.levels.size());
    for (size_t i = 0; i < count; ++i) {
        if (const int c = CompareLevel(a.levels[i], b.levels[i]); c != 0) {
            return c < 0;
        }
    }
    return a.levels.size() < b.levels.size();
}

SortingGroup* ActiveGroupOn(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        if (auto* group = dynamic_cast<SortingGroup*>(component.get());
            group != nullptr && !group->IsDestroyed() && group->Enabled()) {
            return group;
        }
    }
    return nullptr;
}

}  // namespace

glm::vec2 DrawList::WorldToViewport(const glm::vec3& world) const {
    if (!_view) {
        return glm::vec2(0.0f);
    }
    const glm::vec3 offset = world - _view->position;
    return {glm::dot(offset, _view->right) / (2.0f * _view->halfWidth) + 0.5f,
            glm::dot(offset, _view->up) / (2.0f * _view->halfHeight) + 0.5f};
}

DrawList DrawList::Build() {
    DrawList list;
    const Camera* camera = Camera::Main();
    if (camera == nullptr) {
        return list;
    }
    const Transform& eye = camera->GetTransform();
    list._view = View{eye.Position(),
                      eye.Right(),
                      eye.Up(),
                      eye.Forward(),
                      camera->OrthographicSize() * camera->Aspect(),
                      camera->OrthographicSize()};
    if (const auto* background = camera->GetSceneObject().GetComponent<CameraBackground>()) {
        list._background = background->color;
    }
    const auto depthOf = [&](const Transform& transform) {
        return glm::dot(transform.Position() - list._view->position, list._view->forward);
    };

    TriangleClipper masks;
    int maskGroup = 0;
    std::vector<Entry> entries;
    std::unordered_map<const SortingGroup*, int> groupIndices;
    int counter = 0;
    detail::Lifecycle::ForEachLoadedObject([&](SceneObject& object) {
        if (object.IsDestroyed() || !object.ActiveInHierarchy()) {
            return true;
        }
        const int objectIndex = counter++;
        for (const auto& component : object.Components()) {
            Component* c = component.get();
            if (c->IsDestroyed() || !c->Enabled()) {
                continue;
            }
            if (const auto* group = dynamic_cast<SortingGroup*>(c)) {
                groupIndices.emplace(group, objectIndex);
            } else if (const auto* mask = dynamic_cast<SpriteMask*>(c)) {
                for (const TriangleClipper::Polygon& triangle : mask->WorldTriangles()) {
                    masks.AddPiece(triangle, maskGroup);
                }
                ++maskGroup;
            } else if (auto* renderer = dynamic_cast<Renderer*>(c)) {
                entries.push_back({renderer, {}});
                entries.back().levels.push_back(
                    {renderer->GetSortingKey(), depthOf(renderer->GetTransform()), counter++});
            }
        }
        return true;
    });

    for (Entry& entry : entries) {
        std::vector<SortLevel> groups;
        for (const Transform* t = &entry.renderer->GetTransform(); t != nullptr; t = t->Parent()) {
            if (const SortingGroup* group = ActiveGroupOn(t->GetSceneObject())) {
                const auto found = groupIndices.find(group);
                const int index = found != groupIndices.end() ? found->second : 0;
                groups.push_back({group->GetSortingKey(), depthOf(*t), index});
            }
        }
        entry.levels.insert(entry.levels.begin(), groups.rbegin(), groups.rend());
    }
    std::stable_sort(entries.begin(), entries.end(), DrawsBefore);

    std::vector<DrawItem> built;
    for (const Entry& entry : entries) {
        built.clear();
        entry.renderer->BuildDrawItems(built);
        for (DrawItem& item : built) {
            item.renderer = Ref<Renderer>(entry.renderer);
            if (entry.renderer->MaskInteraction() == SpriteMaskInteraction::VisibleInsideMask) {
                if (masks.Empty()) {
                    continue;
                }
                item = masks.Clip(item);
            }
            if (item.indices.empty()) {
                continue;
            }
            list._items.push_back(std::move(item));
        }
    }
    return list;
}

}  // namespace Engine
