/*
 * Runs a throwing level in which the length of a hold picks the box and the release throws the
 * loaded ball there. A landed ball raises the box's score: below the target the next ball is
 * loaded, at the target the box fills first, and above it the whole round starts over.
 * PrepareNextBall opens the touch input and ThrowBallToBox closes it, so one ball is in flight at
 * a time. The pool has no separate list of free balls; an inactive object is a free one. The level
 * is won when each box holds exactly its target.
 */
#include "game/levels/101-200/Level109/Level109.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "core/Utilities/ExtensionMethods.h"
#include "engine/audio/Audio.h"
#include "engine/math/Random.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/LevelSound.h"

namespace Plumwick::Levels {
namespace {

// The label's fade has its own length, independent of FILL_SECONDS; the next step waits for the
// mask, not for this fade.
constexpr float LABEL_FADE_SECONDS = 0.8f;

// A fresh point in the unit disc.
glm::vec2 InsideUnitCircle() {
    // A full turn in radians.
    const float angle = Engine::Random::Range(0.0f, 6.2831853f);
    // The square root spreads the points evenly over the area. The inner disc of radius 0.5 holds
    // a quarter of the area, and sqrt(0.25) = 0.5 gives it a quarter of the points; a plain random
    // radius would crowd the centre.
    const float radius = std::sqrt(Engine::Random::Range(0.0f, 1.0f));
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

}  // namespace

// Each full second of holding moves the aim one box further, and the last box keeps it. With four
// boxes 0.4 s gives 0, 2.7 s gives 2 and 9 s gives 3. Without boxes the result is 0, which
// ThrowBallToBox then rejects; the early return also keeps clamp from getting an upper bound below
// its lower one.
int Level109::TargetBoxIndex(float seconds, int boxCount) {
    if (boxCount <= 0) {
        return 0;
    }
    return std::clamp(static_cast<int>(std::floor(seconds)), 0, boxCount - 1);
}

void Level109::BallThrower::PlayThrowAnimation() {
    for (const Engine::Ref<AnimationTrigger>& trigger : ThrowAnimationTriggers) {
        if (AnimationTrigger* alive = trigger.Get()) {
            alive->TriggerAnimation();
        }
    }
}

void Level109::OnEnable() {
    if (Tools::Toucher* toucher = _toucher.Get()) {
        toucher->onPress.Subscribe(*this, &Level109::OnTouchStart);
        toucher->onRelease.Subscribe(*this, &Level109::OnTouchRelease);
    }
}

void Level109::OnDisable() {
    if (Tools::Toucher* toucher = _toucher.Get()) {
        // This empties both events completely, including listeners other code may have added to
        // the same toucher.
        toucher->onPress.RemoveAllListeners();
        toucher->onRelease.RemoveAllListeners();
    }
    // A level left while the finger is still down (a skip with a second finger, the menu) must
    // not leave the bass loop playing over the next screen.
    StopHoldLoop();
}

// Shared by the normal release and by OnDisable, so the loop ends on either way out of a hold.
void Level109::StopHoldLoop() {
    if (!holdLoopSFX.empty()) {
        Engine::Audio::StopAllOfSound(holdLoopSFX);
    }
}

void Level109::Start() {
    // The mask starts hidden at zero size because PlayFillAnimation grows it from there.
    if (Engine::SpriteMask* mask = _sharedSpriteMask.Get()) {
        mask->GetSceneObject().SetActive(false);
        mask->GetTransform().SetLocalScale(glm::vec3(0.0f));
    }
    InitializeLevel();
}

void Level109::InitializeLevel() {
    if (Engine::Transform* visual = _ballThrower.VisualTransform.Get()) {
        // The rest position is taken before any shaking. The shake is added to this value and the
        // release returns to it, so the thrower cannot drift.
        _initialThrowerPos = visual->LocalPosition();
    }
    if (Engine::Transform* indicator = _ballThrower.PowerIndicator.Get()) {
        indicator->GetSceneObject().SetActive(false);
    }
    // Deactivating the balls marks them as free, so this has to come before PrepareNextBall
    // searches the pool.
    for (const Engine::Ref<Engine::SceneObject>& ball : _ballPool) {
        if (Engine::SceneObject* alive = ball.Get()) {
            alive->SetActive(false);
        }
    }
    ResetLevelVisuals();
    UpdateUI();
    PrepareNextBall();
}

void Level109::Update() {
    if (!_isHolding) {
        return;
    }
    const float dt = Engine::Time::DeltaTime();
    // The timer advances before the feedback, so shake and indicator show the box a release in
    // this frame would choose.
    _holdTimer += dt;
    ProcessSteppedFeedback();
    _hapticLoopTimer += dt;
    if (_hapticLoopTimer >= HAPTIC_TICK_SECONDS) {
        PlayHaptic(HapticPresetType::LightImpact);
        // Starting again from zero drops the overshoot, so a tick comes on the first frame at or
        // after the interval and long frames cause no burst of ticks.
        _hapticLoopTimer = 0.0f;
    }
}

void Level109::OnTouchStart() {
    // A press during a fill is ignored. _isHolding stays false, so the release that follows it
    // does nothing either.
    if (_isAnimating) {
        return;
    }
    _holdTimer = 0.0f;
    _hapticLoopTimer = 0.0f;
    _isHolding = true;
    Kit::PlaySoundOnce(holdLoopSFX);
    if (Engine::Transform* indicator = _ballThrower.PowerIndicator.Get()) {
        indicator->GetSceneObject().SetActive(true);
        // The indicator starts at its smallest size, or it would show the size of the previous
        // hold until the next Update.
        indicator->SetLocalScale(glm::vec3(_minIndicatorScale));
    }
}

int Level109::GetTargetBoxIndex() const {
    return TargetBoxIndex(_holdTimer, static_cast<int>(_boxDatas.size()));
}

// Scales shake and indicator by the chosen box rather than by raw time, so they step up once per
// second and the player can feel the boxes go by. With four boxes the factor d runs 0, 0.33, 0.67,
// 1.
void Level109::ProcessSteppedFeedback() {
    const int boxes = static_cast<int>(_boxDatas.size());
    // A single box has nothing to step through, and boxes - 1 would make the division below one by
    // zero.
    if (boxes < 2) {
        return;
    }
    const float d = static_cast<float>(GetTargetBoxIndex()) / static_cast<float>(boxes - 1);
    if (Engine::Transform* visual = _ballThrower.VisualTransform.Get()) {
        const glm::vec2 r = InsideUnitCircle();
        const float intensity = _minShakeIntensity + d * (_maxShakeIntensity - _minShakeIntensity);
        // Each frame takes a new random offset from the rest position, not from the last shaken
        // one.
        visual->SetLocalPosition(_initialThrowerPos + glm::vec3(r.x, r.y, 0.0f) * intensity);
    }
    if (Engine::Transform* indicator = _ballThrower.PowerIndicator.Get()) {
        indicator->SetLocalScale(
            glm::vec3(_minIndicatorScale + d * (_maxIndicatorScale - _minIndicatorScale)));
    }
}

// Ends the hold, puts the thrower back and throws. A release without an accepted press is ignored.
void Level109::OnTouchRelease() {
    if (!_isHolding) {
        return;
    }
    _isHolding = false;
    StopHoldLoop();
    Kit::PlaySoundOnce(throwSFX);
    PlayHaptic(HapticPresetType::RigidImpact);
    if (Engine::Transform* visual = _ballThrower.VisualTransform.Get()) {
        visual->SetLocalPosition(_initialThrowerPos);
    }
    if (Engine::Transform* indicator = _ballThrower.PowerIndicator.Get()) {
        indicator->GetSceneObject().SetActive(false);
    }
    _ballThrower.PlayThrowAnimation();
    // _holdTimer is reset only by the next press, so it still holds the full length of this hold
    // here.
    ThrowBallToBox(GetTargetBoxIndex());
}

// Sends the loaded ball to the given box. Without a loaded ball or with an index out of range it
// returns before touching anything.
void Level109::ThrowBallToBox(int index) {
    Engine::SceneObject* ball = _activeBall.Get();
    if (ball == nullptr || index < 0 || index >= static_cast<int>(_boxDatas.size())) {
        return;
    }
    if (Tools::Toucher* toucher = _toucher.Get()) {
        // Input stays off during flight, landing, fill and a pending reset; PrepareNextBall turns
        // it on again once the next ball is loaded.
        toucher->isActive = false;
    }
    Engine::Transform& transform = ball->GetTransform();
    // Off the thrower, the ball is no longer moved by its animation, and it can stay at the box
    // after landing.
    transform.SetParent(nullptr, true);
    BoxData& box = _boxDatas[static_cast<size_t>(index)];
    glm::vec3 landing{0.0f};
    if (Engine::Transform* origin = box.StackOrigin.Get()) {
        landing = origin->Position();
    } else if (Engine::SpriteRenderer* sprite = box.PointSprite.Get()) {
        landing = sprite->GetTransform().Position();
    }
    // CurrentScore is the number of balls already lying there, so each one lands a step above the
    // last: with an offset of 0.3 and two balls present the third lands 0.6 higher.
    landing.y += _ballHeightOffset * static_cast<float>(box.CurrentScore);
    const float distance = glm::length(landing - transform.Position());
    const Engine::Ref<Engine::SceneObject> thrown = ball;
    // Height and duration both follow the distance. At a speed of 10 a ball takes 0.5 s over 5
    // units and 1 s over 10.
    Engine::TransformTweens::Jump(transform, landing, distance * _jumpPowerMultiplier, 1,
                                  distance / _ballTravelSpeed)
        .SetEase(Engine::Ease::Linear)
        .OnComplete([this, thrown, index] {
            if (Engine::SceneObject* landed = thrown.Get()) {
                // The squash trigger is looked for on the ball's first child, not on the ball
                // itself.
                if (landed->GetTransform().ChildCount() > 0) {
                    Engine::Transform& child = landed->GetTransform().GetChild(0);
                    if (AnimationTrigger* squash = child.GetSceneObject().GetComponent<AnimationTrigger>()) {
                        squash->TriggerAnimation();
                    }
                }
            }
            // The callback carries the index and looks the box up on landing instead of holding a
            // reference into the vector.
            OnBallLanded(_boxDatas[static_cast<size_t>(index)]);
        });
    // The thrower is empty from here on, so another call before the next reload throws nothing.
    _activeBall = nullptr;
}

// Counts the ball and picks one of three ways on. With a target of 2 the first ball only loads the
// next, the second starts the fill, and a third starts the round over.
void Level109::OnBallLanded(BoxData& box) {
    ++box.CurrentScore;
    if (box.CurrentScore > box.TargetScore) {
        Kit::PlaySoundOnce(resetSFX);
        PlayHaptic(HapticPresetType::Warning);
        // No ball is loaded on this path and input is still off from the throw, so nothing can be
        // thrown before the reset runs.
        ExtensionMethods::WaitAndDo(*this, RESET_DELAY_SECONDS, [this] { SoftResetLevel(); });
    } else if (box.CurrentScore == box.TargetScore) {
        Kit::PlaySoundOnce(boxCompleteSFX);
        PlayFillAnimation(box);
    } else {
        if (Engine::TextRenderer* label = box.PointTextOnSprite.Get()) {
            label->SetColor(box.TextScoreIncompleteColor);
        }
        CheckLevelCompletion();
    }
}

// Reveals the box's filler through a growing mask and then goes on with the level. The mask is
// shared by the boxes, which works because the next ball is loaded only after the fill has ended.
void Level109::PlayFillAnimation(BoxData& box) {
    Engine::SpriteMask* mask = _sharedSpriteMask.Get();
    Engine::SpriteRenderer* filler = box.FillerRenderer.Get();
    // Without mask or filler the label changes at once and the level still moves on; a bare return
    // would leave it without a next ball.
    if (mask == nullptr || filler == nullptr) {
        if (Engine::TextRenderer* label = box.PointTextOnSprite.Get()) {
            label->SetColor(box.TextScoreCompleteColor);
        }
        CheckLevelCompletion();
        return;
    }
    _isAnimating = true;
    mask->GetSceneObject().SetActive(true);
    if (Engine::SpriteRenderer* sprite = box.PointSprite.Get()) {
        mask->GetTransform().SetPosition(sprite->GetTransform().Position());
    }
    // The previous fill left the mask at its full scale, so it has to shrink to zero before
    // growing again.
    mask->GetTransform().SetLocalScale(glm::vec3(0.0f));
    filler->GetSceneObject().SetActive(true);
    filler->SetMaskInteraction(Engine::SpriteMaskInteraction::VisibleInsideMask);
    if (Engine::TextRenderer* label = box.PointTextOnSprite.Get()) {
        Engine::Tweens::Kill(*label);
        // The tween's callbacks hold a Ref and check it, because the label may be gone while the
        // fade still runs.
        const Engine::Ref<Engine::TextRenderer> text = label;
        Engine::Tweens::To<Engine::Color>(
            *label, [text] { return text ? text->GetColor() : Engine::Color{}; },
            [text](const Engine::Color& color) {
                if (Engine::TextRenderer* alive = text.Get()) {
                    alive->SetColor(color);
                }
            },
            box.TextScoreCompleteColor, LABEL_FADE_SECONDS)
            .SetEase(Engine::Ease::OutQuad);
    }
    const Engine::Ref<Engine::SpriteRenderer> fill = filler;
    const Engine::Ref<Engine::SpriteMask> shared = mask;
    Engine::TransformTweens::Scale(mask->GetTransform(), FILL_MASK_SCALE, FILL_SECONDS)
        .SetEase(Engine::Ease::OutQuad)
        .OnComplete([this, fill, shared] {
            if (Engine::SpriteRenderer* alive = fill.Get()) {
                // The filler has to stop depending on the mask before the mask is switched off, or
                // the finished box would lose its fill. It also keeps later fills elsewhere from
                // affecting it.
                alive->SetMaskInteraction(Engine::SpriteMaskInteraction::None);
            }
            if (Engine::SpriteMask* alive = shared.Get()) {
                alive->GetSceneObject().SetActive(false);
            }
            // Cleared before the check, since that may load the next ball and open the input.
            _isAnimating = false;
            CheckLevelCompletion();
        });
}

// Loads another ball as long as one box differs from its target, and wins otherwise.
void Level109::CheckLevelCompletion() {
    for (const BoxData& box : _boxDatas) {
        if (box.CurrentScore != box.TargetScore) {
            PrepareNextBall();
            return;
        }
    }
    Win(_winColorDelay, _winDelay);
}

// Landed balls stay active at their boxes, so the pool shrinks during a round. It needs as many
// balls as the targets add up to: with targets 2 and 3 no round throws more than five.
Engine::SceneObject* Level109::GetFirstAvailableBall() const {
    for (const Engine::Ref<Engine::SceneObject>& ball : _ballPool) {
        if (Engine::SceneObject* alive = ball.Get(); alive != nullptr && !alive->ActiveSelf()) {
            return alive;
        }
    }
    return nullptr;
}

void Level109::PrepareNextBall() {
    Engine::SceneObject* next = GetFirstAvailableBall();
    if (next == nullptr) {
        return;
    }
    for (const Engine::Ref<AnimationTrigger>& trigger : _ballThrower.ReloadForThrowAnimationTriggers) {
        if (AnimationTrigger* alive = trigger.Get()) {
            alive->TriggerAnimation();
        }
    }
    // The ball stays inactive during the reload, so it still counts as free until the callback
    // activates it.
    const Engine::Ref<Engine::SceneObject> ball = next;
    ExtensionMethods::WaitAndDo(*this, RELOAD_SECONDS, [this, ball] {
        Engine::SceneObject* alive = ball.Get();
        if (alive == nullptr) {
            return;
        }
        if (Tools::Toucher* toucher = _toucher.Get()) {
            toucher->isActive = true;
        }
        _activeBall = alive;
        // Without a fire spot the ball hangs on the thrower's visual. Either way it becomes a
        // child of the holder and follows its movement until thrown.
        Engine::Transform* holder =
            _ballThrower.FireSpot ? _ballThrower.FireSpot.Get() : _ballThrower.VisualTransform.Get();
        alive->GetTransform().SetParent(holder, false);
        alive->GetTransform().SetLocalPosition(glm::vec3(0.0f));
        // glm's constructor takes w first, so this is the identity; it removes any turn left from
        // an earlier throw.
        alive->GetTransform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        // Activated last, so the ball appears already in place; this also takes it out of the free
        // pool.
        alive->SetActive(true);
    });
}

// Starts the round over without reloading the scene. Every ball goes back to the pool before
// PrepareNextBall picks one, so the first in the list is used again.
void Level109::SoftResetLevel() {
    for (const Engine::Ref<Engine::SceneObject>& ball : _ballPool) {
        if (Engine::SceneObject* alive = ball.Get()) {
            // A tween still running would go on moving the ball after it is back in the pool.
            Engine::Tweens::Kill(alive->GetTransform());
            alive->GetTransform().SetParent(nullptr, true);
            alive->SetActive(false);
        }
    }
    _activeBall = nullptr;
    ResetLevelVisuals();
    UpdateUI();
    PrepareNextBall();
}

void Level109::ResetLevelVisuals() {
    for (BoxData& box : _boxDatas) {
        box.CurrentScore = 0;
        if (Engine::SpriteRenderer* filler = box.FillerRenderer.Get()) {
            filler->GetSceneObject().SetActive(false);
        }
        if (Engine::TextRenderer* label = box.PointTextOnSprite.Get()) {
            // A fade still running toward the complete colour would overwrite the colour set on
            // the next line.
            Engine::Tweens::Kill(*label);
            label->SetColor(box.TextScoreIncompleteColor);
        }
    }
}

// The labels show the target itself, not the balls still needed, so they need no update when a
// ball lands.
void Level109::UpdateUI() {
    for (BoxData& box : _boxDatas) {
        if (Engine::TextRenderer* label = box.PointTextOnSprite.Get()) {
            label->SetText(std::to_string(box.TargetScore));
        }
    }
}

}  // namespace Plumwick::Levels
