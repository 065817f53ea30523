/*
 * Sets up TypedAnswerLevel for the answer "70" and plays out the right answer itself. The
 * constructor passes the answer, the wrong sound and the field's behaviour to the base class.
 * OnRightAnswer starts sound, haptic and colours at once; the effect and then the win follow when
 * the colours are done.
 */
#include "game/levels/201-300/Level201/Level201.h"

#include "core/UI/InputFieldDropAnimation.h"
#include "core/Utilities/ExtensionMethods.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/LevelSound.h"

namespace Plumwick::Levels {

// Exact text: " 70" and "70 " are wrong. The field is switched off while an answer is shown.
Level201::Level201()
    : TypedAnswerLevel(CORRECT_ANSWER, "14_Wrong",
                       TypedAnswerRules{.lock = TypedAnswerRules::FieldLock::Disabled,
                                        .selectDip = 1.0f / SCALE_FACTOR,
                                        .selectSwell = SCALE_FACTOR,
                                        .wrongHaptic = HapticPresetType::Failure}) {
    correctSFX = "61_Flute_Triumph_Positive";
}

void Level201::OnRightAnswer() {
    Kit::PlaySoundOnce(correctSFX);
    PlayHaptic(HapticPresetType::Success);
    if (Tools::AutoColorTween* tween = _inputBackgroundAutoColor.Get()) {
        tween->ChangeInitialColor(correctColor, false);
    }
    // Appended tweens run one after the other, so with both images this takes twice
    // COLOR_DURATION; an unset reference just drops its step.
    Engine::Sequence sequence = Engine::Tweens::CreateSequence();
    if (Engine::Image* border = _inputBorderImage.Get()) {
        sequence.Append(
            Engine::UiTweens::ToColor(*border, correctColor, COLOR_DURATION).SetEase(Engine::Ease::OutQuad));
    }
    if (Engine::Image* background = _inputBackgroundParent.Get()) {
        sequence.Append(Engine::UiTweens::ToColor(*background, correctColor, COLOR_DURATION)
                            .SetEase(Engine::Ease::OutQuad));
    }
    sequence.SetTarget(*this).OnComplete([this] {
        if (InputFieldDropAnimation* drop = dropAnimation.Get()) {
            drop->AnimateCorrectEffect();
        }
        // The win is called 1 s after the effect starts, and Win then gets its own delays of 0.5 s
        // and 2 s.
        ExtensionMethods::WaitAndDo(*this, WIN_WAIT_SECONDS,
                                    [this] { Win(WIN_COLOR_DELAY_SECONDS, WIN_DELAY_SECONDS); });
    });
}

}  // namespace Plumwick::Levels
