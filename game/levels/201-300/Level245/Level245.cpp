/*
 * Judges a typed number against the local clock and plays the reaction. IsCorrect reads the time
 * and builds the accepted set through GetValidAnswers, and IsCorrectAnswer tests the text against
 * it. A right answer colours the field and border and wins after a delay; a wrong one clears the
 * text, then restores the colours that Start saved and reopens the field. Missing images, border
 * or drop animation are skipped.
 */
#include "game/levels/201-300/Level245/Level245.h"

#include <cstdlib>
#include <optional>

#include "core/UI/InputFieldDropAnimation.h"
#include "core/Utilities/ExtensionMethods.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Clock.h"
#include "engine/time/DateTime.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "game/common/RemoteConfig/FRCExtensions.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/LevelSound.h"

namespace Plumwick::Levels {
namespace {

constexpr int HOURS_ON_A_DIAL = 12;

// Takes the last digit off until nothing is left: 45 gives 5 + 4 = 9, and 0 gives 0 as the loop
// never runs.
int DigitSum(int value) {
    value = std::abs(value);
    int sum = 0;
    for (; value > 0; value /= 10) {
        sum += value % 10;
    }
    return sum;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

Engine::Image* ImageOf(const Engine::SceneObject* object) {
    return object != nullptr ? object->GetComponent<Engine::Image>() : nullptr;
}

// A null image is ignored, so callers can pass on the result of ImageOf unchecked.
void TweenTo(Engine::Image* image, const Engine::Color& color, float seconds) {
    if (image != nullptr) {
        Engine::UiTweens::ToColor(*image, color, seconds).SetEase(Engine::Ease::OutQuad);
    }
}

}  // namespace

// Judged when the edit ends; the field stays open, and an answer is refused while the last one is shown.
Level245::Level245()
    : TypedAnswerLevel({}, {},
                       TypedAnswerRules{.judgeAtCharacterLimit = false,
                                        .lock = TypedAnswerRules::FieldLock::None,
                                        .focus = TypedAnswerRules::Focus::LateCaret}) {}

// At 13:45 the readings give 1 + 3 + 9 = 13 and 1 + 9 = 10, so 9 to 14 are accepted. Where both
// readings agree, as at 09:30, the set merges the duplicates.
std::set<int> Level245::GetValidAnswers(int hour, int minute) {
    // Hours 0 and 12 both read as 12, so at 00:00 the sums are 0 and 3, and 0 to 4 are accepted.
    const int h12 = hour % HOURS_ON_A_DIAL == 0 ? HOURS_ON_A_DIAL : hour % HOURS_ON_A_DIAL;
    std::set<int> valid;
    for (const int sum : {DigitSum(hour) + DigitSum(minute), DigitSum(h12) + DigitSum(minute)}) {
        valid.insert(sum);
        valid.insert(sum + 1);
        if (sum > 0) {
            valid.insert(sum - 1);
        }
    }
    return valid;
}

bool Level245::IsCorrectAnswer(std::string_view text, const std::set<int>& validAnswers) {
    // Stays true for empty text too, which is thus refused before any parsing.
    bool blank = true;
    for (const char c : text) {
        blank = blank && IsBlank(c);
    }
    if (blank) {
        return false;
    }
    const std::optional<int> number = Shell::FRCExtensions::TryParseInt(text);
    return number.has_value() && validAnswers.contains(*number);
}

void Level245::Start() {
    TypedAnswerLevel::Start();
    if (Engine::InputField* field = inputField.Get()) {
        if (const Engine::Image* image = ImageOf(&field->GetSceneObject())) {
            // Kept for OnWrongAnswer, which fades back to it, so it has to be read before any
            // answer tints the field.
            _initialInputColor = image->GetColor();
        }
    }
    if (const Engine::Image* border = ImageOf(inputBorder.Get())) {
        _initialBorderColor = border->GetColor();
    }
}

bool Level245::IsCorrect(const std::string& text) {
    // One reading supplies both hour and minute, so they belong to the same moment even when the
    // minute turns.
    const Engine::DateTime now = Engine::Clock::LocalNow();
    _validAnswers = GetValidAnswers(now.Hour(), now.Minute());
    return IsCorrectAnswer(text, _validAnswers);
}

void Level245::OnRightAnswer() {
    Engine::InputField* field = inputField.Get();
    TweenTo(field != nullptr ? ImageOf(&field->GetSceneObject()) : nullptr, correctColor,
            CORRECT_COLOR_SECONDS);
    TweenTo(ImageOf(inputBorder.Get()), correctColor, CORRECT_COLOR_SECONDS);
    // Waits as long as the tweens above take, so the colour has arrived before the letters move
    // and the win begins.
    ExtensionMethods::WaitAndDo(*this, CORRECT_COLOR_SECONDS, [this] {
        for (const Engine::SceneObject* object :
             {inputField ? &inputField->GetSceneObject() : nullptr, inputBorder.Get()}) {
            if (object == nullptr) {
                continue;
            }
            if (Tools::AutoColorTween* tween = object->GetComponent<Tools::AutoColorTween>()) {
                // Gives the object's own tween the colour now on show as its initial one, in place
                // of the colour from before the answer.
                tween->ChangeInitialColor(correctColor, false);
            }
        }
        if (InputFieldDropAnimation* drop = dropAnimation.Get()) {
            drop->AnimateCorrectEffect();
        }
        Win(WIN_COLOR_DELAY, WIN_DELAY);
    });
}

void Level245::OnWrongAnswer() {
    Kit::PlaySoundOnce(wrongSfx);
    PlayHaptic(HapticPresetType::Failure);
    Engine::InputField* field = inputField.Get();
    TweenTo(field != nullptr ? ImageOf(&field->GetSceneObject()) : nullptr, wrongColor, WRONG_COLOR_SECONDS);
    TweenTo(ImageOf(inputBorder.Get()), wrongBorderColor, WRONG_COLOR_SECONDS);
    // Comes before the text is cleared, while the field still holds the letters to drop.
    if (InputFieldDropAnimation* drop = dropAnimation.Get()) {
        drop->DropLetters();
    }
    if (field != nullptr) {
        field->SetText("");
    }
    // Counted from the wrong answer, so the 0.2 second tint is held for about 1.8 seconds more.
    ExtensionMethods::WaitAndDo(*this, WRONG_HOLD_SECONDS, [this] {
        // Looked up afresh, since the field may have gone during the wait.
        Engine::InputField* alive = inputField.Get();
        TweenTo(alive != nullptr ? ImageOf(&alive->GetSceneObject()) : nullptr, _initialInputColor,
                WRONG_COLOR_SECONDS);
        TweenTo(ImageOf(inputBorder.Get()), _initialBorderColor, WRONG_COLOR_SECONDS);
        ReopenField();
    });
}

}  // namespace Plumwick::Levels
