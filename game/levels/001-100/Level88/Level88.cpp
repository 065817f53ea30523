/*
 * Runs Level88, where taps break the side walls and balls are carried into holders that accept red
 * only. Start caches components and connects the handlers, and everything after that is driven by
 * taps and trigger events. Colour lives in the tag of a ball's second child, so the trigger
 * handlers receive that child's collider and reach the ball through BallOf. A red ball raises
 * _count and may win, while a blue one shakes and then leads to ResetLevel, which hands over to
 * RestoreAfterReset after a delay.
 */
#include "game/levels/001-100/Level88/Level88.h"

#include <algorithm>
#include <cstddef>

#include "core/Animations/AnimationTrigger.h"
#include "core/Utilities/ExtensionMethods.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/SpriteAlpha.h"
#include "game/levels/kit/drag/DraggerWithPhysics.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SetAlpha;

// Compared with the counter before it is raised, so 3 means the fourth tap.
constexpr int BREAKING_TAP = 3;
constexpr float LINE_HIDE_SECONDS = 0.1f;
constexpr float LINE_SHOW_SECONDS = 0.5f;
constexpr float BALL_HOME_SECONDS = 0.5f;
constexpr float COLOR_SWAP_SECONDS = 0.1f;
constexpr float SHAKE_STRENGTH_X = 0.15f;
constexpr int SHAKE_VIBRATO = 10;

// Gives null for a null object or an index past the last child, so calls can be chained without
// checks.
Engine::SceneObject* ChildOf(const Engine::SceneObject* object, int index) {
    if (object == nullptr || index >= object->GetTransform().ChildCount()) {
        return nullptr;
    }
    return &object->GetTransform().GetChild(index).GetSceneObject();
}

void SetActive(Engine::SceneObject* object, bool active) {
    if (object != nullptr) {
        object->SetActive(active);
    }
}

// Clears only the tool's flag and leaves its scene object active. A filled holder can thus stop
// working while its filled look stays on screen.
void SetActive(Tools::ToolBase* tool, bool active) {
    if (tool != nullptr) {
        tool->isActive = active;
    }
}

// The ball a colour collider belongs to: the object above it.
Engine::SceneObject* BallOf(const Engine::Collider2D& colour) {
    Engine::Transform* parent = colour.GetTransform().Parent();
    return parent != nullptr ? &parent->GetSceneObject() : nullptr;
}

}  // namespace

void Level88::Start() {
    _ballsStartPos.clear();
    for (const Engine::Ref<Engine::SceneObject>& circle : _circles) {
        // An empty ref still adds an entry, which keeps this list in step with _circles. Positions
        // are local because the reset moves the balls with LocalMove.
        _ballsStartPos.push_back(circle ? circle->GetTransform().LocalPosition() : glm::vec3(0.0f));
    }
    _leftLineCol = _leftLine ? _leftLine->GetComponent<Engine::Collider2D>() : nullptr;
    _rightLineCol = _rightLine ? _rightLine->GetComponent<Engine::Collider2D>() : nullptr;
    _leftLineSr = _leftLine ? _leftLine->GetComponent<Engine::SpriteRenderer>() : nullptr;
    _rightLineSr = _rightLine ? _rightLine->GetComponent<Engine::SpriteRenderer>() : nullptr;
    if (Tools::Toucher* left = _leftToucher.Get()) {
        Listen(left->onClick, &Level88::OnLeftTapped);
    }
    if (Tools::Toucher* right = _rightToucher.Get()) {
        Listen(right->onClick, &Level88::OnRightTapped);
    }
    for (const Engine::Ref<Tools::TriggerEmitter>& wall : {_topTrigger, _bottomTrigger}) {
        if (Tools::TriggerEmitter* emitter = wall.Get()) {
            Listen(emitter->onTriggerEnter2D, &Level88::OnTopOrBottomEntered);
        }
    }
    if (Tools::TriggerEmitter* center = _centerTrigger.Get()) {
        Listen(center->onTriggerEnter2D, &Level88::OnCenterEntered);
    }
    for (size_t i = 0; i < _holders.size(); ++i) {
        if (Tools::TriggerEmitter* holder = _holders[i].Get()) {
            // The handler has to know which holder was entered, so the lambda keeps its own copy
            // of i.
            Keep(holder->onTriggerEnter2D.Listen(
                [this, i](Engine::Collider2D& other) { OnHolderEntered(i, other); }));
        }
    }
}

void Level88::OnLeftTapped() {
    OnWallTapped(true);
}

void Level88::OnRightTapped() {
    OnWallTapped(false);
}

// Each tap shows the next crack: tap one sees counter 0 and shows crack 0, and tap four sees 3,
// shows crack 3 and breaks the wall. The counter then stays above 3 until ResetLevel zeroes it, so
// a wall breaks once per round.
void Level88::OnWallTapped(bool left) {
    const std::vector<Engine::Ref<Engine::SceneObject>>& cracks = left ? _leftCracks : _rightCracks;
    int& counter = left ? _leftCount : _rightCount;
    if (counter < static_cast<int>(cracks.size())) {
        SetActive(cracks[static_cast<size_t>(counter)].Get(), true);
    }
    const int before = counter++;
    // A pointer, so the breaking tap can replace the crack sound and only one of the two is
    // played.
    const std::string* sound = &crack_SFX;
    if (before == BREAKING_TAP) {
        if (!cracks.empty()) {
            // Any crack leads to the shared container through its parent. The clamp keeps the
            // index valid for short lists: two cracks give index 1.
            const size_t last = std::min(cracks.size() - 1, static_cast<size_t>(BREAKING_TAP));
            if (Engine::SceneObject* crack = cracks[last].Get()) {
                if (Engine::Transform* container = crack->GetTransform().Parent()) {
                    container->GetSceneObject().SetActive(false);
                }
            }
        }
        SetActive((left ? _leftToucher : _rightToucher).Get(), false);
        BlastPieces((left ? _leftPieces : _rightPieces).Get());
        // Turning off the whole object also takes the barrier's collider out of the way.
        SetActive((left ? _leftLine : _rightLine).Get(), false);
        if (Engine::SpriteRenderer* line = (left ? _leftLineSr : _rightLineSr).Get()) {
            Engine::RendererTweens::Fade(*line, 0.0f, LINE_HIDE_SECONDS);
        }
        sound = &break_crack_SFX;
    }
    Kit::PlaySoundOnce(*sound);
    PlayHaptic(HapticPresetType::RigidImpact);
}

// Shows the fragments, starts their flight and fades them out. With the default durations the fade
// waits 0.6 seconds and takes 1.0, so a fragment is gone after 1.6 seconds.
void Level88::BlastPieces(Engine::SceneObject* pieces) {
    if (pieces == nullptr) {
        return;
    }
    Engine::Transform& parent = pieces->GetTransform();
    for (int i = 0; i < parent.ChildCount(); ++i) {
        Engine::SceneObject& piece = parent.GetChild(i).GetSceneObject();
        Engine::SpriteRenderer* sprite = piece.GetComponent<Engine::SpriteRenderer>();
        if (sprite != nullptr) {
            // emplace keeps an existing entry, so the alpha stored at the first blast survives.
            // After a reset the sprites are still faded out, and reading them again would store
            // that faded value.
            _startAlpha.emplace(sprite, sprite->GetColor().a);
        }
        piece.SetActive(true);
        if (AnimationTrigger* flyOut = piece.GetComponent<AnimationTrigger>()) {
            flyOut->TriggerAnimation();
        }
        if (sprite != nullptr) {
            // Undoes the fade of an earlier blast before a new one starts.
            SetAlpha(*sprite, _startAlpha[sprite]);
            Engine::RendererTweens::Fade(*sprite, 0.0f, _fadeDuration)
                .SetDelay(0.3f * _moveDuration)
                .SetEase(Engine::Ease::InQuad);
        }
    }
}

// Notes which colour children have been through the centre. The ball's own collider carries
// BALL_TAG and is ignored, and a child already noted is not added twice.
void Level88::OnCenterEntered(Engine::Collider2D& other) {
    Engine::SceneObject& object = other.GetSceneObject();
    if (!object.CompareTag(RED_TAG) && !object.CompareTag(BLUE_TAG)) {
        return;
    }
    if (std::find(_curObjects.begin(), _curObjects.end(), &object) == _curObjects.end()) {
        _curObjects.push_back(&object);
    }
}

void Level88::OnTopOrBottomEntered(Engine::Collider2D& other) {
    Engine::SceneObject& object = other.GetSceneObject();
    const auto found = std::find(_curObjects.begin(), _curObjects.end(), &object);
    if (found == _curObjects.end()) {
        return;
    }
    // Using up the entry makes one centre pass worth one swap: centre, top, bottom swaps at the
    // top only, and the ball must cross the centre again before the next swap.
    _curObjects.erase(found);
    // The else matters, because SwapColor changes the tag: with two separate ifs, a red ball would
    // turn blue and then red again at once.
    if (object.CompareTag(RED_TAG)) {
        SwapColor(other, BLUE_TAG, _blue);
    } else if (object.CompareTag(BLUE_TAG)) {
        SwapColor(other, RED_TAG, _red);
    }
}

void Level88::SwapColor(Engine::Collider2D& colour, const char* newTag, const Engine::Color& newColor) const {
    // The tag is what the zones and holders read, so the colour counts as changed at once, while
    // the ball's sprite takes 0.1 seconds to follow.
    colour.GetSceneObject().SetTag(newTag);
    Engine::SceneObject* ball = BallOf(colour);
    if (ball != nullptr) {
        if (Tools::AutoColorTween* tween = ball->GetComponent<Tools::AutoColorTween>()) {
            tween->PlayColorTween(newColor, COLOR_SWAP_SECONDS, false);
        }
        if (Engine::SceneObject* glow = ChildOf(ball, 0)) {
            if (Engine::SpriteRenderer* sprite = glow->GetComponent<Engine::SpriteRenderer>()) {
                // The scene builds this ring with zero alpha; the full colour set here is what the
                // animation starts from.
                sprite->SetColor(newColor);
            }
            if (AnimationTrigger* animation = glow->GetComponent<AnimationTrigger>()) {
                // Stopped first so that a quick second swap restarts the ring from the beginning.
                animation->StopAnimation(false);
                animation->TriggerAnimation();
            }
        }
    }
    Kit::PlaySoundOnce(correct_Ding_Soft_SFX);
    PlayHaptic(HapticPresetType::Warning);
}

// A red ball is hidden and the holder shows its own filled child instead. A blue ball leaves the
// holder and _count as they are and starts the shake that ends in a reset. Other tags do nothing.
void Level88::OnHolderEntered(size_t index, Engine::Collider2D& other) {
    Engine::SceneObject& colour = other.GetSceneObject();
    Engine::SceneObject* ball = BallOf(other);
    if (colour.CompareTag(RED_TAG)) {
        if (ball != nullptr) {
            // A hidden ball must not come back at the reset still following the finger it lost.
            if (Tools::DraggerWithPhysics* dragger = ball->GetComponent<Tools::DraggerWithPhysics>()) {
                dragger->ForceDragStop();
            }
            ball->SetActive(false);
            ball->SetTag(NO_TAG);
        }
        Tools::TriggerEmitter* holder = _holders[index].Get();
        SetActive(ChildOf(holder != nullptr ? &holder->GetSceneObject() : nullptr, 0), true);
        // A filled holder stops listening, so no second ball can be counted in it.
        SetActive(holder, false);
        ++_count;
        CheckWin();
        return;
    }
    if (!colour.CompareTag(BLUE_TAG) || ball == nullptr) {
        return;
    }
    ball->SetTag(NO_TAG);
    Engine::Transform& transform = ball->GetTransform();
    // Ends any move still running on the ball, which would otherwise fight the shake over its
    // position.
    Engine::Tweens::Kill(transform);
    // Tied to the level: a reset still pending when the level closes never runs.
    Engine::TransformTweens::ShakePosition(transform, SHAKE_SECONDS, {SHAKE_STRENGTH_X, 0.0f, 0.0f},
                                           SHAKE_VIBRATO, 0.0f, false, true)
        .OnComplete([self = Engine::Ref<Level88>(this)] {
            if (Level88* level = self.Get()) {
                level->ResetLevel();
            }
        });
    Kit::PlaySoundOnce(shake_SFX);
    PlayHaptic(HapticPresetType::Failure);
}

// Runs after each red ball placed, so the sound and haptic come every time, while the code past
// the check needs all holders filled: with four, only the fourth ball gets there.
void Level88::CheckWin() {
    Kit::PlaySoundOnce(correct_Ding_Soft_SFX);
    PlayHaptic(HapticPresetType::SoftImpact);
    if (_count != static_cast<int>(_holders.size()) || _count == 0) {
        return;
    }
    for (const Engine::Ref<Tools::TriggerEmitter>& holder : _holders) {
        if (Engine::SceneObject* ring = ChildOf(holder ? &holder->GetSceneObject() : nullptr, 1)) {
            if (AnimationTrigger* animation = ring->GetComponent<AnimationTrigger>()) {
                animation->TriggerAnimation();
            }
        }
    }
    Win(0.5f, 2.0f);
}

// First half of the reset: clears the progress and sends the balls home with the holders and
// barriers switched off. RestoreAfterReset turns these on again after RESTORE_DELAY. That delay of
// 1.0 second must stay longer than the 0.5 seconds of the move home, or balls could still be on
// their way when the holders react again.
void Level88::ResetLevel() {
    _curObjects.clear();
    _count = 0;
    _leftCount = 0;
    _rightCount = 0;
    // Off during the move home, so the balls can pass walls that are still standing.
    SetLineColliders(false);
    for (const auto* cracks : {&_leftCracks, &_rightCracks}) {
        for (const Engine::Ref<Engine::SceneObject>& crack : *cracks) {
            SetActive(crack.Get(), false);
        }
    }
    for (size_t i = 0; i < _holders.size(); ++i) {
        Tools::TriggerEmitter* holder = _holders[i].Get();
        // Set before the balls start moving, so one sliding away from or across a holder is not
        // taken as placed.
        SetActive(holder, false);
        SetActive(ChildOf(holder != nullptr ? &holder->GetSceneObject() : nullptr, 0), false);
        // Balls are reset along with the holder of the same index, so a ball without a matching
        // holder would not be moved home. The scene creates four of each.
        if (i >= _circles.size()) {
            continue;
        }
        if (Engine::SceneObject* ball = _circles[i].Get()) {
            // Placed balls were hidden by OnHolderEntered and have to be shown again.
            ball->SetActive(true);
            Engine::Tweens::Kill(ball->GetTransform());
            Engine::TransformTweens::LocalMove(ball->GetTransform(), _ballsStartPos[i], BALL_HOME_SECONDS);
        }
    }
    ExtensionMethods::WaitAndDo(*this, RESTORE_DELAY, [this] { RestoreAfterReset(); });
}

// Second half of the reset: makes holders, walls and tap targets work again and gives every ball
// its first colour, whatever swaps it went through.
void Level88::RestoreAfterReset() {
    for (const Engine::Ref<Tools::TriggerEmitter>& holder : _holders) {
        SetActive(holder.Get(), true);
    }
    SetLineColliders(true);
    for (Engine::SceneObject* line : {_leftLine.Get(), _rightLine.Get()}) {
        SetActive(line, true);
    }
    for (Engine::SpriteRenderer* line : {_leftLineSr.Get(), _rightLineSr.Get()}) {
        if (line != nullptr) {
            // Brings back the alpha that breaking the wall faded to zero; for a wall that was not
            // broken it changes nothing visible.
            Engine::RendererTweens::Fade(*line, 1.0f, LINE_SHOW_SECONDS);
        }
    }
    SetActive(_leftToucher.Get(), true);
    SetActive(_rightToucher.Get(), true);
    for (const auto* cracks : {&_leftCracks, &_rightCracks}) {
        if (!cracks->empty() && cracks->front()) {
            if (Engine::Transform* container = cracks->front()->GetTransform().Parent()) {
                // Showing the container brings no cracks back, since ResetLevel switched each one
                // off by itself.
                container->GetSceneObject().SetActive(true);
            }
        }
    }
    // Balls 0-2 red, ball 3 blue, as the scene starts.
    for (size_t i = 0; i < _circles.size(); ++i) {
        Engine::SceneObject* ball = _circles[i].Get();
        if (ball == nullptr) {
            continue;
        }
        // Must agree with the order in which the scene builds the balls.
        const bool red = i < 3;
        if (Engine::SceneObject* colour = ChildOf(ball, 1)) {
            colour->SetTag(red ? RED_TAG : BLUE_TAG);
        }
        // Replaces the NO_TAG that OnHolderEntered put on the ball itself; the colour tag on the
        // child is separate.
        ball->SetTag(BALL_TAG);
        if (Engine::SpriteRenderer* sprite = ball->GetComponent<Engine::SpriteRenderer>()) {
            sprite->SetColor(red ? _red : _blue);
        }
    }
}

void Level88::SetLineColliders(bool enabled) const {
    for (Engine::Collider2D* collider : {_leftLineCol.Get(), _rightLineCol.Get()}) {
        if (collider != nullptr) {
            collider->SetEnabled(enabled);
        }
    }
}

}  // namespace Plumwick::Levels
