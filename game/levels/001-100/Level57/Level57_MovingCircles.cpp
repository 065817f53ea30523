/*
 * Slides a circle across the board, one straight move at a time, and keeps the cells' occupancy in
 * step with it. Move asks the level for a destination, hands the circle from its old cell to the
 * new one at once, and only then starts the tween that carries the object there. The bump of the
 * outline and the caller's callback wait for the end of that tween. So the grid state is ahead of
 * the picture while a circle slides.
 */
#include "game/levels/001-100/Level57/Level57_MovingCircles.h"

#include <glm/geometric.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/001-100/Level57/Level57.h"
#include "game/levels/001-100/Level57/Level57_CirclePosition.h"

namespace Plumwick::Levels {

// Rows 4 and 2 are stops inside the board, 0 and 7 the outer ones. Only the coordinate along the
// move counts: going Up to (3, 4) gives true, going Left to (3, 4) gives false.
bool Level57_MovingCircles::StopsAtEdge(Level57MoveDirection direction, glm::ivec2 cell) {
    switch (direction) {
        case Level57MoveDirection::Up:
            return cell.y == 0 || cell.y == 4;
        case Level57MoveDirection::Down:
            return cell.y == 7 || cell.y == 2;
        case Level57MoveDirection::Left:
            return cell.x == 0;
        case Level57MoveDirection::Right:
            return cell.x == 6;
    }
    return false;
}

void Level57_MovingCircles::Move(Level57MoveDirection direction, std::function<void()> onComplete) {
    // Holds onComplete by reference, so it serves only the early returns; further down the
    // function itself is moved into the tween.
    auto complete = [&onComplete] {
        if (onComplete) {
            onComplete();
        }
    };
    if (IsPlaced || levelBase == nullptr) {
        complete();
        return;
    }
    Level57_CirclePosition* target =
        levelBase->AvailablePosition(direction, CurrentPosition.x, CurrentPosition.y);
    // The target must lie strictly ahead. From y 5 going Up, a target at y 5 fails 5 < 5, and the
    // move completes without a tween or a change of cell.
    const bool ahead = target != nullptr && [&] {
        const glm::ivec2 to = target->Position;
        switch (direction) {
            case Level57MoveDirection::Up:
                return to.y < CurrentPosition.y;
            case Level57MoveDirection::Down:
                return to.y > CurrentPosition.y;
            case Level57MoveDirection::Left:
                return to.x < CurrentPosition.x;
            case Level57MoveDirection::Right:
                return to.x > CurrentPosition.x;
        }
        return false;
    }();
    if (!ahead) {
        complete();
        return;
    }
    // The old cell is released before the new one is taken, so the circle never counts as held by
    // two cells.
    if (Level57_CirclePosition* left = CurrentCirclePosition.Get()) {
        left->SetEmpty();
    }
    target->SetHoldingCircle(*this);
    CurrentCirclePosition = target;
    CurrentPosition = target->Position;

    Engine::Transform& transform = GetTransform();
    glm::vec3 end = target->GetTransform().Position();
    // Keeping the circle's own z leaves its depth alone and makes the length below a distance in x
    // and y only: 3 units take 3 / 5 = 0.6 seconds.
    end.z = transform.Position().z;
    const float seconds = glm::length(end - transform.Position()) / SPEED;
    const Engine::Ref<Level57_MovingCircles> self(this);
    Engine::TransformTweens::Move(transform, end, seconds)
        .SetEase(Engine::Ease::Linear)
        .OnComplete([self, direction, done = std::move(onComplete)] {
            if (Level57_MovingCircles* circle = self.Get()) {
                // IsPlaced was false when the slide began, so true here means the circle was
                // placed since, which earns the bump even away from an edge.
                if (circle->IsPlaced || StopsAtEdge(direction, circle->CurrentPosition)) {
                    circle->EnableOuterAnimation();
                }
            }
            // Runs even when the circle is gone, so a caller that counts finished moves is not
            // left waiting.
            if (done) {
                done();
            }
        });
}

void Level57_MovingCircles::EnableAnimationCircle() {
    if (AnimationTrigger* outer = outerAnimation.Get()) {
        outer->GetSceneObject().SetActive(true);
    }
}

void Level57_MovingCircles::EnableOuterAnimation() {
    if (AnimationTrigger* outer = outerAnimation.Get()) {
        outer->TriggerAnimation();
    }
}

}  // namespace Plumwick::Levels
