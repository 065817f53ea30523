/*
 * Keeps each transform's pose as local values and works out world values by walking up the parent
 * chain. A change to a local value or a parent takes a fresh number from one global counter, and
 * the highest number on the chain tells whether a cached world matrix still holds, so a change
 * never has to visit descendants. World setters convert into the parent's space before storing.
 * Re-parenting also keeps child lists, root lists and scene ownership in step.
 */
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/math/Mathf.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace Engine {
namespace {

// Shared by all transforms, so stamps of different objects compare: the later change has the
// larger number. Starts at 1, above the 0 of a default-constructed transform. The increment is
// unsynchronised, so transforms must be changed from one thread at a time.
uint64_t s_nextStamp = 1;

// Walks the subtree with an explicit stack and hands each object's ownership to the other scene.
// Parent and child links stay as they are, and root lists are left to the caller.
void MoveSubtreeToScene(Transform& root, Scene& to) {
    Scene& from = root.GetSceneObject().GetScene();
    if (&from == &to) {
        return;
    }
    std::vector<Transform*> stack{&root};
    auto& fromObjects = SceneAccess::Objects(from);
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        SceneObject* o = &t->GetSceneObject();
        // The result is used unchecked: each object of the subtree must be listed in the scene it
        // is leaving.
        const auto it =
            std::find_if(fromObjects.begin(), fromObjects.end(), [&](const auto& p) { return p.get() == o; });
        // Ownership is taken out before the erase, which would otherwise destroy the object while
        // its transform is still in use.
        auto owned = std::move(*it);
        fromObjects.erase(it);
        SceneAccess::Objects(to).push_back(std::move(owned));
        SceneAccess::Rebind(*o, to);
        for (Transform* child : t->Children()) {
            stack.push_back(child);
        }
    }
}

}  // namespace

// Copies the local pose only. The copy starts without parent, children or cached matrix, and its
// owner links it afterwards.
Transform::Transform(const Transform& other)
    : Component(other),
      _localPosition(other._localPosition),
      _localRotation(other._localRotation),
      _localScale(other._localScale),
      _stamp(s_nextStamp++) {}

Transform::~Transform() = default;

namespace {
detail::RectTransformMovedHook s_rectTransformMoved = nullptr;
}  // namespace

void detail::SetRectTransformMovedHook(RectTransformMovedHook hook) {
    s_rectTransformMoved = hook;
}

// Must follow each write to a local value; without the new stamp, this transform and its
// descendants would go on returning old matrices. The hook hears about this object only, not its
// descendants.
void Transform::Touch() {
    _stamp = s_nextStamp++;
    if (Component* rect = GetSceneObject()._rectTransform;
        rect != nullptr && s_rectTransformMoved != nullptr) {
        s_rectTransformMoved(*rect);
    }
}

// The maximum is enough because new stamps exceed all earlier ones. With stamps 4 here and 9 on
// the parent the version is 9; a change here then takes, say, 10 and the version becomes 10.
uint64_t Transform::WorldVersion() const {
    uint64_t version = 0;
    for (const Transform* t = this; t != nullptr; t = t->_parent) {
        version = std::max(version, t->_stamp);
    }
    return version;
}

glm::mat4 Transform::LocalToWorldMatrix() const {
    const uint64_t version = WorldVersion();
    if (version != _worldMatrixVersion) {
        const glm::mat4 local = glm::translate(glm::mat4(1.0f), _localPosition) *
                                glm::mat4_cast(_localRotation) * glm::scale(glm::mat4(1.0f), _localScale);
        // Scale applies first, then rotation, then translation. The parent's call checks its own
        // cache, so only stale levels of the chain are rebuilt.
        _worldMatrix = _parent != nullptr ? _parent->LocalToWorldMatrix() * local : local;
        _worldMatrixVersion = version;
    }
    return _worldMatrix;
}

glm::mat4 Transform::WorldToLocalMatrix() const {
    return glm::inverse(LocalToWorldMatrix());
}

// Needs the parent's matrix alone, since an object's own rotation and scale do not move its
// origin.
glm::vec3 Transform::Position() const {
    return _parent != nullptr ? glm::vec3(_parent->LocalToWorldMatrix() * glm::vec4(_localPosition, 1.0f))
                              : _localPosition;
}

void Transform::SetPosition(const glm::vec3& world) {
    _localPosition =
        _parent != nullptr ? glm::vec3(_parent->WorldToLocalMatrix() * glm::vec4(world, 1.0f)) : world;
    Touch();
}

void Transform::SetLocalPosition(const glm::vec3& local) {
    _localPosition = local;
    Touch();
}

glm::quat Transform::Rotation() const {
    return _parent != nullptr ? _parent->Rotation() * _localRotation : _localRotation;
}

// Normalising here and in SetLocalRotation stops rounding errors from building up over repeated
// Rotate calls.
void Transform::SetRotation(const glm::quat& world) {
    _localRotation = glm::normalize(_parent != nullptr ? glm::inverse(_parent->Rotation()) * world : world);
    Touch();
}

void Transform::SetLocalRotation(const glm::quat& local) {
    _localRotation = glm::normalize(local);
    Touch();
}

glm::vec3 Transform::EulerAngles() const {
    return Mathf::ToEuler(Rotation());
}
void Transform::SetEulerAngles(const glm::vec3& worldDegrees) {
    SetRotation(Mathf::Euler(worldDegrees));
}
glm::vec3 Transform::LocalEulerAngles() const {
    return Mathf::ToEuler(_localRotation);
}
void Transform::SetLocalEulerAngles(const glm::vec3& localDegrees) {
    SetLocalRotation(Mathf::Euler(localDegrees));
}

void Transform::SetLocalScale(const glm::vec3& scale) {
    _localScale = scale;
    Touch();
}

glm::vec3 Transform::LossyScale() const {
    return _parent != nullptr ? _parent->LossyScale() * _localScale : _localScale;
}

glm::vec3 Transform::Right() const {
    return Rotation() * glm::vec3(1, 0, 0);
}
glm::vec3 Transform::Up() const {
    return Rotation() * glm::vec3(0, 1, 0);
}
glm::vec3 Transform::Forward() const {
    return Rotation() * glm::vec3(0, 0, 1);
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(LocalToWorldMatrix() * glm::vec4(local, 1.0f));
}
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(WorldToLocalMatrix() * glm::vec4(world, 1.0f));
}
glm::vec3 Transform::TransformDirection(const glm::vec3& local) const {
    return Rotation() * local;
}
glm::vec3 Transform::InverseTransformDirection(const glm::vec3& world) const {
    return glm::inverse(Rotation()) * world;
}

// A Self offset is turned but not scaled: (0, 0, 1) moves one world unit even on an object scaled
// by 2.
void Transform::Translate(const glm::vec3& offset, Space space) {
    SetPosition(Position() + (space == Space::Self ? TransformDirection(offset) : offset));
}

// The order of the product picks the axes: delta on the right turns about the object's own axes,
// delta on the left about the world's.
void Transform::Rotate(const glm::vec3& eulerDegrees, Space space) {
    const glm::quat delta = Mathf::Euler(eulerDegrees);
    if (space == Space::Self) {
        SetLocalRotation(_localRotation * delta);
    } else {
        SetRotation(delta * Rotation());
    }
}

// Orbits the position and turns the object by the same angle. From (3, 0, 0) around (1, 0, 0), 90
// degrees about Z turns the offset (2, 0, 0) into (0, 2, 0), giving (1, 2, 0). The axis may have
// any length but zero.
void Transform::RotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees) {
    const glm::quat q = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    SetPosition(point + q * (Position() - point));
    SetRotation(q * Rotation());
}

// The answer depends on _parent, so callers that change the parent must fetch the old list first.
std::vector<Transform*>& Transform::SiblingList() {
    return _parent != nullptr ? _parent->_children : SceneAccess::Roots(GetSceneObject().GetScene());
}

// Leaves the transform in no sibling list, not even its scene's roots, and does not call the moved
// hook.
void Transform::DetachFromParent() {
    auto& siblings = SiblingList();
    std::erase(siblings, this);
    _parent = nullptr;
    // A new chain: what was derived from the old one is stale.
    _stamp = s_nextStamp++;
}

void Transform::AdoptChild(Transform& child) {
    std::erase(SceneAccess::Roots(child.GetSceneObject().GetScene()), &child);
    child._parent = this;
    _children.push_back(&child);
    child._stamp = s_nextStamp++;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent) {
        return;
    }
    // IsChildOf also counts the transform itself, so this refuses self-parenting too. A cycle
    // would make the walks up the chain endless.
    if (parent != nullptr && parent->IsChildOf(*this)) {
        throw std::invalid_argument("parent");
    }
    // Read while the old chain is still linked; afterwards these would give values under the new
    // parent.
    const glm::vec3 position = Position();
    const glm::quat rotation = Rotation();
    const glm::vec3 scale = LossyScale();

    auto& oldSiblings = SiblingList();
    std::erase(oldSiblings, this);
    _parent = parent;
    if (parent != nullptr) {
        MoveSubtreeToScene(*this, parent->GetSceneObject().GetScene());
        parent->_children.push_back(this);
    } else {
        SceneAccess::Roots(GetSceneObject().GetScene()).push_back(this);
    }
    if (worldPositionStays) {
        SetPosition(position);
        SetRotation(rotation);
        const glm::vec3 parentScale = parent != nullptr ? parent->LossyScale() : glm::vec3(1.0f);
        // World scale 6 under a parent scale of 2 becomes local 3. On an axis where the parent's
        // scale is 0, the world value is kept to avoid dividing by zero.
        _localScale = glm::vec3(parentScale.x != 0 ? scale.x / parentScale.x : scale.x,
                                parentScale.y != 0 ? scale.y / parentScale.y : scale.y,
                                parentScale.z != 0 ? scale.z / parentScale.z : scale.z);
    }
    Touch();
    // Comes last, once links, scene and pose are settled. A root counts as having an active
    // parent.
    detail::Lifecycle::HierarchyActiveChanged(
        GetSceneObject(), parent == nullptr || parent->GetSceneObject().ActiveInHierarchy());
}

Transform& Transform::Root() {
    Transform* t = this;
    while (t->_parent != nullptr) {
        t = t->_parent;
    }
    return *t;
}

Transform& Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) {
        throw std::out_of_range("index");
    }
    return *_children[static_cast<size_t>(index)];
}

Transform* Transform::Find(std::string_view name) const {
    const size_t slash = name.find('/');
    const std::string_view head = name.substr(0, slash);
    for (Transform* child : _children) {
        if (child->GetSceneObject().Name() == head) {
            if (slash == std::string_view::npos) {
                return child;
            }
            // A same-named child without the rest of the path does not end the search; later
            // siblings are still tried.
            if (Transform* found = child->Find(name.substr(slash + 1))) {
                return found;
            }
        }
    }
    return nullptr;
}

int Transform::GetSiblingIndex() const {
    auto& siblings = const_cast<Transform*>(this)->SiblingList();
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& siblings = SiblingList();
    std::erase(siblings, this);
    // The size is taken after removal, so in a list of four, index 10 clamps to 3, the last place.
    const size_t at = static_cast<size_t>(std::clamp(index, 0, static_cast<int>(siblings.size())));
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(at), this);
}

void Transform::SetAsLastSibling() {
    auto& siblings = SiblingList();
    std::erase(siblings, this);
    siblings.push_back(this);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t != nullptr; t = t->_parent) {
        if (t == &ancestor) {
            return true;
        }
    }
    return false;
}

}  // namespace Engine
