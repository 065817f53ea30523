/*
 * Runs a physics puzzle in which a circle pops on touching a triangle, and the last pop brings out
 * a gold shape that leads to the win. Start subscribes to each dragger by index; a contact goes
 * from OnCollisionEnter through GetObjectByCollider and HandleCollision to DestroyCircle. When
 * _totalCircleCount reaches zero, PlayGoldSequence runs, and its last callback is LevelComplete.
 * Bodies are kinematic at rest and dynamic while held, and IsDestroyed and _isLevelCompleted shut
 * out events that come too late.
 */
#include "game/levels/201-300/Level219/Level219.h"

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/Audio.h"
#include "engine/math/Random.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/MaterialTweens.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/drag/DraggerWithPhysics.h"
#include "game/levels/kit/shapes/DraggedShapeParts.h"

namespace Plumwick::Levels {
namespace {

constexpr float POP_FADE_SECONDS = 0.2f;
constexpr float GOLD_START_SCALE = 0.5f;
constexpr float GOLD_MOVE_SECONDS = 1.0f;
constexpr float PUSH_SECONDS = 1.0f;
constexpr float WAIT_BEFORE_WIN_SECONDS = 1.0f;
// Below this length a point counts as the origin itself, where dividing by the length would give
// no usable direction.
constexpr float AT_ORIGIN = 0.00001f;
constexpr float WIN_COLOR_DELAY = 0.5f;
constexpr float WIN_DELAY = 2.0f;

// A direction in the plane for a shape standing on the origin: a random point of the unit disc,
// drawn again in the rare case it is the middle itself.
glm::vec2 RandomPlanarDirection() {
    for (;;) {
        const glm::vec2 point = Engine::Random::InsideUnitCircle();
        if (glm::length(point) > AT_ORIGIN) {
            return glm::normalize(point);
        }
    }
}

}  // namespace

void Level219::DraggableObject::FillFromDragger() {
    FillDraggedShapeParts(Dragger, Picture, OutlineAnimation, PhysicsBody);
}

// Moves a point inside the push radius straight outwards onto the circle and keeps its z. With a
// radius of 2, (0.6, 0.8) has length 1 and becomes (1.2, 1.6). A point on or beyond the radius
// comes back unchanged, which PushAwayFromCentre uses to tell that no move is needed.
glm::vec3 Level219::PushTarget(const glm::vec3& position) const {
    const glm::vec2 planar(position.x, position.y);
    const float distance = glm::length(planar);
    if (distance >= _pushRadius) {
        return position;
    }
    const glm::vec2 direction = distance < AT_ORIGIN ? RandomPlanarDirection() : planar / distance;
    return glm::vec3(direction * _pushRadius, position.z);
}

void Level219::Start() {
    if (Engine::SpriteRenderer* gold = _goldSpriteRenderer.Get()) {
        // Kept for PlayGoldSequence, which writes the shine through this pointer; it is set only
        // when there is a gold sprite, the same condition that method checks first.
        _goldMaterial = &gold->GetMaterial();
        gold->GetSceneObject().SetActive(false);
    }
    // Counted from the list, so adding a circle there is enough. The list needs at least one, as
    // the gold sequence starts from a circle's pop.
    _totalCircleCount = 0;
    for (const DraggableObject& record : _draggableObjects) {
        if (record.Type == ObjectType::Circle) {
            ++_totalCircleCount;
        }
    }
    for (size_t i = 0; i < _draggableObjects.size(); ++i) {
        DraggableObject& record = _draggableObjects[i];
        // Has to come before the body is read below, since PhysicsBody is one of the fields handed
        // over to be filled.
        record.FillFromDragger();
        if (Engine::Rigidbody2D* body = record.PhysicsBody.Get()) {
            // Contacts do not push a kinematic body, so resting shapes hold their places when a
            // held one bumps into them.
            body->SetBodyType(Engine::RigidbodyType2D::Kinematic);
        }
        Tools::DraggerWithPhysics* dragger = record.Dragger.Get();
        // A record without a dragger gets no events, and GetObjectByCollider passes over it too,
        // so it takes no part in collisions.
        if (dragger == nullptr) {
            continue;
        }
        // Callbacks carry the index and look the record up on each event, so the order of
        // _draggableObjects must stay as it is after Start.
        dragger->onDragStarted.Subscribe([this, i] { OnDragStarted(i); });
        dragger->onDragEnded.Subscribe([this, i] { OnDragEnded(i); });
        dragger->onCollisionEnter.Subscribe(
            [this, i](const Engine::Collision2D& collision) { OnCollisionEnter(i, collision); });
    }
}

void Level219::OnDragStarted(size_t index) {
    const DraggableObject& record = _draggableObjects[index];
    Engine::Rigidbody2D* body = record.PhysicsBody.Get();
    if (_isLevelCompleted || record.IsDestroyed || body == nullptr) {
        return;
    }
    // Dynamic for the length of the drag, so that the held shape reacts to contacts with the
    // kinematic ones; OnDragEnded turns it back.
    body->SetBodyType(Engine::RigidbodyType2D::Dynamic);
}

void Level219::OnDragEnded(size_t index) {
    const DraggableObject& record = _draggableObjects[index];
    Engine::Rigidbody2D* body = record.PhysicsBody.Get();
    if (_isLevelCompleted || record.IsDestroyed || body == nullptr) {
        return;
    }
    // A released shape stops dead, so it never drifts into another by itself.
    body->SetAngularVelocity(0.0f);
    body->SetVelocity({0.0f, 0.0f});
    // A kinematic body still moves by its velocity, so changing the type without the zeroing above
    // would not stop it.
    body->SetBodyType(Engine::RigidbodyType2D::Kinematic);
}

void Level219::OnCollisionEnter(size_t index, const Engine::Collision2D& collision) {
    DraggableObject& self = _draggableObjects[index];
    if (_isLevelCompleted || self.IsDestroyed) {
        return;
    }
    DraggableObject* other = GetObjectByCollider(collision);
    // If both shapes report the same contact, the second report ends here or at the check above,
    // because the circle is already marked as destroyed.
    if (other != nullptr && !other->IsDestroyed) {
        HandleCollision(self, *other);
    }
}

// Finds the record whose dragger sits on the very transform that was hit, compared by address.
// Anything without a record gives null, and OnCollisionEnter ignores it.
Level219::DraggableObject* Level219::GetObjectByCollider(const Engine::Collision2D& collision) {
    const Engine::Transform* otherTransform = &collision.GetTransform();
    for (DraggableObject& record : _draggableObjects) {
        const Tools::DraggerWithPhysics* dragger = record.Dragger.Get();
        if (dragger != nullptr && &dragger->GetSceneObject().GetTransform() == otherTransform) {
            return &record;
        }
    }
    return nullptr;
}

void Level219::HandleCollision(DraggableObject& a, DraggableObject& b) {
    if (a.Type == b.Type) {
        return;
    }
    // Equal types have already returned, so a square here has met another kind: both outlines
    // flash and nothing is destroyed. This must precede the last line, which looks only at a to
    // choose the circle.
    if (a.Type == ObjectType::Square || b.Type == ObjectType::Square) {
        for (const DraggableObject* record : {&a, &b}) {
            if (AnimationTrigger* outline = record->OutlineAnimation.Get()) {
                outline->TriggerAnimation();
            }
        }
        return;
    }
    // A circle and a triangle: the circle pops, whichever of the two moved.
    DestroyCircle(a.Type == ObjectType::Circle ? a : b);
}

void Level219::DestroyCircle(DraggableObject& circle) {
    if (circle.IsDestroyed) {
        return;
    }
    // Set before anything else happens, so the circle is popped and counted once however many
    // contacts it reports.
    circle.IsDestroyed = true;
    if (Tools::DraggerWithPhysics* dragger = circle.Dragger.Get()) {
        dragger->isActive = false;
    }
    // Cuts off an earlier pop that is still sounding, so quick pops do not pile up.
    Engine::Audio::StopAllOfSound(circleExplodeSFX);
    Kit::PlaySoundOnce(circleExplodeSFX);
    PlayHaptic(HapticPresetType::RigidImpact);
    if (Engine::Rigidbody2D* body = circle.PhysicsBody.Get()) {
        // Takes the circle out of the physics at once; its picture stays visible for the 0.2
        // seconds of the fade and would otherwise still be bumped into.
        body->SetSimulated(false);
    }
    --_totalCircleCount;

    const Tools::DraggerWithPhysics* dragger = circle.Dragger.Get();
    // Used for the particles and, after the last pop, as the place where the gold shape appears.
    // Without a dragger it falls back to the world origin.
    const glm::vec3 at =
        dragger != nullptr ? dragger->GetSceneObject().GetTransform().Position() : glm::vec3(0.0f);
    if (Engine::ParticleSystem* particles = circle.ExplodeParticle.Get()) {
        particles->GetSceneObject().GetTransform().SetPosition(at);
        particles->Play();
    }
    if (Engine::SpriteRenderer* picture = circle.Picture.Get()) {
        Engine::SceneObject* object =
            dragger != nullptr ? &dragger->GetSceneObject() : &picture->GetSceneObject();
        // The callback runs after the fade, when the object may be gone, so it holds a Ref and
        // asks it again instead of keeping the plain pointer.
        const Engine::Ref<Engine::SceneObject> popped(object);
        Engine::RendererTweens::Fade(*picture, 0.0f, POP_FADE_SECONDS).OnComplete([popped] {
            if (Engine::SceneObject* alive = popped.Get()) {
                alive->SetActive(false);
            }
        });
    }
    // The gold sequence starts in the same call as the last pop, while that circle is still
    // fading.
    if (_totalCircleCount <= 0) {
        PlayGoldSequence(at);
    }
}

// The win depends on the gold sprite: LevelComplete is called from this sequence, so without one
// the method returns and the level goes on.
void Level219::PlayGoldSequence(const glm::vec3& at) {
    Engine::SpriteRenderer* gold = _goldSpriteRenderer.Get();
    if (gold == nullptr) {
        return;
    }
    Engine::Transform& goldTransform = gold->GetSceneObject().GetTransform();
    // Position and small starting scale are set while the object is still inactive, so it does not
    // show up elsewhere or at another size first.
    goldTransform.SetPosition(at);
    goldTransform.SetLocalScale(glm::vec3(GOLD_START_SCALE));
    gold->GetSceneObject().SetActive(true);
    Kit::PlaySoundOnce(goldAppearSFX);
    PlayHaptic(HapticPresetType::Success);
    _goldMaterial->SetFloat(Engine::Material::SHINE_LOCATION, 0.0f);

    Engine::Sequence sequence = Engine::Tweens::CreateSequence();
    // Move and scale share the first second, the shine follows for _shineDuration, then come the
    // outline and a wait of one second. With a shine of 0.5 seconds, LevelComplete would run 2.5
    // seconds after the start.
    sequence.Append(Engine::TransformTweens::Move(goldTransform, glm::vec3(0.0f), GOLD_MOVE_SECONDS)
                        .SetEase(Engine::Ease::InOutQuad));
    sequence.Join(Engine::TransformTweens::Scale(goldTransform, _goldTargetScale, GOLD_MOVE_SECONDS)
                      .SetEase(Engine::Ease::OutBack));
    // Called right away and not added to the sequence, so the shapes clear the centre in the same
    // second in which the gold shape travels there.
    PushAwayFromCentre();
    sequence.Append(Engine::MaterialTweens::Float(*_goldMaterial, Engine::Material::SHINE_LOCATION, 1.0f,
                                                  _shineDuration));
    sequence.AppendCallback([this] {
        if (AnimationTrigger* outline = _goldOutlineAnimation.Get()) {
            outline->TriggerAnimation();
        }
    });
    sequence.AppendInterval(WAIT_BEFORE_WIN_SECONDS);
    sequence.AppendCallback([this] { LevelComplete(); });
    sequence.SetTarget(*this);
    sequence.Play();
}

void Level219::PushAwayFromCentre() {
    for (const DraggableObject& record : _draggableObjects) {
        const Tools::DraggerWithPhysics* dragger = record.Dragger.Get();
        // The last circle is still active during its fade, so IsDestroyed is what leaves it out;
        // circles popped earlier may already be inactive.
        if (record.IsDestroyed || dragger == nullptr || !dragger->GetSceneObject().ActiveSelf()) {
            continue;
        }
        Engine::Transform& transform = dragger->GetSceneObject().GetTransform();
        const glm::vec3 target = PushTarget(transform.Position());
        // An exact comparison is enough, because PushTarget returns the position itself when the
        // shape is far enough out.
        if (target != transform.Position()) {
            Engine::TransformTweens::Move(transform, target, PUSH_SECONDS).SetEase(Engine::Ease::InOutQuad);
        }
    }
}

// Shapes can still be dragged during the gold sequence; this ends it by setting the flag,
// switching off the draggers and making the bodies static before Win is called.
void Level219::LevelComplete() {
    _isLevelCompleted = true;
    for (const DraggableObject& record : _draggableObjects) {
        if (Tools::DraggerWithPhysics* dragger = record.Dragger.Get()) {
            dragger->isActive = false;
        }
        if (Engine::Rigidbody2D* body = record.PhysicsBody.Get()) {
            body->SetBodyType(Engine::RigidbodyType2D::Static);
        }
    }
    Win(WIN_COLOR_DELAY, WIN_DELAY);
}

}  // namespace Plumwick::Levels
