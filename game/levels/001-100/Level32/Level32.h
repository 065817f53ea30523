#pragma once

#include <string>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class Collider2D;
class TextRenderer;
}  // namespace Engine

namespace Plumwick::Tools {
class Dragger;
class Toucher;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// A countdown from 10 to 1 that starts again and never reaches 0; pulling the 1 of the 10 out of
// its circle leaves the 0.
class Level32 final : public MainLevelBase {
public:
    static constexpr const char* TENS_DIGIT_TAG = "CustomTag1";

    // The value after `value`: one less, and 10 after 1.
    static int NextCount(int value);

    Engine::Ref<Engine::TextRenderer> firstDigitText;
    Engine::Ref<Engine::TextRenderer> secondDigitText;
    Engine::Ref<Engine::Transform> oneDigitPoint;
    std::vector<Engine::Ref<Engine::Transform>> twoDigitPoints;
    int countDown = 10;
    Engine::Ref<Tools::TriggerEmitter> circleTE;
    Engine::Ref<Tools::Dragger> firstDigitDragger;
    Engine::Ref<Tools::Toucher> buttonToucher;
    Engine::Ref<AnimationTrigger> countDownAnimationTrigger;
    Engine::Ref<AnimationTrigger> countDownAnimationTrigger2;
    Engine::Ref<AnimationTrigger> countDownAnimationTrigger3;
    std::string hitSFX;

protected:
    void Start() override;

private:
    Engine::Routine CountDownRoutine();
    void DecreaseCount();
    void OnCircleExited(Engine::Collider2D& other);
    void OnButtonClicked();

    Engine::RoutineHandle _countDownRoutine;
};

}  // namespace Plumwick::Levels
