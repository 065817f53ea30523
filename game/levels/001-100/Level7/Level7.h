#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

namespace Plumwick::GameEvents::Gameplay {
struct HintUnlockedEvent;
struct OnHintPanelClosed;
}  // namespace Plumwick::GameEvents::Gameplay

namespace Plumwick::Tools {
class CircleButtonOnSprite;
}

namespace Plumwick::Levels {

// The circle does nothing until the player turns to the game's own hints: once a hint of this
// level is unlocked (now or on an earlier visit) and the hint panel has closed, the circle lights
// up and a tap on it wins.
class Level7 final : public MainLevelBase {
public:
    Engine::Ref<Tools::CircleButtonOnSprite> circleButton;
    bool isHintUnlocked = false;
    // The circle has been armed; happens once.
    bool itemColorsChanged = false;

    void OnHintUnlocked(const GameEvents::Gameplay::HintUnlockedEvent& unlocked);
    void OnHintPanelClosed(const GameEvents::Gameplay::OnHintPanelClosed& closed);
    void TryWinCheck();

protected:
    void Start() override;
    void OnEnable() override;

private:
    Engine::Task<> StartAsync();
    void OnCircleClicked();
};

}  // namespace Plumwick::Levels
