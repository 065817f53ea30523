/*
 * Runs a level where a dragged, circling ball swallows smaller circling balls and then breaks a
 * box. Start records the starting placement of everything a reset must restore and connects the
 * trigger events; Update turns the orbit centres, which carry their balls along. A touched small
 * ball glides into the player in a coroutine, and only the end of that glide grows the player and
 * raises _mergedCount. Touching the box compares that count with the total and leads either to the
 * win or to a timed reset. _isResetting holds back Update and both touch handlers until the reset
 * is done.
 */
#include "game/levels/101-200/Level114/Level114.h"

#include <algorithm>

#include "core/Animations/AnimationTrigger.h"
#include "core/Utilities/ExtensionMethods.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

constexpr const char* PLAYER_TAG = "Player";
constexpr const char* BOX_TAG = "CustomTag2";

}  // namespace

float Level114::AbsorbStep(float u) {
    return std::clamp(u * u * (3.0f - 2.0f * u), 0.0f, 1.0f);
}

void Level114::BallData::DisableBall() {
    if (Tools::TriggerEmitter* ball = TriggerEmitter.Get()) {
        ball->GetSceneObject().SetActive(false);
    }
}

void Level114::BallData::ResetInstant() {
    IsMerging = false;
    if (Engine::Transform* centre = OrbitCenter.Get()) {
        centre->SetRotation(InitialOrbitRotation);
    }
    Tools::TriggerEmitter* ball = TriggerEmitter.Get();
    if (ball == nullptr) {
        return;
    }
    Engine::Transform& transform = ball->GetTransform();
    ball->GetSceneObject().SetActive(true);
    // The parent comes first, because the saved position, scale and rotation are relative to the
    // orbit centre. The glide has left the ball without a parent.
    transform.SetParent(OrbitCenter.Get(), false);
    transform.SetLocalPosition(InitialLocalPos);
    transform.SetLocalScale(InitialScale);
    transform.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void Level114::Start() {
    // The total is taken once, so _ballDatas must be filled before Start runs.
    _totalTargets = static_cast<int>(_ballDatas.size());
    if (Engine::SceneObject* ball = _playerBallTransform.Get()) {
        _initialPlayerScale = ball->GetTransform().LocalScale();
    }
    if (Engine::SceneObject* centre = _playerOrbitCenter.Get()) {
        _initialPlayerOrbitRotation = centre->GetTransform().Rotation();
        _initialPlayerOrbitPosition = centre->GetTransform().Position();
    }
    for (size_t i = 0; i < _ballDatas.size(); ++i) {
        BallData& data = _ballDatas[i];
        if (Tools::TriggerEmitter* ball = data.TriggerEmitter.Get()) {
            data.InitialLocalPos = ball->GetTransform().LocalPosition();
            data.InitialScale = ball->GetTransform().LocalScale();
            // The listener captures the index instead of a pointer to the entry, so it does not
            // depend on where the vector keeps its elements.
            Keep(ball->onTriggerEnter2D.Listen(
                [this, i](Engine::Collider2D& other) { OnBallTouched(i, other); }));
        }
        if (Engine::Transform* centre = data.OrbitCenter.Get()) {
            data.InitialOrbitRotation = centre->Rotation();
        }
    }
    if (Tools::TriggerEmitter* player = _playerBallEmitter.Get()) {
        Listen(player->onTriggerEnter2D, &Level114::OnPlayerTouched);
    }
}

void Level114::Update() {
    if (_isResetting) {
        return;
    }
    const float dt = Engine::Time::DeltaTime();
    Engine::SceneObject* centre = _playerOrbitCenter.Get();
    Engine::SceneObject* player = _playerBallTransform.Get();
    // The ball hangs off the centre, so turning the centre moves it round. At the default 50
    // degrees a second a turn takes 7.2 seconds.
    if (centre != nullptr && player != nullptr && player->ActiveInHierarchy()) {
        centre->GetTransform().Rotate({0.0f, 0.0f, _playerRotationSpeed * dt});
    }
    for (BallData& data : _ballDatas) {
        Tools::TriggerEmitter* ball = data.TriggerEmitter.Get();
        Engine::Transform* orbit = data.OrbitCenter.Get();
        // A ball being swallowed is moved by its coroutine, so its centre stands still until a
        // reset.
        if (ball != nullptr && orbit != nullptr && ball->GetSceneObject().ActiveInHierarchy() &&
            !data.IsMerging) {
            orbit->Rotate({0.0f, 0.0f, data.RotationSpeed * dt});
        }
    }
}

void Level114::OnBallTouched(size_t index, Engine::Collider2D& other) {
    BallData& data = _ballDatas[index];
    // A ball already gliding can meet the player again. Without the IsMerging check a second
    // coroutine would start and the same ball would be counted twice.
    if (_isResetting || data.IsMerging) {
        return;
    }
    Engine::SceneObject& object = other.GetSceneObject();
    if (&object == _playerBallTransform.Get() || object.CompareTag(PLAYER_TAG)) {
        StartCoroutine(AbsorbAnimationRoutine(index));
    }
}

Engine::Routine Level114::AbsorbAnimationRoutine(size_t index) {
    // This reference is used across frames, so _ballDatas must not be resized while a glide is
    // running.
    BallData& data = _ballDatas[index];
    Tools::TriggerEmitter* emitter = data.TriggerEmitter.Get();
    if (emitter == nullptr) {
        co_return;
    }
    data.IsMerging = true;
    const Engine::Ref<Engine::Transform> ball = &emitter->GetTransform();
    // Detached before its position and scale are read, so both are taken without the orbit centre
    // and the glide can work in world space.
    ball->SetParent(nullptr, true);
    const glm::vec3 start = ball->Position();
    const glm::vec3 startScale = ball->LocalScale();
    float timer = 0.0f;
    while (timer < _absorbDuration) {
        timer += Engine::Time::DeltaTime();
        const float s = AbsorbStep(timer / _absorbDuration);
        // The ball and the player are looked up again after each wait, as either may be gone by
        // then.
        Engine::Transform* transform = ball.Get();
        Engine::SceneObject* player = _playerBallTransform.Get();
        if (transform == nullptr || player == nullptr) {
            co_return;
        }
        // The aim is the player's position in this frame, so the glide follows a ball that is
        // still circling or being dragged. At a share of 0.5 the small ball is halfway there and
        // half its size.
        transform->SetPosition(start + s * (player->GetTransform().Position() - start));
        transform->SetLocalScale(startScale * (1.0f - s));
        co_yield Engine::Wait::NextFrame();
    }
    HandleBallMergeComplete(data);
}

void Level114::HandleBallMergeComplete(BallData& ball) {
    Kit::PlaySoundOnce(mergeSFX);
    PlayHaptic(HapticPresetType::Success);
    ball.DisableBall();
    if (AnimationTrigger* outline = _playerOutlineAnimation.Get()) {
        outline->TriggerAnimation();
    }
    GrowPlayerBall();
    // Raised only here, so a small ball still in its glide counts as left when the player meets
    // the box.
    ++_mergedCount;
}

void Level114::GrowPlayerBall() {
    Engine::SceneObject* player = _playerBallTransform.Get();
    if (player == nullptr) {
        return;
    }
    Engine::Transform& transform = player->GetTransform();
    // A growth still running is stopped first, or two tweens would write the same scale. The new
    // one starts from the scale at this moment, so a ball at 0.25 grows to 0.5 with a factor of 2.
    Engine::Tweens::Kill(transform);
    Engine::TransformTweens::Scale(transform, transform.LocalScale() * _growthFactor, _growthDuration)
        .SetEase(Engine::Ease::OutBounce);
}

void Level114::OnPlayerTouched(Engine::Collider2D& other) {
    // The player's trigger also meets the small balls, which have their own listeners. Only the
    // box's tag goes on from here.
    if (_isResetting || !other.GetSceneObject().CompareTag(BOX_TAG)) {
        return;
    }
    CheckWinCondition(other.GetSceneObject());
}

void Level114::CheckWinCondition(Engine::SceneObject& box) {
    if (_mergedCount < _totalTargets) {
        Kit::PlaySoundOnce(breakSFX);
        PlayHaptic(HapticPresetType::Warning);
        if (Engine::SpriteRenderer* sprite = _playerBallRenderer.Get()) {
            // Only the sprite is hidden. The object stays active because the burst is its child in
            // the built scene and has to play from it.
            sprite->SetEnabled(false);
        }
        if (Engine::ParticleSystem* burst = _playerDeadParticle.Get()) {
            burst->Play();
        }
        if (AnimationTrigger* outline = _playerOutlineAnimation.Get()) {
            outline->TriggerAnimation();
        }
        if (Tools::Dragger* dragger = _dragger.Get()) {
            dragger->isActive = false;
        }
        // Set before the wait, so that no orbit turns and no touch counts during the second before
        // the reset.
        _isResetting = true;
        ExtensionMethods::WaitAndDo(*this, RESET_SECONDS, [this] { ResetLevelInstant(); });
        return;
    }
    Kit::PlaySoundOnce(boxExplosionSFX);
    PlayHaptic(HapticPresetType::RigidImpact);
    box.SetActive(false);
    if (Engine::ParticleSystem* burst = _boxDeadParticle.Get()) {
        burst->Play();
    }
    if (Tools::Dragger* dragger = _dragger.Get()) {
        dragger->isActive = false;
    }
    Win(0.25f, 2.5f);
}

void Level114::ResetLevelInstant() {
    // Glides still under way end here, or they would go on pulling balls that are about to be put
    // back.
    StopAllCoroutines();
    Engine::SceneObject* player = _playerBallTransform.Get();
    if (player != nullptr) {
        // The growth tween has to go before the starting scale is written below, or it would
        // overwrite it.
        Engine::Tweens::Kill(player->GetTransform());
    }
    _mergedCount = 0;
    if (Engine::SceneObject* centre = _playerOrbitCenter.Get()) {
        // The player's ball keeps its local offset, so restoring the centre's position and
        // rotation also brings the ball back to its starting point.
        centre->GetTransform().SetPosition(_initialPlayerOrbitPosition);
        centre->GetTransform().SetRotation(_initialPlayerOrbitRotation);
    }
    if (player != nullptr) {
        player->GetTransform().SetLocalScale(_initialPlayerScale);
    }
    if (Engine::SpriteRenderer* sprite = _playerBallRenderer.Get()) {
        sprite->SetEnabled(true);
    }
    for (BallData& data : _ballDatas) {
        data.ResetInstant();
    }
    if (Tools::Dragger* dragger = _dragger.Get()) {
        dragger->isActive = true;
    }
    // Cleared last, so touches and turning resume only with everything back in place.
    _isResetting = false;
}

}  // namespace Plumwick::Levels
