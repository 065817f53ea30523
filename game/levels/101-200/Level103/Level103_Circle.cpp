/*
 * Decides what happens to a circle from the moment it is sent off. StartMoving sets the mover's
 * flag, the trigger emitter then reports each collider entered to TriggerEnter2D, and the mover
 * reports the end of the path to OnReachLastWaypoint. A burst sets _isExploded, which blocks
 * further moves and contacts until Reset or Init clears it. The circle does not reset itself after
 * a wrong move: it raises OnNeedReset after a delay and leaves the rest to the listener.
 */
#include "game/levels/101-200/Level103/Level103_Circle.h"

#include <cmath>

#include "core/Animations/AnimationTrigger.h"
#include "core/Utilities/ExtensionMethods.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "game/levels/101-200/Level103/Level103Sound.h"
#include "game/levels/101-200/Level103/Level103_Block.h"
#include "game/levels/101-200/Level103/Level103_Wall.h"
#include "game/levels/101-200/Level103/Level103_WaypointMover.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/trace/TraceMaker.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

// These must equal the tags that Level103Scene.cpp puts on walls and blocks; a collider with
// another tag is ignored.
constexpr const char* WALL_TAG = "CustomTag1";
constexpr const char* BLOCK_TAG = "CustomTag2";

}  // namespace

// The comparison is strict in each channel: a difference of 0.09 matches, and 0.12 in one channel
// alone is enough to fail.
bool Level103_Circle::ColorsMatch(const Engine::Color& a, const Engine::Color& b) {
    return std::abs(a.r - b.r) < COLOR_TOLERANCE && std::abs(a.g - b.g) < COLOR_TOLERANCE &&
           std::abs(a.b - b.b) < COLOR_TOLERANCE;
}

bool Level103_Circle::Equals(const Engine::Color& color) const {
    const Engine::SpriteRenderer* sprite = _spriteRenderer.Get();
    return sprite != nullptr && ColorsMatch(sprite->GetColor(), color);
}

Level103_WaypointMover* Level103_Circle::WaypointMover() const {
    return _waypointMover.Get();
}

Tools::Toucher* Level103_Circle::Toucher() const {
    return _toucher.Get();
}

bool Level103_Circle::IsMoving() const {
    const Level103_WaypointMover* mover = _waypointMover.Get();
    return mover != nullptr && mover->IsMoving();
}

bool Level103_Circle::IsAtPathEnd() const {
    const Level103_WaypointMover* mover = _waypointMover.Get();
    return mover != nullptr && mover->IsAtEnd();
}

void Level103_Circle::Start() {
    Init();
}

// Runs from Start, so the references have to be assigned before then; an emitter or mover that is
// null is not listened to.
void Level103_Circle::Init() {
    _isExploded = false;
    // Each init replaces the handlers of the one before.
    if (Tools::TriggerEmitter* emitter = _triggerEmitter.Get()) {
        _triggerEntered = emitter->onTriggerEnter2D.Listen(*this, &Level103_Circle::TriggerEnter2D);
    }
    if (Level103_WaypointMover* mover = _waypointMover.Get()) {
        _lastWaypointReached =
            mover->OnReachLastWaypoint.Listen(*this, &Level103_Circle::OnReachLastWaypoint);
    }
}

void Level103_Circle::StartMoving() {
    if (IsMoving() || _isExploded || IsAtPathEnd()) {
        return;
    }
    Level103Sound::Restart(dropSFX);
    PlayHaptic(HapticPresetType::LightImpact);
    if (AnimationTrigger* outline = _outlineAnimation.Get()) {
        outline->TriggerAnimation();
    }
    if (Level103_WaypointMover* mover = _waypointMover.Get()) {
        mover->_isMoving = true;
    }
}

void Level103_Circle::TriggerEnter2D(Engine::Collider2D& other) {
    // A burst hides the sprite but leaves the collider on, so contacts can still arrive. Without
    // this check a second one could play the burst again and schedule another reset.
    if (_isExploded) {
        return;
    }
    Engine::SceneObject& object = other.GetSceneObject();
    if (object.CompareTag(WALL_TAG)) {
        const Level103_Wall* wall = object.GetComponent<Level103_Wall>();
        if (wall == nullptr) {
            return;
        }
        if (Equals(wall->CurrentColor())) {
            Level103Sound::Restart(bounceSFX);
            if (AnimationTrigger* outline = _outlineAnimation.Get()) {
                outline->TriggerAnimation();
            }
            return;
        }
        Explode();
        PlayBurst();
        // The delay leaves the burst on screen for half a second before the reset is asked for.
        ExtensionMethods::WaitAndDo(*this, WALL_RESET_DELAY, [this] { OnNeedReset.Invoke(); });
        return;
    }
    if (object.CompareTag(BLOCK_TAG)) {
        Level103_Block* block = object.GetComponent<Level103_Block>();
        if (block == nullptr) {
            return;
        }
        PlayBurst();
        const bool match = Equals(block->Color());
        Explode();
        if (match) {
            // In this scene the block has the same explode sound group as the circle, so its
            // restart cuts off the sound the circle has just begun.
            block->Explode();
            OnBlockMatched.Invoke();
        } else {
            ExtensionMethods::WaitAndDo(*this, BLOCK_RESET_DELAY, [this] { OnNeedReset.Invoke(); });
        }
    }
}

void Level103_Circle::PlayBurst() {
    if (Engine::ParticleSystem* burst = _circleExploveParticle.Get()) {
        burst->Play();
    }
}

void Level103_Circle::Explode() {
    Level103Sound::Restart(explodeSFX);
    PlayHaptic(HapticPresetType::RigidImpact);
    if (Tools::TraceMaker* trace = _traceMaker.Get()) {
        trace->SetEnabled(false);
    }
    if (Level103_WaypointMover* mover = _waypointMover.Get()) {
        // Stops the circle where it burst, so it does not travel on unseen to its last waypoint.
        mover->_isMoving = false;
    }
    _isExploded = true;
    if (Engine::SpriteRenderer* sprite = _spriteRenderer.Get()) {
        sprite->SetEnabled(false);
    }
}

void Level103_Circle::OnReachLastWaypoint() {
    if (!_isTargetColor) {
        return;
    }
    Level103Sound::Restart(winSFX);
    PlayHaptic(HapticPresetType::Success);
    if (AnimationTrigger* outline = _outlineAnimation.Get()) {
        // Wakes tweens that were paused on the outline trigger; it starts no new animation.
        Engine::Tweens::Resume(*outline);
    }
}

void Level103_Circle::Reset() {
    _isExploded = false;
    if (Tools::TraceMaker* trace = _traceMaker.Get()) {
        trace->SetEnabled(true);
    }
    if (Level103_WaypointMover* mover = _waypointMover.Get()) {
        mover->ResetPosition();
    }
    // A burst circle is hidden with its alpha still up, so the alpha is set to 0 first and the
    // fade below has something to raise. A circle that did not burst skips this and stays visible
    // throughout, because its fade starts from the alpha it already has.
    if (Engine::SpriteRenderer* sprite = _spriteRenderer.Get(); sprite != nullptr && !sprite->Enabled()) {
        Engine::Color color = sprite->GetColor();
        color.a = 0.0f;
        sprite->SetColor(color);
        sprite->SetEnabled(true);
    }
    if (AnimationTrigger* fadeIn = _fadeInAnimation.Get()) {
        fadeIn->TriggerAnimation();
    }
}

}  // namespace Plumwick::Levels
