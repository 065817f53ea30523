#pragma once

#include <string_view>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Plumwick::Testing {

// The first object named `name` anywhere under `parent`, depth first; null when there is none.
inline const Engine::Transform* FindBelow(const Engine::Transform& parent, std::string_view name) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
        const Engine::Transform& child = parent.GetChild(i);
        if (child.GetSceneObject().Name() == name) {
            return &child;
        }
        if (const Engine::Transform* found = FindBelow(child, name)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace Plumwick::Testing
