/*
 * Runs a puzzle in which clicked needles pop balloons that the player can drag. Start subscribes
 * drag, trigger and click handlers by list index, and the intro grows the balloons with input off.
 * A clicked needle moves if it can, and its tip touching a balloon pops it; the level is won when
 * the count of popped balloons equals the list's size. Knocking on the big needle often enough
 * slides a further needle to its ship point. SetControlsActive switches input off for the intro,
 * needle moves and knocks, and their completion switches it back on.
 */
#include "game/levels/001-100/Level69/Level69.h"

#include <glm/vec2.hpp>

#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/001-100/Level69/Level69_Circle.h"
#include "game/levels/001-100/Level69/Level69_Neddle.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

constexpr float INTRO_GROW_SECONDS = 1.0f;
constexpr float INTRO_STEP_SECONDS = 0.2f;
constexpr float INTRO_TAIL_SECONDS = 0.7f;
constexpr float BOB_DEPTH = 0.2f;
constexpr float BOB_SECONDS = 0.1f;
constexpr float SHIP_SECONDS = 0.5f;

}  // namespace

void Level69::Start() {
    // Handlers keep the index and look the circle up again, so the list must not be reordered or
    // shrunk after this.
    for (size_t i = 0; i < circles.size(); ++i) {
        Level69_Circle* circle = circles[i].Get();
        if (circle == nullptr) {
            continue;
        }
        circle->Initialize(*this);
        if (Tools::Dragger* dragger = circle->CircleDragger()) {
            dragger->onDragStarted.Subscribe([this, i] { OnCircleDragStarted(i); });
            dragger->onDragEnded.Subscribe([this, i] { OnCircleDragEnded(i); });
        }
        if (Tools::TriggerEmitter* emitter = circle->CircleTE()) {
            emitter->onTriggerEnter2D.Subscribe(
                [this, i](Engine::Collider2D& other) { OnCircleTriggered(i, other); });
        }
    }
    for (size_t i = 0; i < needles.size(); ++i) {
        Level69_Neddle* needle = needles[i].Get();
        if (needle == nullptr) {
            continue;
        }
        needle->Initialize(*this);
        if (Tools::Toucher* toucher = needle->NeedleToucher()) {
            toucher->onClick.Subscribe([this, i] { OnNeedleClicked(i); });
        }
    }
    // If the big needle is also in needles, its toucher gets this handler beside the general one;
    // OnNeedleClicked steps aside for it until the small needle has shipped.
    if (Level69_Neddle* big = bigNiddle.Get()) {
        if (Tools::Toucher* toucher = big->NeedleToucher()) {
            toucher->onClick.Subscribe([this] { OnBigNeedleClicked(); });
        }
    }
    StartCoroutine(IntroRoutine());
}

void Level69::OnDestroy() {
    RemoveListeners();
}

// The handlers capture this, so OnDestroy drops them; RemoveAllListeners also drops what others
// have subscribed to these events.
void Level69::RemoveListeners() {
    for (const Engine::Ref<Level69_Circle>& circle : circles) {
        if (circle.Get() == nullptr) {
            continue;
        }
        if (Tools::Dragger* dragger = circle->CircleDragger()) {
            dragger->onDragStarted.RemoveAllListeners();
            dragger->onDragEnded.RemoveAllListeners();
        }
        if (Tools::TriggerEmitter* emitter = circle->CircleTE()) {
            emitter->onTriggerEnter2D.RemoveAllListeners();
        }
    }
    for (const Engine::Ref<Level69_Neddle>& needle : needles) {
        if (needle.Get() != nullptr && needle->NeedleToucher() != nullptr) {
            needle->NeedleToucher()->onClick.RemoveAllListeners();
        }
    }
    if (bigNiddle.Get() != nullptr && bigNiddle->NeedleToucher() != nullptr) {
        bigNiddle->NeedleToucher()->onClick.RemoveAllListeners();
    }
}

Engine::Routine Level69::IntroRoutine() {
    SetControlsActive(false);
    for (size_t i = 0; i < circles.size(); ++i) {
        if (Level69_Circle* circle = circles[i].Get()) {
            Engine::Transform& transform = circle->GetTransform();
            // Zero scale is set at once, as a balloon whose tween is still delayed would otherwise
            // show at its old size until its turn.
            transform.SetLocalScale(glm::vec3(0.0f));
            Engine::TransformTweens::Scale(transform, 1.0f, INTRO_GROW_SECONDS)
                .SetEase(Engine::Ease::OutBack)
                .SetDelay(INTRO_STEP_SECONDS * static_cast<float>(i));
        }
    }
    // The wait grows with the count: three balloons start at 0, 0.2 and 0.4 s, and the wait is 3 *
    // 0.2 + 0.7 = 1.3 s.
    co_yield Engine::Wait::Seconds(INTRO_STEP_SECONDS * static_cast<float>(circles.size()) +
                                   INTRO_TAIL_SECONDS);
    SetControlsActive(true);
}

// Needles not yet used up and balloons not yet popped take input while the controls are on.
void Level69::SetControlsActive(bool active) {
    for (const Engine::Ref<Level69_Neddle>& needle : needles) {
        if (needle.Get() != nullptr && needle->NeedleToucher() != nullptr) {
            needle->NeedleToucher()->isActive = active && !needle->IsNeedleMoved();
        }
    }
    for (const Engine::Ref<Level69_Circle>& circle : circles) {
        if (circle.Get() != nullptr && circle->CircleDragger() != nullptr) {
            circle->CircleDragger()->isActive = active && !circle->IsExploded();
        }
    }
}

void Level69::OnNeedleClicked(size_t index) {
    Level69_Neddle* needle = index < needles.size() ? needles[index].Get() : nullptr;
    if (needle == nullptr) {
        return;
    }
    if (needle->CanMoveNeddle()) {
        // Recorded before the move starts, since OnCircleTriggered compares tips against this
        // needle.
        movingNeddle = needle;
        SetControlsActive(false);
        needle->MoveNeddle([this] { SetControlsActive(true); });
        return;
    }
    // The big needle's knocks are its own handler's.
    if (needle == bigNiddle.Get() && !smallNeedleShipped) {
        return;
    }
    needle->ShakeNeedle();
    Kit::PlaySoundOnce(dudHitSFX);
    PlayHaptic(HapticPresetType::LightImpact);
}

void Level69::OnBigNeedleClicked() {
    Level69_Neddle* big = bigNiddle.Get();
    if (smallNeedleShipped || big == nullptr) {
        return;
    }
    ++bigNeddleClickCount;
    SetControlsActive(false);
    const bool ships = bigNeddleClickCount >= KNOCKS_TO_SHIP;
    // The flag goes up before the bob plays, so later clicks are refused from here on; ships is
    // captured to tell this knock's completion from the earlier ones.
    if (ships) {
        smallNeedleShipped = true;
    }
    // Relative and yoyo: 0.2 down in 0.1 s and back up in another 0.1 s, so the needle ends where
    // it began.
    Engine::TransformTweens::MoveY(big->GetTransform(), -BOB_DEPTH, BOB_SECONDS)
        .SetRelative()
        .SetLoops(2, Engine::LoopType::Yoyo)
        .SetEase(Engine::Ease::Linear)
        .OnComplete([this, ships] {
            if (ships) {
                ShipSmallNeedle();
            } else {
                SetControlsActive(true);
            }
        });
    if (!ships) {
        Kit::PlaySoundOnce(wrongShakeSFX);
        PlayHaptic(HapticPresetType::MediumImpact);
    }
}

void Level69::ShipSmallNeedle() {
    Level69_Neddle* small = shippingNiddle.Get();
    const Engine::Transform* point = shippingNiddleShipPoint.Get();
    // The knock switched the controls off, so this exit has to turn them on too, or input would
    // stay dead.
    if (small == nullptr || point == nullptr) {
        SetControlsActive(true);
        return;
    }
    Engine::Tweens::Kill(small->GetTransform());
    const Engine::Ref<Level69_Neddle> shipped(small);
    Engine::TransformTweens::Move(small->GetTransform(), point->Position(), SHIP_SECONDS)
        .OnComplete([this, shipped] {
            SetControlsActive(true);
            if (Level69_Neddle* needle = shipped.Get()) {
                // These wait for the end of the slide, so they run with the needle at its ship
                // point.
                needle->UpdateOriginalPosition();
                needle->ResetBlockingNeedles();
            }
        });
    Kit::PlaySoundOnce(slideSFX);
}

void Level69::OnCircleDragStarted(size_t index) {
    if (Engine::Rigidbody2D* body =
            circles[index].Get() != nullptr ? circles[index]->CircleRigidbody2D() : nullptr) {
        // A dynamic body is stopped by static and kinematic ones, which a kinematic body would
        // pass through.
        body->SetBodyType(Engine::RigidbodyType2D::Dynamic);
    }
}

void Level69::OnCircleDragEnded(size_t index) {
    if (Engine::Rigidbody2D* body =
            circles[index].Get() != nullptr ? circles[index]->CircleRigidbody2D() : nullptr) {
        body->SetBodyType(Engine::RigidbodyType2D::Kinematic);
        // A kinematic body keeps its velocity, so without this a released balloon would drift on.
        body->SetVelocity(glm::vec2(0.0f));
        body->SetAngularVelocity(0.0f);
    }
}

void Level69::OnCircleTriggered(size_t index, Engine::Collider2D& other) {
    Level69_Circle* circle = circles[index].Get();
    // The exploded test keeps repeated triggers from counting one balloon twice.
    if (circle == nullptr || circle->IsExploded() || !other.GetSceneObject().CompareTag(NEEDLE_TIP_TAG)) {
        return;
    }
    Level69_Neddle* moving = movingNeddle.Get();
    if (moving == nullptr) {
        Engine::Log::Info("No needle is moving.");
        return;
    }
    // Just the tip of the needle last set moving counts, so dragging a balloon onto another
    // needle's tip does not pop it.
    if (&other != moving->NeedleTipCollider()) {
        Engine::Log::Info("Wrong needle tip collider.");
        return;
    }
    moving->StopNiddle();
    circle->ExplodeCircle();
    ++explodedCircleCount;
    Kit::PlaySoundOnce(breakSFX);
    PlayHaptic(HapticPresetType::Success);
    // A balloon adds one at most, so with three balloons in the list this holds once, on the third
    // pop.
    if (explodedCircleCount == static_cast<int>(circles.size())) {
        Win(1.0f, 2.0f);
    }
}

}  // namespace Plumwick::Levels
