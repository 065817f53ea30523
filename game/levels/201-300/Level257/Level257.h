#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class CircleCollider2D;
class Transform;
}  // namespace Engine

namespace Plumwick::Tools {
class Dragger;
}

namespace Plumwick::Levels {

// Balls and round targets paired by their place in the lists: the level is won at the drop that
// leaves every ball inside its own target, with a small margin around each target.
class Level257 final : public MainLevelBase {
public:
    struct BallData {
        // Whose position is judged.
        Engine::Ref<Engine::Transform> root;
        Engine::Ref<Tools::Dragger> dragger;
        bool isPlaced = false;
    };
    struct TargetData {
        Engine::Ref<Engine::Transform> root;
        Engine::Ref<Engine::CircleCollider2D> circleCollider;
    };

    // Balls
    std::vector<BallData> _balls;
    // Targets: target i belongs to ball i.
    std::vector<TargetData> _targets;
    // Win Animation Triggers
    std::vector<Engine::Ref<AnimationTrigger>> _winAnimationTriggers;
    // Placement: tolerance beyond a target's radius, as a fraction of it (0 to 1).
    float _marginPercent = 0.1f;
    // Audio & Haptics
    std::string eyeball = "257_Eyeball_Click_Squish";

    // The point lies within the collider's circle, its radius scaled by the larger of the
    // collider's world x and y scale and widened by the margin; the edge counts as inside.
    bool IsBallInsideTargetMargin(const glm::vec3& position, const Engine::CircleCollider2D& collider) const;
    bool Won() const { return _won; }

protected:
    void Start() override;

private:
    void OnBallDragEnded(size_t index);
    void CheckWin();

    bool _won = false;
};

}  // namespace Plumwick::Levels
