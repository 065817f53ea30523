#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "engine/math/Color.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;
class LevelText;

namespace Engine {
class SpriteRenderer;
}

namespace Plumwick::Tools {
class AutoColorTween;
class Toucher;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// Seven day balls: tap the right days in the right order; a wrong day clears the marks.
class Level166 final : public MainLevelBase {
public:
    // One day of the week.
    struct Ball {
        int dayIndex = 1;
        Engine::Ref<Tools::Toucher> ballToucher;
        Engine::Ref<Engine::SpriteRenderer> ballRenderer;
        Engine::Ref<AnimationTrigger> ringAnimation;
        Engine::Ref<Engine::SpriteRenderer> ringRenderer;
        // Taken from the ball's sprite when the ball is marked.
        Engine::Ref<Tools::AutoColorTween> ballColorTween;
        bool isSelected = false;
    };

    // Seconds from a wrong tap to the clearing of the marks.
    static constexpr float RESET_DELAY = 0.3f;
    // Seconds of a ball's colour change.
    static constexpr float COLOR_SECONDS = 0.3f;
    // Milliseconds from the last right tap to the rings, and from the rings to the win.
    static constexpr int WIN_FLAG_MS = 500;
    static constexpr int WIN_RINGS_MS = 1000;

    std::vector<Ball> balls;
    std::vector<int> correctDays{2, 5, 7};
    // The question; the rules do not read it.
    Engine::Ref<::LevelText> levelText;
    Engine::Color normalColor{0.5568628f, 0.18039216f, 0.36862746f, 1.0f};
    Engine::Color selectedColor{1.0f, 0.5529412f, 0.73333335f, 1.0f};
    std::string correctClickSfx;
    std::string wrongClickSfx;
    std::string winSfx;

    // The place in correctDays of the next day to tap.
    int CurrentCorrectIndex() const { return _currentCorrectIndex; }

protected:
    void Start() override;

private:
    void InitializeBalls();
    void SetupBallEvents();
    void OnBallClicked(size_t index);
    bool IsCorrectBall(const Ball& ball) const;
    void SelectBall(Ball& ball) const;
    void PlaySound(const std::string& soundName) const;
    Engine::Task<> HandleWin();
    void ResetLevel();

    int _currentCorrectIndex = 0;
    bool _hasWon = false;
};

}  // namespace Plumwick::Levels
