/*
 * Runs a level in which a word is dragged from the question to a target spot. Start launches a
 * coroutine that waits for localization and the question text, prepares the loose word, and only
 * then subscribes to the drag and trigger events. Entering or leaving the target updates
 * isDragEntered, which OnDragEnded reads on release to decide whether the word settles and wins.
 * The object may die during any wait or tween, so code that resumes later goes through a Ref to
 * the level before touching members.
 */
#include "game/levels/101-200/Level171/Level171.h"

#include <exception>
#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "core/Utilities/LogInfo.h"
#include "engine/content/Localization.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/text/LetterPlace.h"
#include "game/levels/kit/text/TrickyPlaceSetter.h"
#include "game/levels/kit/text/WorldQuestion.h"
#include "game/levels/kit/trigger/Snapper.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using KerboStudio::Core::Utilities::LogInfo;

constexpr float WIN_COLOR_DELAY = 1.0f;
constexpr float WIN_DELAY = 2.5f;

}  // namespace

// Nothing awaits this task, so StartAsync has to catch set-up errors itself.
void Level171::Start() {
    StartAsync().Forget();
}

// Being destroyed is tested first, so the scene object is asked only while the level is still
// alive. Callers check their Ref before calling this.
bool Level171::IsGone() const {
    return IsDestroyed() || !GetSceneObject().ActiveInHierarchy();
}

Engine::Task<> Level171::StartAsync() {
    // Kept in the coroutine's own frame, so it can still be tested after a wait during which the
    // level was destroyed.
    const Engine::Ref<Level171> self(this);
    try {
        co_await InitializeLevelAsync();
    } catch (const std::exception& error) {
        // The set-up ends here; the level stays open and can still be skipped.
        Engine::Log::Error(LogInfo("Level171", "InitializeLevelAsync", error.what()).ToString());
        co_return;
    }
    // InitializeLevelAsync also returns normally when it gives up early, so isInitialized has to
    // be checked as well. _subscribed keeps a second run from attaching the handlers twice, which
    // would answer one release with two wins.
    if (!self || self->IsGone() || !self->isInitialized || self->_subscribed) {
        co_return;
    }
    _subscribed = true;
    if (Tools::Dragger* dragger = _dragger.Get()) {
        Listen(dragger->onDragEnded, &Level171::OnDragEnded);
    }
    if (Tools::TriggerEmitter* emitter = _draggerTriggerEmitter.Get()) {
        Listen(emitter->onTriggerEnter2D, &Level171::OnDraggerTriggerEnter);
        Listen(emitter->onTriggerExit2D, &Level171::OnDraggerTriggerExit);
    }
}

// A repeated call after success does nothing. The flag is set only on the last line, so a run that
// stopped early can be started again.
Engine::Task<> Level171::InitializeLevelAsync() {
    if (isInitialized) {
        co_return;
    }
    const Engine::Ref<Level171> self(this);
    co_await Engine::Localization::InitializeAsync();
    if (!self || self->IsGone()) {
        co_return;
    }
    co_await WaitForQuestionTextReadyAsync();
    if (!self || self->IsGone()) {
        co_return;
    }
    Tools::TrickyPlaceSetter* setter = trickyPlaceSetter.Get();
    Tools::LetterPlace* place = letterPlace.Get();
    // The word's label goes into the setter before Initialize receives the question, and the
    // resulting texts are fetched only after that, to give each its snap target.
    if (setter != nullptr && place != nullptr) {
        setter->AddDefaultConfigWithText(place->WorldText, 1.0f);
    }
    if (setter != nullptr && questionText.Get() != nullptr) {
        setter->Initialize(*questionText);
        for (const Engine::Ref<Engine::TextRenderer>& text : setter->GetTrickyConfigTexts()) {
            if (text.Get() != nullptr) {
                SetTextConfigs(*text);
            }
        }
    }
    // Comes after the setter's work so that its texts are there to receive the font.
    ApplyQuestionFontToGeneratedTexts();
    if (Engine::TextRenderer* question = questionText.Get()) {
        question->ForceMeshUpdate();
    }
    isInitialized = true;
}

// The font counts as part of being ready because it is copied to the other labels later.
bool Level171::IsQuestionTextReady() const {
    const Engine::TextRenderer* question = questionText.Get();
    return Kit::HasVisibleText(question) && question->GetFont() != nullptr;
}

// Checks before each of up to 60 frame waits and once more after the last, so text that turns up
// on the final frame raises no warning. Running out of time only logs: the caller carries on with
// the set-up.
Engine::Task<> Level171::WaitForQuestionTextReadyAsync() {
    const Engine::Ref<Level171> self(this);
    for (int wait = 0; wait < QUESTION_WAIT_FRAMES; ++wait) {
        if (IsQuestionTextReady()) {
            co_return;
        }
        co_await Engine::NextFrame();
        if (!self) {
            co_return;
        }
    }
    if (!IsQuestionTextReady()) {
        Engine::Log::Warning(GetSceneObject().Name() + ": questionText was not ready in time.");
    }
}

// A text without a Snapper is logged and left out, while the caller goes on to the remaining
// texts.
void Level171::SetTextConfigs(Engine::TextRenderer& text) {
    Tools::Snapper* snapper = text.GetComponent<Tools::Snapper>();
    Tools::LetterPlace* place = letterPlace.Get();
    if (snapper == nullptr) {
        Engine::Log::Error("Snapper component not found on the text object.");
        return;
    }
    if (place != nullptr && place->TriggerEmitter.Get() != nullptr) {
        snapper->SetSnapConfig(*place->TriggerEmitter, 0);
    }
}

// Without a question font the labels keep their own. A label reachable by more than one route just
// gets the same font again.
void Level171::ApplyQuestionFontToGeneratedTexts() {
    const Engine::TextRenderer* question = questionText.Get();
    if (question == nullptr || question->GetFont() == nullptr) {
        return;
    }
    const auto applyFont = [question](Engine::TextRenderer* text) {
        if (text != nullptr) {
            text->SetFont(question->GetFont());
        }
    };
    if (Tools::TrickyPlaceSetter* setter = trickyPlaceSetter.Get()) {
        for (const Engine::Ref<Engine::TextRenderer>& text : setter->GetTrickyConfigTexts()) {
            applyFont(text.Get());
        }
    }
    if (Tools::LetterPlace* place = letterPlace.Get()) {
        applyFont(place->WorldText.Get());
    }
    applyFont(_draggerText.Get());
}

// Colliders without the target's tag are ignored. The flag is set even when there is no label to
// recolour, so winning doesn't depend on the colour change.
void Level171::OnDraggerTriggerEnter(Engine::Collider2D& other) {
    if (!other.GetSceneObject().CompareTag(TARGET_TAG)) {
        return;
    }
    if (Engine::TextRenderer* text = _draggerText.Get()) {
        text->SetColor(_insideBallColor);
    }
    isDragEntered = true;
}

// isDragEntered is a flag and not a count, so it relies on a single target: with two overlapping
// ones, leaving either would clear it.
void Level171::OnDraggerTriggerExit(Engine::Collider2D& other) {
    if (!other.GetSceneObject().CompareTag(TARGET_TAG)) {
        return;
    }
    if (Engine::TextRenderer* text = _draggerText.Get()) {
        text->SetColor(_defaultColor);
    }
    isDragEntered = false;
}

void Level171::OnDragEnded() {
    Tools::Dragger* dragger = _dragger.Get();
    if (!isDragEntered || dragger == nullptr) {
        return;
    }
    // Switched off before the tween starts, so that a new drag doesn't compete with the word's
    // move to its place.
    dragger->isActive = false;
    const Engine::Transform* pivot = _letterPivot.Get();
    Engine::Transform& letter = dragger->GetTransform();
    const Engine::Ref<Level171> self(this);
    // Without a pivot the word tweens to where it already is, so the win still follows after the
    // same 0.3 s.
    Engine::TransformTweens::Move(letter, pivot != nullptr ? pivot->Position() : letter.Position(),
                                  SETTLE_SECONDS)
        .OnComplete([self] {
            // The tween can outlast the level, so the callback holds a Ref and does nothing once
            // the level is gone.
            if (Level171* level = self.Get()) {
                if (AnimationTrigger* left = level->_leftCircleOutline.Get()) {
                    left->TriggerAnimation();
                }
                if (AnimationTrigger* right = level->_rightCircleOutline.Get()) {
                    right->TriggerAnimation();
                }
                level->Win(WIN_COLOR_DELAY, WIN_DELAY);
            }
        });
}

// Wins at once with the delays of a settled drop, without looking at isDragEntered or moving the
// word.
void Level171::CheckWin() {
    Win(WIN_COLOR_DELAY, WIN_DELAY);
}

}  // namespace Plumwick::Levels
