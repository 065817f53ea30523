/*
 * Turns microphone readings into the state of a row of columns. Start fades the columns in and
 * holds readings back until the last fade has begun. After that a loud reading sets the open
 * columns wobbling and fixes those whose loudness it matches, while a quiet one lets them settle.
 * Each hit starts a cooldown that ends with the blink of the columns still open. The level's
 * timers and each column's single height tween carry this over time, so a column stops its routine
 * and kills its tween before starting another movement.
 */
#include "game/levels/001-100/Level26/Level26.h"

#include "core/Animations/AnimationTrigger.h"
#include "core/Utilities/ExtensionMethods.h"
#include "engine/audio/Audio.h"
#include "engine/math/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/readers/MicLevelReader.h"

namespace Plumwick::Levels {
namespace {

constexpr float LAUNCH_ALPHA = 0.7f;
constexpr float LAUNCH_FADE_SECONDS = 0.6f;
constexpr float LAUNCH_STEP_SECONDS = 0.2f;
constexpr float BLINK_ALPHA = 0.5f;
constexpr float BLINK_FADE_SECONDS = 0.6f;
constexpr float HAPTIC_GUARD_SECONDS = 0.2f;

// The absolute margin suits the small heights compared here, 1 to 4.
bool Approximately(float a, float b) {
    return std::abs(a - b) < 1e-5f;
}

}  // namespace

// Lets a new movement begin at the height now drawn, so a column caught in mid-wobble does not
// jump.
float Level26::SoundWave::CurrentHeight() const {
    const Engine::SpriteRenderer* sprite = SoundWaveSpriteRenderer.Get();
    return sprite != nullptr ? sprite->Size().y : idleHeight;
}

// Takes half of animationTime, 0.5 s at the default. It replaces the stored tween without killing
// it, so callers kill the old one first.
void Level26::SoundWave::TweenHeight(float from, float to) {
    if (Engine::SpriteRenderer* sprite = SoundWaveSpriteRenderer.Get()) {
        heightTween = Engine::RendererTweens::Size(*sprite, {idleHeight, to}, animationTime * 0.5f)
                          .FromValue({idleHeight, from})
                          .SetEase(Engine::Ease::InOutSine);
    }
}

void Level26::SoundWave::StartAnimation() {
    StopAnimation();
    Level26* owner = level.Get();
    if (isCorrected || owner == nullptr) {
        return;
    }
    Engine::SpriteRenderer* sprite = SoundWaveSpriteRenderer.Get();
    if (sprite == nullptr) {
        return;
    }
    // The routine runs later and repeatedly, so it holds a reference it can test each time, not
    // the raw sprite pointer.
    const Engine::Ref<Engine::SpriteRenderer> spriteRef(sprite);
    const float idle = idleHeight;
    const float top = correctHeight;
    const float half = animationTime * 0.5f;
    // The settling after a silence gives way to the wobble.
    heightTween.Kill();
    // The columns' list does not change once the level runs, so the column's tween stays put.
    Engine::Tweener<glm::vec2>* tween = &heightTween;
    // Up to a random height and back down, again and again.
    animationRoutine = owner->InvokeRepeating(
        [spriteRef, idle, top, half, tween] {
            Engine::SpriteRenderer* bar = spriteRef.Get();
            if (bar == nullptr) {
                return;
            }
            *tween = Engine::RendererTweens::Size(*bar, {idle, Engine::Random::Range(idle, top)}, half)
                         .FromValue({idle, idle})
                         .SetEase(Engine::Ease::InOutSine)
                         .SetLoops(2, Engine::LoopType::Yoyo);
        },
        0.0f, animationTime);
}

// Does nothing for a fixed column, which keeps its full height, or for one that is not wobbling.
// The routine is stopped before the tween is killed; otherwise its next round could start a new
// wobble over the settling.
void Level26::SoundWave::StopAnimation() {
    if (isCorrected || !animationRoutine) {
        return;
    }
    if (Level26* owner = level.Get()) {
        owner->StopCoroutine(animationRoutine);
    }
    animationRoutine = {};
    heightTween.Kill();
    TweenHeight(CurrentHeight(), idleHeight);
}

// Ends the wobble itself and does not go through StopAnimation, which would send the column back
// to its idle height. The caller skips columns that are already fixed.
void Level26::SoundWave::Correct() {
    if (Level26* owner = level.Get(); owner != nullptr && animationRoutine) {
        owner->StopCoroutine(animationRoutine);
    }
    animationRoutine = {};
    heightTween.Kill();
    TweenHeight(CurrentHeight(), correctHeight);
    // Copied into the callback, so that it does not depend on the column when the growth ends.
    std::vector<Engine::Ref<AnimationTrigger>> triggers = correctAnimationTriggers;
    heightTween.OnComplete([triggers] {
        for (const Engine::Ref<AnimationTrigger>& trigger : triggers) {
            if (AnimationTrigger* animation = trigger.Get()) {
                // The triggered object may start inactive, as this level's marks do, so it is
                // switched on before its animation is triggered.
                animation->GetSceneObject().SetActive(true);
                animation->TriggerAnimation();
            }
        }
    });
    isCorrected = true;
    if (Tools::AutoColorTween* color = autoColorTween.Get()) {
        color->PlayColorTween(0.0f, true);
    }
}

void Level26::Start() {
    // The back reference has to be set before a reading arrives: StartAnimation gives up without
    // it, and the routines are started and stopped through it.
    for (SoundWave& wave : soundWaves) {
        wave.level = this;
        wave.isCorrected = false;
    }
    if (::MicLevelReader* mic = micLevelReader.Get()) {
        Listen(mic->onMicLevelReaded, &Level26::OnMicLevelReaded);
    }
    // The columns come in one after the other; readings wait until the last has started.
    cooldownActive = true;
    // With three columns the fades start at 0, 0.2 and 0.4 s and readings count from 0.6 s, while
    // the last fade is still running.
    for (size_t i = 0; i < soundWaves.size(); ++i) {
        const Engine::Ref<Engine::SpriteRenderer> spriteRef = soundWaves[i].SoundWaveSpriteRenderer;
        ExtensionMethods::WaitAndDo(*this, LAUNCH_STEP_SECONDS * static_cast<float>(i), [spriteRef] {
            if (Engine::SpriteRenderer* sprite = spriteRef.Get()) {
                Engine::RendererTweens::Fade(*sprite, LAUNCH_ALPHA, LAUNCH_FADE_SECONDS)
                    .SetEase(Engine::Ease::InOutSine);
            }
        });
    }
    const Engine::Ref<Level26> self(this);
    ExtensionMethods::WaitAndDo(*this, LAUNCH_STEP_SECONDS * static_cast<float>(soundWaves.size()), [self] {
        if (Level26* level = self.Get()) {
            level->cooldownActive = false;
        }
    });
}

// During a cooldown every reading is dropped, quiet ones too, so columns that wobble go on
// wobbling. A reading equal to the threshold counts as loud.
void Level26::OnMicLevelReaded(float currentDesibel) {
    if (cooldownActive) {
        return;
    }
    if (currentDesibel < desibelThreshold) {
        // The flag makes the wrong sound play once for each fall into silence, not on every quiet
        // reading.
        if (animating) {
            for (SoundWave& wave : soundWaves) {
                wave.StopAnimation();
            }
            animating = false;
            Engine::Audio::PlaySound(wrongSFX);
        }
        return;
    }
    if (!animating) {
        for (SoundWave& wave : soundWaves) {
            wave.StartAnimation();
        }
        animating = true;
    }
    bool hit = false;
    // There is no early exit after a hit, so one reading can fix several columns: -19 with targets
    // -21 and -17 is 2 away from both. The double bound stops at the shorter list.
    for (size_t i = 0; i < desibelLevels.size() && i < soundWaves.size(); ++i) {
        SoundWave& wave = soundWaves[i];
        if (wave.isCorrected || !IsWithinTolerance(currentDesibel, desibelLevels[i], desibelTolerance)) {
            continue;
        }
        wave.Correct();
        Engine::Audio::PlaySound(correctSFX);
        PlayHapticFor(wave);
        CheckWin();
        hit = true;
    }
    // Once the last column is fixed there is none left to blink, so nothing ends this cooldown and
    // later readings are ignored.
    if (hit) {
        cooldownActive = true;
        BlinkOpenWaves();
    }
}

// Gives one haptic per 0.2 s, so when one reading fixes two columns only the first in the row is
// felt. A height that matches no preset plays nothing but still holds the guard.
void Level26::PlayHapticFor(const SoundWave& wave) {
    if (hapticPlaying) {
        return;
    }
    hapticPlaying = true;
    const Engine::Ref<Level26> self(this);
    ExtensionMethods::WaitAndDo(*this, HAPTIC_GUARD_SECONDS, [self] {
        if (Level26* level = self.Get()) {
            level->hapticPlaying = false;
        }
    });
    struct HeightPreset {
        float height;
        HapticPresetType preset;
    };
    static constexpr HeightPreset PRESETS[] = {{1.0f, HapticPresetType::Selection},
                                               {2.0f, HapticPresetType::SoftImpact},
                                               {3.0f, HapticPresetType::MediumImpact},
                                               {4.0f, HapticPresetType::HeavyImpact}};
    for (const HeightPreset& entry : PRESETS) {
        if (Approximately(wave.correctHeight, entry.height)) {
            PlayHaptic(entry.preset);
            return;
        }
    }
}

// Called after each fix and gives up at the first open column, so the win comes only with the last
// one.
void Level26::CheckWin() {
    for (SoundWave& wave : soundWaves) {
        if (!wave.isCorrected) {
            return;
        }
        if (Tools::AutoColorTween* color = wave.autoColorTween.Get()) {
            color->ChangeFinalColor(correctColor);
        }
    }
    Win(1.0f, 3.0f);
}

void Level26::BlinkOpenWaves() {
    const Engine::Ref<Level26> self(this);
    for (SoundWave& wave : soundWaves) {
        Engine::SpriteRenderer* sprite = wave.SoundWaveSpriteRenderer.Get();
        if (wave.isCorrected || sprite == nullptr) {
            continue;
        }
        // Fades from 0.7 to 0.5 and back in 0.6 s each, so the cooldown lasts about 1.2 s. Each
        // open column has its own sequence of the same length, and the first to finish lifts it.
        Engine::Tweens::CreateSequence()
            .Append(Engine::RendererTweens::Fade(*sprite, BLINK_ALPHA, BLINK_FADE_SECONDS))
            .Append(Engine::RendererTweens::Fade(*sprite, LAUNCH_ALPHA, BLINK_FADE_SECONDS))
            .OnComplete([self] {
                if (Level26* level = self.Get()) {
                    level->cooldownActive = false;
                }
            });
    }
}

}  // namespace Plumwick::Levels
