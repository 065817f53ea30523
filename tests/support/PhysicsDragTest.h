#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/LevelHarness.h"

namespace Plumwick::Testing {

// Presses the named object, leads it to `to` and holds there for `holdFrames` before letting go,
// so a piece steered by a physics dragger has caught up with the finger when it is released.
inline void DragAndHold(LevelHarness& harness, const std::string& name, const glm::vec3& to,
                        int holdFrames = 12) {
    std::vector<glm::vec3> points = {harness.Get(name).GetTransform().Position(), to};
    points.insert(points.end(), static_cast<size_t>(holdFrames), to);
    harness.DragThrough(points);
}

}  // namespace Plumwick::Testing
