/*
 * Runs a spelling puzzle from the first tap to the win. Start gives each letter that has a toucher
 * a listener passing its index to OnButtonClicked, which records the pick through Choose and then
 * judges it. A right letter goes on to Select, and the fourth one to CompleteWord; a bad one goes
 * to WrongWord, which blocks taps until a delayed reset. These steps share the picked indexes:
 * their count tells which letter is due, and their order decides which letter flies to which slot.
 */
#include "game/levels/001-100/Level82/Level82.h"

#include <algorithm>
#include <cctype>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/Audio.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/LevelSound.h"

namespace Plumwick::Levels {
namespace {

constexpr size_t WORD_LENGTH = 4;
constexpr float WHITE_SECONDS = 0.2f;

}  // namespace

bool Level82::SameLetter(const std::string& a, const std::string& b) {
    // Passing both ends makes strings of different length unequal, so "K" does not match "KI". The
    // casts matter because toupper is undefined for negative char values.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
    });
}

std::vector<std::string> Level82::PickedLetters() const {
    std::vector<std::string> letters;
    for (const size_t index : _picked) {
        letters.push_back(buttons[index].letter);
    }
    return letters;
}

void Level82::Start() {
    _locked = false;
    _resetTween.Kill();
    _picked.clear();
    for (size_t i = 0; i < buttons.size(); ++i) {
        LetterButton& button = buttons[i];
        ResetLook(button);
        Tools::Toucher* toucher = button.toucher.Get();
        if (toucher == nullptr) {
            continue;
        }
        toucher->isActive = true;
        // Old listeners go first, so a second Start does not leave a letter answering one tap
        // twice.
        toucher->onClick.RemoveAllListeners();
        Keep(toucher->onClick.Listen([this, i] { OnButtonClicked(i); }));
    }
}

void Level82::OnDestroy() {
    // A reset still pending must not reach the unloaded letters.
    _resetTween.Kill();
}

// The flags and the letter colour are reset at once, but the toucher comes back in the callback
// given to the disappear animation. The callback holds the reference and looks the toucher up when
// it runs, so one that is gone by then is skipped.
void Level82::ResetLook(LetterButton& button) {
    button.IsLocked = false;
    button.IsSelectedNow = false;
    if (Tools::AutoColorTween* letter = button.letterColorTween.Get()) {
        letter->ChangeInitialColor(idleLetterColor, true);
    }
    AnimationTrigger* disappear = button.wrongDisappearTrigger.Get();
    if (disappear == nullptr) {
        return;
    }
    disappear->TriggerAnimation([toucherRef = button.toucher] {
        if (Tools::Toucher* toucher = toucherRef.Get()) {
            toucher->isActive = true;
        }
    });
}

// An accepted tap comes here before it is judged, so a wrong letter is also in _picked and flashes
// with the others.
void Level82::Choose(size_t index) {
    LetterButton& button = buttons[index];
    _picked.push_back(index);
    if (Tools::AutoColorTween* letter = button.letterColorTween.Get()) {
        letter->PlayColorTween(selectedLetterColor, selectColorDur, false);
    }
    if (Tools::Toucher* toucher = button.toucher.Get()) {
        toucher->isActive = false;
    }
    Kit::PlaySoundOnce(counter_hit_SFX);
    PlayHaptic(HapticPresetType::LightImpact);
}

void Level82::Select(size_t index) {
    LetterButton& button = buttons[index];
    button.IsSelectedNow = true;
    if (Tools::AutoColorTween* circle = button.circleColorTween.Get()) {
        circle->PlayColorTween(selectedCircleColor, selectColorDur, false);
    }
    if (AnimationTrigger* ring = button.ringTrigger.Get()) {
        ring->TriggerAnimation();
    }
}

void Level82::OnButtonClicked(size_t index) {
    LetterButton& button = buttons[index];
    if (_locked || button.IsLocked || button.IsSelectedNow) {
        return;
    }
    const size_t picked = _picked.size();
    if (picked == 0) {
        Choose(index);
        Select(index);
        return;
    }
    Choose(index);
    if (picked == 1) {
        if (SameLetter(buttons[_picked[0]].letter, "K") && SameLetter(button.letter, "I")) {
            Select(index);
            buttons[_picked[0]].IsLocked = true;
            button.IsLocked = true;
        } else {
            WrongWord();
        }
        return;
    }
    // Here picked is the count before this tap, so it is also the index of the letter due: 2 asks
    // for N and 3 for G.
    if (picked < _targetWord.size() && SameLetter(button.letter, _targetWord.substr(picked, 1))) {
        Select(index);
        button.IsLocked = true;
        if (_picked.size() > 3) {
            CompleteWord();
        }
        return;
    }
    WrongWord();
}

void Level82::WrongWord() {
    Kit::PlaySoundOnce(error_dug_hit_SFX);
    PlayHaptic(HapticPresetType::Warning);
    for (const size_t index : _picked) {
        if (Tools::AutoColorTween* circle = buttons[index].circleColorTween.Get()) {
            circle->PlayColorTween(wrongColor, wrongFlashDur, false);
        }
    }
    SetTouchersActive(false);
    _resetTween.Kill();
    // The picks stay readable until the delay ends, and the touchers switched off above keep new
    // taps from joining them.
    _resetTween = Engine::Tweens::DelayedCall(resetDelay, [this] {
                      for (LetterButton& button : buttons) {
                          ResetLook(button);
                      }
                      _picked.clear();
                  }).SetTarget(*this);
}

void Level82::CompleteWord() {
    if (_locked) {
        return;
    }
    _locked = true;
    _resetTween.Kill();
    SetTouchersActive(false);
    for (const size_t index : _picked) {
        if (AnimationTrigger* ring = buttons[index].ringTrigger.Get()) {
            ring->TriggerAnimation();
        }
    }
    // The flight needs four slots; with fewer, the win is called straight away.
    if (answerSlots.size() <= 3) {
        Win(0.3f, 0.8f);
        return;
    }
    for (size_t i = 0; i < WORD_LENGTH && i < _picked.size(); ++i) {
        LetterButton& button = buttons[_picked[i]];
        Engine::Transform* root = button.root.Get();
        Engine::Transform* slot = answerSlots[i].Get();
        if (root == nullptr || slot == nullptr) {
            continue;
        }
        if (AnimationTrigger* disappear = button.wrongDisappearTrigger.Get()) {
            disappear->TriggerAnimation();
        }
        Engine::Tweens::Kill(*root);
        Engine::TransformTweens::Move(*root, slot->Position(), flyDuration).SetEase(Engine::Ease::OutQuad);
    }
    // With the default timings this waits 0.35 + 1.1 = 1.45 seconds, so the letters rest in their
    // slots for 1.1 seconds before the win is called.
    Engine::Tweens::DelayedCall(flyDuration + afterFlyDelay, [this] {
        for (const size_t index : _picked) {
            if (Tools::AutoColorTween* letter = buttons[index].letterColorTween.Get()) {
                letter->PlayColorTween(Engine::Color{1.0f, 1.0f, 1.0f, 1.0f}, WHITE_SECONDS, false);
            }
        }
        Win(0.25f, winDelay);
    }).SetTarget(*this);
}

void Level82::SetTouchersActive(bool active) {
    for (const LetterButton& button : buttons) {
        if (Tools::Toucher* toucher = button.toucher.Get()) {
            toucher->isActive = active;
        }
    }
}

}  // namespace Plumwick::Levels
