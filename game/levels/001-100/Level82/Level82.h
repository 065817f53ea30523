/*
 * Declares the spelling level: the parts of one letter, the colours and timings a scene can set,
 * and the private steps from tap to win. A scene must fill buttons before Start runs, because
 * Start attaches listeners only to the buttons it finds.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Plumwick::Tools {
class AutoColorTween;
class Toucher;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// Letters in circles; the ones spelling "KING", in order, win. The first two are judged together.
class Level82 final : public MainLevelBase {
public:
    struct LetterButton {
        std::string letter;
        Engine::Ref<Engine::Transform> root;
        Engine::Ref<Tools::Toucher> toucher;
        Engine::Ref<Tools::AutoColorTween> circleColorTween;
        Engine::Ref<Tools::AutoColorTween> letterColorTween;
        // Triggered when the letter is selected and again when the word is complete.
        Engine::Ref<AnimationTrigger> ringTrigger;
        Engine::Ref<AnimationTrigger> wrongDisappearTrigger;
        // Set from the second right letter on, for the first pair together; a lone first letter is
        // only selected.
        bool IsLocked = false;
        bool IsSelectedNow = false;
    };

    // The two letters match, ignoring case.
    static bool SameLetter(const std::string& a, const std::string& b);

    std::vector<LetterButton> buttons;
    // Slot i receives the i-th picked letter; with fewer than four slots the flight is skipped.
    std::vector<Engine::Ref<Engine::Transform>> answerSlots;
    Engine::Color idleLetterColor{1.0f, 0.5882353f, 0.28235295f, 1.0f};
    Engine::Color selectedCircleColor{1.0f, 0.5882353f, 0.28235295f, 1.0f};
    Engine::Color selectedLetterColor{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color wrongColor{0.49803922f, 0.10980392f, 0.12941177f, 1.0f};
    Engine::Color winGreen{0.3137255f, 0.7882353f, 0.5058824f, 1.0f};
    float selectColorDur = 0.12f;
    float wrongFlashDur = 0.15f;
    float resetDelay = 0.25f;
    float flyDuration = 0.35f;
    float afterFlyDelay = 1.1f;
    float winDelay = 0.2f;
    std::string counter_hit_SFX;
    std::string error_dug_hit_SFX;

    const std::string& TargetWord() const { return _targetWord; }
    // The letters chosen so far, in order.
    std::vector<std::string> PickedLetters() const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnButtonClicked(size_t index);
    void Choose(size_t index);
    void Select(size_t index);
    void ResetLook(LetterButton& button);
    void WrongWord();
    void CompleteWord();
    void SetTouchersActive(bool active);

    const std::string _targetWord = "KING";
    // Indexes into buttons, so that list must keep its order while picks are held.
    std::vector<size_t> _picked;
    bool _locked = false;
    Engine::Tween _resetTween;
};

}  // namespace Plumwick::Levels
