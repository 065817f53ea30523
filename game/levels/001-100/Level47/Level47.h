#pragma once

#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class Collider2D;
class SceneObject;
}  // namespace Engine

namespace Plumwick::Tools {
class Pincher;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// Pinch the blocks smaller until the ball, dragged on a spring, gets through to the win ring.
class Level47 final : public MainLevelBase {
public:
    static constexpr const char* BALL_TAG = "CustomTag9";
    static constexpr const char* WON_BALL_TAG = "CustomTag2";
    static constexpr const char* OBSTACLE_TAG = "CustomTag1";
    // A pinch sounds once its scale passes this fraction of the pincher's range.
    static constexpr float PINCH_SOUND_FRACTION = 0.2f;
    static constexpr float BALL_RING_SECONDS = 1.0f;

    Engine::Ref<Tools::TriggerEmitter> _winTrigger;
    Engine::Ref<Tools::TriggerEmitter> _ballTrigger;
    std::vector<Engine::Ref<AnimationTrigger>> _winRings;
    Engine::Ref<AnimationTrigger> _ballRing;
    Engine::Ref<Engine::SceneObject> _physicDragger;
    std::vector<Engine::Ref<Tools::Pincher>> pinchers;
    std::string ballBounceSFX;
    std::string dragSFX;

protected:
    void Start() override;

private:
    void OnWinEntered(Engine::Collider2D& other);
    void OnBallTouched(Engine::Collider2D& other);
    void OnPinch(float value);
    void OnPinchReleased();

    bool pincherSoundPlayed = false;
};

}  // namespace Plumwick::Levels
