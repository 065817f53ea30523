/*
 * Places each rect by computing a local position from its anchors, pivot and anchored position,
 * writing it to the Transform beside it and then doing the same for the rects below. Setters
 * change their value and re-apply the subtree at once. Moves made on the Transform from elsewhere
 * reach a hook that puts the rect on a shared dirty list, which ApplyDirty works off later. The
 * counter s_applying keeps the layout's own writes off that list.
 */
#include "engine/ui/RectTransform.h"

#include <utility>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

RectTransform* RectOf(const Transform& transform) {
    return transform.GetSceneObject().GetComponent<RectTransform>();
}

// Rects whose inputs changed since the last UI pass: their own transform, or a new rect.
std::vector<RectTransform*>& DirtyRects() {
    // Never freed: rects of objects torn down at exit still take themselves out.
    static auto* rects = new std::vector<RectTransform*>();
    return *rects;
}

// Writes of the rects' own transforms while applying are not outside moves.
int s_applying = 0;

void OnRectTransformMoved(Component& rect);

int AxisIndex(RectTransform::Axis axis) {
    return axis == RectTransform::Axis::Horizontal ? 0 : 1;
}

}  // namespace

// The UI pass reaches the dirty mark from the scene layer's hook.
struct RectTransformDirtyAccess final {
    static void Mark(RectTransform& rect) { rect.MarkDirty(); }
};

namespace {
void OnRectTransformMoved(Component& rect) {
    if (s_applying == 0) {
        // The cast is unchecked, so the hook must be handed a RectTransform and no other kind of
        // component.
        RectTransformDirtyAccess::Mark(static_cast<RectTransform&>(rect));
    }
}
}  // namespace

RectTransform::RectTransform() {
    detail::SetRectTransformMovedHook(&OnRectTransformMoved);
    MarkDirty();
}

// The dirty flag is left out of the copy, so it starts false and MarkDirty queues the new rect
// under its own address. The hook needs no setting here, since a chain of copies starts from a
// default-constructed rect.
RectTransform::RectTransform(const RectTransform& other)
    : Component(other),
      _anchorMin(other._anchorMin),
      _anchorMax(other._anchorMax),
      _pivot(other._pivot),
      _anchoredPosition(other._anchoredPosition),
      _sizeDelta(other._sizeDelta),
      _appliedLocal(other._appliedLocal),
      _applied(other._applied),
      _drivenByCanvas(other._drivenByCanvas) {
    MarkDirty();
}

RectTransform::~RectTransform() {
    // The flag mirrors membership of the shared list, so a rect that is not queued skips the
    // linear search.
    if (_dirty) {
        std::erase(DirtyRects(), this);
    }
}

void RectTransform::MarkDirty() {
    if (!_dirty) {
        _dirty = true;
        DirtyRects().push_back(this);
    }
}

void RectTransform::ApplyDirty() {
    // Applying runs no outside code, so no rect is added or destroyed while the list is walked.
    std::vector<RectTransform*> dirty;
    dirty.swap(DirtyRects());
    for (RectTransform* rect : dirty) {
        // Cleared for the whole batch before the first apply, because the swap has just emptied
        // the shared list and a set flag would keep a rect from being queued again.
        rect->_dirty = false;
    }
    for (RectTransform* rect : dirty) {
        if (!rect->IsDestroyed()) {
            // A queued child of a queued parent is applied twice; the second time it finds its
            // position already in place.
            rect->ApplyTree();
        }
    }
}

RectTransform& RectTransform::Create(std::string name, Transform* parent) {
    SceneObject& object = parent != nullptr ? SceneObject::Create(std::move(name), *parent)
                                            : SceneObject::Create(std::move(name));
    object.SetLayer(LAYER_UI);
    return object.AddComponent<RectTransform>();
}

void RectTransform::Awake() {
    // Apply writes z as well, so the Transform's own z is taken in first or it would be reset to
    // the stored one. A copy of an applied rect already carries its z.
    if (!_applied) {
        _anchoredPosition.z = GetTransform().LocalPosition().z;
    }
    ApplyTree();
}

void RectTransform::SetAnchorMin(const glm::vec2& anchor) {
    _anchoredPosition = AnchoredPosition3D();
    _anchorMin = anchor;
    ApplyTree();
}

void RectTransform::SetAnchorMax(const glm::vec2& anchor) {
    _anchoredPosition = AnchoredPosition3D();
    _anchorMax = anchor;
    ApplyTree();
}

void RectTransform::SetPivot(const glm::vec2& pivot) {
    _anchoredPosition = AnchoredPosition3D();
    _pivot = pivot;
    ApplyTree();
}

glm::vec3 RectTransform::AnchoredPosition3D() const {
    // Before the first apply there is no written position to compare with, and Apply leaves a
    // canvas-driven rect alone, so the stored value stands by itself.
    if (!_applied || _drivenByCanvas) {
        return _anchoredPosition;
    }
    // A move of the Transform since the last apply (a tween) counts as a move of the rect.
    return _anchoredPosition + (GetTransform().LocalPosition() - _appliedLocal);
}

glm::vec2 RectTransform::AnchoredPosition() const {
    return glm::vec2(AnchoredPosition3D());
}

void RectTransform::SetAnchoredPosition(const glm::vec2& position) {
    SetAnchoredPosition3D(glm::vec3(position, AnchoredPosition3D().z));
}

void RectTransform::SetAnchoredPosition3D(const glm::vec3& position) {
    _anchoredPosition = position;
    if (_applied && !_drivenByCanvas) {
        // Moves the baseline to the present position so that Apply sees no outside move. Without
        // it, a rect written at 10, tweened to 15 and then set to 0 would end up 5 off.
        _appliedLocal = GetTransform().LocalPosition();
    }
    ApplyTree();
}

void RectTransform::SetSizeDelta(const glm::vec2& size) {
    _anchoredPosition = AnchoredPosition3D();
    _sizeDelta = size;
    ApplyTree();
}

glm::vec2 RectTransform::OffsetMin() const {
    return AnchoredPosition() - _sizeDelta * _pivot;
}

glm::vec2 RectTransform::OffsetMax() const {
    return AnchoredPosition() + _sizeDelta * (glm::vec2(1.0f) - _pivot);
}

void RectTransform::SetOffsetMin(const glm::vec2& offset) {
    const glm::vec2 change = offset - OffsetMin();
    // Keeps the max corner in place: the size shrinks by the change and the pivot point moves by
    // the share that lies on its far side. With pivot 0.5 and offsets -50 and 50, a new min of -30
    // is a change of 20, so the position goes from 0 to 10, the size from 100 to 80, and the max
    // stays at 10 + 40 = 50.
    _anchoredPosition = AnchoredPosition3D() + glm::vec3(change * (glm::vec2(1.0f) - _pivot), 0.0f);
    _sizeDelta -= change;
    ApplyTree();
}

void RectTransform::SetOffsetMax(const glm::vec2& offset) {
    const glm::vec2 change = offset - OffsetMax();
    // The mirror case, which keeps the min corner; with pivot 0 the position does not move at all.
    _anchoredPosition = AnchoredPosition3D() + glm::vec3(change * _pivot, 0.0f);
    _sizeDelta += change;
    ApplyTree();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = AxisIndex(axis);
    _anchoredPosition = AnchoredPosition3D();
    // Solves RectIn's size formula for the size delta. In a parent 400 wide with anchors 0 and 1,
    // a width of 300 gives 300 - 400 = -100.
    _sizeDelta[i] = size - ParentSize()[i] * (_anchorMax[i] - _anchorMin[i]);
    ApplyTree();
}

void RectTransform::StretchOverParent() {
    SetAnchorMin({0.0f, 0.0f});
    SetAnchorMax({1.0f, 1.0f});
    // Together the two offsets bring both size delta and anchored position to 0 for any pivot.
    // From position 0, size 100 and pivot 0.5, the first call gives position 25 and size 50, the
    // second 0 and 0.
    SetOffsetMin({0.0f, 0.0f});
    SetOffsetMax({0.0f, 0.0f});
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int i = (edge == Edge::Left || edge == Edge::Right) ? 0 : 1;
    const bool fromEnd = edge == Edge::Right || edge == Edge::Top;
    const float anchor = fromEnd ? 1.0f : 0.0f;
    _anchoredPosition = AnchoredPosition3D();
    _anchorMin[i] = anchor;
    _anchorMax[i] = anchor;
    _sizeDelta[i] = size;
    // The anchored position places the pivot, not the edge, hence the pivot's share of the size.
    // With inset 10, size 100 and pivot 0.5, the left edge gives 10 + 50 = 60 and the right edge
    // -10 - 50 = -60. The other axis keeps its anchors and size.
    _anchoredPosition[i] = fromEnd ? -inset - size * (1.0f - _pivot[i]) : inset + size * _pivot[i];
    ApplyTree();
}

Rect RectTransform::RectIn(const glm::vec2& parentSize) const {
    const glm::vec2 size = _sizeDelta + (_anchorMax - _anchorMin) * parentSize;
    const glm::vec2 min = -_pivot * size;
    return {min.x, min.y, size.x, size.y};
}

Rect RectTransform::GetRect() const {
    // Nothing is cached: the call climbs through ParentSize to the topmost rect of the chain, so
    // its cost grows with depth.
    return RectIn(ParentSize());
}

Rect RectTransform::ParentRect() const {
    const RectTransform* parent = ParentRectTransform();
    // With a zero rect the anchors add nothing, so a root's size is its size delta alone.
    return parent != nullptr ? parent->GetRect() : Rect{};
}

glm::vec2 RectTransform::ParentSize() const {
    return ParentRect().Size();
}

std::array<glm::vec3, 4> RectTransform::GetLocalCorners() const {
    const Rect rect = GetRect();
    return {glm::vec3(rect.XMin(), rect.YMin(), 0.0f), glm::vec3(rect.XMin(), rect.YMax(), 0.0f),
            glm::vec3(rect.XMax(), rect.YMax(), 0.0f), glm::vec3(rect.XMax(), rect.YMin(), 0.0f)};
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const {
    std::array<glm::vec3, 4> corners = GetLocalCorners();
    const glm::mat4 toWorld = GetTransform().LocalToWorldMatrix();
    for (glm::vec3& corner : corners) {
        corner = glm::vec3(toWorld * glm::vec4(corner, 1.0f));
    }
    return corners;
}

RectTransform* RectTransform::ParentRectTransform() const {
    const Transform* parent = GetTransform().Parent();
    return parent != nullptr ? RectOf(*parent) : nullptr;
}

void RectTransform::ForceUpdateRectTransforms() {
    ApplyTree();
}

glm::vec2 RectTransform::AnchorReference(const Rect& parentRect) const {
    // The pivot picks the point between the two anchors. In a parent from -200 to 200 with anchors
    // 0 and 1, a pivot of 0.25 gives -200 + 400 * 0.25 = -100.
    return parentRect.Min() + parentRect.Size() * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
}

void RectTransform::Apply(const Rect& parentRect) {
    if (IsDestroyed() || _drivenByCanvas) {
        return;
    }
    Transform& transform = GetTransform();
    _anchoredPosition = AnchoredPosition3D();
    const glm::vec3 local(AnchorReference(parentRect) + glm::vec2(_anchoredPosition), _anchoredPosition.z);
    if (transform.LocalPosition() != local) {
        // Raised just around the write, so that the moved hook does not take it for an outside
        // move and queue the rect again.
        ++s_applying;
        transform.SetLocalPosition(local);
        --s_applying;
    }
    // Read back from the Transform, so the baseline is what it really holds and a later difference
    // means a move from outside.
    _appliedLocal = transform.LocalPosition();
    _applied = true;
}

void RectTransform::AdoptLocalPosition() {
    const glm::vec3 local = GetTransform().LocalPosition();
    // Apply's formula turned round: with the reference point at -100 and a local x of 20, the
    // anchored x becomes 120.
    _anchoredPosition = glm::vec3(glm::vec2(local) - AnchorReference(ParentRect()), local.z);
    _appliedLocal = local;
    _applied = true;
}

void RectTransform::ApplyTree() {
    ApplyTreeIn(ParentRect());
}

namespace {

// Rects below `transform` apply against `rect`; objects without a rect pass the walk on to theirs,
// which lay out as roots.
template <class ApplyChild>
void ForEachChildRect(const Transform& transform, const ApplyChild& apply) {
    for (Transform* child : transform.Children()) {
        if (child->IsDestroyed()) {
            continue;
        }
        if (RectTransform* rect = RectOf(*child)) {
            // The walk stops at the first rect on each branch, since applying or marking that rect
            // covers the tree below it.
            apply(*rect);
            continue;
        }
        ForEachChildRect(*child, apply);
    }
}

}  // namespace

void RectTransform::OnDestroy() {
    ForEachChildRect(GetTransform(), [](RectTransform& child) { child.MarkDirty(); });
}

void RectTransform::ApplyTreeIn(const Rect& parentRect) {
    // Returns early for a canvas-driven rect, yet the walk below still runs, so its children are
    // laid out in its rect.
    Apply(parentRect);
    const Rect own = RectIn(parentRect.Size());
    ForEachChildRect(GetTransform(), [&](RectTransform& child) {
        // A rect under an object without one lays out as a root.
        const bool direct = child.GetTransform().Parent() == &GetTransform();
        child.ApplyTreeIn(direct ? own : Rect{});
    });
}

}  // namespace Engine
