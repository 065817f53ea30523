#pragma once

#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;
class InputFieldDropAnimation;

namespace Engine {
class InputField;
}

namespace Plumwick::Tools {
class AutoColorTween;
class Toucher;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// The levels answered by typing a word and pressing submit. A member only says where its answer
// comes from; the check, the feedback of a wrong answer and the win are the same for all.
class TypedAnswerLevel : public MainLevelBase {
public:
    enum class Verdict { Empty, Wrong, Right };

    // The typed text, blanks at both ends removed and lower-cased, against the lower-cased answer;
    // the answer itself is not trimmed.
    static Verdict Judge(std::string_view typed, std::string_view answer);

    // Seconds the submit button stays off after a wrong answer.
    static constexpr float WRONG_LOCK_SECONDS = 1.5f;

    Engine::Ref<Tools::Toucher> submitButtonToucher;
    Engine::Ref<Engine::InputField> inputField;
    Engine::Ref<InputFieldDropAnimation> dropAnimation;
    Engine::Color failColor;
    Engine::Color winColor;
    Engine::Color failColorInputField;
    Engine::Color winColorInputField;
    Engine::Ref<Tools::AutoColorTween> inputFieldColorTween;
    Engine::Ref<AnimationTrigger> submitButtonTrigger;
    std::string wrongSFX;

    const std::string& CorrectAnswer() const { return correctAnswer; }

protected:
    // The answer in the current language, read once on start.
    virtual std::string ResolveAnswer() const = 0;

    void Start() override;
    void OnDestroy() override;

private:
    void OnSubmitClicked();
    void OnRightAnswer();
    void OnWrongAnswer();
    void SetSubmitEnabled(bool enabled);
    void Unsubscribe();

    std::string correctAnswer;
};

}  // namespace Plumwick::Levels
