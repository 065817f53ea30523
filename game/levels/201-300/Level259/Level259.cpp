/*
 * Reacts to what the ball's trigger meets: a wall starts the burst and reset, the goal starts the
 * launch and win. Both ways switch input off first and then run as a chain of timed waits and
 * tweens. The reset chain switches input back on as its last step, while the win chain leaves it
 * off. References are looked up again inside the callbacks, and an empty one skips its step or
 * takes a shorter way.
 */
#include "game/levels/201-300/Level259/Level259.h"

#include <glm/vec3.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "core/Utilities/ExtensionMethods.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

constexpr float DEATH_FADE_SECONDS = 0.5f;
constexpr float RESET_DELAY = 1.5f;
constexpr float SLIDE_HOME_SECONDS = 0.5f;
constexpr float PAUSE_BEFORE_FADE_IN = 0.5f;
constexpr float FADE_IN_SECONDS = 0.25f;
constexpr float LAUNCH_DELAY = 0.5f;
constexpr float LAUNCH_DROP = 5.0f;
constexpr float LAUNCH_SECONDS = 1.0f;
constexpr float WIN_SLIDE_DELAY = 1.0f;
constexpr float WIN_SLIDE_SECONDS = 1.0f;

}  // namespace

void Level259::Start() {
    if (Tools::TriggerEmitter* ball = _ballTrigger.Get()) {
        ball->onTriggerEnter2D.Subscribe([this](Engine::Collider2D& other) { OnBallTriggerEnter(other); });
    }
}

void Level259::OnBallTriggerEnter(Engine::Collider2D& other) {
    // The maze still moves after the win, when it slides home, so a wall crossing the ball by then
    // must not burst it.
    if (_isLevelComplete) {
        return;
    }
    const Engine::SceneObject& object = other.GetSceneObject();
    if (object.CompareTag(WALL_TAG)) {
        BallDeath();
    } else if (object.CompareTag(GOAL_TAG)) {
        LevelComplete();
    }
}

// The maze and the ball's trigger are switched together. With the trigger off, walls that pass the
// ball on the slide home cannot start a second burst.
void Level259::SetInputActive(bool active) {
    if (Tools::Dragger* maze = _levelWallsDragger.Get()) {
        maze->isActive = active;
    }
    if (Tools::TriggerEmitter* ball = _ballTrigger.Get()) {
        ball->isActive = active;
    }
}

// Play resumes about 2.75 seconds after the touch: 1.5 until the slide, 0.5 sliding, 0.5 pause and
// 0.25 fading in.
void Level259::BallDeath() {
    Kit::PlaySoundOnce(_explodeSFX);
    PlayHaptic(HapticPresetType::Failure);
    if (Tools::Dragger* maze = _levelWallsDragger.Get()) {
        // Ends the drag in progress, so the maze stays where it touched the ball instead of
        // following the finger until the reset.
        maze->CancelDrag(false);
    }
    SetInputActive(false);
    if (Engine::SpriteRenderer* sprite = _ballSprite.Get()) {
        Engine::RendererTweens::Fade(*sprite, 0.0f, DEATH_FADE_SECONDS);
    }
    if (Engine::ParticleSystem* particles = _explodeParticles.Get()) {
        particles->Play();
    }
    ExtensionMethods::WaitAndDo(*this, RESET_DELAY, [this] { LevelReset(); });
}

void Level259::LevelReset() {
    Tools::Dragger* maze = _levelWallsDragger.Get();
    if (maze == nullptr) {
        return;
    }
    // The world origin is the maze's resting place, so this brings the walls and the goal back to
    // where they were built.
    Engine::TransformTweens::Move(maze->GetSceneObject().GetTransform(), glm::vec3(0.0f), SLIDE_HOME_SECONDS)
        .OnComplete([this] {
            ExtensionMethods::WaitAndDo(*this, PAUSE_BEFORE_FADE_IN, [this] {
                Engine::SpriteRenderer* sprite = _ballSprite.Get();
                if (sprite == nullptr) {
                    // Without a sprite there is no fade to wait for, so input returns at once.
                    SetInputActive(true);
                    return;
                }
                Engine::RendererTweens::Fade(*sprite, 1.0f, FADE_IN_SECONDS).OnComplete([this] {
                    SetInputActive(true);
                });
            });
        });
}

// Both waits below start together. The ball moves from 0.5 to 1.5 seconds and the maze slides from
// 1.0 to 2.0, so the two overlap, and Win follows the slide.
void Level259::LevelComplete() {
    _isLevelComplete = true;
    Kit::PlaySoundOnce(_launchSFX);
    PlayHaptic(HapticPresetType::Success);
    SetInputActive(false);
    if (AnimationTrigger* outline = _ballOutlineAnimation.Get()) {
        outline->TriggerAnimation();
    }
    ExtensionMethods::WaitAndDo(*this, LAUNCH_DELAY, [this] {
        if (Engine::SpriteRenderer* sprite = _ballSprite.Get()) {
            Engine::Transform& ball = sprite->GetSceneObject().GetTransform();
            // The launch goes downwards, 5 units below wherever the ball is when the wait ends.
            Engine::TransformTweens::LocalMoveY(ball, ball.LocalPosition().y - LAUNCH_DROP, LAUNCH_SECONDS);
        }
    });
    ExtensionMethods::WaitAndDo(*this, WIN_SLIDE_DELAY, [this] {
        Tools::Dragger* maze = _levelWallsDragger.Get();
        if (maze == nullptr) {
            Win(0.5f, 2.0f);
            return;
        }
        Engine::TransformTweens::Move(maze->GetSceneObject().GetTransform(), glm::vec3(0.0f),
                                      WIN_SLIDE_SECONDS)
            .OnComplete([this] { Win(0.5f, 2.0f); });
    });
}

}  // namespace Plumwick::Levels
