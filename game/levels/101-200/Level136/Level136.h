#pragma once

#include <string>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class Collision2D;
class Routine;
class SceneObject;
class SpriteRenderer;
class Transform;
}  // namespace Engine

namespace Plumwick::Tools {
class DraggerWithPhysics;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// Two circles dragged with physics: once they touch, or their centres come close, they fly together
// into a heart; hidden walls fade in around it, the heart pulses, the walls shatter and fall, and the
// level is won.
class Level136 final : public MainLevelBase {
public:
    static constexpr const char* OBSTACLE_TAG = "CustomTag1";
    static constexpr const char* BUMP_LAYER = "Default";

    // Circles.
    Engine::Ref<Tools::DraggerWithPhysics> circle1;
    Engine::Ref<Tools::DraggerWithPhysics> circle2;
    Engine::Ref<Engine::Transform> circle1Transform;
    Engine::Ref<Engine::Transform> circle2Transform;
    Engine::Ref<Engine::SpriteRenderer> circle1Renderer;
    Engine::Ref<Engine::SpriteRenderer> circle2Renderer;
    Engine::Ref<AnimationTrigger> circle1AnimationTrigger;
    Engine::Ref<AnimationTrigger> circle2AnimationTrigger;
    float mergeDistance = 0.5f;
    // Heart.
    Engine::Ref<Engine::SceneObject> heartObject;
    Engine::Ref<Engine::Transform> heartTransform;
    // The logic never reads it.
    Engine::Ref<Engine::SpriteRenderer> heartRenderer;
    Engine::Ref<Engine::SpriteRenderer> heartPulse1;
    Engine::Ref<Engine::SpriteRenderer> heartPulse2;
    // Half of a pulse.
    float heartPulseDuration = 0.5f;
    // The logic never reads it: the pulses grow to 1.2 and 1.5.
    float heartPulseScale = 1.3f;
    // Walls.
    std::vector<Engine::Ref<Engine::SpriteRenderer>> wallLines;
    float wallScatterDuration = 0.6f;
    glm::vec2 wallScatterRadiusRange{2.0f, 4.0f};
    // Audio.
    std::string circleMergeSfx;
    std::string collisionSfx;

    bool CirclesMerged() const { return _circlesMerged; }
    // Wins unless already won; nothing in the level calls it.
    void HandleWin();

protected:
    void Start() override;
    void Update() override;

private:
    void CheckCirclesMerge();
    void OnCircleCollisionEnter(const Engine::Collision2D& collision, bool first);
    void MergeCirclesToHeart();
    void ShowHeart(const glm::vec3& at);
    Engine::Routine StartHeartPulseSequence();
    void ShatterWalls();
    void PlaySound(const std::string& group) const;

    bool _circlesMerged = false;
    bool _hasWon = false;
    glm::vec3 _circle1InitialPos{0.0f};
    glm::vec3 _circle2InitialPos{0.0f};
};

}  // namespace Plumwick::Levels
