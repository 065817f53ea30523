/*
 * Reveals two hidden boxes by screen brightness and lets two balls be dragged into them. Awake
 * hides the boxes and subscribes to the balls' events, Start makes the first brightness check, and
 * Update repeats it until both boxes are out. Trigger events only note which revealed box a ball
 * is over; the end of the drag decides between merging and sliding back. A merge runs as a tween
 * sequence that ends in CheckWinCondition, and the flags in Box and Ball keep a used box or ball
 * out of later events.
 */
#include "game/levels/201-300/Level280/Level280.h"

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/readers/BrightnessReader.h"
#include "game/levels/kit/trace/TraceMaker.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

constexpr float REVEAL_SECONDS = 0.5f;
constexpr float RETURN_SECONDS = 0.3f;
constexpr float MERGE_MOVE_SECONDS = 0.2f;
constexpr float MERGE_SHRINK_SECONDS = 0.6f;
constexpr float WIN_COLOR_DELAY = 1.0f;
constexpr float WIN_DELAY = 2.5f;
const Engine::Color HOVER_COLOR{1.0f, 1.0f, 1.0f, 0.5f};

void SetAlpha(Engine::SpriteRenderer& sprite, float alpha) {
    Engine::Color color = sprite.GetColor();
    color.a = alpha;
    sprite.SetColor(color);
}

void Play(const Engine::Ref<AnimationTrigger>& ref) {
    if (AnimationTrigger* trigger = ref.Get()) {
        trigger->TriggerAnimation();
    }
}

void SetDraggerEnabled(const Level280::Ball& ball, bool enabled) {
    if (Tools::Dragger* dragger = ball.Dragger.Get()) {
        dragger->SetEnabled(enabled);
    }
}

}  // namespace

void Level280::Awake() {
    // The colliders go off along with the alpha, so that a ball dragged across an unrevealed box
    // sets off no trigger events.
    for (Box* box : {&_fullBrightnessBox, &_zeroBrightnessBox}) {
        if (Engine::SpriteRenderer* sprite = box->SpriteRenderer.Get()) {
            SetAlpha(*sprite, 0.0f);
        }
        if (Engine::Collider2D* collider = box->Collider.Get()) {
            collider->SetEnabled(false);
        }
    }
    // The listeners hold pointers to _leftBall and _rightBall, which are members and so keep their
    // address as long as the level lives.
    for (Ball* ball : {&_leftBall, &_rightBall}) {
        if (const Engine::SpriteRenderer* sprite = ball->SpriteRenderer.Get()) {
            // Saved here because hovering changes the color and dragging the position, and a
            // missed drop restores both.
            ball->DefaultColor = sprite->GetColor();
            ball->StartPosition = sprite->GetSceneObject().GetTransform().Position();
        }
        if (Tools::TriggerEmitter* emitter = ball->TriggerEmitter.Get()) {
            Keep(emitter->onTriggerEnter2D.Listen(
                [this, ball](Engine::Collider2D& other) { OnBallTriggerEnter(*ball, other); }));
            Keep(emitter->onTriggerExit2D.Listen(
                [this, ball](Engine::Collider2D& other) { OnBallTriggerExit(*ball, other); }));
        }
        if (Tools::Dragger* dragger = ball->Dragger.Get()) {
            Keep(dragger->onDragEnded.Listen([this, ball] { OnBallDragEnd(*ball); }));
        }
    }
}

void Level280::Start() {
    // Awake has already hidden the boxes. If the brightness is at either end when the level opens,
    // this shows the matching box without a fade.
    CheckBrightnessConditions(true);
}

void Level280::Update() {
    if (_isLevelCompleted || (_fullBrightnessBox.IsRevealed && _zeroBrightnessBox.IsRevealed)) {
        return;
    }
    CheckBrightnessConditions(false);
}

void Level280::CheckBrightnessConditions(bool isInitialCheck) {
    const ::BrightnessReader* reader = _brightnessReader.Get();
    if (reader == nullptr) {
        return;
    }
    const float brightness = reader->GetBrightness();
    // With the tolerance at 0.05, a reading of 0.03 shows the zero box and 0.97 the full one,
    // while 0.5 shows neither. The tolerance must stay below 0.5, or one reading could show both.
    if (!_zeroBrightnessBox.IsRevealed && brightness <= _brightnessTolerance) {
        Kit::PlaySoundOnce(_darkSFX);
        PlayHaptic(HapticPresetType::Warning);
        RevealBox(_zeroBrightnessBox, isInitialCheck);
    }
    if (!_fullBrightnessBox.IsRevealed && brightness >= 1.0f - _brightnessTolerance) {
        Kit::PlaySoundOnce(_lightSFX);
        PlayHaptic(HapticPresetType::Success);
        RevealBox(_fullBrightnessBox, isInitialCheck);
    }
}

void Level280::RevealBox(Box& box, bool isInitialCheck) {
    // Set before the fade starts, because Update checks again on the next frame and would
    // otherwise repeat the sound and the haptic.
    box.IsRevealed = true;
    if (Engine::Collider2D* collider = box.Collider.Get()) {
        collider->SetEnabled(true);
    }
    Engine::SpriteRenderer* sprite = box.SpriteRenderer.Get();
    if (sprite == nullptr) {
        return;
    }
    // A box already there when the level opens is simply there.
    if (isInitialCheck) {
        SetAlpha(*sprite, 1.0f);
        Play(box.OutlineAnimation);
        return;
    }
    const Engine::Ref<AnimationTrigger> outline = box.OutlineAnimation;
    Engine::RendererTweens::Fade(*sprite, 1.0f, REVEAL_SECONDS)
        .SetEase(Engine::Ease::OutQuad)
        .OnComplete([outline] { Play(outline); });
}

Level280::Box* Level280::BoxOf(const Engine::Collider2D& collider) {
    // An event brings only a collider, so the box is found by comparing scene objects. This works
    // only while the box's sprite and collider sit on the same object.
    for (Box* box : {&_fullBrightnessBox, &_zeroBrightnessBox}) {
        const Engine::SpriteRenderer* sprite = box->SpriteRenderer.Get();
        if (sprite != nullptr && &sprite->GetSceneObject() == &collider.GetSceneObject()) {
            return box;
        }
    }
    return nullptr;
}

void Level280::OnBallTriggerEnter(Ball& ball, Engine::Collider2D& other) {
    if (ball.IsMerged || !other.GetSceneObject().CompareTag(BOX_TAG)) {
        return;
    }
    Box* box = BoxOf(other);
    if (box == nullptr || !box->IsRevealed || box->IsDestroyed) {
        return;
    }
    ball.CurrentHoveredBox = box;
    if (Engine::SpriteRenderer* sprite = ball.SpriteRenderer.Get()) {
        sprite->SetColor(HOVER_COLOR);
    }
    if (Tools::TraceMaker* trace = ball.TraceMaker.Get()) {
        trace->Deactivate();
    }
}

void Level280::OnBallTriggerExit(Ball& ball, Engine::Collider2D& other) {
    if (ball.IsMerged || !other.GetSceneObject().CompareTag(BOX_TAG)) {
        return;
    }
    Box* box = BoxOf(other);
    // If a ball enters a second box before it leaves the first, the late exit must not clear the
    // newer hover.
    if (box == nullptr || box != ball.CurrentHoveredBox) {
        return;
    }
    ball.CurrentHoveredBox = nullptr;
    if (Engine::SpriteRenderer* sprite = ball.SpriteRenderer.Get()) {
        sprite->SetColor(ball.DefaultColor);
    }
    if (Tools::TraceMaker* trace = ball.TraceMaker.Get()) {
        trace->Activate();
    }
}

void Level280::OnBallDragEnd(Ball& ball) {
    if (ball.IsMerged || _isLevelCompleted) {
        return;
    }
    Box* box = ball.CurrentHoveredBox;
    if (box != nullptr && box->IsRevealed && !box->IsDestroyed) {
        StartMergeSequence(ball, *box);
        return;
    }
    Engine::SpriteRenderer* sprite = ball.SpriteRenderer.Get();
    if (sprite == nullptr) {
        return;
    }
    sprite->SetColor(ball.DefaultColor);
    // Dragging is off during the 0.3 seconds of the slide, so that a finger and the tween do not
    // both move the ball.
    SetDraggerEnabled(ball, false);
    const Engine::Ref<Tools::Dragger> dragger = ball.Dragger;
    Engine::TransformTweens::Move(sprite->GetSceneObject().GetTransform(), ball.StartPosition, RETURN_SECONDS)
        .SetEase(Engine::Ease::OutQuad)
        .OnComplete([dragger] {
            if (Tools::Dragger* d = dragger.Get()) {
                d->SetEnabled(true);
            }
        });
}

void Level280::StartMergeSequence(Ball& ball, Box& box) {
    Engine::SpriteRenderer* ballSprite = ball.SpriteRenderer.Get();
    Engine::SpriteRenderer* boxSprite = box.SpriteRenderer.Get();
    // Checked before any flag is set: a ball marked as merged with no sequence running could not
    // be played again.
    if (ballSprite == nullptr || boxSprite == nullptr) {
        return;
    }
    // Both flags go up before the tweens start. IsMerged makes the ball ignore the trigger events
    // it causes while moving, and IsDestroyed stops the other ball from merging into the same box.
    ball.IsMerged = true;
    box.IsDestroyed = true;
    SetDraggerEnabled(ball, false);
    Engine::Transform& boxTransform = boxSprite->GetSceneObject().GetTransform();
    const Engine::Ref<Engine::SpriteRenderer> ballRef(ballSprite);
    const Engine::Ref<Engine::SpriteRenderer> boxRef(boxSprite);
    const Engine::Color defaultColor = ball.DefaultColor;
    const Engine::Ref<AnimationTrigger> outline = box.OutlineAnimation;
    const Engine::Ref<Engine::ParticleSystem> burst = ball.ExplodeParticle;
    const std::string explode = _explodeSFX;
    // The callbacks hold Refs and copies, not the ball or the box themselves, and look each object
    // up again when they run, as it may be gone by then.
    const Engine::Ref<Level280> self(this);
    // The ball reaches the box after 0.2 seconds and the box shrinks for another 0.6, so the burst
    // and the win check come at about 0.8.
    Engine::Tweens::CreateSequence()
        .Append(Engine::TransformTweens::Move(ballSprite->GetSceneObject().GetTransform(),
                                              boxTransform.Position(), MERGE_MOVE_SECONDS)
                    .SetEase(Engine::Ease::OutQuad))
        .AppendCallback([ballRef, defaultColor, outline] {
            if (Engine::SpriteRenderer* sprite = ballRef.Get()) {
                sprite->SetColor(defaultColor);
            }
            Play(outline);
        })
        .Append(Engine::TransformTweens::Scale(boxTransform, _mergeSize, MERGE_SHRINK_SECONDS)
                    .SetEase(Engine::Ease::InOutSine))
        .AppendCallback([ballRef, boxRef, burst, explode] {
            // Two merges can follow closely, so an explosion still sounding is cut off before the
            // new one starts.
            Engine::Audio::StopAllOfSound(explode);
            Kit::PlaySoundOnce(explode);
            PlayHaptic(HapticPresetType::Failure);
            if (Engine::ParticleSystem* particles = burst.Get()) {
                particles->Play();
            }
            for (const Engine::Ref<Engine::SpriteRenderer>& ref : {ballRef, boxRef}) {
                if (Engine::SpriteRenderer* sprite = ref.Get()) {
                    sprite->SetEnabled(false);
                }
            }
        })
        .OnComplete([self] {
            if (Level280* level = self.Get()) {
                level->CheckWinCondition();
            }
        });
}

void Level280::CheckWinCondition() {
    // After one merge the other box is usually untouched and the check ends here. IsDestroyed is
    // set when a merge starts, so with two merges running the first to end wins the level, and
    // _isLevelCompleted turns the second away.
    if (_isLevelCompleted || !_fullBrightnessBox.IsDestroyed || !_zeroBrightnessBox.IsDestroyed) {
        return;
    }
    _isLevelCompleted = true;
    Win(WIN_COLOR_DELAY, WIN_DELAY);
}

}  // namespace Plumwick::Levels
