/*
 * Lets the player drop boxes into place and then, on a shake or the space key, releases a ball
 * that must stay out of the water. Drag, trigger and collision events keep each box's flags, while
 * the ball's own events clear _isLevelActive when it meets water. Update starts
 * DropTheBallRoutine, which starts CheckWinCondition; a loss leads on to ResetLevelRoutine, which
 * puts everything back. From the shake until that reset, _ballDropped blocks another drop.
 */
#include "game/levels/101-200/Level105/Level105.h"

#include <glm/geometric.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "engine/device/Accelerometer.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

void SetToolActive(Tools::ToolBase* tool, bool active) {
    if (tool != nullptr) {
        tool->isActive = active;
    }
}

void Play(AnimationTrigger* trigger) {
    if (trigger != nullptr) {
        trigger->TriggerAnimation();
    }
}

// Still and kinematic, with no drag left on it.
void Freeze(Engine::Rigidbody2D& body) {
    // A kinematic body goes on moving at the velocity it has, so both velocities are cleared along
    // with the change of type.
    body.SetVelocity({0.0f, 0.0f});
    body.SetAngularVelocity(0.0f);
    body.SetBodyType(Engine::RigidbodyType2D::Kinematic);
}

}  // namespace

// Makes a box draggable again at its starting place. It serves a single box tapped in the water as
// well as all boxes after a lost drop.
void Level105::BoxData::Reset() {
    IsOverDropZone = false;
    IsFalling = false;
    IsLocked = false;
    OnWater = false;
    if (Engine::Rigidbody2D* body = Rb.Get()) {
        Engine::Transform& transform = body->GetSceneObject().GetTransform();
        const glm::vec3 offset = transform.Position() - StartPosition;
        // The squared distance is compared, so 1e-10 means 0.00001 units. A box still at its start
        // skips the move and the growing, and only moved boxes animate.
        if (glm::dot(offset, offset) >= 1e-10f) {
            // A scale tween left from an earlier reset would work against the new one.
            Engine::Tweens::Kill(transform);
            transform.SetLocalScale(glm::vec3(0.0f));
            Engine::TransformTweens::Scale(transform, StartScale, SCALE_IN_SECONDS)
                .SetEase(Engine::Ease::Linear);
            transform.SetPosition(StartPosition);
            // Body and transform are set together so that both agree on the place.
            body->SetPosition({StartPosition.x, StartPosition.y});
        }
        Freeze(*body);
        body->SetRotation(0.0f);
        transform.SetEulerAngles(glm::vec3(0.0f));
        // Takes off the damping the water gave the box, which leaving the water doesn't do.
        body->SetLinearDamping(0.0f);
    }
    if (Engine::Collider2D* collider = Collider.Get()) {
        // A trigger meets no resistance, so the box can be dragged through others until
        // CheckDropCondition makes it solid.
        collider->SetIsTrigger(true);
    }
    SetToolActive(Dragger.Get(), true);
    SetToolActive(Toucher.Get(), false);
}

void Level105::Start() {
    _groundStartPositions.clear();
    _groundStartRotations.clear();
    for (const Engine::Ref<AnimationTrigger>& ground : _groundMove) {
        const Engine::Transform* transform =
            ground.Get() != nullptr ? &ground->GetSceneObject().GetTransform() : nullptr;
        // A missing ground still gets an entry, because ResetLevelRoutine reads these lists with
        // the index of _groundMove.
        _groundStartPositions.push_back(transform != nullptr ? transform->Position() : glm::vec3(0.0f));
        _groundStartRotations.push_back(transform != nullptr ? transform->Rotation() : glm::quat(1, 0, 0, 0));
    }
    if (Engine::Rigidbody2D* ball = _ballRigidbody.Get()) {
        _ballStartPosition = ball->GetSceneObject().GetTransform().Position();
        ball->SetLinearDamping(0.0f);
        // Kinematic keeps gravity off the ball until DropTheBallRoutine makes it dynamic.
        ball->SetBodyType(Engine::RigidbodyType2D::Kinematic);
    }
    for (BoxData& box : _boxDatas) {
        if (Engine::Rigidbody2D* body = box.Rb.Get()) {
            // Taken before any drag, since Reset and a missed drop both bring the box back here.
            box.StartPosition = body->GetSceneObject().GetTransform().Position();
            box.StartScale = body->GetSceneObject().GetTransform().LocalScale();
            Freeze(*body);
            body->SetFreezeRotation(true);
            body->SetLinearDamping(0.0f);
        }
        SetToolActive(box.Toucher.Get(), false);
        if (Tools::Dragger* dragger = box.Dragger.Get()) {
            dragger->isActive = true;
            // This handler and those below hold a reference to the box itself, so _boxDatas must
            // not gain or lose elements after Start, or the references could dangle.
            dragger->onDragEnded.Subscribe([this, &box] { CheckDropCondition(box); });
        }
        if (Tools::TriggerEmitter* emitter = box.TriggerEmitter.Get()) {
            emitter->onTriggerEnter2D.Subscribe(
                [this, &box](Engine::Collider2D& other) { OnBoxTriggerEnter(box, other); });
            emitter->onTriggerExit2D.Subscribe(
                [this, &box](Engine::Collider2D& other) { OnBoxTriggerExit(box, other); });
            // Enter and stay share one handler, so a contact that already exists when the box
            // begins to fall counts too. The first fitting contact ends the fall, and later calls
            // return early.
            emitter->onCollisionEnter2D.Subscribe(
                [this, &box](const Engine::Collision2D& collision) { onBoxCollisionStay(box, collision); });
            emitter->onCollisionStay2D.Subscribe(
                [this, &box](const Engine::Collision2D& collision) { onBoxCollisionStay(box, collision); });
        }
    }
    if (Tools::TriggerEmitter* ball = _ballTriggerEmitter.Get()) {
        ball->onTriggerEnter2D.Subscribe([this](Engine::Collider2D& other) { OnBallTriggerEnter(other); });
        ball->onCollisionEnter2D.Subscribe(
            [this](const Engine::Collision2D& collision) { OnBallCollisionEnter(collision); });
    }
    // Reacts to the exit, so the splash comes when something has passed through the surface, not
    // when it first touches it.
    if (Tools::TriggerEmitter* surface = _waterSplashTriggerEmitter.Get()) {
        surface->onTriggerExit2D.Subscribe(
            [this](Engine::Collider2D& other) { WaterAnimationTrigger(other); });
    }
}

void Level105::Update() {
    if (!_isLevelActive || _ballDropped) {
        return;
    }
    const glm::vec3 acceleration = Engine::Accelerometer::Acceleration();
    // Both sides are squared, which spares a square root; a threshold changed here has to be
    // squared too.
    if (glm::dot(acceleration, acceleration) >= SHAKE_SQUARED_G ||
        Engine::Input::GetKeyDown(Engine::KeyCode::Space)) {
        // Set before the routine starts, so that no later frame can start a second one.
        _ballDropped = true;
        StartCoroutine(DropTheBallRoutine());
    }
}

void Level105::OnBoxTriggerEnter(BoxData& box, Engine::Collider2D& other) {
    if (other.GetSceneObject().CompareTag(TAG_BOXDROPAREA)) {
        box.IsOverDropZone = true;
    } else if (other.GetSceneObject().CompareTag(TAG_WATER)) {
        // StopBoxFall reads this flag when the box lands: only a box in the water can be tapped
        // back.
        box.OnWater = true;
        if (Engine::Rigidbody2D* body = box.Rb.Get()) {
            body->SetLinearDamping(WATER_DAMPING);
        }
    }
}

void Level105::OnBoxTriggerExit(BoxData& box, Engine::Collider2D& other) {
    if (other.GetSceneObject().CompareTag(TAG_BOXDROPAREA)) {
        box.IsOverDropZone = false;
    } else if (other.GetSceneObject().CompareTag(TAG_WATER)) {
        box.OnWater = false;
    }
}

// Runs when a drag ends. Over the drop area the box turns solid and falls; elsewhere it jumps back
// to its start without the growing that Reset plays.
void Level105::CheckDropCondition(BoxData& box) {
    if (box.IsLocked) {
        return;
    }
    Engine::Rigidbody2D* body = box.Rb.Get();
    if (box.IsOverDropZone) {
        Kit::PlaySoundOnce(waterSplashSFX);
        PlayHaptic(HapticPresetType::LightImpact);
        box.IsFalling = true;
        // A dropped box can't be picked up again until Reset turns its dragger back on.
        SetToolActive(box.Dragger.Get(), false);
        if (body != nullptr) {
            body->SetBodyType(Engine::RigidbodyType2D::Dynamic);
        }
        if (Engine::Collider2D* collider = box.Collider.Get()) {
            collider->SetIsTrigger(false);
        }
    } else if (body != nullptr) {
        body->GetSceneObject().GetTransform().SetPosition(box.StartPosition);
        body->SetPosition({box.StartPosition.x, box.StartPosition.y});
        body->SetVelocity({0.0f, 0.0f});
    }
}

void Level105::onBoxCollisionStay(BoxData& box, const Engine::Collision2D& collision) {
    if (!box.IsFalling) {
        return;
    }
    const Engine::SceneObject& other = collision.GetSceneObject();
    // Landing on another box counts like landing on the ground, so boxes can be stacked. Contacts
    // with other tags leave the box falling.
    if (other.CompareTag(TAG_GROUND) || other.CompareTag(TAG_BOX)) {
        Play(box.BoxOutlineAnimation.Get());
        StopBoxFall(box);
    }
}

void Level105::StopBoxFall(BoxData& box) {
    // Clearing this makes the stay events that follow return early, so the outline animation plays
    // once for a landing.
    box.IsFalling = false;
    box.IsLocked = true;
    if (Engine::Rigidbody2D* body = box.Rb.Get()) {
        body->SetVelocity({0.0f, 0.0f});
    }
    Tools::Toucher* toucher = box.Toucher.Get();
    // A box that comes to rest outside the water gets no tap and stays there until the whole level
    // is reset.
    if (box.OnWater && toucher != nullptr) {
        toucher->isActive = true;
        box.press = toucher->onPress.Listen([this, &box] { ResetBoxWithClick(box); });
    }
}

void Level105::ResetBoxWithClick(BoxData& box) {
    // Dropping the subscription first means one landing gives one return; the next landing in the
    // water subscribes anew.
    box.press.Reset();
    Kit::PlaySoundOnce(boxReturnSFX);
    PlayHaptic(HapticPresetType::Failure);
    box.Reset();
}

Engine::Routine Level105::DropTheBallRoutine() {
    _ballDropped = true;
    Kit::PlaySoundOnce(ballDropStartSFX);
    // Takes the boxes out of the player's hands for the drop. After a loss, ResetLevelRoutine
    // hands the draggers back.
    for (BoxData& box : _boxDatas) {
        SetToolActive(box.Dragger.Get(), false);
        SetToolActive(box.Toucher.Get(), false);
    }
    for (const Engine::Ref<AnimationTrigger>& ground : _groundMove) {
        Play(ground.Get());
    }
    // Gives the ground's animations this long to play before the ball is let go.
    co_yield Engine::Wait::Seconds(_ballDropDelay);
    if (Engine::Rigidbody2D* ball = _ballRigidbody.Get()) {
        ball->SetBodyType(Engine::RigidbodyType2D::Dynamic);
        ball->SetGravityScale(1.0f);
    }
    // The check counts from the ball's release, so its wait has to outlast the fall: a ball
    // reaching the water later would already have won.
    StartCoroutine(CheckWinCondition());
}

void Level105::StopBall() {
    Play(_outlineAnimationTrigger.Get());
    if (Engine::Rigidbody2D* ball = _ballRigidbody.Get()) {
        Freeze(*ball);
    }
}

void Level105::OnBallTriggerEnter(Engine::Collider2D& other) {
    if (!_isLevelActive) {
        return;
    }
    if (other.GetSceneObject().CompareTag(TAG_WATER)) {
        if (Engine::Rigidbody2D* ball = _ballRigidbody.Get()) {
            ball->SetLinearDamping(WATER_DAMPING);
        }
        // This is the verdict that CheckWinCondition reads after its wait. It also makes this
        // handler ignore whatever the ball enters next.
        _isLevelActive = false;
        Kit::PlaySoundOnce(waterSplashSFX);
        PlayHaptic(HapticPresetType::Warning);
    } else if (other.GetSceneObject().CompareTag(TAG_BOX)) {
        // A box that was never dropped is still a trigger and stops the ball here; a solid one
        // does so in OnBallCollisionEnter.
        StopBall();
    }
}

void Level105::OnBallCollisionEnter(const Engine::Collision2D& collision) {
    const Engine::SceneObject& other = collision.GetSceneObject();
    if (other.CompareTag(TAG_BOX)) {
        // Once the ball has met water, a box no longer stops it, but the ground still does.
        if (!_isLevelActive) {
            return;
        }
        Kit::PlaySoundOnce(ballHitBoxSFX);
        PlayHaptic(HapticPresetType::LightImpact);
    }
    if (other.CompareTag(TAG_BOX) || other.CompareTag(TAG_GROUND)) {
        StopBall();
    }
}

Engine::Routine Level105::CheckWinCondition() {
    co_yield Engine::Wait::Seconds(WIN_CHECK_SECONDS);
    // Still active means the ball met no water during the wait, whether it came to rest on a box
    // or on the ground.
    if (_isLevelActive) {
        Win(0.5f, 2.0f);
        co_return;
    }
    if (Engine::ParticleSystem* burst = _exploveParticleSystem.Get()) {
        burst->Play();
    }
    if (Engine::SpriteRenderer* player = _playerSprite.Get()) {
        // The fade-in of an earlier reset may still be running and would pull the alpha the other
        // way.
        Engine::Tweens::Kill(*player);
        Engine::RendererTweens::Fade(*player, 0.0f, FADE_SECONDS)
            .SetEase(Engine::Ease::Linear)
            .OnComplete([this] { StartCoroutine(ResetLevelRoutine()); });
    } else {
        // Without a sprite there is no fade to wait for, but the reset still has to run: otherwise
        // _ballDropped would stay set and no further shake would count.
        StartCoroutine(ResetLevelRoutine());
    }
}

Engine::Routine Level105::ResetLevelRoutine() {
    co_yield Engine::Wait::Seconds(_resetDelay);
    for (size_t i = 0; i < _groundMove.size(); ++i) {
        if (AnimationTrigger* ground = _groundMove[i].Get()) {
            // Stopped before the stored place is written back, as a running animation could move
            // the ground away again.
            ground->StopAnimation(false);
            Engine::Transform& transform = ground->GetSceneObject().GetTransform();
            transform.SetPosition(_groundStartPositions[i]);
            transform.SetRotation(_groundStartRotations[i]);
        }
    }
    for (BoxData& box : _boxDatas) {
        box.Reset();
    }
    if (Engine::Rigidbody2D* ball = _ballRigidbody.Get()) {
        Engine::Transform& transform = ball->GetSceneObject().GetTransform();
        transform.SetPosition(_ballStartPosition);
        transform.SetEulerAngles(glm::vec3(0.0f));
        ball->SetPosition({_ballStartPosition.x, _ballStartPosition.y});
        ball->SetRotation(0.0f);
        Freeze(*ball);
        // Removes the water's damping, so that the next fall is as fast as the first.
        ball->SetLinearDamping(0.0f);
    }
    if (Engine::SpriteRenderer* player = _playerSprite.Get()) {
        Engine::Tweens::Kill(*player);
        Engine::RendererTweens::Fade(*player, 1.0f, FADE_SECONDS).SetEase(Engine::Ease::Linear);
    }
    // From here the ball's events count again and Update accepts the next shake, even while the
    // player's sprite is still fading in.
    _isLevelActive = true;
    _ballDropped = false;
}

void Level105::WaterAnimationTrigger(Engine::Collider2D& other) {
    const Engine::SceneObject& object = other.GetSceneObject();
    // A box still being dragged is a trigger and makes no splash; only solid objects tagged as box
    // or player do.
    if (other.IsTrigger() || !(object.CompareTag(TAG_BOX) || object.CompareTag(TAG_PLAYER))) {
        return;
    }
    Engine::ParticleSystem* splash = _waterSplashParticle.Get();
    // One splash at a time: a second object passing while it plays doesn't move or restart it.
    if (splash == nullptr || splash->IsPlaying()) {
        return;
    }
    Engine::Transform& at = splash->GetSceneObject().GetTransform();
    // Takes the object's x but keeps its own y, so the splash stays level with the surface however
    // deep the object already is.
    at.SetPosition({object.GetTransform().Position().x, at.Position().y, 0.0f});
    splash->Play();
}

}  // namespace Plumwick::Levels
