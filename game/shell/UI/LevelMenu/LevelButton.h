#pragma once

#include <vector>

#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "game/common/Levels/LevelStatus.h"

class AnimationTrigger;

namespace Engine {
class Button;
class SceneObject;
class UIText;
}  // namespace Engine

namespace Plumwick {

// One level of the level menu: its number, one status mark, and a press that starts the level.
class LevelButton final : public Engine::Component {
public:
    // The status marks; exactly one is active after Initialize.
    Engine::Ref<Engine::SceneObject> completedLevelImage;
    Engine::Ref<Engine::SceneObject> skippedLevelImage;
    Engine::Ref<Engine::SceneObject> currentLevelImage;
    Engine::Ref<Engine::SceneObject> lockedLevelImage;
    Engine::Ref<Engine::Button> levelButton;
    // Played on the current level's button every time it is initialised.
    std::vector<Engine::Ref<AnimationTrigger>> currentLevelAnimationTriggers;
    // Each shows the level number.
    std::vector<Engine::Ref<Engine::UIText>> levelTexts;

    // Shared by every button: raised with the level number of a pressed button.
    static Engine::Event<int>& LevelStartButtonPressed();

    void Initialize(Levels::LevelStatus levelStatus, int levelNumber);
    int LevelNumber() const { return _levelNumber; }

protected:
    void OnEnable() override;

private:
    void OnLevelButtonClicked();
    // Not awaited by anyone; every error is logged and the overlay is always released.
    static Engine::Task<> StartLevelAsync(int levelNumber);

    int _levelNumber = 0;
};

}  // namespace Plumwick
