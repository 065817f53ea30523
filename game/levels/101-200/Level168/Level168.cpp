/*
 * Runs a pairing puzzle in which a tap sends a ball in a straight line towards its partner and
 * trigger contacts decide the outcome. Start records poses and bodies, pairs the balls by tag,
 * hooks up the events and then goes through the same reset that follows a failure. The first live
 * ball met on the way leads either to MatchPair, which merges and counts the two, or to
 * WrongCollision, which drops the remaining balls and resets. Callbacks keep indices or pointers
 * into `_balls`, so the vector must not change size after Start.
 */
#include "game/levels/101-200/Level168/Level168.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <glm/geometric.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "engine/math/Random.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Rigidbody2DTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

constexpr float CONTACT_GAP = 0.01f;
constexpr float DEFAULT_RADIUS = 0.25f;
constexpr float MERGE_SLIDE_SECONDS = 0.08f;
constexpr float MERGE_SWELL = 1.15f;
constexpr float MERGE_SETTLE_SECONDS = 0.12f;
constexpr float FALL_BELOW_SCREEN = 3.0f;

void Halt(Engine::Rigidbody2D& body) {
    body.SetVelocity({0.0f, 0.0f});
    body.SetAngularVelocity(0.0f);
}

glm::vec2 PlanePosition(const Engine::SceneObject& object) {
    const glm::vec3 position = object.GetTransform().Position();
    return {position.x, position.y};
}

// The ball's look: the first sprite on its object or below it.
void SetSpriteShown(const Level168::BallItem& b, bool shown) {
    Engine::SceneObject* object = b.T();
    Engine::SpriteRenderer* sprite =
        object != nullptr ? object->GetComponentInChildren<Engine::SpriteRenderer>(true) : nullptr;
    if (sprite != nullptr) {
        sprite->SetEnabled(shown);
    }
}

// Every 2D collider of the ball and its trigger emitter on or off.
void SetBallColliders(const Level168::BallItem& b, bool enabled) {
    Engine::SceneObject* object = b.T();
    if (object == nullptr) {
        return;
    }
    for (Engine::Collider2D* collider : object->GetComponents<Engine::Collider2D>()) {
        collider->SetEnabled(enabled);
    }
    if (Tools::TriggerEmitter* emitter = object->GetComponent<Tools::TriggerEmitter>()) {
        emitter->isActive = enabled;
    }
}

void SetToucherActive(Level168::BallItem& b, bool active) {
    if (Tools::Toucher* toucher = b.Toucher.Get()) {
        toucher->isActive = active;
    }
}

}  // namespace

Engine::SceneObject* Level168::BallItem::T() const {
    const Tools::Toucher* toucher = Toucher.Get();
    return toucher != nullptr ? &toucher->GetSceneObject() : nullptr;
}

// The order matters: SoftResetImmediate writes back the poses and uses the bodies that
// CacheStartsAndRBs records, so running it earlier would send the balls to the default pose at the
// origin.
void Level168::Start() {
    _cam = Engine::Camera::Main();
    CacheScreen();
    CacheStartsAndRBs();
    BuildPairs();
    Bind();
    SoftResetImmediate();
}

// Finds the world y of the screen's bottom edge, from which the end of a fall is measured. The
// point is taken at the level's depth from the camera, since under perspective the edge shifts
// with depth. Without a camera `_bottomY` keeps its default of -10.
void Level168::CacheScreen() {
    const Engine::Camera* camera = _cam.Get();
    if (camera == nullptr) {
        return;
    }
    const float depth = std::abs(GetTransform().Position().z - camera->GetTransform().Position().z);
    _bottomY = camera->ViewportToWorldPoint({0.5f, 0.0f, depth}).y;
}

void Level168::CacheStartsAndRBs() {
    for (BallItem& b : _balls) {
        Engine::SceneObject* object = b.T();
        if (object == nullptr) {
            continue;
        }
        Engine::Transform& transform = object->GetTransform();
        b.StartPos = transform.Position();
        b.StartRot = transform.EulerAngles();
        b.StartScale = transform.LocalScale();
        b.Rb = object->GetComponent<Engine::Rigidbody2D>();
    }
}

void Level168::BuildPairs() {
    // Ordered by tag so the pairing does not hang on hashing; within a tag the order of `_balls`.
    std::map<std::string, std::vector<int>> groups;
    for (size_t i = 0; i < _balls.size(); ++i) {
        _balls[i].Pair = -1;
        const Engine::SceneObject* object = _balls[i].T();
        if (object != nullptr && !object->Tag().empty()) {
            groups[object->Tag()].push_back(static_cast<int>(i));
        }
    }
    for (const auto& [tag, members] : groups) {
        // Members are joined two by two: a group {0, 2} gives balls 0 and 2 each other's index. In
        // a group of three the last keeps -1, and taps on it are ignored.
        for (size_t k = 0; k + 1 < members.size(); k += 2) {
            _balls[static_cast<size_t>(members[k])].Pair = members[k + 1];
            _balls[static_cast<size_t>(members[k + 1])].Pair = members[k];
        }
    }
}

// Runs once from Start. A reset does not subscribe again, so the handlers stay attached and rely
// on the state flags to ignore events that come at the wrong time.
void Level168::Bind() {
    for (size_t i = 0; i < _balls.size(); ++i) {
        if (Tools::Toucher* toucher = _balls[i].Toucher.Get()) {
            toucher->onClick.Subscribe([this, i] { OnBallTap(i); });
        }
        Engine::SceneObject* object = _balls[i].T();
        Tools::TriggerEmitter* emitter =
            object != nullptr ? object->GetComponent<Tools::TriggerEmitter>() : nullptr;
        if (emitter != nullptr) {
            emitter->onTriggerEnter2D.Subscribe(
                [this, i](Engine::Collider2D& other) { OnBallTrigger(i, other); });
        }
    }
}

// A ball can carry a second circle as its trigger. Only the solid one sets the contact distance,
// so triggers are skipped.
const Engine::CircleCollider2D* Level168::GetPhysicsCircle(const Engine::SceneObject& t) {
    for (const Engine::CircleCollider2D* circle : t.GetComponents<Engine::CircleCollider2D>()) {
        if (!circle->IsTrigger()) {
            return circle;
        }
    }
    return nullptr;
}

float Level168::GetRadiusWorld(const Engine::SceneObject& t) {
    const Engine::CircleCollider2D* circle = GetPhysicsCircle(t);
    if (circle == nullptr) {
        return DEFAULT_RADIUS;
    }
    // A circle stays round under uneven scale, so the larger axis counts: radius 0.4 under scale
    // (1, -2) gives 0.8.
    const glm::vec3 scale = t.GetTransform().LossyScale();
    return circle->Radius() * std::max(std::abs(scale.x), std::abs(scale.y));
}

// Steps from the partner's centre back towards the moving ball by both radii plus the gap. For a
// ball at (-1.8, 1.2) and a partner at (1.8, 1.2), both of radius 0.4, the direction is (-1, 0)
// and the stop lies at x = 1.8 - 0.81 = 0.99.
glm::vec2 Level168::ContactTarget(glm::vec2 moving, float movingRadius, glm::vec2 pair, float pairRadius) {
    glm::vec2 d = moving - pair;
    // The limit is a squared distance: centres closer than 0.01 give no reliable direction, so the
    // stop is put to the right of the partner.
    if (glm::dot(d, d) < 0.0001f) {
        d = {1.0f, 0.0f};
    }
    const float length = glm::length(d);
    d = length > 0.00001f ? d / length : glm::vec2(0.0f);
    return pair + d * (movingRadius + pairRadius + CONTACT_GAP);
}

// T() is dereferenced without a check, so both balls need a live toucher when this is called.
glm::vec2 Level168::GetContactTarget(const BallItem& moving, const BallItem& pair) const {
    const Engine::SceneObject& m = *moving.T();
    const Engine::SceneObject& p = *pair.T();
    return ContactTarget(PlanePosition(m), GetRadiusWorld(m), PlanePosition(p), GetRadiusWorld(p));
}

void Level168::DisableBallColliders(BallItem& b) {
    SetBallColliders(b, false);
}

void Level168::EnableBallColliders(BallItem& b) {
    SetBallColliders(b, true);
}

// Climbs from the collider's object through its ancestors, so a collider on a child still leads to
// its ball. The nearest match ends the climb, and a ball already gone yields null.
Level168::BallItem* Level168::FindBallByCollider(const Engine::Collider2D& col) {
    for (const Engine::Transform* at = &col.GetTransform(); at != nullptr; at = at->Parent()) {
        for (BallItem& b : _balls) {
            if (b.T() == &at->GetSceneObject()) {
                return b.IsGone ? nullptr : &b;
            }
        }
    }
    return nullptr;
}

void Level168::OnBallTap(size_t index) {
    BallItem& b = _balls[index];
    // Pair is tested here before it serves as an index below, and a body is required because the
    // move is a tween on it.
    if (_won || _resetting || b.IsGone || b.Pair < 0 || b.IsMovingToPair || b.Rb.Get() == nullptr) {
        return;
    }
    if (_balls[static_cast<size_t>(b.Pair)].IsGone) {
        return;
    }
    Kit::PlaySoundOnce(correct);
    PlayHaptic(HapticPresetType::SoftImpact);
    StartMoveToPair(b);
}

// Starts the tween and returns. Arrival has no handler of its own: the merge or the failure begins
// with the trigger contact in OnBallTrigger. The stop is computed once, from where the partner is
// at this moment.
void Level168::StartMoveToPair(BallItem& b) {
    Engine::Rigidbody2D* body = b.Rb.Get();
    if (body == nullptr || b.Pair < 0) {
        return;
    }
    const BallItem& pair = _balls[static_cast<size_t>(b.Pair)];
    if (pair.T() == nullptr) {
        return;
    }
    b.IsMovingToPair = true;
    SetToucherActive(b, false);
    b.MoveTween.Kill();
    Halt(*body);
    // Kinematic keeps forces and impacts from bending the path while the tween drives the body.
    body->SetBodyType(Engine::RigidbodyType2D::Kinematic);
    const glm::vec2 target = GetContactTarget(b, pair);
    // Duration is distance over speed, so near and far partners are approached at the same pace:
    // 2.79 at speed 6 takes 0.465 s. The floor of 0.01 keeps a zero speed from dividing by zero.
    const float distance = glm::length(target - PlanePosition(*b.T()));
    b.MoveTween = Engine::Rigidbody2DTweens::Move(*body, target, distance / std::max(_moveToPairSpeed, 0.01f))
                      .SetEase(Engine::Ease::Linear)
                      .SetUpdate(Engine::TweenUpdateType::PhysicsStep);
}

void Level168::StopMove(BallItem& b) {
    b.IsMovingToPair = false;
    b.MoveTween.Kill();
    b.MoveTween = {};
    if (Engine::Rigidbody2D* body = b.Rb.Get()) {
        Halt(*body);
        // During a failure the body is not handed back to physics, because a dynamic one would
        // react to forces before its scripted fall.
        if (!_resetting) {
            body->SetBodyType(Engine::RigidbodyType2D::Dynamic);
        }
    }
}

void Level168::OnBallTrigger(size_t self, Engine::Collider2D& other) {
    BallItem& moving = _balls[self];
    // Both balls of a contact may get this event. A resting partner drops out here because it is
    // not moving. When both are on their way, the first event handled clears both flags through
    // StopMove, so the second cannot match the pair again.
    if (!moving.IsMovingToPair || moving.IsGone || _won || _resetting) {
        return;
    }
    BallItem* met = FindBallByCollider(other);
    if (met == nullptr || met == &moving) {
        return;
    }
    if (met != &_balls[static_cast<size_t>(moving.Pair)]) {
        WrongCollision(moving, *met);
        return;
    }
    Kit::PlaySoundOnce(explosion);
    PlayHaptic(HapticPresetType::RigidImpact);
    MatchPair(moving, *met);
}

void Level168::MatchPair(BallItem& moving, BallItem& pair) {
    for (BallItem* b : {&moving, &pair}) {
        // StopMove can make the body dynamic again, so the switch to kinematic has to come after
        // it. With the colliders off, the merging pair raises no further contacts.
        StopMove(*b);
        DisableBallColliders(*b);
        if (Engine::Rigidbody2D* body = b->Rb.Get()) {
            body->SetBodyType(Engine::RigidbodyType2D::Kinematic);
        }
    }
    Engine::Rigidbody2D* body = moving.Rb.Get();
    if (body == nullptr) {
        return;
    }
    const glm::vec2 target = GetContactTarget(moving, pair);
    const float distance = glm::length(target - PlanePosition(*moving.T()));
    const float seconds = _mergeMoveToPairExtraTime + distance / std::max(_moveToPairSpeed, 0.01f);
    BallItem* a = &moving;
    BallItem* p = &pair;
    moving.MoveTween =
        Engine::Rigidbody2DTweens::Move(*body, target, seconds)
            .SetEase(Engine::Ease::OutQuad)
            .SetUpdate(Engine::TweenUpdateType::PhysicsStep)
            .OnComplete([this, a, p] {
                if (a->T() == nullptr || p->T() == nullptr) {
                    return;
                }
                Engine::Transform& movingTransform = a->T()->GetTransform();
                Engine::Transform& pairTransform = p->T()->GetTransform();
                // For 0.08 s the ball slides onto its partner while that grows to 1.15 times its
                // size; the partner then takes 0.12 s to return to its starting scale before the
                // callback runs.
                Engine::Tweens::CreateSequence()
                    .Append(Engine::TransformTweens::Move(movingTransform, pairTransform.Position(),
                                                          MERGE_SLIDE_SECONDS))
                    .Join(Engine::TransformTweens::Scale(
                        pairTransform, pairTransform.LocalScale() * MERGE_SWELL, MERGE_SLIDE_SECONDS))
                    .Append(
                        Engine::TransformTweens::Scale(pairTransform, p->StartScale, MERGE_SETTLE_SECONDS))
                    .AppendCallback([this, a, p] {
                        // Only the sprites are hidden here. The objects stay active until the
                        // delay below has passed, which gives the burst time to play.
                        SetSpriteShown(*a, false);
                        SetSpriteShown(*p, false);
                        if (Engine::ParticleSystem* particle = p->Particle.Get()) {
                            // The reset leaves the particle's object inactive, so it has to be
                            // woken before it can play.
                            particle->GetSceneObject().SetActive(true);
                            particle->Stop(true, Engine::ParticleStopBehavior::StopEmittingAndClear);
                            particle->Play();
                        }
                        if (AnimationTrigger* anim = p->Anim.Get()) {
                            anim->TriggerAnimation();
                        }
                        // Set before the delay, so taps and contacts already ignore the pair while
                        // its burst plays.
                        a->IsGone = true;
                        p->IsGone = true;
                        Engine::Tweens::DelayedCall(
                            _disableAfterParticleDelay,
                            [this, a, p] {
                                for (const BallItem* ball : {a, p}) {
                                    if (Engine::SceneObject* object = ball->T()) {
                                        object->SetActive(false);
                                    }
                                }
                                // Counted only after the delay, so the last pair's burst is seen
                                // before the win is declared.
                                _goneCount += 2;
                                CheckWin();
                            },
                            false)
                            .SetTarget(*this);
                    })
                    .SetTarget(*this);
            });
}

void Level168::WrongCollision(BallItem& a, BallItem& b) {
    if (_won || _resetting) {
        return;
    }
    for (BallItem* ball : {&a, &b}) {
        StopMove(*ball);
        if (AnimationTrigger* anim = ball->Anim.Get()) {
            anim->TriggerAnimation();
        }
        SetToucherActive(*ball, false);
    }
    Kit::PlaySoundOnce(breakScifi);
    PlayHaptic(HapticPresetType::Failure);
    // StopMove ran above while `_resetting` was still false and made both bodies dynamic; this
    // call turns them kinematic again at once.
    TriggerFailFallAndReset();
}

// Freezes the remaining balls, waits, then lets each one fall with its own random delay and
// duration. The last fall to finish restores the start.
void Level168::TriggerFailFallAndReset() {
    if (_resetting || _won) {
        return;
    }
    // Set before the loop so that StopMove leaves the body types alone and further taps and
    // contacts are refused.
    _resetting = true;
    for (BallItem& b : _balls) {
        if (b.IsGone) {
            continue;
        }
        StopMove(b);
        SetToucherActive(b, false);
        DisableBallColliders(b);
        if (Engine::Rigidbody2D* body = b.Rb.Get()) {
            Halt(*body);
            body->SetBodyType(Engine::RigidbodyType2D::Kinematic);
        }
    }
    Engine::Tweens::DelayedCall(
        _failFallStartDelay,
        [this] {
            _fallsLeft = 0;
            for (BallItem& b : _balls) {
                Engine::Rigidbody2D* body = b.Rb.Get();
                if (body == nullptr || b.IsGone) {
                    continue;
                }
                // Counts the falls as they are set up: with one pair already gone, four are
                // started and the fourth to finish runs the reset.
                ++_fallsLeft;
                b.MoveTween.Kill();
                // The end lies 3 below the screen's bottom edge, so a bottom of -5 gives -8 and
                // the ball ends up out of sight.
                b.MoveTween = Engine::Rigidbody2DTweens::MoveY(
                                  *body, _bottomY - FALL_BELOW_SCREEN,
                                  Engine::Random::Range(_fallDurationMin, _fallDurationMax))
                                  .SetDelay(Engine::Random::Range(_fallDelayMin, _fallDelayMax))
                                  .SetEase(Engine::Ease::InQuad)
                                  .SetUpdate(Engine::TweenUpdateType::PhysicsStep)
                                  .OnComplete([this] {
                                      if (--_fallsLeft == 0) {
                                          SoftResetImmediate();
                                      }
                                  });
            }
            // With no ball left to fall, no tween would ever end, and `_resetting` would stay true
            // and block the level.
            if (_fallsLeft == 0) {
                SoftResetImmediate();
            }
        },
        false)
        .SetTarget(*this);
}

void Level168::CheckWin() {
    if (_won) {
        return;
    }
    // `_goneCount` grows by two for a pair, so six balls need three merges. Every entry in
    // `_balls` counts, so one without a partner would keep the win out of reach.
    if (_goneCount >= static_cast<int>(_balls.size())) {
        _won = true;
        Win(0.5f, 2.0f);
    }
}

// Rebuilds the opening state for all balls that have an object, merged ones included, so a failure
// also undoes the pairs made before it.
void Level168::SoftResetImmediate() {
    _resetting = false;
    _won = false;
    _goneCount = 0;
    for (BallItem& b : _balls) {
        Engine::SceneObject* object = b.T();
        if (object == nullptr) {
            continue;
        }
        // Running tweens have to end before the pose is written, or they would carry the ball away
        // again.
        for (Engine::Tween* tween : {&b.MoveTween, &b.DisableTween}) {
            if (tween->IsActive()) {
                tween->Kill(true);
            }
            *tween = {};
        }
        Engine::Transform& transform = object->GetTransform();
        Engine::Tweens::Kill(transform);
        Engine::Rigidbody2D* body = b.Rb.Get();
        if (body != nullptr) {
            Engine::Tweens::Kill(*body);
            // The body is taken out of the simulation while its pose is rewritten, so physics does
            // not act on a half-restored ball.
            body->SetSimulated(false);
        }
        object->SetActive(true);
        transform.SetPosition(b.StartPos);
        transform.SetEulerAngles(b.StartRot);
        transform.SetLocalScale(b.StartScale);
        if (body != nullptr) {
            body->SetBodyType(Engine::RigidbodyType2D::Dynamic);
            Halt(*body);
            body->SetPosition({b.StartPos.x, b.StartPos.y});
            // A fall that just completed (the reset runs from the last one's end) has queued its
            // final move for the next physics step; aim that move at the start as well.
            body->MovePosition({b.StartPos.x, b.StartPos.y});
            // fmod keeps the sign of its input, so negative angles are lifted into the range from
            // 0 to 360: -90 becomes 270, while 450 becomes 90.
            float degrees = std::fmod(b.StartRot.z, 360.0f);
            body->SetRotation(degrees < 0.0f ? degrees + 360.0f : degrees);
            body->SetSimulated(true);
            // Asleep, the ball rests at its start until something wakes it.
            body->Sleep();
        }
        b.IsMovingToPair = false;
        b.IsGone = false;
        SetSpriteShown(b, true);
        if (Engine::ParticleSystem* particle = b.Particle.Get()) {
            particle->Stop(true, Engine::ParticleStopBehavior::StopEmittingAndClear);
            particle->GetSceneObject().SetActive(false);
        }
        // Merged and fallen balls had their colliders switched off, and without them no later
        // contact would be noticed.
        EnableBallColliders(b);
        SetToucherActive(b, true);
    }
}

void Level168::SoftReset() {
    SoftResetImmediate();
}

}  // namespace Plumwick::Levels
