/*
 * Runs a level of chapters in which presses lead either to the next chapter or back to the first.
 * A press goes to OnObjectPressed, which hands over to HandleCorrectAnswer or HandleWrongAnswer;
 * from there delayed calls and tween callbacks carry the sequence on. _isTransitioning is raised
 * when either outcome starts and lowered when the next chapter has slid in or the reset has faded
 * in, and presses are ignored in between. The callbacks hold references into the chapters vector,
 * so neither it nor a chapter's object list may be resized after Start.
 */
#include "game/levels/201-300/Level263/Level263.h"

#include <memory>

#include "core/Animations/AnimationTrigger.h"
#include "core/Utilities/ExtensionMethods.h"
#include "engine/math/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/ToucherMultiTouch.h"
#include "game/levels/kit/LevelSound.h"

namespace Plumwick::Levels {
namespace {

void Play(const Engine::Ref<AnimationTrigger>& trigger) {
    if (AnimationTrigger* animation = trigger.Get()) {
        animation->TriggerAnimation();
    }
}

Engine::Color WithAlpha(Engine::Color color, float alpha) {
    color.a = alpha;
    return color;
}

// Calls `done` once `count` calls of the returned countdown have come in (at once for none).
std::function<void()> Countdown(size_t count, std::function<void()> done) {
    if (count == 0) {
        done();
        return [] {};
    }
    // The count is shared because the returned function is copied into several tween callbacks,
    // and each copy must lower the same number. With three objects it goes 3, 2, 1, 0 and the
    // third call runs `done`. Checking for zero first keeps a surplus call from wrapping the
    // unsigned count or running `done` again.
    auto left = std::make_shared<size_t>(count);
    return [left, done = std::move(done)] {
        if (*left > 0 && --*left == 0) {
            done();
        }
    };
}

}  // namespace

// Has to run before anything animates the object, since ResetState returns to these values. A
// missing component leaves its defaults in place.
void Level263::ClickableObject::CacheInitialState() {
    if (const Engine::Transform* transform = Transform.Get()) {
        initialLocalPos = transform->LocalPosition();
        initialLocalRot = transform->LocalRotation();
        initialLocalScale = transform->LocalScale();
    }
    if (const Engine::SpriteRenderer* sprite = SpriteRenderer.Get()) {
        initialColor = sprite->GetColor();
    }
    if (const Engine::TextRenderer* text = TextNumber.Get()) {
        initialTextColor = text->GetColor();
    }
}

// Running tweens are killed before the values are written back, or an unfinished fall or fade
// would go on overwriting them. With fadeIn the colours start transparent and rise to their cached
// alpha over `duration`; without it they are set at once and `duration` plays no part.
void Level263::ClickableObject::ResetState(bool fadeIn, float duration) {
    if (Engine::Transform* transform = Transform.Get()) {
        Engine::Tweens::Kill(*transform);
        transform->SetLocalPosition(initialLocalPos);
        transform->SetLocalRotation(initialLocalRot);
        transform->SetLocalScale(initialLocalScale);
    }
    if (Engine::SpriteRenderer* sprite = SpriteRenderer.Get()) {
        Engine::Tweens::Kill(*sprite);
        if (fadeIn) {
            sprite->SetColor(WithAlpha(initialColor, 0.0f));
            Engine::RendererTweens::Fade(*sprite, initialColor.a, duration);
        } else {
            sprite->SetColor(initialColor);
        }
    }
    if (Engine::TextRenderer* text = TextNumber.Get()) {
        Engine::Tweens::Kill(*text);
        if (fadeIn) {
            text->SetColor(WithAlpha(initialTextColor, 0.0f));
            Engine::RendererTweens::Fade(*text, initialTextColor.a, duration);
        } else {
            text->SetColor(initialTextColor);
        }
    }
    if (Engine::ParticleSystem* particles = ExplodeParticle.Get()) {
        particles->Stop(true, Engine::ParticleStopBehavior::StopEmittingAndClear);
    }
    // A finger that stays down through the reset no longer counts as holding; the object must be
    // pressed again.
    isBeingHeld = false;
}

// A chapter without answers would give true, but OnObjectPressed asks only after an answer has
// been pressed.
bool Level263::AreAllAnswersHeld(const Chapter& chapter) {
    for (const ClickableObject& object : chapter.clickableObjects) {
        if (object.isAnswer && !object.isBeingHeld) {
            return false;
        }
    }
    return true;
}

void Level263::Start() {
    InitializeChapters();
    SetupListeners();
}

// The timer's callback uses the level and its chapters, so it must not fire once they are gone.
void Level263::OnDestroy() {
    _simultaneousTapTimer.Kill();
}

void Level263::InitializeChapters() {
    for (size_t c = 0; c < chapters.size(); ++c) {
        // Hidden chapters are cached too, because ResetLevel restores the objects of every
        // chapter.
        for (ClickableObject& object : chapters[c].clickableObjects) {
            object.CacheInitialState();
        }
        if (Engine::Transform* root = chapters[c].chapterRoot.Get()) {
            root->GetSceneObject().SetActive(c == 0);
        }
    }
}

void Level263::SetupListeners() {
    for (Chapter& chapter : chapters) {
        for (ClickableObject& object : chapter.clickableObjects) {
            if (Tools::ToucherMultiTouch* touch = object.MultiTouch.Get()) {
                touch->onPress.Subscribe([this, &object, &chapter] { OnObjectPressed(object, chapter); });
                // Releases are not held back by _isTransitioning, so an answer lifted during an
                // animation doesn't stay marked as held.
                touch->onRelease.Subscribe([&object] { object.isBeingHeld = false; });
            }
        }
    }
}

// Compares addresses, so the argument must be the element of `chapters` itself; a copy would never
// match.
bool Level263::IsLastChapter(const Chapter& chapter) const {
    return !chapters.empty() && &chapter == &chapters.back();
}

void Level263::OnObjectPressed(ClickableObject& object, Chapter& chapter) {
    if (_isTransitioning || _hasWon) {
        return;
    }
    // Set before the check below so that this press counts as well. Presses turned away above
    // leave the flag alone.
    object.isBeingHeld = true;
    if (!object.isAnswer) {
        HandleWrongAnswer(object, chapter);
        return;
    }
    // Tested before the timer is touched, so a chapter with a single answer is solved by its first
    // press and opens no window.
    if (AreAllAnswersHeld(chapter)) {
        _simultaneousTapTimer.Kill();
        HandleCorrectAnswer(chapter);
        return;
    }
    // Later answers join the window already running and don't extend it. With 0.15 seconds, a
    // second answer at 0.12 still counts, while at 0.18 the failure has already begun.
    if (_simultaneousTapTimer.IsActive()) {
        return;
    }
    _simultaneousTapTimer = Engine::Tweens::DelayedCall(
        simultaneousTapWindow,
        [this, &object, &chapter] {
            // Lifting an answer doesn't stop the timer, so the flags are read again when it runs
            // out. On failure the outline shown is that of the answer that opened the window.
            if (_isTransitioning || _hasWon || AreAllAnswersHeld(chapter)) {
                return;
            }
            HandleWrongAnswer(object, chapter);
        },
        true);
    _simultaneousTapTimer.SetTarget(*this);
}

void Level263::HandleCorrectAnswer(Chapter& chapter) {
    Kit::PlaySoundOnce(_correctSFX);
    PlayHaptic(HapticPresetType::Success);
    _isTransitioning = true;
    _simultaneousTapTimer.Kill();
    // Only the non-answers fall; the answers stay and play their outline.
    std::vector<ClickableObject*> others;
    for (ClickableObject& object : chapter.clickableObjects) {
        if (object.isAnswer) {
            Play(object.OutlineAnimation);
        } else {
            others.push_back(&object);
        }
    }
    ExtensionMethods::WaitAndDo(*this, correctWaitDuration, [this, others, &chapter] {
        FallAndFadeObjects(others, [this, &chapter] {
            if (!IsLastChapter(chapter)) {
                TransitionToNextChapter();
            } else {
                HandleWin();
            }
        });
    });
}

void Level263::HandleWin() {
    if (_hasWon) {
        return;
    }
    // _isTransitioning is still up here and nothing lowers it after a win, so presses stay shut
    // out.
    _hasWon = true;
    Win(0.5f, 1.0f);
}

void Level263::FallAndFadeObjects(const std::vector<ClickableObject*>& objects,
                                  std::function<void()> completion) {
    const std::function<void()> fallen = Countdown(objects.size(), std::move(completion));
    for (size_t k = 0; k < objects.size(); ++k) {
        ClickableObject& object = *objects[k];
        Engine::Transform* transform = object.Transform.Get();
        if (transform == nullptr) {
            // An object with nothing to move counts as fallen, otherwise the completion would
            // never come.
            fallen();
            continue;
        }
        // Objects start one after another: by default the third waits 0.1 seconds and lands at
        // 0.9. Move alone reports to the countdown, since the turn and the fades share its delay
        // and duration.
        const float delay = static_cast<float>(k) * fallDelay;
        const float turn = Engine::Random::Range(rotationRange.x, rotationRange.y);
        Engine::TransformTweens::Move(*transform, transform->Position() + glm::vec3(0.0f, fallDistance, 0.0f),
                                      fallDuration)
            .SetEase(Engine::Ease::InQuad)
            .SetDelay(delay)
            .OnComplete(fallen);
        Engine::TransformTweens::Rotate(*transform, {0.0f, 0.0f, turn}, fallDuration,
                                        Engine::RotateMode::FastBeyond360)
            .SetDelay(delay);
        if (Engine::SpriteRenderer* sprite = object.SpriteRenderer.Get()) {
            Engine::RendererTweens::Fade(*sprite, 0.0f, fallDuration).SetDelay(delay);
        }
        if (Engine::TextRenderer* text = object.TextNumber.Get()) {
            Engine::RendererTweens::Fade(*text, 0.0f, fallDuration).SetDelay(delay);
        }
    }
}

// Must not be called on the last chapter, as the raised index is used at once to look up the next
// one.
void Level263::TransitionToNextChapter() {
    if (Engine::Transform* old = chapters[static_cast<size_t>(_currentChapterIndex)].chapterRoot.Get()) {
        old->GetSceneObject().SetActive(false);
    }
    ++_currentChapterIndex;
    Engine::Transform* root = chapters[static_cast<size_t>(_currentChapterIndex)].chapterRoot.Get();
    // Without a root there is no slide whose end could let presses in again, so that happens here.
    if (root == nullptr) {
        _isTransitioning = false;
        return;
    }
    root->GetSceneObject().SetActive(true);
    glm::vec3 start = root->LocalPosition();
    start.x = newChapterStartX;
    root->SetLocalPosition(start);
    Engine::TransformTweens::LocalMoveX(*root, 0.0f, chapterMoveDuration)
        .SetEase(chapterMoveEase)
        .OnComplete([this] { _isTransitioning = false; });
}

void Level263::HandleWrongAnswer(ClickableObject& object, Chapter& chapter) {
    // Raised before the outline wait so that further presses can't start a second outcome; the
    // timer is stopped for the same reason.
    _isTransitioning = true;
    _simultaneousTapTimer.Kill();
    Play(object.OutlineAnimation);
    ExtensionMethods::WaitAndDo(*this, outlineWaitBeforePop, [this, &chapter] {
        Kit::PlaySoundOnce(_wrongSFX);
        PlayHaptic(HapticPresetType::Failure);
        PopAllObjectsAndReset(chapter);
    });
}

void Level263::PopAllObjectsAndReset(Chapter& chapter) {
    // Each object must report exactly once, by its missing transform, its sprite's fade or a plain
    // wait. The text's fade therefore has no callback when there is a sprite, or the reset would
    // be scheduled too early.
    const std::function<void()> popped = Countdown(chapter.clickableObjects.size(), [this] {
        ExtensionMethods::WaitAndDo(*this, waitBeforeReset, [this] { ResetLevel(); });
    });
    for (ClickableObject& object : chapter.clickableObjects) {
        if (object.Transform.Get() == nullptr) {
            popped();
            continue;
        }
        if (Engine::ParticleSystem* particles = object.ExplodeParticle.Get()) {
            particles->Play();
        }
        Engine::SpriteRenderer* sprite = object.SpriteRenderer.Get();
        Engine::TextRenderer* text = object.TextNumber.Get();
        if (text != nullptr) {
            Engine::RendererTweens::Fade(*text, 0.0f, fastFadeDuration);
        }
        if (sprite != nullptr) {
            Engine::RendererTweens::Fade(*sprite, 0.0f, fastFadeDuration).OnComplete(popped);
        } else {
            // Nothing to fade: the text's fade, or none, stands for it.
            ExtensionMethods::WaitAndDo(*this, text != nullptr ? fastFadeDuration : 0.0f, popped);
        }
    }
}

void Level263::ResetLevel() {
    // Hidden while the index still names the failed chapter; after the line below it would name
    // the first.
    if (Engine::Transform* root = chapters[static_cast<size_t>(_currentChapterIndex)].chapterRoot.Get()) {
        root->GetSceneObject().SetActive(false);
    }
    _currentChapterIndex = 0;
    for (size_t c = 0; c < chapters.size(); ++c) {
        for (ClickableObject& object : chapters[c].clickableObjects) {
            // Only the first chapter fades in. The others are hidden, so their objects are
            // restored at once, ready for when they are shown.
            object.ResetState(c == 0, resetFadeInDuration);
        }
    }
    if (Engine::Transform* first = chapters.front().chapterRoot.Get()) {
        first->SetLocalPosition(glm::vec3(0.0f));
        first->GetSceneObject().SetActive(true);
    }
    ExtensionMethods::WaitAndDo(*this, resetFadeInDuration, [this] { _isTransitioning = false; });
}

}  // namespace Plumwick::Levels
