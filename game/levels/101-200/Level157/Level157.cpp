/*
 * Plays tap-and-chain attempts over the triangles found in the scene. Start records each
 * triangle's parts and starting state, then wires its touch and trigger events by index. A tap
 * launches one triangle, Update moves whatever is flying, and a trigger contact either hands the
 * flight to the triangle that was hit or ends it at a wall. Shatter counts the broken ones and
 * decides between winning, flying on and a shake, after which SoftReset writes the recorded state
 * back. The _won and _resetting flags stop movement and input in the meantime.
 */
#include "game/levels/101-200/Level157/Level157.h"

#include <cmath>

#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {

glm::vec2 Level157::GetMoveDir(const Engine::Transform& transform) {
    const glm::vec3 up = transform.Up();
    const float length = std::sqrt(up.x * up.x + up.y * up.y);
    // A transform facing along the depth axis leaves almost nothing of its up vector in the plane,
    // and dividing by that length would turn rounding noise into a direction. Turned by 90 degrees
    // about the depth axis, up is (-1, 0) and the result is (1, 0), a flight to the right.
    if (length > 0.0001f) {
        return -glm::vec2(up.x, up.y) / length;
    }
    return {0.0f, 1.0f};
}

void Level157::Start() {
    _shatteredCount = 0;
    _won = false;
    _inputLocked = false;
    _resetting = false;
    // Has to run before the listeners are wired: they hold an index into _triangles, which stays
    // valid because no entry is added or removed afterwards.
    CacheTriangles();
    for (size_t i = 0; i < _triangles.size(); ++i) {
        if (Tools::Toucher* toucher = _triangles[i].Toucher.Get()) {
            Keep(toucher->onClick.Listen([this, i] { OnTriangleTouched(i); }));
        }
        if (Tools::TriggerEmitter* trigger = _triangles[i].Trigger.Get()) {
            Keep(trigger->onTriggerEnter2D.Listen(
                [this, i](Engine::Collider2D& other) { OnTriangleTriggered(i, other); }));
        }
    }
}

// An object counts as a triangle when it has a Toucher. Its other components may be missing, so
// later code checks each one before use. Without _trianglesParent the search starts at the level's
// own object.
void Level157::CacheTriangles() {
    _triangles.clear();
    Engine::Transform* parent = _trianglesParent.Get();
    Engine::SceneObject& root = parent != nullptr ? parent->GetSceneObject() : GetSceneObject();
    for (Tools::Toucher* toucher : root.GetComponentsInChildren<Tools::Toucher>(true)) {
        Engine::SceneObject& object = toucher->GetSceneObject();
        Triangle triangle;
        triangle.T = &object.GetTransform();
        triangle.Toucher = toucher;
        triangle.Trigger = object.GetComponent<Tools::TriggerEmitter>();
        triangle.Sprite = object.GetComponent<Engine::SpriteRenderer>();
        triangle.Particle = object.GetComponentInChildren<Engine::ParticleSystem>(true);
        triangle.Col = object.GetComponent<Engine::Collider2D>();
        triangle.Dir = GetMoveDir(object.GetTransform());
        // SoftReset writes these values back, so they must be read before anything moves. A
        // missing component is recorded as off.
        triangle.StartPos = object.GetTransform().Position();
        triangle.StartRot = object.GetTransform().Rotation();
        triangle.StartScale = object.GetTransform().LocalScale();
        triangle.StartSpriteEnabled = triangle.Sprite && triangle.Sprite->Enabled();
        triangle.StartParticleActive = triangle.Particle && triangle.Particle->GetSceneObject().ActiveSelf();
        triangle.StartColliderEnabled = triangle.Col && triangle.Col->Enabled();
        _triangles.push_back(std::move(triangle));
    }
}

// Viewport coordinates run from 0 to 1 across the view, so x = 1.02 lies past the right edge. The
// test takes the triangle's position, not its outline, so part of the shape may be outside before
// it counts. Without a main camera nothing is out of view.
bool Level157::OutOfView(const Triangle& triangle) const {
    const Engine::Camera* camera = Engine::Camera::Main();
    const Engine::Transform* transform = triangle.T.Get();
    if (camera == nullptr || transform == nullptr) {
        return false;
    }
    const glm::vec3 viewport = camera->WorldToViewportPoint(transform->Position());
    return viewport.x < 0.0f || viewport.x > 1.0f || viewport.y < 0.0f || viewport.y > 1.0f;
}

void Level157::Update() {
    if (_won || _resetting) {
        return;
    }
    // Scaling by the frame time keeps the speed independent of the frame rate: at 6 units per
    // second, a frame of 1/60 second moves a triangle 0.1 units.
    const float step = _moveSpeed * Engine::Time::DeltaTime();
    for (Triangle& triangle : _triangles) {
        Engine::Transform* transform = triangle.T.Get();
        if (!triangle.IsMoving || triangle.IsShattered || transform == nullptr) {
            continue;
        }
        glm::vec3 position = transform->Position();
        position.x += triangle.Dir.x * step;
        position.y += triangle.Dir.y * step;
        transform->SetPosition(position);
        // A triangle that got past every wall would fly on for good and the attempt would never
        // end: leaving the view counts as a wall hit.
        if (OutOfView(triangle)) {
            Shatter(triangle, true);
            // Shatter may just have won the level or begun the reset; going on would move the
            // remaining triangles after the attempt is over.
            if (_won || _resetting) {
                return;
            }
        }
    }
}

// _inputLocked is set here and cleared in SoftReset, so an attempt gets one launch, and later taps
// are dropped even when the tapped triangle is still whole.
void Level157::OnTriangleTouched(size_t index) {
    Triangle& triangle = _triangles[index];
    if (_won || _resetting || _inputLocked || triangle.IsShattered || triangle.IsMoving) {
        return;
    }
    Kit::PlaySoundOnce(_teleport);
    PlayHaptic(HapticPresetType::LightImpact);
    _inputLocked = true;
    if (const Engine::Transform* transform = triangle.T.Get()) {
        triangle.Dir = GetMoveDir(*transform);
    }
    StartMoving(triangle);
}

// Shared by the tap and by a hit from another triangle. A call for one that already flies changes
// nothing, and the toucher goes off for the rest of the attempt.
void Level157::StartMoving(Triangle& triangle) {
    if (!triangle.T || triangle.IsShattered || triangle.IsMoving) {
        return;
    }
    triangle.IsMoving = true;
    if (Tools::Toucher* toucher = triangle.Toucher.Get()) {
        toucher->isActive = false;
    }
}

Level157::Triangle* Level157::FindTriangle(const Engine::Transform& transform) {
    for (Triangle& triangle : _triangles) {
        if (triangle.T.Get() == &transform) {
            return &triangle;
        }
    }
    return nullptr;
}

// Only a flying triangle acts on a contact, so the resting one's own event is ignored. Should that
// event arrive after the flight was handed over, the hitter is already marked as shattered and
// fails the test below, so one contact cannot pass the flight back.
void Level157::OnTriangleTriggered(size_t index, Engine::Collider2D& other) {
    Triangle& triangle = _triangles[index];
    if (_won || _resetting || !triangle.T || triangle.IsShattered || !triangle.IsMoving) {
        return;
    }
    if (Triangle* hit = FindTriangle(other.GetTransform()); hit != nullptr && !hit->IsShattered) {
        if (const Engine::Transform* transform = hit->T.Get()) {
            hit->Dir = GetMoveDir(*transform);
        }
        StartMoving(*hit);
        Shatter(triangle, false);
    } else if (other.GetSceneObject().CompareTag(_wallTag)) {
        Shatter(triangle, true);
    }
}

// fromWall tells the end of a chain from a hand-over: after a hit on another triangle the flight
// goes on, so whole triangles left over are no reason to reset. IsShattered turns repeated calls
// away, which keeps the count at one per triangle.
void Level157::Shatter(Triangle& triangle, bool fromWall) {
    Engine::Transform* transform = triangle.T.Get();
    if (transform == nullptr || triangle.IsShattered) {
        return;
    }
    triangle.IsMoving = false;
    triangle.IsShattered = true;
    // The picture and the collider go at once, but the object stays active until the delayed hide
    // so that shards below it can play.
    if (Engine::SpriteRenderer* sprite = triangle.Sprite.Get()) {
        sprite->SetEnabled(false);
    }
    if (Engine::Collider2D* collider = triangle.Col.Get()) {
        collider->SetEnabled(false);
    }
    if (Tools::TriggerEmitter* trigger = triangle.Trigger.Get()) {
        trigger->isActive = false;
    }
    if (Tools::Toucher* toucher = triangle.Toucher.Get()) {
        toucher->isActive = false;
    }
    if (Engine::ParticleSystem* particle = triangle.Particle.Get()) {
        particle->GetSceneObject().SetActive(true);
        particle->Play();
        Kit::PlaySoundOnce(_break_scifi);
        PlayHaptic(HapticPresetType::MediumImpact);
    }
    const Engine::Ref<Engine::Transform> shattered = triangle.T;
    // The target ties this call to the transform, so the Kill in ShakeLeftAndReset reaches it.
    // Left pending, a hide from the last shatter would fall due about when the default 0.5 second
    // shake ends and could switch off a triangle that SoftReset has just brought back.
    Engine::Tweens::DelayedCall(
        HIDE_AFTER_SHATTER_SECONDS,
        [shattered] {
            if (Engine::Transform* alive = shattered.Get()) {
                alive->GetSceneObject().SetActive(false);
            }
        },
        false)
        .SetTarget(*transform);
    ++_shatteredCount;
    // The win is settled before the wall test, so the last triangle may break on a wall: with five
    // triangles, the fifth shatter brings the count to 5 and wins.
    if (_shatteredCount >= static_cast<int>(_triangles.size()) && !_won) {
        _won = true;
        Win(0.5f, 2.0f);
        Kit::PlaySoundOnce(_explosion);
        PlayHaptic(HapticPresetType::MediumImpact);
        return;
    }
    if (fromWall) {
        for (const Triangle& other : _triangles) {
            if (!other.IsShattered) {
                ShakeLeftAndReset();
                return;
            }
        }
    }
}

void Level157::ShakeLeftAndReset() {
    if (_resetting || _won) {
        return;
    }
    // Set first, since Update and both event handlers stop on it: a triangle still in flight is no
    // longer carried on while the shake plays.
    _resetting = true;
    for (Triangle& triangle : _triangles) {
        Engine::Transform* transform = triangle.T.Get();
        if (transform == nullptr) {
            continue;
        }
        Engine::Tweens::Kill(*transform, true);
        if (!triangle.IsShattered) {
            Engine::TransformTweens::ShakePosition(*transform, _leftShakeDuration,
                                                   {_leftShakeStrengthX, 0.0f, 0.0f}, _leftShakeVibrato,
                                                   90.0f, false, true);
        }
    }
    // The reset waits exactly as long as the shake, and the level may be gone by then, so the
    // callback asks the reference first.
    const Engine::Ref<Level157> self(this);
    Engine::Tweens::DelayedCall(
        _leftShakeDuration,
        [self] {
            if (Level157* level = self.Get()) {
                level->SoftReset();
            }
        },
        false);
}

void Level157::SoftReset() {
    for (Triangle& triangle : _triangles) {
        Engine::Transform* transform = triangle.T.Get();
        if (transform == nullptr) {
            continue;
        }
        // The hide after a shatter may have switched the object off.
        transform->GetSceneObject().SetActive(true);
        // Tweens must end before the pose is written, or a leftover shake could move the triangle
        // off its start again.
        Engine::Tweens::Kill(*transform, true);
        transform->SetPosition(triangle.StartPos);
        transform->SetRotation(triangle.StartRot);
        transform->SetLocalScale(triangle.StartScale);
        triangle.IsMoving = false;
        triangle.IsShattered = false;
        // Taken after the rotation is restored, because the direction is derived from it.
        triangle.Dir = GetMoveDir(*transform);
        if (Engine::SpriteRenderer* sprite = triangle.Sprite.Get()) {
            sprite->SetEnabled(triangle.StartSpriteEnabled);
        }
        if (Engine::ParticleSystem* particle = triangle.Particle.Get()) {
            // Shards still in the air would otherwise carry over into the new attempt.
            particle->Stop(true, Engine::ParticleStopBehavior::StopEmittingAndClear);
            particle->Clear(true);
            particle->GetSceneObject().SetActive(triangle.StartParticleActive);
        }
        if (Engine::Collider2D* collider = triangle.Col.Get()) {
            collider->SetEnabled(triangle.StartColliderEnabled);
        }
        if (Tools::TriggerEmitter* trigger = triangle.Trigger.Get()) {
            trigger->isActive = true;
        }
        if (Tools::Toucher* toucher = triangle.Toucher.Get()) {
            toucher->isActive = true;
        }
    }
    // Cleared after the loop, so that movement and input resume on triangles that are fully
    // restored.
    _shatteredCount = 0;
    _inputLocked = false;
    _resetting = false;
}

}  // namespace Plumwick::Levels
