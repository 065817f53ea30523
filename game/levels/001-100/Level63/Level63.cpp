/*
 * Runs a puzzle in which words must be clicked in their sequence, helped by a button that plays
 * the voices one at a time. _currentProgressIndex is the sequence number expected next, and
 * _currentSoundIndex is the voice the button plays next. A correct word moves both forward
 * together, while a wrong one sets both to zero and returns the words to idle. The last correct
 * word locks the level, which shuts off both the words and the button.
 */
#include "game/levels/001-100/Level63/Level63.h"

#include <algorithm>

#include "core/Animations/AnimationTrigger.h"
#include "core/Utilities/ExtensionMethods.h"
#include "engine/audio/Audio.h"
#include "engine/device/MediaVolume.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "game/common/Managers/HapticPresetType.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"

namespace Plumwick::Levels {
namespace {

constexpr float KEY_VOLUME_STEP = 0.1f;
constexpr float SOUND_COLOR_SECONDS = 0.1f;
constexpr float SOUND_RESET_DELAY_SECONDS = 1.0f;
constexpr float ACTIVE_WORD_SECONDS = 0.15f;
constexpr float WIN_WORD_SECONDS = 0.2f;
constexpr float WIN_BUTTON_SECONDS = 0.25f;

}  // namespace

float Level63::GetPlatformOutputVolume() {
    return Engine::MediaVolume::Volume();
}

void Level63::GetInitialVolume() {
    currentVolume = GetPlatformOutputVolume();
}

// The volume is read once here; afterwards Update changes the stored value only through the two
// keys.
void Level63::Start() {
    GetInitialVolume();
    InitializeWords();
    InitializeSoundButton();
    SetVolumeWarningShown(false);
}

void Level63::OnDestroy() {
    // The pending colour reset and the playing voice are ended with the level.
    soundButtonResetTween.Kill();
    cachedPlaySound.Stop();
}

void Level63::Update() {
    // The editor's stand-in for the device's volume keys.
    if (Engine::Input::GetKeyDown(Engine::KeyCode::A)) {
        // Clamped to 0..1: a step down from 0.05 gives 0, not -0.05. When both keys go down in one
        // frame, A wins.
        currentVolume = std::max(0.0f, currentVolume - KEY_VOLUME_STEP);
    } else if (Engine::Input::GetKeyDown(Engine::KeyCode::D)) {
        currentVolume = std::min(1.0f, currentVolume + KEY_VOLUME_STEP);
    }
}

void Level63::InitializeWords() {
    _currentProgressIndex = 0;
    _levelLocked = false;
    for (size_t i = 0; i < words.size(); ++i) {
        WordItem& word = words[i];
        word.IsActivated = false;
        if (Tools::AutoColorTween* tween = word.TextColorTween.Get()) {
            tween->ChangeInitialColor(idleWordColor, true);
        }
        if (Tools::Toucher* toucher = word.Toucher.Get()) {
            toucher->onClick.RemoveAllListeners();
            const Engine::Ref<Level63> self(this);
            // The listener keeps the index and a Ref, not a reference to the word, and
            // OnWordClicked checks the index against the list again.
            toucher->onClick.Subscribe([self, i] {
                if (Level63* level = self.Get()) {
                    level->OnWordClicked(i);
                }
            });
        }
    }
}

void Level63::InitializeSoundButton() {
    for (const auto& tween : soundButtonColorTweens) {
        if (tween) {
            tween->ChangeInitialColor(soundIdleColor, true);
        }
    }
    if (Tools::Toucher* toucher = soundButtonToucher.Get()) {
        toucher->onClick.RemoveAllListeners();
        toucher->onClick.Subscribe(*this, &Level63::OnSoundButtonClicked);
    }
}

void Level63::SetVolumeWarningShown(bool shown) {
    if (AnimationTrigger* warning = volumeWarningAnimTrigger.Get()) {
        // The whole warning object is switched on and off through its trigger's owner.
        warning->GetSceneObject().SetActive(shown);
    }
}

void Level63::OnSoundButtonClicked() {
    if (_levelLocked) {
        return;
    }
    // The mute check comes before any playback, so a press while muted shows the warning and does
    // not use up a voice.
    if (IsMuted()) {
        ShowVolumeWarning();
        return;
    }
    PlayNextSound();
}

void Level63::ShowVolumeWarning() {
    SetVolumeWarningShown(true);
    if (AnimationTrigger* warning = volumeWarningAnimTrigger.Get()) {
        warning->TriggerAnimation();
    }
    // Tied to the level, so a warning pending when the level closes never touches its objects.
    ExtensionMethods::WaitAndDoRealtime(*this, volumeWarningDuration,
                                        [this] { SetVolumeWarningShown(false); });
}

void Level63::PlayNextSound() {
    // Without this the lookup below would read from an empty list.
    if (voiceSFX.empty()) {
        return;
    }
    cachedPlaySound.Stop();
    cachedPlaySound = Engine::Audio::PlaySound(voiceSFX[static_cast<size_t>(_currentSoundIndex)], 1.0f);
    ++_currentSoundIndex;
    // Past the last voice the index goes back to the first word not yet found. With four voices
    // and two words found, repeated presses play 2, 3, 2, 3.
    if (_currentSoundIndex >= static_cast<int>(voiceSFX.size())) {
        // The voices of words already found are not replayed.
        _currentSoundIndex = _currentProgressIndex;
    }
    for (const auto& tween : soundButtonColorTweens) {
        if (tween) {
            tween->PlayColorTween(soundPlayingColor, SOUND_COLOR_SECONDS);
        }
    }
    // A reset left from an earlier press would turn the button idle too soon. With presses at 0 s
    // and 0.6 s, the button goes idle at 1.6 s instead of 1.0 s.
    soundButtonResetTween.Kill();
    const Engine::Ref<Level63> self(this);
    soundButtonResetTween = Engine::Tweens::DelayedCall(SOUND_RESET_DELAY_SECONDS, [self] {
        if (Level63* level = self.Get()) {
            for (const auto& tween : level->soundButtonColorTweens) {
                if (tween) {
                    tween->PlayColorTween(level->soundIdleColor, SOUND_COLOR_SECONDS);
                }
            }
        }
    });
    for (const auto& trigger : soundButtonAnimTriggers) {
        if (trigger) {
            trigger->TriggerAnimation();
        }
    }
}

void Level63::OnWordClicked(size_t index) {
    if (_levelLocked || index >= words.size()) {
        return;
    }
    WordItem& word = words[index];
    // A word already found counts as a mistake when clicked again, and the whole sequence starts
    // over.
    if (word.IsActivated) {
        HandleWrongSelection();
        return;
    }
    // Progress counts from zero, so the first word to click is the one with SequenceIndex 0,
    // wherever it stands in the list.
    if (word.SequenceIndex == _currentProgressIndex) {
        HandleCorrectSelection(word);
    } else {
        HandleWrongSelection();
    }
    PlayHaptic(HapticPresetType::SoftImpact);
}

void Level63::HandleCorrectSelection(WordItem& word) {
    ++_currentProgressIndex;
    // The button skips to the voice of the next word: after the first correct word both indexes
    // are 1.
    _currentSoundIndex = _currentProgressIndex;
    // The last word leaves early because HandleWin colours all words itself, this one included.
    if (_currentProgressIndex >= static_cast<int>(words.size())) {
        HandleWin();
        return;
    }
    word.IsActivated = true;
    if (Tools::AutoColorTween* tween = word.TextColorTween.Get()) {
        tween->PlayColorTween(activeWordColor, ACTIVE_WORD_SECONDS);
    }
    if (Tools::Toucher* toucher = word.Toucher.Get()) {
        // Found words stop taking clicks until a mistake turns them on again.
        toucher->isActive = false;
    }
}

// One mistake costs all progress: with three words found, the player is back at the first. Every
// word plays its wrong animation, not just the clicked one.
void Level63::HandleWrongSelection() {
    PlayHaptic(HapticPresetType::RigidImpact);
    _currentProgressIndex = 0;
    _currentSoundIndex = 0;
    for (WordItem& word : words) {
        if (AnimationTrigger* trigger = word.WrongAnimTrigger.Get()) {
            trigger->TriggerAnimation();
        }
        word.IsActivated = false;
        if (Tools::Toucher* toucher = word.Toucher.Get()) {
            // Undoes the switch-off from HandleCorrectSelection; without it, words found before
            // the mistake could not be clicked in the next try.
            toucher->isActive = true;
        }
        if (Tools::AutoColorTween* tween = word.TextColorTween.Get()) {
            tween->ChangeInitialColor(idleWordColor, true);
        }
    }
}

void Level63::HandleWin() {
    // Nothing in this code lifts the lock after a win; only the setup at Start clears it.
    _levelLocked = true;
    for (WordItem& word : words) {
        if (Tools::AutoColorTween* tween = word.TextColorTween.Get()) {
            tween->PlayColorTween(completeWordColor, WIN_WORD_SECONDS);
        }
    }
    for (const auto& tween : soundButtonColorTweens) {
        if (tween) {
            tween->PlayColorTween(completeWordColor, WIN_BUTTON_SECONDS);
        }
    }
    if (Tools::AutoColorTween* question = questionTextColorTween.Get()) {
        question->PlayColorTween(completeWordColor, WIN_BUTTON_SECONDS);
    }
    Win(0.4f, 1.0f);
}

}  // namespace Plumwick::Levels
