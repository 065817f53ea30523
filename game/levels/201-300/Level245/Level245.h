#pragma once

#include <set>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "game/levels/kit/answer/TypedAnswerLevel.h"

namespace Engine {
class SceneObject;
}

namespace Plumwick::Levels {

// A number typed into the field: the digit sum of the clock's hours and minutes when it is sent, in
// the 24- or the 12-hour reading, give or take one. The field (`inputField`) has an image, and an
// AutoColorTween, on its object.
class Level245 final : public TypedAnswerLevel {
public:
    static constexpr float CORRECT_COLOR_SECONDS = 1.0f;
    static constexpr float WRONG_COLOR_SECONDS = 0.2f;
    static constexpr float WRONG_HOLD_SECONDS = 2.0f;
    static constexpr float WIN_COLOR_DELAY = 0.5f;
    static constexpr float WIN_DELAY = 2.0f;

    // The sums of both readings of hh:mm and their neighbours (none below 0).
    static std::set<int> GetValidAnswers(int hour, int minute);
    // The trimmed text as an integer (a sign and white space allowed) that the set holds.
    static bool IsCorrectAnswer(std::string_view text, const std::set<int>& validAnswers);

    Engine::Ref<Engine::SceneObject> inputBorder;
    Engine::Color wrongColor;
    Engine::Color wrongBorderColor;
    Engine::Color correctColor;
    // Audio
    std::string wrongSfx;

    const std::set<int>& ValidAnswers() const { return _validAnswers; }

    Level245();

protected:
    void Start() override;
    // Against the clock as the answer is sent.
    bool IsCorrect(const std::string& text) override;
    void OnRightAnswer() override;
    void OnWrongAnswer() override;

private:
    Engine::Color _initialInputColor;
    Engine::Color _initialBorderColor;
    std::set<int> _validAnswers;
};

}  // namespace Plumwick::Levels
