/*
 * Turns swipes into slides on a board of balls and boxes. Start records how each ball began and
 * connects its swipe options to TryMove, which marks the ball as moving. FixedUpdate then casts
 * ahead of it on each physics step and moves, stops or snaps it. SnapToBox leaves the last stretch
 * to a tween, and CheckWin ends the level once all balls are snapped. A ball far enough outside
 * the view triggers SoftResetLevel, which restores the recorded start in a later callback;
 * _resetting and _won hold off swipes and steps.
 */
#include "game/levels/101-200/Level173/Level173.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "core/Animations/AnimationTrigger.h"
#include "core/Utilities/ExtensionMethods.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactFilter2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/gesture/Swiper.h"

namespace Plumwick::Levels {
namespace {

constexpr float BOX_ANIMATION_AFTER_WIN = 1.0f;

AnimationTrigger* FirstAnimationAt(Engine::SceneObject& object) {
    return object.GetComponentInChildren<AnimationTrigger>(true);
}

// A ball snaps to its dominant axis, so a diagonal swipe still slides along the board.
glm::vec2 DominantAxis(glm::vec2 direction) {
    // On a tie the x axis wins, and zero counts as positive: (0.6, -0.8) gives (0, -1), (0.5, 0.5)
    // gives (1, 0), and even (0, 0) gives (1, 0).
    if (std::abs(direction.x) >= std::abs(direction.y)) {
        return {direction.x >= 0.0f ? 1.0f : -1.0f, 0.0f};
    }
    return {0.0f, direction.y >= 0.0f ? 1.0f : -1.0f};
}

}  // namespace

void Level173::Start() {
    _cam = Engine::Camera::Main();
    // One slot per ball, at the ball's own index. SnapToBox and SoftResetLevel use that index, so
    // _balls must be filled before Start and keep its size afterwards.
    _snapTweens.assign(_balls.size(), Engine::Tween());
    for (BallItem& ball : _balls) {
        if (Tools::Swiper* swiper = ball.Swiper.Get()) {
            Engine::Transform& transform = swiper->GetTransform();
            ball.StartPos = transform.Position();
            ball.StartRot = transform.Rotation();
            ball.StartScale = transform.LocalScale();
            if (ball.BallTag.empty()) {
                ball.BallTag = swiper->GetSceneObject().Tag();
            }
            swiper->GetSceneObject().SetActive(true);
        }
        const Engine::SpriteRenderer* sprite = ball.Sprite.Get();
        ball.StartColor = sprite != nullptr ? sprite->GetColor() : Engine::Color{1.0f, 1.0f, 1.0f, 1.0f};
        ball.IsMoving = false;
        ball.IsSnapped = false;
        ball.SwipeLockFrame = -1;
        ball.MoveDir = {0.0f, 0.0f};
        if (Engine::Rigidbody2D* body = ball.Rb.Get()) {
            // MoveBy does the moving, so gravity and leftover velocity are removed; otherwise the
            // body could drift on its own.
            body->SetBodyType(Engine::RigidbodyType2D::Kinematic);
            body->SetGravityScale(0.0f);
            body->SetVelocity({0.0f, 0.0f});
            body->SetAngularVelocity(0.0f);
        }
        if (Engine::Collider2D* collider = ball.Col.Get()) {
            collider->SetEnabled(true);
        }
        if (Engine::SpriteRenderer* shown = ball.Sprite.Get()) {
            shown->SetEnabled(true);
        }
    }
    for (BoxItem& box : _boxes) {
        if (Engine::SceneObject* circle = box.PlacedCircle.Get()) {
            circle->SetActive(false);
        }
        Engine::Collider2D* trigger = box.Trigger.Get();
        if (trigger == nullptr) {
            continue;
        }
        box.BoxAnim = FirstAnimationAt(trigger->GetSceneObject());
        Engine::Transform* parent = trigger->GetTransform().Parent();
        // The search goes down from the trigger's object first, then from its parent. If both give
        // nothing, BoxAnim stays null and the places that play it check for that.
        if (box.BoxAnim.Get() == nullptr && parent != nullptr) {
            box.BoxAnim = FirstAnimationAt(parent->GetSceneObject());
        }
    }
    // Must keep the order of the swiper's options: up, down, left, right. Option 0 sends the ball
    // along (0, 1); reordering one list alone would send swipes the wrong way.
    static constexpr glm::vec2 DIRECTIONS[] = {{0.0f, 1.0f}, {0.0f, -1.0f}, {-1.0f, 0.0f}, {1.0f, 0.0f}};
    for (size_t i = 0; i < _balls.size(); ++i) {
        Tools::Swiper* swiper = _balls[i].Swiper.Get();
        if (swiper == nullptr) {
            continue;
        }
        swiper->isActive = true;
        const size_t options = std::min<size_t>(swiper->swipeOptions.size(), 4);
        for (size_t option = 0; option < options; ++option) {
            const glm::vec2 direction = DIRECTIONS[option];
            // The handler keeps an index and TryMove looks the ball up. A reset does not subscribe
            // again, so one swipe still means one call.
            swiper->swipeOptions[option].onSwiped.Subscribe([this, i, direction] { TryMove(i, direction); });
        }
    }
}

void Level173::TryMove(size_t ballIndex, glm::vec2 direction) {
    if (_resetting || _won || ballIndex >= _balls.size()) {
        return;
    }
    BallItem& ball = _balls[ballIndex];
    const Tools::Swiper* swiper = ball.Swiper.Get();
    if (ball.IsSnapped || swiper == nullptr || !swiper->isActive) {
        return;
    }
    const int64_t frame = Engine::Time::FrameCount();
    if (ball.SwipeLockFrame == frame) {
        return;
    }
    // The frame is claimed before the moving check, so a second option firing in the same frame is
    // dropped whatever came of the first.
    ball.SwipeLockFrame = frame;
    if (ball.IsMoving) {
        return;
    }
    ball.MoveDir = DominantAxis(direction);
    ball.IsMoving = true;
    Kit::PlaySoundOnce(whooshShort);
    PlayHaptic(HapticPresetType::SoftImpact);
}

// One physics step. A moving ball is snapped into its own box, moved a full step, or stopped in
// front of something solid; a full step that takes it off the screen ends the whole pass.
void Level173::FixedUpdate() {
    if (_resetting || _won) {
        return;
    }
    const float step = _moveSpeed * Engine::Time::FixedDeltaTime();
    Engine::ContactFilter2D filter = Engine::ContactFilter2D::NoFilter();
    filter.SetLayerMask(_collisionMask);
    // The win is judged only on a step that began with every ball still.
    const bool anyMoving = std::any_of(_balls.begin(), _balls.end(),
                                       [](const BallItem& ball) { return ball.IsMoving && !ball.IsSnapped; });
    for (size_t i = 0; i < _balls.size(); ++i) {
        BallItem& ball = _balls[i];
        if (!ball.IsMoving || ball.IsSnapped) {
            continue;
        }
        const Engine::Collider2D* collider = ball.Col.Get();
        // The cast looks one skin further than the step, so a surface just past the step already
        // stops the ball with the gap intact. At a fixed step of 0.02 s the default speed of 8
        // gives a step of 0.16 and a cast of 0.18.
        const int count = collider != nullptr
                              ? collider->Cast(ball.MoveDir, filter, std::span(_castHits), _skin + step)
                              : 0;
        // Nearest first (the first of a tie). A box of another colour is passed through, but it
        // must not hide a wall right behind it, or the full step would push the ball into that wall.
        std::stable_sort(_castHits.begin(), _castHits.begin() + count,
                         [](const Engine::RaycastHit2D& a, const Engine::RaycastHit2D& b) {
                             return a.distance < b.distance;
                         });
        // Points into _castHits, which the next ball's cast overwrites, so it is valid for this
        // pass of the loop only.
        const Engine::RaycastHit2D* nearest = nullptr;
        bool ownBox = false;
        for (int hit = 0; hit < count && nearest == nullptr; ++hit) {
            const Engine::Collider2D* other = _castHits[hit].collider;
            if (other == nullptr) {
                continue;
            }
            // Solid hits count whatever their tag, triggers when they carry the ball's tag. With a
            // green box at 0.05 and a wall at 0.12 ahead of the red ball, the box is skipped and
            // the wall becomes nearest.
            if (!other->IsTrigger()) {
                nearest = &_castHits[hit];
            } else if (other->GetSceneObject().CompareTag(ball.BallTag)) {
                nearest = &_castHits[hit];
                ownBox = true;
            }
        }
        // The ball is not moved here: the snap tween carries it from where it stands to the box's
        // centre.
        if (ownBox) {
            SnapToBox(i, nearest->collider->GetSceneObject(), ball.BallTag);
            continue;
        }
        if (nearest == nullptr) {
            MoveBy(ball, step);
            if (IsOut(ball)) {
                // Returning leaves the remaining balls where they are and skips the win check.
                SoftResetLevel();
                return;
            }
            continue;
        }
        Engine::Collider2D* other = nearest->collider;
        // Stops one skin short: a hit at 0.10 with a skin of 0.02 moves the ball 0.08, and a hit
        // at 0.01 moves it 0 instead of backwards. This must precede StopBall, which clears the
        // MoveDir that MoveBy reads.
        MoveBy(ball, std::max(0.0f, nearest->distance - _skin));
        StopBall(ball);
        if (AnimationTrigger* animation = ball.CollisionAnim.Get()) {
            animation->TriggerAnimation();
            Kit::PlaySoundOnce(thud);
            PlayHaptic(HapticPresetType::RigidImpact);
        }
        // If the obstacle was another ball, it stops and shakes as well, but the thud is not
        // repeated.
        for (BallItem& hitBall : _balls) {
            if (&hitBall == &ball || hitBall.Col.Get() != other) {
                continue;
            }
            StopBall(hitBall);
            if (AnimationTrigger* animation = hitBall.CollisionAnim.Get()) {
                animation->TriggerAnimation();
            }
        }
    }
    // A ball counts as snapped from the start of its glide, so the win can be declared here while
    // the last one is still gliding in. The CheckWin at the end of that tween then finds _won set
    // and returns.
    if (!anyMoving) {
        CheckWin();
    }
}

void Level173::MoveBy(BallItem& ball, float distance) {
    const glm::vec2 offset = ball.MoveDir * distance;
    if (Engine::Rigidbody2D* body = ball.Rb.Get()) {
        body->SetPosition(body->Position() + offset);
    } else if (Tools::Swiper* swiper = ball.Swiper.Get()) {
        Engine::Transform& transform = swiper->GetTransform();
        transform.SetPosition(transform.Position() + glm::vec3(offset, 0.0f));
    }
}

void Level173::StopBall(BallItem& ball) {
    ball.IsMoving = false;
    ball.MoveDir = {0.0f, 0.0f};
}

// Viewport coordinates run from 0 to 1 across the view, so with a padding of 0.4 a ball is out
// below -0.4 or above 1.4 on either axis. Without a camera or swiper it counts as inside, and no
// reset follows.
bool Level173::IsOut(const BallItem& ball) const {
    const Engine::Camera* camera = _cam.Get();
    const Tools::Swiper* swiper = ball.Swiper.Get();
    if (camera == nullptr || swiper == nullptr) {
        return false;
    }
    const glm::vec3 viewport = camera->WorldToViewportPoint(swiper->GetTransform().Position());
    const auto outside = [this](float value) {
        return value < -_screenPadding || value > 1.0f + _screenPadding;
    };
    return outside(viewport.x) || outside(viewport.y);
}

void Level173::SnapToBox(size_t ballIndex, Engine::SceneObject& boxObject, const std::string& tag) {
    BallItem& ball = _balls[ballIndex];
    StopBall(ball);
    ball.IsSnapped = true;
    Tools::Swiper* swiper = ball.Swiper.Get();
    if (swiper != nullptr) {
        swiper->isActive = false;
    }
    // With its collider off, a snapped ball no longer blocks the casts of the others.
    if (Engine::Collider2D* collider = ball.Col.Get()) {
        collider->SetEnabled(false);
    }
    // Looked up by tag. If no entry matches, the animation is taken from the object that was hit
    // and there is no circle to show.
    const auto box =
        std::find_if(_boxes.begin(), _boxes.end(), [&](const BoxItem& item) { return item.BoxTag == tag; });
    Engine::Ref<AnimationTrigger> animation =
        box != _boxes.end() && box->BoxAnim.Get() != nullptr ? box->BoxAnim : FirstAnimationAt(boxObject);
    Engine::Ref<Engine::SceneObject> placedCircle = box != _boxes.end() ? box->PlacedCircle : nullptr;

    _snapTweens[ballIndex].Kill();
    // There is no transform to glide, but IsSnapped is already set, so FixedUpdate can still count
    // this ball towards the win.
    if (swiper == nullptr) {
        return;
    }
    Engine::Transform& transform = swiper->GetTransform();
    transform.SetParent(&boxObject.GetTransform(), true);
    Kit::PlaySoundOnce(slideSet);
    PlayHaptic(HapticPresetType::Success);
    // The callback runs after the glide, so it holds refs and tests them then.
    Engine::Ref<Engine::SceneObject> ballObject = &swiper->GetSceneObject();
    Engine::Ref<Engine::SpriteRenderer> sprite = ball.Sprite;
    _snapTweens[ballIndex] =
        Engine::TransformTweens::Move(transform, boxObject.GetTransform().Position(), _snapDuration)
            .SetEase(_snapEase)
            .OnComplete([this, animation, placedCircle, sprite, ballObject] {
                if (AnimationTrigger* played = animation.Get()) {
                    played->TriggerAnimation();
                }
                if (Engine::SceneObject* circle = placedCircle.Get()) {
                    circle->SetActive(true);
                }
                if (Engine::SpriteRenderer* shown = sprite.Get()) {
                    shown->SetEnabled(false);
                }
                if (Engine::SceneObject* object = ballObject.Get()) {
                    object->SetActive(false);
                }
                CheckWin();
            });
    // The default 0.35 s fade ends before the 0.5 s glide, so the ball has its full colour when
    // the placed circle replaces it.
    if (Engine::SpriteRenderer* shown = sprite.Get()) {
        Engine::RendererTweens::ToColor(*shown, GetColor(tag), _colorDuration);
    }
}

// The colour follows the box's place in _boxes: the second gives _color2, the third _color3. The
// first gives _color1, and so does an unknown tag on a board of three boxes, where the search ends
// at index 3.
Engine::Color Level173::GetColor(const std::string& tag) const {
    const auto box =
        std::find_if(_boxes.begin(), _boxes.end(), [&](const BoxItem& item) { return item.BoxTag == tag; });
    switch (box - _boxes.begin()) {
        case 1:
            return _color2;
        case 2:
            return _color3;
        default:
            return _color1;
    }
}

void Level173::CheckWin() {
    // all_of is true for an empty list, so an empty board is turned away here, and _won keeps Win
    // from being called twice.
    if (_won || _balls.empty()) {
        return;
    }
    if (!std::all_of(_balls.begin(), _balls.end(), [](const BallItem& ball) { return ball.IsSnapped; })) {
        return;
    }
    _won = true;
    ExtensionMethods::WaitAndDo(*this, BOX_ANIMATION_AFTER_WIN, [this] {
        for (const BoxItem& box : _boxes) {
            if (AnimationTrigger* animation = box.BoxAnim.Get()) {
                animation->TriggerAnimation();
            }
        }
    });
    Win(2.0f, 3.0f);
}

void Level173::SoftResetLevel() {
    if (_resetting) {
        return;
    }
    // Set at once although the restore waits for the callback: until then TryMove and FixedUpdate
    // do nothing, and a second call returns early.
    _resetting = true;
    ExtensionMethods::WaitAndDo(*this, 0.0f, [this] {
        _won = false;
        for (const BoxItem& box : _boxes) {
            if (Engine::SceneObject* circle = box.PlacedCircle.Get()) {
                circle->SetActive(false);
            }
        }
        for (size_t i = 0; i < _balls.size(); ++i) {
            BallItem& ball = _balls[i];
            // A glide still running would keep pulling the ball towards the box, so it is ended
            // before the ball is put back.
            _snapTweens[i].Kill();
            if (Tools::Swiper* swiper = ball.Swiper.Get()) {
                Engine::SceneObject& object = swiper->GetSceneObject();
                object.SetActive(true);
                // The ball leaves the box first, because the local scale set below is relative to
                // the parent.
                object.GetTransform().SetParent(nullptr, true);
                object.GetTransform().SetPosition(ball.StartPos);
                object.GetTransform().SetRotation(ball.StartRot);
                object.GetTransform().SetLocalScale(ball.StartScale);
                swiper->isActive = true;
            }
            if (Engine::SpriteRenderer* sprite = ball.Sprite.Get()) {
                // SnapToBox keeps no handle to the colour tween, so it is killed through its
                // target; left running, it would overwrite the restored colour.
                Engine::Tweens::Kill(*sprite);
                sprite->SetEnabled(true);
                sprite->SetColor(ball.StartColor);
            }
            if (Engine::Collider2D* collider = ball.Col.Get()) {
                collider->SetEnabled(true);
            }
            if (Engine::Rigidbody2D* body = ball.Rb.Get()) {
                body->SetVelocity({0.0f, 0.0f});
                body->SetAngularVelocity(0.0f);
                body->SetBodyType(Engine::RigidbodyType2D::Kinematic);
                // MoveBy adds to the body's position, so the body has to be back at the start as
                // well as the transform.
                body->SetPosition({ball.StartPos.x, ball.StartPos.y});
            }
            ball.IsMoving = false;
            ball.IsSnapped = false;
            ball.MoveDir = {0.0f, 0.0f};
            ball.SwipeLockFrame = -1;
        }
        _resetting = false;
    });
}

}  // namespace Plumwick::Levels
