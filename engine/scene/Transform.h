#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

enum class Space { Self, World };

namespace detail {
// Told when the transform of an object that has a RectTransform changes (moved, turned, scaled,
// re-parented), so the UI pass re-applies only what changed. The UI layer sets it.
using RectTransformMovedHook = void (*)(Component& rectTransform);
void SetRectTransformMovedHook(RectTransformMovedHook hook);
}  // namespace detail

// Position, rotation and scale of an object, relative to its parent. World values are derived
// from the parent chain on demand; angles are degrees, Euler angles in the engine's Z-X-Y order
// and read back in [0, 360).
class Transform : public Component {
public:
    Transform() = default;
    Transform(const Transform& other);
    ~Transform() override;

    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& world);
    const glm::vec3& LocalPosition() const { return _localPosition; }
    void SetLocalPosition(const glm::vec3& local);

    glm::quat Rotation() const;
    void SetRotation(const glm::quat& world);
    const glm::quat& LocalRotation() const { return _localRotation; }
    void SetLocalRotation(const glm::quat& local);
    glm::vec3 EulerAngles() const;
    void SetEulerAngles(const glm::vec3& worldDegrees);
    glm::vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& localDegrees);

    const glm::vec3& LocalScale() const { return _localScale; }
    void SetLocalScale(const glm::vec3& scale);
    // World scale as the product of the chain's local scales (rotation skew ignored).
    glm::vec3 LossyScale() const;

    glm::vec3 Right() const;
    glm::vec3 Up() const;
    glm::vec3 Forward() const;

    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 TransformDirection(const glm::vec3& local) const;
    glm::vec3 InverseTransformDirection(const glm::vec3& world) const;
    glm::mat4 LocalToWorldMatrix() const;
    glm::mat4 WorldToLocalMatrix() const;

    void Translate(const glm::vec3& offset, Space space = Space::Self);
    void Rotate(const glm::vec3& eulerDegrees, Space space = Space::Self);
    void RotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees);

    Transform* Parent() const { return _parent; }
    // worldPositionStays keeps the world pose (local values change); false keeps the local values.
    // A null parent moves the object to the root of its scene.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& Root();
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Transform& GetChild(int index) const;
    const std::vector<Transform*>& Children() const { return _children; }
    // Direct child by name; "a/b" walks down a path.
    Transform* Find(std::string_view name) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // True when this is `ancestor` or lies below it.
    bool IsChildOf(const Transform& ancestor) const;

    // Changes whenever the world pose or scale of this transform may have changed (its own or an
    // ancestor's local values, or its parent); bodies compare it to stay in step.
    uint64_t WorldVersion() const;

private:
    friend class SceneObject;
    friend class Scene;
    friend struct detail::Lifecycle;
    friend SceneObject& Instantiate(const SceneObject&, Transform*, bool);

    // Links a root transform of the same scene as the last child, keeping its local values.
    void AdoptChild(Transform& child);
    void Touch();
    void DetachFromParent();
    std::vector<Transform*>& SiblingList();

    glm::vec3 _localPosition{0.0f};
    glm::quat _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _localScale{1.0f};
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    uint64_t _stamp = 0;
    // The world matrix as of _worldMatrixVersion: a frame asks for it many times over (every
    // renderer, every UI element, each child's own), while the chain rarely changes.
    static constexpr uint64_t NO_VERSION = UINT64_MAX;
    mutable glm::mat4 _worldMatrix{1.0f};
    mutable uint64_t _worldMatrixVersion = NO_VERSION;
};

}  // namespace Engine
