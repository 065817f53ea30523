#pragma once

#include <vector>

#include "engine/scene/Ref.h"

namespace Engine {

class SceneObject;
class Transform;

// Copies of one template object, kept for reuse: Get hands out a kept copy (or makes a new one
// when none is kept), Release deactivates a copy and keeps it for the next Get, so repeated
// effects create no objects once the pool has warmed up. Copies destroyed elsewhere are forgotten.
// Main thread only.
class ObjectPool final {
public:
    explicit ObjectPool(const SceneObject& original);

    // An active copy under `parent` (the scene root when none), at its template's local pose.
    SceneObject& Get(Transform* parent = nullptr);
    // Throws std::logic_error for an object this pool did not hand out, or one already returned.
    void Release(SceneObject& copy);
    // Destroys the kept copies; copies in use stay with their users.
    void Clear();

    int CountActive() const;
    int CountInactive() const;
    int CountAll() const { return CountActive() + CountInactive(); }

private:
    void Forget();

    Ref<SceneObject> _original;
    std::vector<Ref<SceneObject>> _inUse;
    std::vector<Ref<SceneObject>> _kept;
};

}  // namespace Engine
