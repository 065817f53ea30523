#pragma once

#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;
class LevelText;

namespace Plumwick::Tools {
class TimerBehaviour;
class Toucher;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// The button begs to be pressed, but it only counts once the player has left it alone for ten
// seconds; every early tap starts the wait again.
class Level22 final : public MainLevelBase {
public:
    static constexpr float WAIT_SECONDS = 10.0f;

    Engine::Ref<Tools::TimerBehaviour> timerBehaviour;
    Engine::Ref<Tools::Toucher> buttonToucher;
    // Looping, inviting a tap until the wait is over.
    std::vector<Engine::Ref<AnimationTrigger>> buttonIdleAnimationTriggers;
    // Played one cycle when the wait is over.
    std::vector<Engine::Ref<AnimationTrigger>> buttonClickAnimationTriggers;
    std::string hitSFX;
    // Text 1 replaces the question at the first early tap.
    Engine::Ref<::LevelText> levelText;
    bool isPlayerWaited = false;
    bool isButtonClicked = false;

protected:
    void Start() override;

private:
    void StartWaiting();
    void OnTimeUp();
    void OnButtonClicked();
};

}  // namespace Plumwick::Levels
