#pragma once

#include <glm/vec3.hpp>

#include "engine/scene/Ref.h"
#include "engine/tween/Tweener.h"
#include "game/levels/framework/MainLevelBase.h"

class MicLevelReader;

namespace Engine {
class Transform;
}

namespace Plumwick::Levels {

// Talk to the phone: while the microphone hears the player at or above the threshold, the arrow
// moves along its line; talking for the talking time in all, in one go or in bursts, wins.
class Level23 final : public MainLevelBase {
public:
    Engine::Ref<::MicLevelReader> micLevelReader;
    // The two ends of the arrow's path, as world positions.
    Engine::Ref<Engine::Transform> arrowStartPoint;
    Engine::Ref<Engine::Transform> arrowEndPoint;
    Engine::Ref<Engine::Transform> arrowTransform;
    Engine::Ref<Engine::Transform> soundLineTransform;
    // dBFS; a level at it counts as talking.
    float desibelThreshold = -30.0f;
    // World units per second.
    float arrowSpeed = 4.0f;
    // Seconds of talking in all.
    float talkingTime = 4.0f;
    float currentTalkingTime = 0.0f;
    bool arrowMoving = false;

    // A reading counts as talking.
    static bool IsTalking(float desibel, float threshold) { return desibel >= threshold; }

protected:
    void Start() override;

private:
    void OnMicLevelReaded(float currentDesibel);
    void MoveArrowTowards(const glm::vec3& target);

    Engine::Tweener<glm::vec3> _arrowMove;
};

}  // namespace Plumwick::Levels
