#pragma once

#include <set>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "game/levels/kit/answer/SubmittedFieldFocus.h"
#include "game/levels/framework/MainLevelBase.h"

class InputFieldDropAnimation;
class MobileCaret;

namespace Engine {
class InputField;
class SceneObject;
}  // namespace Engine

namespace Plumwick::Levels {

// A number typed into the field: the digit sum of the clock's hours and minutes when it is sent, in
// the 24- or the 12-hour reading, give or take one.
class Level245 final : public MainLevelBase {
public:
    static constexpr float SCALE_DURATION = 0.1f;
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
    Engine::Ref<MobileCaret> mobileCaret;
    Engine::Ref<Engine::InputField> inputField;
    Engine::Ref<InputFieldDropAnimation> dropAnimation;
    Engine::Color wrongColor;
    Engine::Color wrongBorderColor;
    Engine::Color correctColor;
    // Audio
    std::string wrongSfx;

    bool IsProcessing() const { return _isProcessing; }
    const std::set<int>& ValidAnswers() const { return _validAnswers; }

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void OnAnswerSubmitted(const std::string& text);
    void Correct();
    void Wrong();
    void Unsubscribe();

    bool _isProcessing = false;
    Engine::Color _initialInputColor;
    Engine::Color _initialBorderColor;
    std::set<int> _validAnswers;
    SubmittedFieldFocus _focus;
};

}  // namespace Plumwick::Levels
