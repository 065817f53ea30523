#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class Collider2D;
}

namespace Plumwick::Tools {
class AutoColorTween;
class Dragger;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// The purple box dragged onto the blue point turns blue, and green with the win.
class Level42 final : public MainLevelBase {
public:
    static constexpr const char* PURPLE_BOX_TAG = "CustomTag1";
    // Seconds of the turn to blue, and from the arrival to the win.
    static constexpr float ARRIVAL_SECONDS = 1.0f;

    Engine::Ref<Tools::Dragger> purpleBoxDragger;
    Engine::Ref<Tools::TriggerEmitter> bluePointTriggerEmitter;
    Engine::Ref<Tools::AutoColorTween> purpleboxColorTween;
    Engine::Color blueColor;
    Engine::Color greenColor;
    std::vector<Engine::Ref<AnimationTrigger>> blueBoxOuterAnimationTriggers;
    std::vector<Engine::Ref<Tools::AutoColorTween>> blueBoxOuterColorTweens;

protected:
    void Start() override;

private:
    void OnBluePointEntered(Engine::Collider2D& other);
    void OnBluePointExited(Engine::Collider2D& other);

    bool _isWinTriggered = false;
};

}  // namespace Plumwick::Levels
