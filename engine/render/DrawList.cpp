/*
 * Turns the loaded scenes into one back-to-front list of triangles. Build first asks the external
 * source for its batches, then takes the view from the main camera, gathers mask triangles, and
 * makes one sortable entry per shown renderer and per batch that is not an overlay. Hierarchy
 * positions are reduced to integer ranks, enclosing sorting groups are put in front of each
 * renderer's own sort level, and only after sorting are the renderers asked for their triangles.
 * Overlay batches are appended last. The tracked renderers and masks and the external source are
 * shared by the whole process.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <limits>
#include <unordered_map>
#include <utility>

#include <glm/geometric.hpp>

#include "engine/render/Camera.h"
#include "engine/render/CameraBackground.h"
#include "engine/render/DrawSources.h"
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
    // Distance along the view's forward direction, so larger is farther away.
    float depth;
    // Rank from RanksOf; entries hold 0 here until all the keys have been collected.
    int hierarchyIndex;
};

// A renderer, or a batch of a package above the renderers.
struct Entry {
    // Exactly one of the two pointers is set, and Build tells the kinds apart by `batch`.
    Renderer* renderer;
    DrawList::ExternalBatch* batch;
    // Outermost group first and the entry's own level last; a batch has just its own.
    std::vector<SortLevel> levels;
};

DrawList::ExternalSource s_externalSource;

// Negative when a draws before b.
int CompareLevel(const SortLevel& a, const SortLevel& b) {
    if (a.key != b.key) {
        return a.key < b.key ? -1 : 1;
    }
    if (a.depth != b.depth) {
        // Farther draws first so that nearer things cover it: depth 10 comes before depth 5.
        return a.depth > b.depth ? -1 : 1;
    }
    return a.hierarchyIndex - b.hierarchyIndex;
}

// Compares the paths level by level, and the first difference decides. A renderer outside a group
// is thus compared with the group's level and not with its members, so it cannot land between
// them. If one path is the start of the other, the shorter draws first.
bool DrawsBefore(const Entry& a, const Entry& b) {
    const size_t count = std::min(a.levels.size(), b.levels.size());
    for (size_t i = 0; i < count; ++i) {
        if (const int c = CompareLevel(a.levels[i], b.levels[i]); c != 0) {
            return c < 0;
        }
    }
    return a.levels.size() < b.levels.size();
}

// The first usable group in component order wins; destroyed and disabled ones are passed over.
SortingGroup* ActiveGroupOn(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        if (auto* group = detail::ComponentAs<SortingGroup>(*component);
            group != nullptr && !group->IsDestroyed() && group->Enabled()) {
            return group;
        }
    }
    return nullptr;
}

// Renderers and masks in existence. Never freed: components of objects torn down at exit still
// take themselves out.
std::vector<Renderer*>& TrackedRenderers() {
    static auto* renderers = new std::vector<Renderer*>();
    return *renderers;
}

std::vector<SpriteMask*>& TrackedMasks() {
    static auto* masks = new std::vector<SpriteMask*>();
    return *masks;
}

bool IsShown(const Component& component, const SceneObject& object) {
    return !component.IsDestroyed() && component.Enabled() && !object.IsDestroyed() &&
           object.ActiveInHierarchy();
}

template <class T>
std::vector<T*> ShownInHierarchyOrder(const std::vector<T*>& tracked) {
    std::vector<T*> shown;
    for (T* item : tracked) {
        if (const SceneObject* object = detail::Lifecycle::ObjectOf(*item);
            object != nullptr && IsShown(*item, *object)) {
            shown.push_back(item);
        }
    }
    detail::KeepLoadedInHierarchyOrder(shown);
    return shown;
}

int ComponentPlace(const SceneObject& object, const Component& component) {
    const auto& components = object.Components();
    for (size_t i = 0; i < components.size(); ++i) {
        if (components[i].get() == &component) {
            return static_cast<int>(i);
        }
    }
    // A component that is not in the list is placed after all the others.
    return static_cast<int>(components.size());
}

// Where something stands in the walk over the loaded scenes: its object's path, then its place on
// the object.
struct OrderKey {
    std::vector<int> path;
    int place;

    // Paths compare element by element and a prefix comes first, so {0} sorts before {0, 2}: a
    // parent precedes its children. Place matters only on the same object.
    bool operator<(const OrderKey& other) const {
        return path != other.path ? path < other.path : place < other.place;
    }
};

// Each key's rank in hierarchy order; equal keys share a rank.
std::vector<int> RanksOf(const std::vector<OrderKey>& keys) {
    // Indices are sorted instead of the keys, so that each rank can be written back at its key's
    // input position. Keys B, A, B give ranks 1, 0, 1.
    std::vector<size_t> order(keys.size());
    for (size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return keys[a] < keys[b]; });
    std::vector<int> ranks(keys.size());
    int rank = 0;
    for (size_t i = 0; i < order.size(); ++i) {
        if (i > 0 && keys[order[i - 1]] < keys[order[i]]) {
            ++rank;
        }
        ranks[order[i]] = rank;
    }
    return ranks;
}

// Screen pixels to the view's plane.
glm::vec3 ScreenToView(const DrawList::View& view, const glm::vec3& screen) {
    // Maps 0..width to -halfWidth..+halfWidth around the view's centre, and height likewise. On a
    // screen 800 wide, x = 600 gives 0.5, half way from the centre to the right edge. The incoming
    // z is ignored, so every result lies in the plane through the view's position.
    const float width = static_cast<float>(Screen::Width());
    const float height = static_cast<float>(Screen::Height());
    return view.position + view.right * ((screen.x / width * 2.0f - 1.0f) * view.halfWidth) +
           view.up * ((screen.y / height * 2.0f - 1.0f) * view.halfHeight);
}

}  // namespace

namespace detail {

// Keeps a bare pointer, so UntrackRenderer has to run before the renderer's memory goes; Build
// dereferences whatever is in the list.
void TrackRenderer(Renderer& renderer) {
    TrackedRenderers().push_back(&renderer);
}

void UntrackRenderer(Renderer& renderer) {
    std::erase(TrackedRenderers(), &renderer);
}

void TrackSpriteMask(SpriteMask& mask) {
    TrackedMasks().push_back(&mask);
}

void UntrackSpriteMask(SpriteMask& mask) {
    std::erase(TrackedMasks(), &mask);
}

}  // namespace detail

void DrawList::SetExternalSource(ExternalSource source) {
    s_externalSource = std::move(source);
}

Ref<Component> DrawList::ItemSource(size_t index) const {
    return index < _sources.size() ? _sources[index] : Ref<Component>();
}

// Inverse of the view's mapping, with 0.5 at the centre: for halfWidth 8, a point 4 units to the
// right gives 4 / 16 + 0.5 = 0.75. Points outside the view fall outside 0..1 and are not clamped.
// Without a view the result is zero.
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
    // Needs the view to be set before it is called, since it dereferences it, and can run only
    // once per Build because it moves the items out of the batches.
    const auto appendOverlays = [&] {
        std::vector<ExternalBatch*> overlays;
        for (ExternalBatch& batch : batches) {
            if (batch.overlay) {
                overlays.push_back(&batch);
            }
        }
        // Stable, so overlays of equal order keep the order in which the source gave them.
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
                // One source is pushed per item even when the batch lists fewer, because
                // ItemSource relies on both lists sharing the same index.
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
            // Centre and half extents are both half the screen, so ScreenToView returns pixels
            // unchanged: at width 800, x = 600 becomes 400 + 0.5 * 400 = 600.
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
    // The orthographic size is used as half the view's height, and the aspect ratio widens it to
    // half the width.
    list._view = View{eye.Position(),
                      eye.Right(),
                      eye.Up(),
                      eye.Forward(),
                      camera->OrthographicSize() * camera->Aspect(),
                      camera->OrthographicSize()};
    if (const auto* background = camera->GetSceneObject().GetComponent<CameraBackground>()) {
        list._background = background->color;
    }
    // Signed distance along the viewing direction, not straight-line distance: moving sideways
    // does not change it, and things behind the camera are negative.
    const auto depthOf = [&](const Transform& transform) {
        return glm::dot(transform.Position() - list._view->position, list._view->forward);
    };

    TriangleClipper masks;
    int maskGroup = 0;
    for (const SpriteMask* mask : ShownInHierarchyOrder(TrackedMasks())) {
        // All triangles of one mask share a group number, and the next mask gets a new one.
        for (const TriangleClipper::Polygon& triangle : mask->WorldTriangles()) {
            masks.AddPiece(triangle, maskGroup);
        }
        ++maskGroup;
    }

    // Hierarchy order as ranks over everything the sort compares: an object's sorting group and a
    // batch anchored on it come first (0), then its renderers in component order, then its children.
    std::vector<OrderKey> keys;
    std::vector<Entry> entries;
    // Index into `keys` for each entry; positions are kept rather than pointers because `keys` may
    // reallocate as it grows.
    std::vector<size_t> entryKeys;
    std::unordered_map<const SortingGroup*, size_t> groupKeys;
    std::vector<std::vector<std::pair<const SortingGroup*, const Transform*>>> entryGroups;
    for (Renderer* renderer : TrackedRenderers()) {
        const SceneObject* object = detail::Lifecycle::ObjectOf(*renderer);
        if (object == nullptr || !IsShown(*renderer, *object)) {
            continue;
        }
        std::vector<int> path = detail::Lifecycle::HierarchyPath(*object);
        if (path.empty()) {
            continue;
        }
        entries.push_back({renderer, nullptr, {}});
        // The depth is final here, but the rank has to wait until every key is known.
        entries.back().levels.push_back({renderer->GetSortingKey(), depthOf(renderer->GetTransform()), 0});
        entryKeys.push_back(keys.size());
        // Adding 1 keeps place 0 free for the object's sorting group and for batches anchored on
        // it, so the first component gets place 1.
        keys.push_back({std::move(path), 1 + ComponentPlace(*object, *renderer)});
        auto& groups = entryGroups.emplace_back();
        // The walk starts at the renderer's own object and goes up to the root, so a group on the
        // same object counts and the innermost group is stored first.
        for (const Transform* t = &renderer->GetTransform(); t != nullptr; t = t->Parent()) {
            if (const SortingGroup* group = ActiveGroupOn(t->GetSceneObject())) {
                groups.emplace_back(group, t);
                // Many renderers can share a group, so its key is added only when the group is
                // first met. The index is taken before the push and is therefore the new key's
                // position.
                if (groupKeys.emplace(group, keys.size()).second) {
                    keys.push_back({detail::Lifecycle::HierarchyPath(t->GetSceneObject()), 0});
                }
            }
        }
    }
    // Renderers fill the entries up to this count, in step with `entryGroups`; the batches added
    // next have no groups.
    const size_t rendererCount = entries.size();
    for (ExternalBatch& batch : batches) {
        if (batch.overlay) {
            continue;
        }
        // A batch without an anchor sorts as if it stood at the camera's own depth.
        const float depth = batch.anchor != nullptr ? depthOf(*batch.anchor) : 0.0f;
        entries.push_back({nullptr, &batch, {SortLevel{batch.key, depth, 0}}});
        entryKeys.push_back(keys.size());
        // Without an anchor a batch follows everything in the hierarchy.
        keys.push_back(batch.anchor != nullptr
                           ? OrderKey{detail::Lifecycle::HierarchyPath(batch.anchor->GetSceneObject()), 0}
                           : OrderKey{{std::numeric_limits<int>::max()}, 0});
    }
    const std::vector<int> ranks = RanksOf(keys);
    for (size_t i = 0; i < entries.size(); ++i) {
        // The last level is the entry's own.
        entries[i].levels.back().hierarchyIndex = ranks[entryKeys[i]];
    }
    for (size_t i = 0; i < rendererCount; ++i) {
        std::vector<SortLevel>& levels = entries[i].levels;
        // Outermost group first.
        for (const auto& [group, t] : entryGroups[i]) {
            // Each insertion at the front reverses the upward walk: groups stored as inner, outer
            // end up as outer, inner, own level.
            levels.insert(levels.begin(),
                          SortLevel{group->GetSortingKey(), depthOf(*t), ranks[groupKeys.at(group)]});
        }
    }
    // Full ties keep the order of collection, so a renderer comes before a batch that compares
    // equal.
    std::stable_sort(entries.begin(), entries.end(), DrawsBefore);

    // Room for every item up front: growing the list would copy each item's vertices (an item
    // moves only by copy).
    size_t expected = entries.size();
    // Overlay batches count too, since their items join the same list at the end.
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
            // The owner is filled in here for every item, whatever the renderer put there.
            item.renderer = Ref<Renderer>(entry.renderer);
            if (entry.renderer->MaskInteraction() == SpriteMaskInteraction::VisibleInsideMask) {
                // With no mask triangles there is no inside to be visible in, so the item is
                // dropped.
                if (masks.Empty()) {
                    continue;
                }
                item = masks.Clip(item);
            }
            // Clipping can leave nothing, and a renderer may hand over an item without triangles;
            // neither takes up a place in the list.
            if (item.indices.empty()) {
                continue;
            }
            list._items.push_back(std::move(item));
            list._sources.emplace_back(entry.renderer);
        }
    }
    // Comes last so that overlays cover everything else, and uses the camera's view set above to
    // place their pixels in the world.
    appendOverlays();
    return list;
}

}  // namespace Engine
