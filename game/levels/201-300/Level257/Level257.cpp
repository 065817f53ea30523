/*
 * Judges every drop of a ball against the target with the same index and wins once all pairs fit.
 * Start hooks each dragger's events to the ball's index; the end of a drag plays the drop
 * animation, renews that ball's placed flag and then looks at all the flags together. After the
 * win, further drops are ignored.
 */
#include "game/levels/201-300/Level257/Level257.h"

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/drag/Dragger.h"

namespace Plumwick::Levels {

void Level257::Start() {
    _won = false;
    // Lists of unequal length are cut to the shorter one, so a surplus ball or target takes no
    // part.
    const size_t pairs = std::min(_balls.size(), _targets.size());
    for (size_t i = 0; i < pairs; ++i) {
        BallData& ball = _balls[i];
        ball.isPlaced = false;
        Tools::Dragger* dragger = ball.dragger.Get();
        if (dragger == nullptr) {
            continue;
        }
        dragger->onDragStarted.Subscribe([this] {
            Kit::PlaySoundOnce(eyeball);
            PlayHaptic(HapticPresetType::SoftImpact);
        });
        dragger->onDragEnded.Subscribe([this, i] { OnBallDragEnded(i); });
    }
}

bool Level257::IsBallInsideTargetMargin(const glm::vec3& position,
                                        const Engine::CircleCollider2D& collider) const {
    // Bounds and lossy scale are both in world space, so a scaled parent counts. A radius of 0.5
    // at world scale 1.68 with a margin of 0.1 reaches 1.1 x 0.5 x 1.68 = 0.924. Depth is dropped
    // from the distance.
    const glm::vec3 centre = collider.GetBounds().center;
    const glm::vec3 scale = collider.GetSceneObject().GetTransform().LossyScale();
    const float radius = (1.0f + _marginPercent) * collider.Radius() * std::max(scale.x, scale.y);
    return glm::length(glm::vec2(position) - glm::vec2(centre)) <= radius;
}

void Level257::OnBallDragEnded(size_t index) {
    if (_won || index >= _balls.size() || index >= _targets.size()) {
        return;
    }
    BallData& ball = _balls[index];
    const Engine::Transform* root = ball.root.Get();
    if (root == nullptr) {
        return;
    }
    if (const Tools::Dragger* dragger = ball.dragger.Get()) {
        const Engine::Transform& draggerTransform = dragger->GetSceneObject().GetTransform();
        // The drop animation is looked for on the first child alone, so the order of the ball's
        // children matters. It plays wherever the ball lands.
        if (draggerTransform.ChildCount() > 0) {
            if (AnimationTrigger* drop =
                    draggerTransform.GetChild(0).GetSceneObject().GetComponent<AnimationTrigger>()) {
                drop->TriggerAnimation();
            }
        }
    }
    if (const Engine::CircleCollider2D* collider = _targets[index].circleCollider.Get()) {
        // Overwritten at every drop, so a placed ball that is moved out stops counting.
        ball.isPlaced = IsBallInsideTargetMargin(root->Position(), *collider);
        CheckWin();
    }
}

// Needs at least one pair, since an empty loop would count as a win; its caller has already
// checked an index against both lists.
void Level257::CheckWin() {
    const size_t pairs = std::min(_balls.size(), _targets.size());
    for (size_t i = 0; i < pairs; ++i) {
        if (_balls[i].root.Get() == nullptr || !_balls[i].isPlaced) {
            return;
        }
    }
    _won = true;
    for (const Engine::Ref<AnimationTrigger>& trigger : _winAnimationTriggers) {
        if (AnimationTrigger* animation = trigger.Get()) {
            animation->TriggerAnimation();
        }
    }
    Win(0.5f, 2.0f);
}

}  // namespace Plumwick::Levels
