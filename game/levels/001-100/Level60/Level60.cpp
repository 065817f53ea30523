/*
 * Decides what happens when the ball reaches the wall: a slow hit makes it bounce, a fast one
 * breaks the wall and wins. Start subscribes to three emitters, for the wall, the right side and
 * the bottom of the breaking wall. The bouncing material is state carried between these events: a
 * slow hit puts it on the ball, and entering the right side or breaking the wall takes it off. On
 * a break the whole wall is swapped for two pieces, which are pushed away and fall a little later.
 */
#include "game/levels/001-100/Level60/Level60.h"

#include <sstream>
#include <string>
#include <utility>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "core/Utilities/ExtensionMethods.h"
#include "engine/audio/Audio.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/common/Managers/HapticPresetType.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/readers/GForceGyroBasedMovement.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

constexpr float BALL_MOVE_SECONDS = 0.2f;
constexpr float PIECES_FALL_DELAY = 0.5f;
// The sideways push as a multiple of the upward one: a magnitude of 5 gives the force (7.5, 5).
constexpr float PIECE_SIDEWAYS = 1.5f;

// Reaches each collider on the component's own object. A null material removes the one set before.
void SetMaterialOf(Engine::Component& component, std::shared_ptr<Engine::PhysicsMaterial2D> material) {
    for (Engine::Collider2D* collider : component.GetSceneObject().GetComponents<Engine::Collider2D>()) {
        collider->SetSharedMaterial(material);
    }
}

// A 2D vector as the engine writes one in a log line: "(x, y)" with two decimals.
std::string VectorText(const glm::vec2& v) {
    std::ostringstream text;
    // Fixed notation with precision 2 pads and rounds: 3 becomes 3.00 and 4.126 becomes 4.13.
    text.setf(std::ios::fixed);
    text.precision(2);
    text << '(' << v.x << ", " << v.y << ')';
    return text.str();
}

}  // namespace

void Level60::Start() {
    if (Tools::TriggerEmitter* wall = wallTE.Get()) {
        wall->onTriggerEnter2D.Subscribe(*this, &Level60::OnWallHit);
    }
    if (Tools::TriggerEmitter* right = rightSideTE.Get()) {
        right->onTriggerEnter2D.Subscribe(*this, &Level60::OnRightSideEntered);
    }
    if (Tools::TriggerEmitter* bottom = breakingWallBottomPointTE.Get()) {
        bottom->onCollisionEnter2D.Subscribe(*this, &Level60::OnWallBottomHit);
    }
}

void Level60::SetBallMaterial(std::shared_ptr<Engine::PhysicsMaterial2D> material) {
    if (Engine::Rigidbody2D* ball = ballRigidbody2D.Get()) {
        SetMaterialOf(*ball, std::move(material));
    }
}

void Level60::OnRightSideEntered(Engine::Collider2D& other) {
    if (other.GetSceneObject().CompareTag(BALL_TAG)) {
        // Ends the bounce that a slow hit has set up.
        SetBallMaterial(nullptr);
    }
}

void Level60::OnWallBottomHit(const Engine::Collision2D& collision) {
    if (collision.GetCollider().GetSceneObject().CompareTag(BALL_TAG)) {
        if (!slideSFX.empty()) {
            Engine::Audio::PlaySound(slideSFX);
        }
        PlayHaptic(HapticPresetType::SoftImpact);
    }
}

void Level60::OnWallHit(Engine::Collider2D& other) {
    Engine::Rigidbody2D* ball = ballRigidbody2D.Get();
    // Once the level is over, further hits are dropped, so the wall cannot be broken or won twice.
    if (!other.GetSceneObject().CompareTag(BALL_TAG) || ball == nullptr || IsOver()) {
        return;
    }
    const glm::vec2 velocity = ball->Velocity();
    Engine::Log::Info("ballRigidbody2D velocity : " + VectorText(velocity));
    // Only the speed counts, not the direction. With the default threshold of 4.8, a velocity of
    // (3, 4) has length 5 and breaks the wall, while (3, 3.5) has about 4.61 and bounces. A speed
    // exactly at the threshold breaks it.
    if (glm::length(velocity) < velocityThreshold) {
        SetBallMaterial(ballRigidbody2DBouncingMaterial);
        if (!bounceSFX.empty()) {
            Engine::Audio::PlaySound(bounceSFX);
        }
        PlayHaptic(HapticPresetType::LightImpact);
        if (!ballOuterEffects.empty() && ballOuterEffects.front()) {
            ballOuterEffects.front()->TriggerAnimation();
        }
        return;
    }
    // An earlier slow hit may have left the bouncing material on the ball.
    SetBallMaterial(nullptr);
    Engine::Log::Info("Level Completed!");
    BreakWall();
    // Tilt control and physics are taken off the ball before the sequence starts, so that neither
    // pulls against the tweens that move its transform.
    if (ballMovement) {
        ballMovement->SetEnabled(false);
    }
    ball->SetBodyType(Engine::RigidbodyType2D::Kinematic);
    ball->SetConstraints(Engine::RigidbodyConstraints2D::FreezeAll);
    ball->SetVelocity(glm::vec2(0.0f));
    Engine::Transform* moved = ballTransform.Get();
    const Engine::Transform* first = ballTransformFinalPoint.Get();
    const Engine::Transform* second = ballTransformFinalPoint2.Get();
    if (moved != nullptr && first != nullptr && second != nullptr) {
        // The moves run one after the other, 0.2 seconds to the first point and 0.2 to the second.
        // If a transform is missing the ball just stays where it stopped, and the win still
        // follows.
        Engine::Tweens::CreateSequence()
            .Append(Engine::TransformTweens::Move(*moved, first->Position(), BALL_MOVE_SECONDS)
                        .SetEase(Engine::Ease::OutQuad))
            .Append(Engine::TransformTweens::Move(*moved, second->Position(), BALL_MOVE_SECONDS)
                        .SetEase(Engine::Ease::OutQuad));
    }
    if (!breakSFX.empty()) {
        Engine::Audio::PlaySound(breakSFX);
    }
    PlayHaptic(HapticPresetType::RigidImpact);
    for (const auto& effect : ballOuterEffects) {
        if (effect) {
            effect->TriggerAnimation();
        }
    }
    Win(1.5f, 2.5f);
}

void Level60::BreakWall() {
    Engine::SceneObject* whole = boxObject.Get();
    Engine::SceneObject* broken = breakingWallObject.Get();
    // Both objects are needed for the swap. Without them no pieces fly, but the caller carries on
    // to the win.
    if (whole == nullptr || broken == nullptr) {
        return;
    }
    ExtensionMethods::ReplaceWith(*whole, *broken, false);
    const std::pair<Engine::Ref<Engine::Rigidbody2D>, float> pieces[] = {
        {breakingWallUpperPart, upperPartForceMagnitude}, {breakingWallLowerPart, lowerPartForceMagnitude}};
    for (const auto& [pieceRef, magnitude] : pieces) {
        if (Engine::Rigidbody2D* piece = pieceRef.Get()) {
            piece->AddForce({PIECE_SIDEWAYS * magnitude, magnitude}, Engine::ForceMode2D::Force);
            // The pieces bounce during the first half second; the delayed step below takes this
            // material off again.
            SetMaterialOf(*piece, ballRigidbody2DBouncingMaterial);
        }
    }
    const Engine::Ref<Engine::Rigidbody2D> upper = breakingWallUpperPart;
    const Engine::Ref<Engine::Rigidbody2D> lower = breakingWallLowerPart;
    // The callback holds copies of the two references and checks each when it runs, so a piece
    // destroyed during the delay is skipped. From then on the pieces fall with normal gravity.
    ExtensionMethods::WaitAndDo(*this, PIECES_FALL_DELAY, [upper, lower] {
        for (const Engine::Ref<Engine::Rigidbody2D>& pieceRef : {upper, lower}) {
            if (Engine::Rigidbody2D* piece = pieceRef.Get()) {
                piece->SetGravityScale(1.0f);
                SetMaterialOf(*piece, nullptr);
            }
        }
    });
}

}  // namespace Plumwick::Levels
