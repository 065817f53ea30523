#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "game/levels/kit/answer/TypedAnswerLevel.h"

namespace Plumwick::Tools {
class AutoColorTween;
}

namespace Plumwick::Levels {

// The answer typed into the field, judged when the edit ends or the text fills the character
// limit: "70" turns the field green and wins; anything else drops the letters, flashes the field
// and lets the player try again once its colours are back.
class Level201 final : public TypedAnswerLevel {
public:
    static constexpr const char* CORRECT_ANSWER = "70";
    static constexpr float SCALE_FACTOR = 1.01f;
    static constexpr float WIN_WAIT_SECONDS = 1.0f;
    static constexpr float WIN_COLOR_DELAY_SECONDS = 0.5f;
    static constexpr float WIN_DELAY_SECONDS = 2.0f;

    Engine::Ref<Tools::AutoColorTween> _inputBackgroundAutoColor;
    Engine::Color wrongInputBorderColor;
    Engine::Color correctColor;

    Level201();

protected:
    // The border and then the background turn to the correct colour before the effect and the win.
    void OnRightAnswer() override;
    Engine::Color WrongBorderColor() const override { return wrongInputBorderColor; }
};

}  // namespace Plumwick::Levels
