#include "engine/render/DrawList.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include <glm/geometric.hpp>

#include "engine/render/Camera.h"
#include "engine/render/CameraBackground.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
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

// A renderer, or a batch of a package above the renderers.
struct Entry {
    Renderer* renderer;
    DrawList::ExternalBatch* batch;
    std::vector<SortLevel> levels;
};

DrawList::ExternalSource s_externalSource;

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
        if (auto* group = detail::ComponentAs<SortingGroup>(*component);
            group != nullptr && !group->IsDestroyed() && group->Enabled()) {
            return group;
        }
    }
    return nullptr;
}

// Screen pixels to the view's plane.
glm::vec3 ScreenToView(const DrawList::View& view, const glm::vec3& screen) {
    const float width = static_cast<float>(Screen::Width());
    const float height = static_cast<float>(Screen::Height());
    return view.position + view.right * ((screen.x / width * 2.0f - 1.0f) * view.halfWidth) +
           view.up * ((screen.y / height * 2.0f - 1.0f) * view.halfHeight);
}

}  // namespace

void DrawList::SetExternalSource(ExternalSource source) {
    s_externalSource = std::move(source);
}

Ref<Component> DrawList::ItemSource(size_t index) const {
    return index < _sources.size() ? _sources[index] : Ref<Component>();
}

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
    std::vector<ExternalBatch> batches;
    if (s_externalSource) {
        s_externalSource(batches);
    }
    const auto appendOverlays = [&] {
        std::vector<ExternalBatch*> overlays;
        for (ExternalBatch& batch : batches) {
            if (batch.overlay) {
                overlays.push_back(&batch);
            }
        }
        std::stable_sort(
            overlays.begin(), overlays.end(),
            [](const ExternalBatch* a, const ExternalBatch* b) { return a->overlayOrder < b->overlayOrder; });
        for (ExternalBatch* batch : overlays) {
            for (size_t i = 0; i < batch->items.size(); ++i) {
                DrawItem& item = batch->items[i];
                for (DrawVertex& vertex : item.vertices) {
                    vertex.position = ScreenToView(*list._view, vertex.position);
                }
                list._items.push_back(std::move(item));
                list._sources.push_back(i < batch->sources.size() ? batch->sources[i] : Ref<Component>());
            }
        }
    };
    const Camera* camera = Camera::Main();
    if (camera == nullptr) {
        // Overlay UI still draws, on a view that is the screen.
        if (std::any_of(batches.begin(), batches.end(), [](const ExternalBatch& b) { return b.overlay; })) {
            const glm::vec2 half(static_cast<float>(Screen::Width()) * 0.5f,
                                 static_cast<float>(Screen::Height()) * 0.5f);
            list._view = View{glm::vec3(half, 0.0f),
                              {1.0f, 0.0f, 0.0f},
                              {0.0f, 1.0f, 0.0f},
                              {0.0f, 0.0f, 1.0f},
                              half.x,
                              half.y};
            appendOverlays();
        }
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
    std::unordered_map<const SceneObject*, int> anchorIndices;
    for (const ExternalBatch& batch : batches) {
        if (!batch.overlay && batch.anchor != nullptr) {
            anchorIndices.emplace(&batch.anchor->GetSceneObject(), 0);
        }
    }
    int counter = 0;
    detail::Lifecycle::ForEachLoadedObject([&](SceneObject& object) {
        if (const auto anchor = anchorIndices.find(&object); anchor != anchorIndices.end()) {
            anchor->second = counter;
        }
        if (object.IsDestroyed() || !object.ActiveInHierarchy()) {
            return true;
        }
        const int objectIndex = counter++;
        for (const auto& component : object.Components()) {
            Component* c = component.get();
            if (c->IsDestroyed() || !c->Enabled()) {
                continue;
            }
            if (const auto* group = detail::ComponentAs<SortingGroup>(*c)) {
                groupIndices.emplace(group, objectIndex);
            } else if (const auto* mask = detail::ComponentAs<SpriteMask>(*c)) {
                for (const TriangleClipper::Polygon& triangle : mask->WorldTriangles()) {
                    masks.AddPiece(triangle, maskGroup);
                }
                ++maskGroup;
            } else if (auto* renderer = detail::ComponentAs<Renderer>(*c)) {
                entries.push_back({renderer, nullptr, {}});
                entries.back().levels.push_back(
                    {renderer->GetSortingKey(), depthOf(renderer->GetTransform()), counter++});
            }
        }
        return true;
    });

    for (Entry& entry : entries) {
        if (entry.renderer == nullptr) {
            continue;
        }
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
    for (ExternalBatch& batch : batches) {
        if (batch.overlay) {
            continue;
        }
        const auto anchor = batch.anchor != nullptr ? anchorIndices.find(&batch.anchor->GetSceneObject())
                                                    : anchorIndices.end();
        const int index = anchor != anchorIndices.end() ? anchor->second : counter;
        const float depth = batch.anchor != nullptr ? depthOf(*batch.anchor) : 0.0f;
        entries.push_back({nullptr, &batch, {SortLevel{batch.key, depth, index}}});
    }
    std::stable_sort(entries.begin(), entries.end(), DrawsBefore);

    // Room for every item up front: growing the list would copy each item's vertices (an item
    // moves only by copy).
    size_t expected = entries.size();
    for (const ExternalBatch& batch : batches) {
        expected += batch.items.size();
    }
    list._items.reserve(expected);
    list._sources.reserve(expected);

    std::vector<DrawItem> built;
    for (const Entry& entry : entries) {
        if (entry.batch != nullptr) {
            for (size_t i = 0; i < entry.batch->items.size(); ++i) {
                list._items.push_back(std::move(entry.batch->items[i]));
                list._sources.push_back(i < entry.batch->sources.size() ? entry.batch->sources[i]
                                                                        : Ref<Component>());
            }
            continue;
        }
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
            list._sources.emplace_back(entry.renderer);
        }
    }
    appendOverlays();
    return list;
}

}  // namespace Engine
