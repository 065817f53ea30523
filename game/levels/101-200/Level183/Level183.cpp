/*
 * Runs a level won by dragging a letter out of its place in the question text. Start launches a
 * task that waits for localization and for the visible question, sets up the letter's place and
 * then subscribes to the place's exit event and the balls' presses. A ball press only plays a
 * pulse. The letter's exit ends the drag, moves and enlarges the letter, and the end of that tween
 * sets off the ball animations and the win. Code that resumes later goes through a Ref to the
 * level, which may be destroyed by then.
 */
#include "game/levels/101-200/Level183/Level183.h"

#include <exception>

#include "core/Animations/AnimationTrigger.h"
#include "core/Utilities/LogInfo.h"
#include "engine/content/Localization.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/text/LetterPlace.h"
#include "game/levels/kit/text/TrickyPlaceSetter.h"
#include "game/levels/kit/text/WorldQuestion.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using KerboStudio::Core::Utilities::LogInfo;

constexpr float WIN_COLOR_DELAY = 0.5f;
constexpr float WIN_DELAY = 2.0f;

AnimationTrigger* AnimationOf(const Engine::SceneObject& ball) {
    return ball.GetComponentInChildren<AnimationTrigger>(true);
}

}  // namespace

void Level183::Start() {
    StartAsync().Forget();
}

bool Level183::IsGone() const {
    // The order matters: a destroyed component is not asked for its scene object. A level that is
    // merely inactive counts as gone too.
    return IsDestroyed() || !GetSceneObject().ActiveInHierarchy();
}

// Start drops the task with Forget, so nobody awaits it and an exception has to be caught and
// logged here.
Engine::Task<> Level183::StartAsync() {
    try {
        co_await InitializeAsync();
    } catch (const std::exception& error) {
        // The start ends here, nothing wired; the level stays open and can still be skipped.
        Engine::Log::Error(LogInfo("Level183", "InitializeAsync", error.what()).ToString());
    }
}

Engine::Task<> Level183::InitializeAsync() {
    // The flag is set on the last line, so a start cut short leaves it false and a later call
    // begins from the top.
    if (isInitialized) {
        co_return;
    }
    // The level can be destroyed while this coroutine is suspended. The Ref then tests false,
    // which is why each co_await here is followed by a check before any member is touched.
    const Engine::Ref<Level183> self(this);
    co_await Engine::Localization::InitializeAsync();
    if (!self || self->IsGone()) {
        co_return;
    }
    co_await WaitForQuestionTextAsync();
    if (!self || self->IsGone()) {
        co_return;
    }
    Tools::TrickyPlaceSetter* setter = _trickyPlaceSetter.Get();
    Tools::LetterPlace* place = _letterPlace.Get();
    if (setter != nullptr && place != nullptr) {
        // The letter's text is registered before Initialize receives the question.
        setter->AddDefaultConfigWithText(place->WorldText, 1.0f);
        if (Engine::TextRenderer* question = _questionText.Get()) {
            setter->Initialize(*question);
        }
    }
    // The active check prevents a second subscription, and the handle is kept so that
    // OnLetterLeftPlace can end it.
    if (place != nullptr && place->TriggerEmitter.Get() != nullptr && !_placeExit.IsActive()) {
        _placeExit = place->TriggerEmitter->onTriggerExit2D.Listen(*this, &Level183::OnLetterLeftPlace);
    }
    for (const Engine::Ref<Engine::SceneObject>& ball : balls) {
        Engine::SceneObject* object = ball.Get();
        Tools::Toucher* toucher = object != nullptr ? object->GetComponent<Tools::Toucher>() : nullptr;
        // An empty slot or a ball without a Toucher is passed over; the others are still wired.
        if (toucher == nullptr) {
            continue;
        }
        // The listener outlives this loop, so it holds Refs, not raw pointers, and checks them at
        // each press. The animation may be null.
        const Engine::Ref<Engine::SceneObject> pressed(object);
        const Engine::Ref<AnimationTrigger> animation(AnimationOf(*object));
        Keep(toucher->onPress.Listen([self, pressed, animation] {
            Engine::SceneObject* target = pressed.Get();
            if (self && target != nullptr) {
                self->OnBallPressed(*target, animation.Get());
            }
        }));
    }
    isInitialized = true;
}

// Looks once per frame, at most QUESTION_WAIT_CHECKS times. Running out of checks only logs a
// warning, and the caller carries on with the setup.
Engine::Task<> Level183::WaitForQuestionTextAsync() {
    const Engine::Ref<Level183> self(this);
    for (int check = 0; check < QUESTION_WAIT_CHECKS; ++check) {
        if (Kit::HasVisibleText(_questionText.Get())) {
            _questionText->ForceMeshUpdate();
            co_return;
        }
        co_await Engine::NextFrame();
        if (!self) {
            co_return;
        }
    }
    Engine::Log::Warning("Level183: Question text was not ready in time.");
}

void Level183::OnBallPressed(Engine::SceneObject& ball, AnimationTrigger* animation) {
    // One flag serves all the balls, so a press on any of them is ignored until the running pulse
    // ends. Without it, a press in mid-pulse would take the enlarged scale as the resting one and
    // the ball would stay too big.
    if (isBallPressed) {
        return;
    }
    isBallPressed = true;
    if (animation != nullptr) {
        animation->TriggerAnimation();
    }
    Engine::Transform& transform = ball.GetTransform();
    const Engine::Ref<Level183> self(this);
    Engine::TransformTweens::Scale(transform, transform.LocalScale() * BALL_PULSE, BALL_PULSE_SECONDS)
        .SetLoops(2, Engine::LoopType::Yoyo)
        .OnComplete([self] {
            if (Level183* level = self.Get()) {
                level->isBallPressed = false;
            }
        });
}

void Level183::OnLetterLeftPlace(Engine::Collider2D& other) {
    Tools::LetterPlace* place = _letterPlace.Get();
    Tools::Dragger* dragger = place != nullptr ? place->LetterDragger.Get() : nullptr;
    // Other colliders can leave the place too; only one belonging to the dragged letter counts.
    if (dragger == nullptr || !other.GetTransform().IsChildOf(dragger->GetTransform())) {
        return;
    }
    // Unsubscribes first, so the letter's further movement cannot start the ending twice. The drag
    // is then cancelled before the tweens take over the same transform.
    _placeExit.Reset();
    dragger->CancelDrag(false);
    Kit::PlaySoundOnce(subBassDropSfx);
    PlayHaptic(HapticPresetType::SoftImpact);
    Engine::Transform& letter = dragger->GetTransform();
    const Engine::Transform* target = _letterTarget.Get();
    // Without a target the letter moves to where it already is, and the win still follows.
    Engine::TransformTweens::Move(letter, target != nullptr ? target->Position() : letter.Position(),
                                  _moveDuration);
    const Engine::Ref<Level183> self(this);
    // The win hangs on this tween alone, which works because the move takes the same
    // _moveDuration: the letter has arrived when it reaches double size.
    Engine::TransformTweens::Scale(letter, letter.LocalScale() * 2.0f, _moveDuration).OnComplete([self] {
        if (Level183* level = self.Get()) {
            level->PlayBallAnimations();
            level->Win(WIN_COLOR_DELAY, WIN_DELAY);
        }
    });
}

// Triggers the animations directly, without the pulse or the isBallPressed check, so a ball still
// pulsing does not hold back the others.
void Level183::PlayBallAnimations() {
    for (const Engine::Ref<Engine::SceneObject>& ball : balls) {
        if (Engine::SceneObject* object = ball.Get()) {
            if (AnimationTrigger* animation = AnimationOf(*object)) {
                animation->TriggerAnimation();
            }
        }
    }
}

}  // namespace Plumwick::Levels
