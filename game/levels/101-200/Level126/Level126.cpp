/*
 * Runs a two-stage puzzle: friction held long enough sends an electric ball to the upper arm, and
 * touching the main ball with the charged tip wins. Start records the scene's scales and start
 * position, then ResetLevel applies the opening state. Update polls one check per stage, gated by
 * _electricBallMoving, _electricBallAtTip and _hasWon. The friction check starts three moves
 * chained through completion callbacks; the last attaches the ball and unlocks the upper arm. The
 * tip check then hands the ball over, and Win waits for that final move. Sparks, scrape sounds and
 * haptics come from the plate's trigger exit and do not feed the timer.
 */
#include "game/levels/101-200/Level126/Level126.h"

#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ColliderDistance2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/SpriteAlpha.h"
#include "game/levels/kit/gesture/Rotator.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SetAlpha;

// The lower arm takes this long to swing back to zero rotation once it has made the ball.
constexpr float ROTATE_BACK_SECONDS = 0.5f;
constexpr float TRANSFER_SECONDS = 0.5f;
constexpr float RING_TWIST_SECONDS = 0.1f;

// Start caches these lists so that replaying the sparks needs no new search of the hierarchy. A
// null root gives an empty list, and users of the list check each reference again before touching
// its sprite.
std::vector<Engine::Ref<Engine::SpriteRenderer>> SpritesUnder(Engine::SceneObject* root) {
    std::vector<Engine::Ref<Engine::SpriteRenderer>> sprites;
    if (root != nullptr) {
        for (Engine::SpriteRenderer* sprite : root->GetComponentsInChildren<Engine::SpriteRenderer>(true)) {
            sprites.emplace_back(sprite);
        }
    }
    return sprites;
}

}  // namespace

// The band is mirrored around zero, with both ends counted. With 40 and 45, the angles 42 and -42
// pass, while 0 and -46 fail.
bool Level126::InFrictionBand(float angle, float minDegrees, float maxDegrees) {
    return (angle >= minDegrees && angle <= maxDegrees) || (angle >= -maxDegrees && angle <= -minDegrees);
}

// The order matters: original scales are read first, because zeroing the ball here and
// StopRingPulse inside ResetLevel overwrite them. ResetLevel comes last since it uses the recorded
// values and the two sprite lists.
void Level126::Start() {
    if (Engine::Transform* start = electricBallStartPos.Get()) {
        _electricBallInitialPos = start->Position();
    }
    if (Engine::Transform* ball = electricBall.Get()) {
        // Read before the zero scale below; otherwise the ball would have no size to grow back to.
        _electricBallInitialScale = ball->LocalScale();
        ball->SetPosition(_electricBallInitialPos);
        ball->SetLocalScale(glm::vec3(0.0f));
    }
    if (Engine::SpriteRenderer* ring = electricBallOuterRing.Get()) {
        _outerRingInitialScale = ring->GetTransform().LocalScale();
    }
    if (Engine::SpriteRenderer* symbol = electricBallInnerSymbol.Get()) {
        _innerSymbolInitialScale = symbol->GetTransform().LocalScale();
    }
    if (Tools::Rotator* up = upRotator.Get()) {
        up->isActive = false;
    }
    if (Tools::TriggerEmitter* plate = downRotatorPlateTriggerEmitter.Get()) {
        Listen(plate->onTriggerExit2D, &Level126::OnPlateTriggerExit);
    }
    if (Tools::Rotator* down = downRotator.Get()) {
        _previousRotatorAngle = down->Angle();
    }
    _leftFrictionRenderers = SpritesUnder(frictionLeftRoot.Get());
    _rightFrictionRenderers = SpritesUnder(frictionRightRoot.Get());
    ResetLevel();
}

// The ball's tweens carry callbacks that capture this level, so they are killed when it is
// disabled.
void Level126::OnDisable() {
    if (Engine::Transform* ball = electricBall.Get()) {
        Engine::Tweens::Kill(*ball);
    }
    if (Engine::Transform* main = mainBall.Get()) {
        Engine::Tweens::Kill(*main);
    }
}

void Level126::Update() {
    // During the journey the ball belongs to its tweens, and after a win nothing is left to check.
    // Once the ball reaches the tip both checks run again, but the lower arm is inactive by then,
    // so the friction check just clears its timer and no second journey starts.
    if (_hasWon || _electricBallMoving) {
        return;
    }
    CheckDownRotatorFriction();
    CheckTipTouchingBall();
}

void Level126::CheckDownRotatorFriction() {
    Tools::Rotator* down = downRotator.Get();
    if (down == nullptr) {
        return;
    }
    const float angle = down->Angle();
    _previousRotatorAngle = angle;
    // Three things must hold in the same frame: the angle is in the band, the arm is active and a
    // pointer is down. An arm left resting at the right angle does not charge.
    _isFrictionActive = InFrictionBand(angle, requiredAngleMin, requiredAngleMax) && down->isActive &&
                        Engine::Input::AnyPointerDown();
    if (!_isFrictionActive) {
        // Progress is not saved up. Leaving the band or letting go for one frame after 4.9 of 5
        // seconds starts the count from zero again.
        _frictionTimer = 0.0f;
        return;
    }
    _frictionTimer += Engine::Time::DeltaTime();
    if (_frictionTimer >= frictionDuration) {
        StartElectricBallJourney();
    }
}

// The sparks need the ground collider itself, compared by address, while the sound and haptic
// follow any exit the emitter reports. The arm's sign picks the side: an angle of -42 lights the
// left group.
void Level126::OnPlateTriggerExit(Engine::Collider2D& other) {
    if (&other == groundCollider.Get()) {
        const Tools::Rotator* down = downRotator.Get();
        PlayFrictionVisuals(down != nullptr && down->Angle() > 0.0f);
    }
    // An even pick between two pitches keeps repeated scrapes from sounding identical.
    Kit::PlaySoundOnce(Engine::Random::Range(0, 2) == 0 ? frictionSfx : frictionSfx2);
    PlayHaptic(HapticPresetType::LightImpact);
}

// Shows one spark group and hides the other. With the default durations a flash lasts 0.1 + 0.1 +
// 0.25 = 0.45 seconds, and a new exit during that time restarts it from transparent.
void Level126::PlayFrictionVisuals(bool right) {
    Engine::SceneObject* shown = right ? frictionRightRoot.Get() : frictionLeftRoot.Get();
    Engine::SceneObject* hidden = right ? frictionLeftRoot.Get() : frictionRightRoot.Get();
    for (const auto& sprite : right ? _leftFrictionRenderers : _rightFrictionRenderers) {
        if (Engine::SpriteRenderer* alive = sprite.Get()) {
            SetAlpha(*alive, 0.0f);
        }
    }
    if (hidden != nullptr) {
        hidden->SetActive(false);
    }
    if (shown != nullptr) {
        shown->SetActive(true);
    }
    for (const auto& sprite : right ? _rightFrictionRenderers : _leftFrictionRenderers) {
        Engine::SpriteRenderer* alive = sprite.Get();
        if (alive == nullptr) {
            continue;
        }
        // A flash still running from the previous exit must go first, or two sequences would drive
        // the same alpha. It can be found by sprite because the sequence below names the sprite as
        // its target.
        Engine::Tweens::Kill(*alive);
        SetAlpha(*alive, 0.0f);
        Engine::Tweens::CreateSequence()
            .Append(Engine::RendererTweens::Fade(*alive, 1.0f, frictionFadeInDuration))
            .AppendInterval(frictionVisibleDuration)
            .Append(Engine::RendererTweens::Fade(*alive, 0.0f, frictionFadeOutDuration))
            .SetTarget(*alive);
    }
}

// Each leg begins in the completion callback of the leg before it, so at the default 2 seconds per
// leg the ball travels for 6 seconds. The callbacks fetch their references again, because the
// objects may be gone by the time a leg ends; a null one ends the chain there.
void Level126::StartElectricBallJourney() {
    // Set before anything else so that Update stops checking friction from the next frame on.
    _electricBallMoving = true;
    if (Tools::Rotator* down = downRotator.Get()) {
        // Takes the arm out of the player's hands, so dragging does not compete with the tween
        // that turns it back.
        down->isActive = false;
        Engine::TransformTweens::Rotate(down->GetTransform(), glm::vec3(0.0f), ROTATE_BACK_SECONDS)
            .SetEase(Engine::Ease::OutQuad);
    }
    Engine::Transform* ball = electricBall.Get();
    Engine::Transform* first = electricBallMidPos1.Get();
    if (ball == nullptr || first == nullptr) {
        return;
    }
    ball->SetParent(first, true);
    StartRingPulse();
    Kit::PlaySoundOnce(electricBallSpawnSfx);
    // Only this first leg grows the ball from nothing; the later legs keep the size it has
    // reached.
    MoveElectricBallTo(*first, true, [this] {
        Engine::Transform* ball = electricBall.Get();
        Engine::Transform* second = electricBallMidPos2.Get();
        if (ball == nullptr || second == nullptr) {
            return;
        }
        ball->SetParent(nullptr, true);
        MoveElectricBallTo(*second, false, [this] {
            Engine::Transform* ball = electricBall.Get();
            Engine::Transform* second = electricBallMidPos2.Get();
            Engine::Transform* end = electricBallEndPos.Get();
            if (ball == nullptr || second == nullptr || end == nullptr) {
                return;
            }
            ball->SetParent(second, true);
            ball->SetParent(nullptr, true);
            MoveElectricBallTo(*end, false, [this] { AttachElectricBallToTip(); });
        });
    });
}

// The target position is read once, when the leg starts, so a point that moves later is not
// followed. The callback hangs on the move tween and not on the growth, which runs alongside for
// the same duration.
void Level126::MoveElectricBallTo(Engine::Transform& point, bool grow, std::function<void()> onArrived) {
    Engine::Transform* ball = electricBall.Get();
    if (ball == nullptr) {
        return;
    }
    Engine::TransformTweens::Move(*ball, point.Position(), electricBallMoveDuration)
        .SetEase(Engine::Ease::InOutQuad)
        .OnComplete(std::move(onArrived));
    if (grow) {
        ball->SetLocalScale(glm::vec3(0.0f));
        // OutBack swells a little past the recorded scale before settling on it, which gives the
        // ball a pop as it appears.
        Engine::TransformTweens::Scale(*ball, _electricBallInitialScale, electricBallMoveDuration)
            .SetEase(Engine::Ease::OutBack);
    }
}

// Parenting to the tip makes the ball follow the upper arm. That arm stays inactive until this
// moment, so the tip is still at its resting place when the ball arrives. Clearing one flag and
// setting the other lets Update go on to the tip check.
void Level126::AttachElectricBallToTip() {
    if (Engine::Transform* ball = electricBall.Get()) {
        ball->SetParent(upRotatorTip.Get(), true);
    }
    _electricBallMoving = false;
    _electricBallAtTip = true;
    if (Tools::Rotator* up = upRotator.Get()) {
        up->isActive = true;
    }
}

void Level126::StartRingPulse() {
    // Matched by index with the rings below, so the two rings turn in opposite directions.
    const float turns[] = {360.0f, -360.0f};
    const Engine::Ref<Engine::SpriteRenderer> rings[] = {electricBallOuterRing, electricBallOuterRing2};
    for (int i = 0; i < 2; ++i) {
        Engine::SpriteRenderer* ring = rings[i].Get();
        if (ring == nullptr) {
            continue;
        }
        Engine::Transform& transform = ring->GetTransform();
        Engine::TransformTweens::Scale(transform, outerRingPulseScale, outerRingPulseDuration)
            .SetEase(Engine::Ease::InOutSine)
            .SetLoops(-1, Engine::LoopType::Yoyo);
        // A full turn ends looking as it began, so restarting the loop shows no jump, and linear
        // easing keeps the speed even across the seam. The rotate mode is needed because 360
        // degrees would otherwise count as no turn.
        Engine::TransformTweens::LocalRotate(transform, {0.0f, 0.0f, turns[i]}, outerRingRotationDuration,
                                             Engine::RotateMode::FastBeyond360)
            .SetEase(Engine::Ease::Linear)
            .SetLoops(-1, Engine::LoopType::Restart);
    }
}

// Killing the loops leaves a ring at whatever size the pulse had reached, so the scale is put back
// to one. ResetLevel therefore restores the recorded ring scale after this call, not before it.
void Level126::StopRingPulse() {
    for (const Engine::Ref<Engine::SpriteRenderer>& ring : {electricBallOuterRing, electricBallOuterRing2}) {
        if (Engine::SpriteRenderer* alive = ring.Get()) {
            Engine::Tweens::Kill(alive->GetTransform());
            alive->GetTransform().SetLocalScale(glm::vec3(1.0f));
        }
    }
}

void Level126::CheckTipTouchingBall() {
    if (!_electricBallAtTip) {
        return;
    }
    const Engine::Collider2D* tip = upRotatorTipCollider.Get();
    const Engine::Collider2D* ball = mainBallCollider.Get();
    if (tip == nullptr || ball == nullptr) {
        return;
    }
    const Engine::ColliderDistance2D distance = Engine::Physics2D::Distance(*tip, *ball);
    // Touching edges count as contact as well as real overlap. An invalid result is ignored, since
    // its distance means nothing.
    if (distance.isValid && (distance.isOverlapped || distance.distance <= 0.0f)) {
        TransferElectricBallToMainBall();
    }
}

void Level126::TransferElectricBallToMainBall() {
    if (_hasWon) {
        return;
    }
    // Raised first, so later frames cannot start the transfer a second time.
    _hasWon = true;
    if (Tools::Rotator* up = upRotator.Get()) {
        up->isActive = false;
    }
    // Must come before the final scaling in the callback: it kills every tween on the ring
    // transforms, and an endless pulse left running would fight the new size.
    StopRingPulse();
    Engine::Transform* ball = electricBall.Get();
    if (ball == nullptr) {
        return;
    }
    ball->SetParent(mainBall.Get(), true);
    // The tip the ball was attached to has its own scale, so the ball's local scale is set afresh
    // under its new parent.
    ball->SetLocalScale(_electricBallInitialScale);
    // Local zero is the main ball's centre, wherever that ball stands.
    Engine::TransformTweens::LocalMove(*ball, glm::vec3(0.0f), TRANSFER_SECONDS)
        .SetEase(Engine::Ease::OutQuad)
        .OnComplete([this] {
            // Final sizes are multiples of the recorded ones: a ring recorded at 1 grows to 3, and
            // a symbol recorded at 0.55 grows to 1.1. The second ring borrows the first ring's
            // recorded scale.
            for (const Engine::Ref<Engine::SpriteRenderer>& ring :
                 {electricBallOuterRing, electricBallOuterRing2}) {
                if (Engine::SpriteRenderer* alive = ring.Get()) {
                    Engine::TransformTweens::Scale(alive->GetTransform(),
                                                   _outerRingInitialScale * electricBallOuterRingFinalScale,
                                                   electricBallScaleDuration)
                        .SetEase(Engine::Ease::OutBack);
                }
            }
            if (Engine::SpriteRenderer* second = electricBallOuterRing2.Get()) {
                Engine::TransformTweens::LocalRotate(second->GetTransform(), {0.0f, 0.0f, 20.0f},
                                                     RING_TWIST_SECONDS);
            }
            if (Engine::SpriteRenderer* symbol = electricBallInnerSymbol.Get()) {
                Engine::TransformTweens::Scale(symbol->GetTransform(),
                                               _innerSymbolInitialScale * electricBallInnerSymbolFinalScale,
                                               electricBallScaleDuration)
                    .SetEase(Engine::Ease::OutBack);
            }
            Kit::PlaySoundOnce(electricHitSfx);
            PlayHaptic(HapticPresetType::MediumImpact);
            // Called from the callback so that the win follows the visible hit and not the first
            // touch.
            Win(0.5f, 2.0f);
        });
}

// Depends on the values and lists gathered in Start. It leaves the ball shrunk to nothing at its
// start point, the lower arm usable, the upper arm locked and both spark groups transparent and
// inactive.
void Level126::ResetLevel() {
    _frictionTimer = 0.0f;
    _isFrictionActive = false;
    _electricBallMoving = false;
    _electricBallAtTip = false;
    _hasWon = false;
    StopRingPulse();
    if (Engine::Transform* ball = electricBall.Get()) {
        // Detached first, so that a former parent such as the tip or the main ball no longer moves
        // or scales it.
        ball->SetParent(nullptr, true);
        ball->SetPosition(_electricBallInitialPos);
        ball->SetLocalScale(glm::vec3(0.0f));
    }
    for (const Engine::Ref<Engine::SpriteRenderer>& ring : {electricBallOuterRing, electricBallOuterRing2}) {
        if (Engine::SpriteRenderer* alive = ring.Get()) {
            alive->GetTransform().SetLocalScale(_outerRingInitialScale);
        }
    }
    if (Engine::SpriteRenderer* symbol = electricBallInnerSymbol.Get()) {
        symbol->GetTransform().SetLocalScale(_innerSymbolInitialScale);
    }
    if (Tools::Rotator* down = downRotator.Get()) {
        down->isActive = true;
    }
    if (Tools::Rotator* up = upRotator.Get()) {
        up->isActive = false;
    }
    for (auto* group : {&_leftFrictionRenderers, &_rightFrictionRenderers}) {
        for (const auto& sprite : *group) {
            if (Engine::SpriteRenderer* alive = sprite.Get()) {
                SetAlpha(*alive, 0.0f);
            }
        }
    }
    for (Engine::SceneObject* root : {frictionLeftRoot.Get(), frictionRightRoot.Get()}) {
        if (root != nullptr) {
            root->SetActive(false);
        }
    }
}

}  // namespace Plumwick::Levels
