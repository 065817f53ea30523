#include "engine/ui/RectTransform.h"

#include <utility>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

RectTransform* RectOf(const Transform& transform) {
    return transform.GetSceneObject().GetComponent<RectTransform>();
}

int AxisIndex(RectTransform::Axis axis) {
    return axis == RectTransform::Axis::Horizontal ? 0 : 1;
}

}  // namespace

RectTransform& RectTransform::Create(std::string name, Transform* parent) {
    SceneObject& object = parent != nullptr ? SceneObject::Create(std::move(name), *parent)
                                            : SceneObject::Create(std::move(name));
    object.SetLayer(LAYER_UI);
    return object.AddComponent<RectTransform>();
}

void RectTransform::Awake() {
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
    _anchoredPosition = AnchoredPosition3D() + glm::vec3(change * (glm::vec2(1.0f) - _pivot), 0.0f);
    _sizeDelta -= change;
    ApplyTree();
}

void RectTransform::SetOffsetMax(const glm::vec2& offset) {
    const glm::vec2 change = offset - OffsetMax();
    _anchoredPosition = AnchoredPosition3D() + glm::vec3(change * _pivot, 0.0f);
    _sizeDelta += change;
    ApplyTree();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = AxisIndex(axis);
    _anchoredPosition = AnchoredPosition3D();
    _sizeDelta[i] = size - ParentSize()[i] * (_anchorMax[i] - _anchorMin[i]);
    ApplyTree();
}

void RectTransform::StretchOverParent() {
    SetAnchorMin({0.0f, 0.0f});
    SetAnchorMax({1.0f, 1.0f});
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
    _anchoredPosition[i] = fromEnd ? -inset - size * (1.0f - _pivot[i]) : inset + size * _pivot[i];
    ApplyTree();
}

Rect RectTransform::GetRect() const {
    const glm::vec2 size = _sizeDelta + (_anchorMax - _anchorMin) * ParentSize();
    const glm::vec2 min = -_pivot * size;
    return {min.x, min.y, size.x, size.y};
}

glm::vec2 RectTransform::ParentSize() const {
    const RectTransform* parent = ParentRectTransform();
    return parent != nullptr ? parent->GetRect().Size() : glm::vec2(0.0f);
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

glm::vec2 RectTransform::AnchorReference(const glm::vec2& parentSize) const {
    const RectTransform* parent = ParentRectTransform();
    const glm::vec2 parentMin = parent != nullptr ? parent->GetRect().Min() : glm::vec2(0.0f);
    return parentMin + parentSize * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
}

void RectTransform::Apply() {
    if (IsDestroyed() || _drivenByCanvas) {
        return;
    }
    Transform& transform = GetTransform();
    _anchoredPosition = AnchoredPosition3D();
    const glm::vec3 local(AnchorReference(ParentSize()) + glm::vec2(_anchoredPosition), _anchoredPosition.z);
    if (transform.LocalPosition() != local) {
        transform.SetLocalPosition(local);
    }
    _appliedLocal = transform.LocalPosition();
    _applied = true;
}

void RectTransform::AdoptLocalPosition() {
    const glm::vec3 local = GetTransform().LocalPosition();
    _anchoredPosition = glm::vec3(glm::vec2(local) - AnchorReference(ParentSize()), local.z);
    _appliedLocal = local;
    _applied = true;
}

void RectTransform::ApplyTree() {
    Apply();
    // Children apply against this rect; objects without a rect pass the walk on to theirs.
    std::vector<Transform*> pending(GetTransform().Children().rbegin(), GetTransform().Children().rend());
    while (!pending.empty()) {
        Transform* child = pending.back();
        pending.pop_back();
        if (child->IsDestroyed()) {
            continue;
        }
        if (RectTransform* rect = RectOf(*child)) {
            rect->ApplyTree();
            continue;
        }
        pending.insert(pending.end(), child->Children().rbegin(), child->Children().rend());
    }
}

}  // namespace Engine
