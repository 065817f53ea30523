#pragma once

#include <glm/vec2.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {
class SceneObject;
}

namespace Plumwick::Levels {

class Level57_MovingCircles;

// One cell of the level-57 board: free, a wall or a target place.
class Level57_CirclePosition final : public Engine::Component {
public:
    Engine::Ref<Level57_MovingCircles> holdingCircle;
    // Grid x to the right, grid y downward.
    glm::ivec2 Position{0, 0};
    bool isWall = false;
    bool isTargetPlace = false;
    // The target marker, hidden a second after a circle is placed on it.
    Engine::Ref<Engine::SceneObject> circlePositionView;

    bool IsAvailable() const { return holdingCircle.Get() == nullptr && !isWall; }
    // Holds the circle; a target place also places it for good.
    void SetHoldingCircle(Level57_MovingCircles& circle);
    void SetEmpty() { holdingCircle = nullptr; }
    void SetAsWall() { isWall = true; }
};

}  // namespace Plumwick::Levels
