/*
 * Runs a hiding puzzle: the player's object is dragged to a target while casters look for it along
 * straight lines. Each update tests the lines of sight and the distance to the target, and either
 * result stops play through _isGameOver. Being seen plays a timed sequence that ends by putting
 * everything back and, after a short wait, clearing the flag; reaching the target leads to the win
 * and leaves it set. Bodies are dynamic only during a drag, and the poses and colours recorded in
 * Start are what the reset restores.
 */
#include "game/levels/201-300/Level224/Level224.h"

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "core/Utilities/ExtensionMethods.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/drag/DraggerWithPhysics.h"

namespace Plumwick::Levels {
namespace {

constexpr float SAME_POINT = 0.00001f;
constexpr float CAUGHT_PAUSE_SECONDS = 0.5f;
constexpr float FAIL_COLOR_SECONDS = 0.2f;
constexpr float BURST_SECONDS = 0.2f;
constexpr float RESET_AFTER_BURST_SECONDS = 0.5f;
constexpr float RESUME_AFTER_RESET_SECONDS = 0.2f;
constexpr float SLIDE_ONTO_TARGET_SECONDS = 0.2f;
constexpr float SIDE_COLOR_SECONDS = 0.15f;
constexpr float CASTER_VANISH_SECONDS = 0.3f;
constexpr float WIN_AFTER_SECONDS = 1.0f;
constexpr float RESET_COLOR_SECONDS = 0.1f;
constexpr float WIN_COLOR_DELAY = 0.5f;
constexpr float WIN_DELAY = 2.0f;

// Drops z, so objects drawn at different depths are still measured as lying in one plane.
glm::vec2 Planar(const glm::vec3& point) {
    return {point.x, point.y};
}

// The body still: no speed, no spin, moved only by code.
void Still(Engine::Rigidbody2D& body) {
    body.SetVelocity({0.0f, 0.0f});
    body.SetAngularVelocity(0.0f);
    body.SetBodyType(Engine::RigidbodyType2D::Kinematic);
}

}  // namespace

void Level224::Start() {
    // Recorded before any tween can change the casters, since ResetLevel writes these values back.
    for (RayCaster& caster : _rayCasters) {
        if (const Engine::SceneObject* node = caster.SceneNode.Get()) {
            caster.InitialScale = node->GetTransform().LocalScale();
        }
        if (const Engine::SpriteRenderer* picture = caster.Picture.Get()) {
            caster.InitialColor = picture->GetColor();
        }
    }
    InitDraggablePhysics(_playerObject);
    for (DraggableObject& box : _boxObjects) {
        InitDraggablePhysics(box);
    }
}

// Stores the starting state and hooks up the drag events. An object without a dragger or a node is
// left alone.
void Level224::InitDraggablePhysics(DraggableObject& object) {
    Tools::DraggerWithPhysics* dragger = object.Dragger.Get();
    const Engine::SceneObject* node = object.SceneNode.Get();
    if (dragger == nullptr || node == nullptr) {
        return;
    }
    object.Rb = node->GetComponent<Engine::Rigidbody2D>();
    // World position, to match the SetPosition call in ResetDraggableObject; the scale is local.
    object.InitialPosition = node->GetTransform().Position();
    object.InitialScale = node->GetTransform().LocalScale();
    if (const Engine::SpriteRenderer* picture = object.Picture.Get()) {
        object.InitialColor = picture->GetColor();
    }
    // The handlers capture this reference and not the DraggableObject, so they don't depend on
    // where that element lies in its container.
    const Engine::Ref<Engine::Rigidbody2D> body = object.Rb;
    dragger->onDragStarted.Subscribe([this, body] {
        if (Engine::Rigidbody2D* alive = body.Get(); alive != nullptr && !_isGameOver) {
            // Dynamic while carried, so that the body responds to collisions with what it is
            // dragged against. At rest it is kinematic and is not pushed by others.
            alive->SetBodyType(Engine::RigidbodyType2D::Dynamic);
        }
    });
    dragger->onDragEnded.Subscribe([this, body] {
        if (Engine::Rigidbody2D* alive = body.Get(); alive != nullptr && !_isGameOver) {
            // The drag's remaining velocity has to go, or the kinematic body would glide on after
            // it is let go.
            alive->SetVelocity({0.0f, 0.0f});
            alive->SetBodyType(Engine::RigidbodyType2D::Kinematic);
        }
    });
}

void Level224::Update() {
    if (_isGameOver) {
        return;
    }
    CheckRaycasts();
    CheckWinCondition();
}

// Gives the index of the first caster with a clear line to the player, or -1 when there is none or
// the player is missing.
int Level224::SeeingCaster() const {
    const Engine::SceneObject* player = _playerObject.SceneNode.Get();
    if (player == nullptr) {
        return -1;
    }
    const glm::vec2 target = Planar(player->GetTransform().Position());
    for (size_t i = 0; i < _rayCasters.size(); ++i) {
        const Engine::SceneObject* node = _rayCasters[i].SceneNode.Get();
        if (node == nullptr) {
            continue;
        }
        const glm::vec2 origin = Planar(node->GetTransform().Position());
        const glm::vec2 toPlayer = target - origin;
        const float distance = glm::length(toPlayer);
        // Normalises by hand to avoid dividing by zero when both are at the same point. A caster
        // at (0, 0) and a player at (3, 4) give distance 5 and direction (0.6, 0.8).
        const glm::vec2 direction = distance > SAME_POINT ? toPlayer / distance : glm::vec2(0.0f);
        const Engine::RaycastHit2D hit =
            Engine::Physics2D::Raycast(origin, direction, distance, _raycastMask);
        // Being hit is not enough: the collider must belong to the player's own object. If the ray
        // meets something else, that object hides the player from this caster.
        if (hit && &hit.collider->GetSceneObject() == player) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void Level224::CheckRaycasts() {
    if (SeeingCaster() >= 0) {
        TriggerFailSequence();
    }
}

void Level224::CheckWinCondition() {
    const Engine::SceneObject* player = _playerObject.SceneNode.Get();
    const Engine::SceneObject* target = _targetBox.SceneNode.Get();
    // The flag makes the win start once only; it is cleared again by the reset.
    if (player == nullptr || target == nullptr || _isPlayerInsideTarget) {
        return;
    }
    const float distance =
        glm::distance(Planar(player->GetTransform().Position()), Planar(target->GetTransform().Position()));
    // Strictly nearer than the reach, measured between centres, so the player need not be exactly
    // on the target.
    if (distance < TARGET_REACH) {
        _isPlayerInsideTarget = true;
        TriggerWinSequence();
    }
}

void Level224::TriggerFailSequence() {
    // Set before the draggers are stopped, so their drag handlers no longer touch the bodies, and
    // Update does not start this again on the next frame.
    _isGameOver = true;
    DisableAllDraggers();
    if (AnimationTrigger* outline = _playerObject.OutlineAnimation.Get()) {
        outline->TriggerAnimation();
    }
    Engine::SpriteRenderer* picture = _playerObject.Picture.Get();
    Engine::Sequence sequence = Engine::Tweens::CreateSequence();
    // With a picture the steps fall at 0.5 s for the colour, 1.2 s for the burst and 1.7 s for the
    // reset, and play resumes at 1.9 s. Without one, the colour step drops out and everything
    // after it comes 0.2 s earlier.
    sequence.AppendInterval(CAUGHT_PAUSE_SECONDS);
    if (picture != nullptr) {
        sequence.Append(Engine::RendererTweens::ToColor(*picture, _failColor, FAIL_COLOR_SECONDS));
    }
    sequence.AppendInterval(CAUGHT_PAUSE_SECONDS);
    // The burst's fade and shrink run on their own; the reset follows the burst by a fixed wait.
    sequence.AppendCallback([this] {
        Kit::PlaySoundOnce(explodeSFX);
        PlayHaptic(HapticPresetType::RigidImpact);
        // Looked up again, because this runs more than a second after the sequence was built.
        Engine::SceneObject* node = _playerObject.SceneNode.Get();
        if (Engine::ParticleSystem* burst = _playerExplodeParticle.Get()) {
            if (node != nullptr) {
                // The burst is moved to where the player was caught, which can be anywhere on the
                // field.
                burst->GetSceneObject().GetTransform().SetPosition(node->GetTransform().Position());
            }
            burst->Play();
        }
        if (Engine::SpriteRenderer* sprite = _playerObject.Picture.Get()) {
            Engine::RendererTweens::Fade(*sprite, 0.0f, BURST_SECONDS);
        }
        if (node != nullptr) {
            Engine::TransformTweens::Scale(node->GetTransform(), 0.0f, BURST_SECONDS)
                .SetEase(Engine::Ease::InBack);
        }
    });
    // Longer than the 0.2 s fade and shrink, so both are finished before the reset restores scale
    // and colour.
    sequence.AppendInterval(RESET_AFTER_BURST_SECONDS);
    sequence.AppendCallback([this] { ResetLevel(); });
    sequence.SetTarget(*this);
    sequence.Play();
}

void Level224::TriggerWinSequence() {
    // Stays set from here on, as no reset follows a win, so Update stays idle while the casters
    // vanish.
    _isGameOver = true;
    Kit::PlaySoundOnce(reachTargetSFX);
    PlayHaptic(HapticPresetType::SoftImpact);
    DisableAllDraggers();
    if (Tools::DraggerWithPhysics* dragger = _playerObject.Dragger.Get()) {
        dragger->isActive = false;
        dragger->ForceDragStop();
    }
    Engine::SceneObject* player = _playerObject.SceneNode.Get();
    const Engine::SceneObject* target = _targetBox.SceneNode.Get();
    if (player != nullptr && target != nullptr) {
        // The win is detected at a distance, so the player is slid the rest of the way to sit
        // exactly on the target.
        Engine::TransformTweens::Move(player->GetTransform(), target->GetTransform().Position(),
                                      SLIDE_ONTO_TARGET_SECONDS);
    }
    if (Engine::SpriteRenderer* picture = _playerObject.Picture.Get()) {
        Engine::RendererTweens::ToColor(*picture, _sideColor, SIDE_COLOR_SECONDS);
    }
    if (AnimationTrigger* outline = _targetBox.OutlineAnimation.Get()) {
        outline->TriggerAnimation();
    }
    // The casters all burst, fade and shrink together within 0.3 s.
    for (const RayCaster& caster : _rayCasters) {
        if (Engine::ParticleSystem* burst = caster.ExplodeParticle.Get()) {
            burst->Play();
        }
        if (Engine::SpriteRenderer* picture = caster.Picture.Get()) {
            Engine::RendererTweens::Fade(*picture, 0.0f, CASTER_VANISH_SECONDS);
        }
        if (Engine::SceneObject* node = caster.SceneNode.Get()) {
            Engine::TransformTweens::Scale(node->GetTransform(), 0.0f, CASTER_VANISH_SECONDS)
                .SetEase(Engine::Ease::InBack);
        }
    }
    // The wait of 1.0 s outlasts the slide and the vanishing, which take 0.3 s at most, before the
    // level is reported as won.
    ExtensionMethods::WaitAndDo(*this, WIN_AFTER_SECONDS, [this] { Win(WIN_COLOR_DELAY, WIN_DELAY); });
}

void Level224::DisableAllDraggers() {
    // The bodies are stilled here directly because the drag-end handler does nothing once
    // _isGameOver is set. A body caught in mid-drag would otherwise stay dynamic.
    auto stop = [](DraggableObject& object) {
        if (Tools::DraggerWithPhysics* dragger = object.Dragger.Get()) {
            dragger->ForceDragStop();
            dragger->SetEnabled(false);
        }
        if (Engine::Rigidbody2D* body = object.Rb.Get()) {
            Still(*body);
        }
    };
    stop(_playerObject);
    for (DraggableObject& box : _boxObjects) {
        stop(box);
    }
}

void Level224::ResetLevel() {
    ResetDraggableObject(_playerObject);
    for (DraggableObject& box : _boxObjects) {
        ResetDraggableObject(box);
    }
    for (const RayCaster& caster : _rayCasters) {
        if (Engine::SceneObject* node = caster.SceneNode.Get()) {
            // Tweens are killed before values are written; one still running would overwrite the
            // restored scale on its next step.
            Engine::Tweens::Kill(node->GetTransform());
            node->GetTransform().SetLocalScale(caster.InitialScale);
        }
        if (Engine::SpriteRenderer* picture = caster.Picture.Get()) {
            Engine::Tweens::Kill(*picture);
            picture->SetColor(caster.InitialColor);
        }
    }
    // Checks start again only after 0.2 s, which is longer than the 0.1 s colour return, so the
    // player looks normal before it can be caught again.
    ExtensionMethods::WaitAndDo(*this, RESUME_AFTER_RESET_SECONDS, [this] {
        _isGameOver = false;
        _isPlayerInsideTarget = false;
    });
}

void Level224::ResetDraggableObject(DraggableObject& object) {
    Engine::SceneObject* node = object.SceneNode.Get();
    if (node == nullptr) {
        return;
    }
    Engine::Transform& transform = node->GetTransform();
    // Killing comes first, so no leftover move or shrink can pull the object away from its
    // starting pose.
    Engine::Tweens::Kill(transform);
    transform.SetPosition(object.InitialPosition);
    transform.SetLocalScale(object.InitialScale);
    if (Engine::SpriteRenderer* picture = object.Picture.Get()) {
        Engine::Tweens::Kill(*picture);
        // The colour is blended back, not set at once. The tween ends at the full initial colour,
        // alpha included, which undoes the fade to 0 from the burst.
        Engine::RendererTweens::ToColor(*picture, object.InitialColor, RESET_COLOR_SECONDS);
    }
    if (Tools::DraggerWithPhysics* dragger = object.Dragger.Get()) {
        dragger->SetEnabled(true);
    }
    if (Engine::Rigidbody2D* body = object.Rb.Get()) {
        // The object was moved by code, so its body is left at rest and kinematic until the next
        // drag makes it dynamic.
        Still(*body);
    }
}

}  // namespace Plumwick::Levels
