/*
 * Runs a puzzle in which one object is dragged into an answer slot and judged. Start records the
 * home state and connects drag and trigger events; touching the slot locks all draggers and starts
 * a timed chain: slide home, show the picture, judge, then either win or flash, burst and reset.
 * _isSequenceActive is the lock for that chain: SnapToAnswer sets it and ResetLevel clears it
 * after a failure. The steps find the shown picture through _currentActiveAnswer, so it has to
 * stay set until the reset.
 */
#include "game/levels/101-200/Level197/Level197.h"

#include "core/Animations/AnimationTrigger.h"
#include "core/Utilities/ExtensionMethods.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

constexpr float WIN_COLOR_DELAY = 0.5f;
constexpr float WIN_DELAY = 1.5f;

void PlayOutline(const Engine::Ref<AnimationTrigger>& trigger) {
    if (AnimationTrigger* alive = trigger.Get()) {
        alive->TriggerAnimation();
    }
}

}  // namespace

// Needs _draggables and _answers to be filled already. The listeners keep pointers to the elements
// of _draggables, so that vector must not grow or shrink afterwards.
void Level197::Start() {
    for (AnswerComponents& answer : _answers) {
        if (Engine::SpriteRenderer* picture = answer.Picture.Get()) {
            // The colour is kept because a failure repaints the picture; the scale is the size it
            // grows to in ShowAnswerPicture.
            answer.StartColor = picture->GetColor();
            answer.StartScale = picture->GetTransform().LocalScale();
        }
    }
    _startOrders.clear();
    for (DraggableComponents& draggable : _draggables) {
        Engine::SpriteRenderer* picture = draggable.Picture.Get();
        // Pushed before the check for a missing dragger, with 0 for a missing picture, so that
        // index i means the same object in both vectors when ResetLevel reads it.
        _startOrders.push_back(picture != nullptr ? picture->SortingOrder() : 0);
        Tools::Dragger* dragger = draggable.Dragger.Get();
        if (dragger == nullptr) {
            continue;
        }
        draggable.StartPosition = dragger->GetTransform().Position();
        draggable.StartScale = dragger->GetTransform().LocalScale();
        DraggableComponents* held = &draggable;
        Keep(dragger->onDragStarted.Listen([held] {
            if (Engine::SpriteRenderer* sprite = held->Picture.Get()) {
                // Raised relative to the current order, and lowered by the same amount in
                // OnDragEnded: an object at 5 is drawn at 15 while held.
                sprite->SetSortingOrder(sprite->SortingOrder() + DRAG_ORDER_RAISE);
            }
        }));
        Keep(dragger->onDragEnded.Listen([this, held] { OnDragEnded(*held); }));
        if (Tools::TriggerEmitter* emitter = draggable.TriggerEmitter.Get()) {
            Keep(emitter->onTriggerEnter2D.Listen(
                [this, held](Engine::Collider2D& other) { OnDraggableTriggerEnter(*held, other); }));
            Keep(emitter->onTriggerExit2D.Listen(
                [this](Engine::Collider2D& other) { OnDraggableTriggerExit(other); }));
        }
    }
}

void Level197::OnDragEnded(DraggableComponents& draggable) {
    if (Engine::SpriteRenderer* sprite = draggable.Picture.Get()) {
        sprite->SetSortingOrder(sprite->SortingOrder() - DRAG_ORDER_RAISE);
    }
    // During the sequence SnapToAnswer already moves the object home, and a second move on the
    // same transform would compete with it.
    if (!_isSequenceActive && draggable.Dragger.Get() != nullptr) {
        Engine::TransformTweens::Move(draggable.Dragger->GetTransform(), draggable.StartPosition,
                                      RETURN_SECONDS);
    }
}

// Does not ask whether a finger still holds the object, so one that slides home across the slot is
// chosen too. While a choice is running, further contacts are ignored, which keeps it to one
// object at a time.
void Level197::OnDraggableTriggerEnter(DraggableComponents& draggable, Engine::Collider2D& other) {
    if (!other.GetSceneObject().CompareTag(ANSWER_TAG) || _isSequenceActive) {
        return;
    }
    _isDragObjectInteractWithAnswer = true;
    PlayOutline(draggable.OutlineAnimationTrigger);
    SnapToAnswer(draggable);
}

void Level197::OnDraggableTriggerExit(Engine::Collider2D& other) {
    if (other.GetSceneObject().CompareTag(ANSWER_TAG)) {
        _isDragObjectInteractWithAnswer = false;
    }
}

void Level197::SnapToAnswer(DraggableComponents& draggable) {
    // Turns off dragging only; the object can still be moved by the tween below.
    SetDraggersActive(false);
    _isSequenceActive = true;
    Kit::PlaySoundOnce(placeSFX);
    PlayHaptic(HapticPresetType::SoftImpact);
    Tools::Dragger* dragger = draggable.Dragger.Get();
    if (dragger == nullptr) {
        return;
    }
    Engine::Transform& object = dragger->GetTransform();
    // The object may still be on the slower way home begun by OnDragEnded. That move has to stop
    // before the new one starts.
    Engine::Tweens::Kill(object);
    DraggableComponents* chosen = &draggable;
    Engine::TransformTweens::Move(object, draggable.StartPosition, SNAP_BACK_SECONDS)
        .OnComplete([this, chosen] {
            ShowAnswerPicture(*chosen);
            // Counted from the moment the picture begins to grow. Growing takes 0.25 of the 0.4
            // seconds, so the full picture is seen for about 0.15 before it is judged.
            ExtensionMethods::WaitAndDo(*this, JUDGE_DELAY, [this, chosen] { CheckAnswer(*chosen); });
        });
}

// Finds the picture by ID and not by position in the vector; the first match counts. Without a
// match the index stays -1, CurrentAnswer gives null, and the later steps go on without a picture.
void Level197::ShowAnswerPicture(DraggableComponents& draggable) {
    if (Engine::TextRenderer* label = _answerText.Get()) {
        Engine::RendererTweens::Fade(*label, 0.0f, SHOW_SECONDS).SetEase(Engine::Ease::Linear);
    }
    _currentActiveAnswer = -1;
    for (size_t i = 0; i < _answers.size(); ++i) {
        if (_answers[i].ID == draggable.ID) {
            _currentActiveAnswer = static_cast<int>(i);
            break;
        }
    }
    AnswerComponents* answer = CurrentAnswer();
    if (answer == nullptr || answer->Picture.Get() == nullptr) {
        return;
    }
    Engine::SpriteRenderer& picture = *answer->Picture;
    // Starting from zero on each choice means ResetLevel need not restore the picture's scale.
    picture.GetTransform().SetLocalScale(glm::vec3(0.0f));
    Engine::TransformTweens::Scale(picture.GetTransform(), answer->StartScale, SHOW_SECONDS)
        .SetEase(Engine::Ease::Linear);
    // The callback holds its own Ref and PlayOutline checks it, so a trigger that is gone by then
    // is skipped.
    const Engine::Ref<AnimationTrigger> outline = answer->OutlineAnimationTrigger;
    Engine::RendererTweens::Fade(picture, 1.0f, SHOW_SECONDS)
        .SetEase(Engine::Ease::Linear)
        .OnComplete([outline] { PlayOutline(outline); });
}

// Only the IsAnswer flag decides; the ID merely selects the picture.
void Level197::CheckAnswer(DraggableComponents& draggable) {
    if (!draggable.IsAnswer) {
        ExtensionMethods::WaitAndDo(*this, FAIL_DELAY, [this] { FailLevel(); });
        return;
    }
    for (const DraggableComponents& each : _draggables) {
        PlayOutline(each.OutlineAnimationTrigger);
    }
    if (Tools::AutoColorTween* tween = _colorTween.Get();
        tween != nullptr && draggable.Picture.Get() != nullptr) {
        // Makes the frame's colour change begin at the winning object's colour. It has to be set
        // before Win.
        tween->ChangeInitialColor(draggable.Picture->GetColor(), false);
    }
    if (const AnswerComponents* answer = CurrentAnswer()) {
        PlayOutline(answer->OutlineAnimationTrigger);
    }
    Win(WIN_COLOR_DELAY, WIN_DELAY);
}

void Level197::FailLevel() {
    Kit::PlaySoundOnce(wrongSFX);
    PlayHaptic(HapticPresetType::Failure);
    for (const Engine::Ref<Engine::SpriteRenderer>& part : _failColorChangeRenderers) {
        Engine::SpriteRenderer* sprite = part.Get();
        if (sprite == nullptr) {
            continue;
        }
        // Read before the tween starts, since this is the colour the second tween goes back to.
        const Engine::Color before = sprite->GetColor();
        Engine::RendererTweens::ToColor(*sprite, _failColor, FAIL_TIME).SetEase(Engine::Ease::Linear);
        Engine::RendererTweens::ToColor(*sprite, before, FAIL_TIME)
            .SetDelay(2.0f * FAIL_TIME)
            .SetEase(Engine::Ease::Linear);
    }
    AnswerComponents* answer = CurrentAnswer();
    auto afterFlash = [this] {
        ExtensionMethods::WaitAndDo(*this, FAIL_TIME / 1.5f, [this] {
            AnswerComponents* shown = CurrentAnswer();
            if (shown == nullptr) {
                return;
            }
            if (Engine::ParticleSystem* burst = shown->ExplodeEffect.Get()) {
                burst->Play(true);
            }
            if (Engine::SpriteRenderer* picture = shown->Picture.Get()) {
                Engine::RendererTweens::Fade(*picture, 0.0f, FAIL_TIME / 3.0f);
            }
        });
        // Starts together with the wait above, not after it: the burst comes about 0.27 after the
        // flash and the reset 1.0 after it, so the index is still valid for the burst.
        ExtensionMethods::WaitAndDo(*this, 2.5f * FAIL_TIME, [this] { ResetLevel(); });
    };
    // With no picture there is no tween to call afterFlash on completion, so it is called
    // directly; otherwise the level would never reset.
    if (answer == nullptr || answer->Picture.Get() == nullptr) {
        afterFlash();
        return;
    }
    Engine::RendererTweens::ToColor(*answer->Picture, _failColor, FAIL_TIME)
        .SetEase(Engine::Ease::Linear)
        .OnComplete(afterFlash);
}

void Level197::ResetLevel() {
    for (size_t i = 0; i < _draggables.size(); ++i) {
        DraggableComponents& draggable = _draggables[i];
        if (Tools::Dragger* dragger = draggable.Dragger.Get()) {
            Engine::Transform& object = dragger->GetTransform();
            object.SetPosition(draggable.StartPosition);
            object.SetLocalScale(draggable.StartScale);
        }
        if (Engine::SpriteRenderer* sprite = draggable.Picture.Get()) {
            sprite->SetSortingOrder(_startOrders[i]);
            Engine::RendererTweens::Fade(*sprite, 1.0f, RESET_FADE_SECONDS);
        }
    }
    _currentActiveAnswer = -1;
    _isDragObjectInteractWithAnswer = false;
    for (const AnswerComponents& answer : _answers) {
        if (Engine::SpriteRenderer* picture = answer.Picture.Get()) {
            // The flash left the fail colour in the picture, and fading out changed just its
            // alpha. Without this the next choice of the same object would fade in with the fail
            // colour.
            picture->SetColor(Kit::Palette::Faded(answer.StartColor, 0.0f));
        }
    }
    if (Engine::TextRenderer* label = _answerText.Get()) {
        label->SetAlpha(0.0f);
        Engine::RendererTweens::Fade(*label, 1.0f, RESET_FADE_SECONDS).SetEase(Engine::Ease::Linear);
    }
    // Both locks taken in SnapToAnswer are released here, once objects, pictures and index are
    // back at their start.
    _isSequenceActive = false;
    SetDraggersActive(true);
}

void Level197::SetDraggersActive(bool active) {
    for (const DraggableComponents& draggable : _draggables) {
        if (Tools::Dragger* dragger = draggable.Dragger.Get()) {
            dragger->isActive = active;
        }
    }
}

// Gives null for -1 or an index past the end, so callers must check. The pointer leads into
// _answers and holds only while that vector is not resized.
Level197::AnswerComponents* Level197::CurrentAnswer() {
    if (_currentActiveAnswer < 0 || static_cast<size_t>(_currentActiveAnswer) >= _answers.size()) {
        return nullptr;
    }
    return &_answers[static_cast<size_t>(_currentActiveAnswer)];
}

}  // namespace Plumwick::Levels
