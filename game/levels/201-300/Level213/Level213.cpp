/*
 * Runs the sign puzzle from drag events to win or restart. The trigger callbacks keep the slot
 * under the dragged sign in _draggerLastTouch, and the end of a drag reads it to choose between
 * sliding the sign back and turning the slot. A turned slot leads either to the win check or to a
 * failure, which animates the fall and schedules ResetLevel. _isPlayable is cleared by a win or a
 * failure and set again by the reset, so drops in between are ignored.
 */
#include "game/levels/201-300/Level213/Level213.h"

#include <algorithm>

#include "core/Utilities/ExtensionMethods.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/SpriteAlpha.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SetAlpha;

constexpr float OUTLINE_FADE_SECONDS = 0.5f;
constexpr float OUTLINE_HOLD_SECONDS = 0.4f;
constexpr float WIN_COLOR_DELAY = 1.0f;
// The outline flash takes 0.5 + 0.4 + 0.5 = 1.4 seconds, so it is over before this delay is.
constexpr float WIN_DELAY = 2.5f;

// Whether a sign is shown doubles as the record of whether its slot is turned; there is no
// separate flag. A missing sprite counts as not shown.
bool Shown(const Engine::Ref<Engine::SpriteRenderer>& sprite) {
    const Engine::SpriteRenderer* renderer = sprite.Get();
    return renderer != nullptr && renderer->GetSceneObject().ActiveSelf();
}

void Show(const Engine::Ref<Engine::SpriteRenderer>& sprite, bool shown) {
    if (Engine::SpriteRenderer* renderer = sprite.Get()) {
        renderer->GetSceneObject().SetActive(shown);
    }
}

// The sign and whatever strokes it is drawn with, opaque again.
void MakeOpaque(const Engine::Ref<Engine::SpriteRenderer>& sprite) {
    if (const Engine::SpriteRenderer* renderer = sprite.Get()) {
        // The true argument includes inactive objects. ResetLevel hides the plus before calling
        // this, and its crossing bar would otherwise keep the faded alpha.
        for (Engine::SpriteRenderer* part :
             renderer->GetSceneObject().GetComponentsInChildren<Engine::SpriteRenderer>(true)) {
            Engine::Color color = part->GetColor();
            color.a = 1.0f;
            part->SetColor(color);
        }
    }
}

}  // namespace

const Engine::Collider2D* Level213::DraggerLastTouch() const {
    return _draggerLastTouch.Get();
}

void Level213::Start() {
    if (const Tools::Dragger* dragger = _dragger.Get()) {
        // Taken once, before any drag, and used as the resting place for the slide back, the jump
        // after a turn and the reset.
        _startPosition = dragger->GetTransform().Position();
    }
    if (Tools::TriggerEmitter* trigger = _draggerTrigger.Get()) {
        Listen(trigger->onTriggerEnter2D, &Level213::OnDraggerTriggerEnter2D);
        Listen(trigger->onTriggerExit2D, &Level213::OnDraggerTriggerExit2D);
    }
    for (CoordinatObject& slot : _coordinatObjects) {
        if (const Engine::Collider2D* collider = slot.SlotCollider.Get()) {
            // The pose before any fall, which ResetLevel puts back.
            slot.InitialLocalPosition = collider->GetTransform().LocalPosition();
            slot.InitialLocalRotation = collider->GetTransform().LocalRotation();
        }
        if (Engine::SpriteRenderer* outline = slot.OutlineSprite.Get()) {
            // Hidden by alpha and not by deactivating, so that PlayOutlineEffect has only to fade
            // it in.
            SetAlpha(*outline, 0.0f);
        }
    }
    if (Tools::Dragger* dragger = _dragger.Get()) {
        Listen(dragger->onDragEnded, &Level213::OnDragEnded);
    }
}

void Level213::OnDraggerTriggerEnter2D(Engine::Collider2D& other) {
    if (other.GetSceneObject().CompareTag(_slotTag)) {
        _draggerLastTouch = &other;
    }
}

void Level213::OnDraggerTriggerExit2D(Engine::Collider2D& other) {
    // Only the remembered slot is forgotten. If the sign enters slot B before it has left slot A,
    // the later exit from A must not wipe out B.
    if (_draggerLastTouch.Get() == &other) {
        _draggerLastTouch = nullptr;
    }
}

void Level213::OnDragEnded() {
    // The sign is not sent back here: it stays where it was let go, and after a failure ResetLevel
    // returns it.
    if (!_isPlayable) {
        return;
    }
    if (_draggerLastTouch.Get() == nullptr) {
        MoveDraggerBack();
        return;
    }
    HandleDraggerDrop();
}

void Level213::MoveDraggerBack() {
    if (Tools::Dragger* dragger = _dragger.Get()) {
        Engine::TransformTweens::Move(dragger->GetTransform(), _startPosition, RETURN_SECONDS)
            .SetEase(Engine::Ease::Linear);
    }
}

void Level213::HandleDraggerDrop() {
    const auto slot = std::find_if(_coordinatObjects.begin(), _coordinatObjects.end(), [this](const auto& s) {
        // The null check keeps a slot without a collider from matching an empty touch.
        return s.SlotCollider.Get() != nullptr && s.SlotCollider.Get() == _draggerLastTouch.Get();
    });
    // The end test must come first, since the second half dereferences the iterator. A slot
    // already turned is treated like a miss, so it gives no sound and no second judgement.
    if (slot == _coordinatObjects.end() || Shown(slot->Plus)) {
        MoveDraggerBack();
        return;
    }
    Show(slot->Minus, false);
    Show(slot->Plus, true);
    Kit::PlaySoundOnce(changeToPlusSFX);
    PlayHaptic(HapticPresetType::LightImpact);
    if (Tools::Dragger* dragger = _dragger.Get()) {
        // Any slide still running is stopped first, so that it cannot move the sign after it has
        // been placed.
        Engine::Tweens::Kill(dragger->GetTransform());
        dragger->GetTransform().SetPosition(_startPosition);
    }
    // Cleared here without waiting for an exit event, because the sign has been moved away by
    // hand.
    _draggerLastTouch = nullptr;
    // Judged after the plus is shown, so a wrong slot also turns visibly before everything falls.
    if (!slot->IsTargetValuePlus) {
        LevelFailed();
        return;
    }
    PlayOutlineEffect(*slot);
    CheckWinCondition();
}

void Level213::PlayOutlineEffect(CoordinatObject& slot) {
    Engine::SpriteRenderer* outline = slot.OutlineSprite.Get();
    if (outline == nullptr) {
        return;
    }
    // The slot that completes the level is flashed twice in a row, by the drop and by the win.
    // Killing the first sequence keeps two fades from working on one outline; SetTarget below is
    // what lets Kill find it.
    Engine::Tweens::Kill(*outline);
    Engine::Tweens::CreateSequence()
        .Append(
            Engine::RendererTweens::Fade(*outline, 1.0f, OUTLINE_FADE_SECONDS).SetEase(Engine::Ease::Linear))
        .AppendInterval(OUTLINE_HOLD_SECONDS)
        .Append(
            Engine::RendererTweens::Fade(*outline, 0.0f, OUTLINE_FADE_SECONDS).SetEase(Engine::Ease::Linear))
        .SetTarget(*outline);
}

void Level213::CheckWinCondition() {
    const bool allTurned = std::all_of(_coordinatObjects.begin(), _coordinatObjects.end(),
                                       [](const auto& s) { return !s.IsTargetValuePlus || Shown(s.Plus); });
    if (!allTurned) {
        return;
    }
    // The win flashes all slots, including those that correctly stayed a minus.
    for (CoordinatObject& slot : _coordinatObjects) {
        PlayOutlineEffect(slot);
    }
    _isPlayable = false;
    Win(WIN_COLOR_DELAY, WIN_DELAY);
}

void Level213::LevelFailed() {
    _isPlayable = false;
    Kit::PlaySoundOnce(wrongDropSFX);
    PlayHaptic(HapticPresetType::Failure);
    for (const Engine::Ref<Engine::SpriteRenderer>& line : _coordinateLines) {
        if (Engine::SpriteRenderer* sprite = line.Get()) {
            Engine::RendererTweens::ToColor(*sprite, _failColor, FAIL_COLOR_SECONDS)
                .SetEase(Engine::Ease::Linear);
        }
    }
    float longestDelay = 0.0f;
    for (CoordinatObject& slot : _coordinatObjects) {
        const float delay = Engine::Random::Range(0.0f, MAX_FALL_DELAY);
        const float turn = Engine::Random::Range(-MAX_FALL_TURN, MAX_FALL_TURN);
        // The reset waits for the slowest slot. With a longest delay of 0.35 the last fall ends at
        // 1.35 seconds and the reset comes at 1.45.
        longestDelay = std::max(longestDelay, delay);
        const Engine::Collider2D* collider = slot.SlotCollider.Get();
        if (collider == nullptr) {
            continue;
        }
        Engine::Transform& transform = collider->GetTransform();
        // Relative, so each slot drops 5 units from its own local height, whatever that is.
        Engine::TransformTweens::LocalMoveY(transform, -FALL_DISTANCE, FALL_SECONDS)
            .SetRelative()
            .SetEase(Engine::Ease::Linear)
            .SetDelay(delay);
        Engine::TransformTweens::LocalRotate(transform, {0.0f, 0.0f, turn}, FALL_SECONDS)
            .SetRelative()
            .SetEase(Engine::Ease::OutQuart)
            .SetDelay(delay);
        // Held by the slot's transform, so stopping the slot's tweens stops the fades as well.
        Engine::RendererTweens::FadeAll(transform.GetSceneObject(), FALLEN_ALPHA, FALL_SECONDS)
            .SetDelay(delay)
            .SetTarget(transform);
    }
    ExtensionMethods::WaitAndDo(*this, longestDelay + RESET_AFTER_FALL, [this] { ResetLevel(); });
}

void Level213::ResetLevel() {
    for (const Engine::Ref<Engine::SpriteRenderer>& line : _coordinateLines) {
        if (Engine::SpriteRenderer* sprite = line.Get()) {
            Engine::RendererTweens::ToColor(*sprite, _lineDefaultColor, RESTORE_COLOR_SECONDS)
                .OnComplete([this] {
                    if (Tools::Dragger* dragger = _dragger.Get()) {
                        dragger->GetSceneObject().SetActive(true);
                    }
                });
        }
    }
    for (CoordinatObject& slot : _coordinatObjects) {
        // Correctly turned slots go back to minus too, so a failure loses all progress.
        Show(slot.Plus, false);
        Show(slot.Minus, true);
        if (const Engine::Collider2D* collider = slot.SlotCollider.Get()) {
            Engine::Transform& transform = collider->GetTransform();
            // The tweens must stop before the pose and alpha are written, or one still running
            // could overwrite them.
            Engine::Tweens::Kill(transform);
            transform.SetLocalPosition(slot.InitialLocalPosition);
            transform.SetLocalRotation(slot.InitialLocalRotation);
        }
        MakeOpaque(slot.Plus);
        MakeOpaque(slot.Minus);
        if (Engine::SpriteRenderer* outline = slot.OutlineSprite.Get()) {
            // A flash from a correct drop shortly before the failure may still be running, so it
            // is stopped before the alpha is set to zero.
            Engine::Tweens::Kill(*outline);
            SetAlpha(*outline, 0.0f);
        }
    }
    if (Tools::Dragger* dragger = _dragger.Get()) {
        dragger->GetTransform().SetPosition(_startPosition);
    }
    _draggerLastTouch = nullptr;
    // Play opens again at once, while the lines are still fading back to their own colour.
    _isPlayable = true;
}

}  // namespace Plumwick::Levels
