#pragma once

#include <functional>

#include <glm/vec2.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/levels/001-100/Level57/Level57MoveDirection.h"

class AnimationTrigger;

namespace Engine {
class SpriteRenderer;
}

namespace Plumwick::Levels {

class Level57;
class Level57_CirclePosition;

// One sliding circle of level 57: it asks the level how far it may slide and moves there.
class Level57_MovingCircles final : public Engine::Component {
public:
    // World units per second.
    static constexpr float SPEED = 5.0f;

    glm::ivec2 CurrentPosition{0, 0};
    Engine::Ref<Level57_CirclePosition> CurrentCirclePosition;
    // Transparent at start.
    Engine::Ref<Engine::SpriteRenderer> SpriteRenderer;
    // The outline's bump; its object is inactive at start.
    Engine::Ref<AnimationTrigger> outerAnimation;
    bool IsPlaced = false;
    Level57* levelBase = nullptr;

    void Initialize(Level57& level) { levelBase = &level; }
    // Slides as far as the level allows; onComplete runs exactly once, at once when it cannot move.
    void Move(Level57MoveDirection direction, std::function<void()> onComplete);
    void EnableAnimationCircle();
    void EnableOuterAnimation();
    void DisableMovement() { IsPlaced = true; }
    // The slide in `direction` ended at a row or column the board's walls stop it on.
    static bool StopsAtEdge(Level57MoveDirection direction, glm::ivec2 cell);
};

}  // namespace Plumwick::Levels
