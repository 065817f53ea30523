#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"
#include "game/levels/kit/ToucherClicks.h"

class AnimationTrigger;

namespace Engine {
class SpriteRenderer;
class TextRenderer;
class Transform;
}  // namespace Engine

namespace Plumwick::Tools {
class Toucher;
}

namespace Plumwick::Levels {

// Buttons whose values build an answer, judged once it is as long as the right one. The right
// answer is typed into the text in place of its question marks; a wrong one sends the buttons
// tumbling off the screen and back.
class Level247 final : public MainLevelBase {
public:
    struct Button {
        std::string clickValue;
        Engine::Ref<Tools::Toucher> Toucher;
        Engine::Ref<::AnimationTrigger> OutlineAnimation;
        Engine::Ref<Engine::SpriteRenderer> SpriteRenderer;
        glm::vec3 InitialPosition{0.0f};

        Engine::Transform* Transform() const;
    };

    static constexpr float TYPE_SECONDS = 0.6f;
    static constexpr float FALL_STAGGER = 0.05f;
    static constexpr float FALL_DISTANCE = 10.0f;
    static constexpr float FALL_SECONDS = 1.0f;
    static constexpr float FALL_TURN_DEGREES = 45.0f;
    // After the last fall ends, before the buttons show again at their places.
    static constexpr float RETURN_PAUSE = 0.5f;
    static constexpr float RETURN_FADE_SECONDS = 0.5f;
    static constexpr float WIN_COLOR_DELAY = 1.0f;
    static constexpr float WIN_DELAY = 2.5f;

    // Audio & Haptics
    std::string _clickSFX = "218_Chess_Piece_Place";
    std::string _failSFX = "60_Break_Scifi_Hit";
    // Level Settings
    std::string correctAnswer = "645";
    std::vector<Button> _buttons;
    Engine::Ref<Engine::TextRenderer> _answerText;

    const std::string& CurrentAnswer() const { return _currentAnswer; }
    bool IsProcessing() const { return _isProcessing; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnButtonClicked(size_t button);
    void CheckAnswer();
    void LevelFail();

    std::string _currentAnswer;
    bool _isProcessing = false;
    Kit::ToucherClicks _clicks;
};

}  // namespace Plumwick::Levels
