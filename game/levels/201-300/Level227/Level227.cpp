/*
 * Turns each tapped shape to its next variant and wins once every shape shows its target variant.
 * The first child of a toucher holds the variants as its children, and an index per toucher says
 * which one counts as shown. A tap moves that index and judges it at once, while the visible swap
 * follows through delayed tweens. After the winning tap, nested delays colour the shapes and
 * lines, then the centre, and at last play the animations and declare the win.
 */
#include "game/levels/201-300/Level227/Level227.h"

#include "core/Animations/AnimationTrigger.h"
#include "core/Utilities/ExtensionMethods.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/LevelSound.h"

namespace Plumwick::Levels {
namespace {

// The swap waits this long after the tap, so the tap's own bump shows first.
constexpr float SWAP_DELAY = 0.2f;
constexpr float WIN_SEQUENCE_DELAY = 0.5f;
constexpr float WIN_DELAY = 2.0f;

// Passes over a null object or one without an animation, so callers can hand in the result of
// Variant or Ref::Get unchecked.
void TriggerIn(Engine::SceneObject* object) {
    if (object == nullptr) {
        return;
    }
    if (AnimationTrigger* trigger = object->GetComponentInChildren<AnimationTrigger>(true)) {
        trigger->TriggerAnimation();
    }
}

}  // namespace

void Level227::Start() {
    // Both lists get an entry for every toucher, even those skipped below, so one index fits all
    // of them.
    _currentIndex.assign(_touchers.size(), 0);
    _initialScales.assign(_touchers.size(), {});
    for (size_t i = 0; i < _touchers.size(); ++i) {
        Tools::Toucher* toucher = _touchers[i].Get();
        Engine::SceneObject* holder = VariantHolder(i);
        if (toucher == nullptr || holder == nullptr) {
            continue;
        }
        Engine::Transform& variants = holder->GetTransform();
        // The first active variant is kept and any other is hidden below. With hidden, active,
        // active the result is 1, and the third is switched off.
        int shown = -1;
        for (int v = 0; v < variants.ChildCount(); ++v) {
            Engine::Transform& variant = variants.GetChild(v);
            // Recorded before any tap, because a swap sets scales to 0 and needs the real size to
            // return to.
            _initialScales[i].push_back(variant.LocalScale());
            if (shown < 0 && variant.GetSceneObject().ActiveSelf()) {
                shown = v;
            }
        }
        // A shape whose variants are all hidden shows its first one.
        _currentIndex[i] = shown < 0 ? 0 : shown;
        for (int v = 0; v < variants.ChildCount(); ++v) {
            variants.GetChild(v).GetSceneObject().SetActive(v == _currentIndex[i]);
        }
        const int index = static_cast<int>(i);
        Keep(toucher->onClick.Listen([this, index] { OnToucherClick(index); }));
    }
}

// Gives null for an index out of range, a toucher that is gone or one without children.
Engine::SceneObject* Level227::VariantHolder(size_t index) const {
    const Tools::Toucher* toucher = index < _touchers.size() ? _touchers[index].Get() : nullptr;
    if (toucher == nullptr || toucher->GetTransform().ChildCount() == 0) {
        return nullptr;
    }
    return &toucher->GetTransform().GetChild(0).GetSceneObject();
}

// Gives null for a variant outside the holder's children, negative numbers included.
Engine::SceneObject* Level227::Variant(size_t index, int variant) const {
    Engine::SceneObject* holder = VariantHolder(index);
    if (holder == nullptr || variant < 0 || variant >= holder->GetTransform().ChildCount()) {
        return nullptr;
    }
    return &holder->GetTransform().GetChild(variant).GetSceneObject();
}

void Level227::OnToucherClick(int index) {
    if (index < 0 || static_cast<size_t>(index) >= _touchers.size() || _touchers[index].Get() == nullptr) {
        return;
    }
    const size_t i = static_cast<size_t>(index);
    Engine::SceneObject* holder = VariantHolder(i);
    if (holder == nullptr || holder->GetTransform().ChildCount() == 0) {
        return;
    }
    Kit::PlaySoundOnce(woodenBlockSetSfx);
    PlayHaptic(HapticPresetType::LightImpact);
    Tools::Toucher* toucher = _touchers[i].Get();
    // Stays off until the arriving variant has grown, so that a second tap does not start a new
    // swap on top of this one.
    toucher->isActive = false;

    const int count = holder->GetTransform().ChildCount();
    const int current = _currentIndex[i];
    // Wraps around: with three variants the order is 0, 1, 2, 0. With a single one, next equals
    // current.
    const int next = (current + 1) % count;
    Engine::SceneObject* shown = Variant(i, current);
    Engine::SceneObject* coming = Variant(i, next);
    TriggerIn(shown);
    // Set to zero before it is activated, or it would appear at full size ahead of the swap.
    coming->GetTransform().SetLocalScale(glm::vec3(0.0f));
    coming->SetActive(true);

    // Both sizes come from the list made at the start, as the live scale of the arriving variant
    // is already 0.
    const glm::vec3 shownScale = _initialScales[i][static_cast<size_t>(current)];
    const glm::vec3 comingScale = _initialScales[i][static_cast<size_t>(next)];
    const Engine::Ref<Engine::SceneObject> shownRef = shown;
    const Engine::Ref<Engine::SceneObject> comingRef = coming;
    const Engine::Ref<Tools::Toucher> toucherRef = toucher;
    ExtensionMethods::WaitAndDo(
        *this, SWAP_DELAY, [this, shownRef, comingRef, toucherRef, shownScale, comingScale, current, next] {
            // With a single variant the leaving and the arriving object are the same, and
            // shrinking it would work against the growth below.
            if (Engine::SceneObject* leaving = shownRef.Get(); leaving != nullptr && current != next) {
                Engine::TransformTweens::Scale(leaving->GetTransform(), 0.0f, _scaleDuration)
                    .OnComplete([shownRef, shownScale] {
                        if (Engine::SceneObject* gone = shownRef.Get()) {
                            // Hidden first and resized after, so it does not flash back at full
                            // size.
                            gone->SetActive(false);
                            gone->GetTransform().SetLocalScale(shownScale);
                        }
                    });
            }
            if (Engine::SceneObject* arriving = comingRef.Get()) {
                Engine::TransformTweens::Scale(arriving->GetTransform(), comingScale, _scaleDuration)
                    .OnComplete([this, comingRef, toucherRef] {
                        TriggerIn(comingRef.Get());
                        Tools::Toucher* alive = toucherRef.Get();
                        // By now a winning tap has set _solved. Switching the toucher on again
                        // would let further taps change the finished picture.
                        if (alive != nullptr && !_solved) {
                            alive->isActive = true;
                        }
                    });
            }
        });

    // Judged on the index the tap sets, before the new variant is seen.
    _currentIndex[i] = next;
    CheckWin();
}

void Level227::CheckWin() {
    // Without exactly one target per toucher the level is not judged, which also keeps the loop
    // below inside _targetIndexes.
    if (_solved || _targetIndexes.size() != _touchers.size()) {
        return;
    }
    for (size_t i = 0; i < _currentIndex.size(); ++i) {
        if (_currentIndex[i] != _targetIndexes[i]) {
            return;
        }
    }
    // Set before the sequence starts, so that it runs only once and swaps still under way leave
    // their touchers off.
    _solved = true;
    for (const Engine::Ref<Tools::Toucher>& toucher : _touchers) {
        if (Tools::Toucher* alive = toucher.Get()) {
            alive->isActive = false;
        }
    }
    PlayWinSequence();
}

void Level227::TintToComplete(Engine::SceneObject* object) const {
    if (object == nullptr) {
        return;
    }
    if (Engine::SpriteRenderer* sprite = object->GetComponentInChildren<Engine::SpriteRenderer>(true)) {
        Engine::RendererTweens::ToColor(*sprite, _completeColor, _colorTweenDuration);
        if (Tools::AutoColorTween* tween = sprite->GetSceneObject().GetComponent<Tools::AutoColorTween>()) {
            tween->ChangeInitialColor(_completeColor, false);
        }
    }
}

// Each stage waits for the one before it. If _colorTweenDuration were 0.4, shapes and lines would
// begin to colour at 0.5 s, the centre at 0.9 s, and the animations and the call to Win would come
// at 1.3 s.
void Level227::PlayWinSequence() {
    ExtensionMethods::WaitAndDo(*this, WIN_SEQUENCE_DELAY, [this] {
        for (size_t i = 0; i < _touchers.size(); ++i) {
            TintToComplete(Variant(i, _currentIndex[i]));
        }
        for (const Engine::Ref<Engine::SceneObject>& line : _lineObjects) {
            TintToComplete(line.Get());
        }
        ExtensionMethods::WaitAndDo(*this, _colorTweenDuration, [this] {
            if (Engine::SpriteRenderer* centre = _centerCircleSprite.Get()) {
                TintToComplete(&centre->GetSceneObject());
            }
            if (Engine::SceneObject* mask = _centerCircleMask.Get()) {
                // Shrinks over the same time as the centre takes its colour, so both are done when
                // the next stage begins.
                Engine::TransformTweens::Scale(mask->GetTransform(), 0.0f, _colorTweenDuration);
            }
            ExtensionMethods::WaitAndDo(*this, _colorTweenDuration, [this] {
                for (const Engine::Ref<Engine::SceneObject>& shape : defaultShapes) {
                    TriggerIn(shape.Get());
                }
                for (size_t i = 0; i < _touchers.size(); ++i) {
                    TriggerIn(Variant(i, _currentIndex[i]));
                }
                Win(_colorTweenDuration, WIN_DELAY);
            });
        });
    });
}

}  // namespace Plumwick::Levels
