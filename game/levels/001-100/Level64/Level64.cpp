/*
 * Runs a matching game over two columns of boxes. A tap selects at most one box per column, and as
 * soon as both columns have a selection the two are judged by PairId. A match locks both boxes and
 * counts towards the win, while a mismatch shakes them and, after a short delay, clears the whole
 * board. Selections, matches and the count are shared by the tap handler, the judge and the reset.
 * Resting colours are set at once, and the changes in play are tweened.
 */
#include "game/levels/001-100/Level64/Level64.h"

#include "core/Animations/AnimationTrigger.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/LevelSound.h"

namespace Plumwick::Levels {
namespace {

constexpr float SELECT_SECONDS = 0.1f;
constexpr float MATCH_SECONDS = 0.15f;
constexpr float COMPLETE_SECONDS = 0.35f;
// Shorter than the delay before the reset, so the fade back to idle is over when ResetBoard sets
// the same colours at once.
constexpr float WRONG_BACK_SECONDS = 0.1f;
constexpr float WRONG_RESET_SECONDS = 0.15f;

// Accepts null, so callers can pass on a reference that may be empty. Unlike TweenTo, the colour
// does not fade in.
void SetAtOnce(Tools::AutoColorTween* tween, const Engine::Color& color) {
    if (tween != nullptr) {
        tween->ChangeInitialColor(color, true);
    }
}

void TweenTo(Tools::AutoColorTween* tween, const Engine::Color& color, float seconds) {
    if (tween != nullptr) {
        tween->PlayColorTween(color, seconds, false);
    }
}

}  // namespace

void Level64::Start() {
    _selectedLeft = NONE;
    _selectedRight = NONE;
    _matchedPairs = 0;
    _levelLocked = false;
    for (size_t i = 0; i < wordBoxes.size(); ++i) {
        WordBox& box = wordBoxes[i];
        box.IsMatched = false;
        SetIdle(box);
        if (Tools::Toucher* toucher = box.Toucher.Get()) {
            // Clearing first leaves one handler per box. With two, a single tap would select the
            // box and at once deselect it again.
            toucher->onClick.RemoveAllListeners();
            // Captures the index and not the box, because selections are kept as indices too.
            toucher->onClick.Subscribe([this, i] { OnBoxClicked(i); });
        }
        if (Engine::Transform* transform = box.BoxTransform.Get()) {
            transform->SetLocalScale({introScaleFrom, introScaleFrom, introScaleFrom});
            // Boxes pop in one after another: with a stagger of 0.04 s and twelve boxes, the last
            // starts at 0.44 s and ends at 0.56 s.
            Engine::TransformTweens::Scale(*transform, introScaleTo, introDurationPerBox)
                .SetEase(Engine::Ease::OutBack)
                .SetDelay(introStagger * static_cast<float>(i));
        }
    }
}

void Level64::OnDestroy() {
    for (WordBox& box : wordBoxes) {
        if (Tools::Toucher* toucher = box.Toucher.Get()) {
            // The handlers capture this level, so they must not stay subscribed once it is gone.
            toucher->onClick.RemoveAllListeners();
        }
    }
}

// Idle colours become the start colours at once, and the box takes taps again.
void Level64::SetIdle(WordBox& box) const {
    // The tween is preferred when there is one; the renderer is coloured directly only as a
    // fallback, and a box with neither keeps its colour.
    if (box.BoxColorTween.Get() != nullptr) {
        SetAtOnce(box.BoxColorTween.Get(), idleBoxColor);
    } else if (Engine::SpriteRenderer* sprite = box.Box.Get()) {
        sprite->SetColor(idleBoxColor);
    }
    if (box.TextColorTween.Get() != nullptr) {
        SetAtOnce(box.TextColorTween.Get(), idleTextColor);
    } else if (Engine::TextRenderer* label = box.Label.Get()) {
        label->SetColor(idleTextColor);
    }
    if (Tools::Toucher* toucher = box.Toucher.Get()) {
        // Undoes the switch-off that Judge applies to matched boxes; without it they would stay
        // dead after a reset.
        toucher->isActive = true;
    }
}

// A null textColor leaves the label alone, which is how a selection tints only the box.
void Level64::TweenBox(WordBox& box, const Engine::Color& boxColor, const Engine::Color* textColor,
                       float seconds) const {
    TweenTo(box.BoxColorTween.Get(), boxColor, seconds);
    if (textColor != nullptr) {
        TweenTo(box.TextColorTween.Get(), *textColor, seconds);
    }
}

void Level64::OnBoxClicked(size_t index) {
    if (_levelLocked || index >= wordBoxes.size() || wordBoxes[index].IsMatched) {
        return;
    }
    WordBox& box = wordBoxes[index];
    // A reference to the slot of the tapped column, so the code below serves both columns and
    // leaves the other one's selection untouched.
    size_t& selection = box.IsLeftColumn ? _selectedLeft : _selectedRight;
    // A second tap on the selected box takes the selection back.
    if (selection == index) {
        selection = NONE;
        SetIdle(box);
    } else {
        // Another box in the same column was selected, so it goes back to idle and the new one
        // replaces it.
        if (selection != NONE && !wordBoxes[selection].IsMatched) {
            SetIdle(wordBoxes[selection]);
        }
        selection = index;
        TweenBox(box, selectedBoxColor, nullptr, SELECT_SECONDS);
    }
    if (_selectedLeft != NONE && _selectedRight != NONE) {
        // Copied and cleared before judging, so the next tap starts a new pair whatever the
        // verdict. Tapping index 0 and then index 3 calls Judge(0, 3).
        const size_t left = _selectedLeft;
        const size_t right = _selectedRight;
        _selectedLeft = NONE;
        _selectedRight = NONE;
        Judge(left, right);
    } else {
        // Heard on selecting and deselecting; a tap that completes a pair gets the sound of the
        // verdict instead.
        PlaySound(pianoHitSFX);
    }
}

// Both arguments must be valid indices, one from each column. The order of the two taps no longer
// matters here.
void Level64::Judge(size_t left, size_t right) {
    WordBox& a = wordBoxes[left];
    WordBox& b = wordBoxes[right];
    if (a.PairId == b.PairId) {
        for (WordBox* box : {&a, &b}) {
            box->IsMatched = true;
            if (Tools::Toucher* toucher = box->Toucher.Get()) {
                toucher->isActive = false;
            }
            TweenBox(*box, matchedBoxColor, &matchedTextColor, MATCH_SECONDS);
        }
        ++_matchedPairs;
        // Each pair is counted once, since matched boxes are turned away in OnBoxClicked.
        if (_matchedPairs == PAIRS_TO_WIN) {
            HandleWin();
        }
        PlaySound(pianoHighSFX);
        return;
    }
    for (WordBox* box : {&a, &b}) {
        if (AnimationTrigger* shake = box->BoxAnimationTrigger.Get()) {
            shake->TriggerAnimation();
        }
        TweenBox(*box, idleBoxColor, &idleTextColor, WRONG_BACK_SECONDS);
    }
    PlaySound(shakeSFX);
    PlayHaptic(HapticPresetType::Warning);
    Engine::Tweens::DelayedCall(WRONG_RESET_SECONDS, [this] { ResetBoard(); }).SetTarget(*this);
}

// A wrong pair undoes every pair found so far.
void Level64::ResetBoard() {
    _matchedPairs = 0;
    _selectedLeft = NONE;
    _selectedRight = NONE;
    for (WordBox& box : wordBoxes) {
        box.IsMatched = false;
        SetIdle(box);
    }
}

void Level64::HandleWin() {
    // Set first, so further taps are ignored while the boxes change to their final colours.
    _levelLocked = true;
    for (WordBox& box : wordBoxes) {
        TweenBox(box, completeBoxColor, &completeTextColor, COMPLETE_SECONDS);
        const Engine::Ref<Tools::AutoColorTween> boxTween = box.BoxColorTween;
        const Engine::Ref<Tools::AutoColorTween> textTween = box.TextColorTween;
        const Engine::Color boxColor = completeBoxColor;
        const Engine::Color textColor = completeTextColor;
        // Fixes the final colours once the tween's time is up. The callback holds copies of the
        // references and colours, so it reads neither the level nor its list of boxes.
        Engine::Tweens::DelayedCall(COMPLETE_SECONDS, [boxTween, textTween, boxColor, textColor] {
            SetAtOnce(boxTween.Get(), boxColor);
            SetAtOnce(textTween.Get(), textColor);
        }).SetTarget(*this);
    }
    Win(0.4f, 1.0f);
}

// All effects go through one handle, which makes a new sound take the place of the previous one.
void Level64::PlaySound(const std::string& group) {
    Kit::PlaySoundInPlaceOf(cachedPlaySound, group);
}

}  // namespace Plumwick::Levels
