#pragma once

#include <cstdint>

#include "engine/async/Task.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/common/UI/ILevelSuccesLayout.h"
#include "game/levels/framework/LevelEndText.h"

namespace Plumwick {

// The screen after a won or skipped level: the level-end text, the success animation (won levels
// only) and the next-level button, which fades in and takes touches only after the entrance.
class LevelSuccesLayoutController final : public ILevelSuccesLayout {
public:
    static constexpr float BACKGROUND_FADE_SECONDS = 0.5f;
    static constexpr float BUTTON_DELAY_SECONDS = 0.2f;
    static constexpr float BUTTON_FADE_SECONDS = 1.0f;

    LevelSuccesLayoutController() = default;
    LevelSuccesLayoutController(const LevelSuccesLayoutController&) = default;

    static void BuildTemplate(Engine::SceneObject& root);

    // Before the layout shows. The reward arguments are the level-end reward panel's business.
    void Init(bool isLevelSkipped, bool isLevelEndRewarded, int32_t rewardCoinAmount) override;
    // Switches the layout's object off directly: it stays on the navigation stack and no visibility
    // event is raised.
    void HideLayout();

protected:
    void Awake() override;
    Engine::Task<> PlayDisplayAnimationAsync() override;

private:
    void NextLevelButtonClicked();

    Engine::Ref<Engine::Button> _nextLevelButton;
    Engine::Ref<LevelEndText> _levelEndText;
    Engine::Ref<Engine::SceneObject> _levelSuccessAnimations;
    Engine::Ref<Engine::CanvasGroup> _nextLevelButtonCanvasGroup;
    Engine::Ref<Engine::Image> _backgroundImage;
};

}  // namespace Plumwick
