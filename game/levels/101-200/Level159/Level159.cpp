/*
 * Runs a drag puzzle in which loose parts fill the slots of a car. Start hooks the handlers to the
 * parts' events; each drop rewrites SetCarPart in _bodies, the one record of which part sits
 * where, and then may reach CheckCompletion. Once no slot holds -1, AssembleAndFinish locks the
 * level and tweens the parts into place, and its completion callback runs OnCarAssembled for the
 * effects, the drive and Win. Parts are passed around as indices into _parts, so that vector must
 * keep its order once Start has run.
 */
#include "game/levels/101-200/Level159/Level159.h"

#include <cmath>
#include <limits>

#include "core/Animations/AnimationTrigger.h"
#include "core/Utilities/ExtensionMethods.h"
#include "engine/physics/Collision2D.h"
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
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trace/TraceMaker.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

// An infinite coordinate in one point gives an infinite distance, which SlotForDrop relies on for
// slots without a Point.
float Distance2D(glm::vec2 a, glm::vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

void SetBodyType(const Level159::CarPart& part, Engine::RigidbodyType2D type) {
    if (Engine::Rigidbody2D* body = part.Rigidbody.Get()) {
        body->SetBodyType(type);
    }
}

void KillTweens(const Level159::CarPart& part) {
    if (Engine::Transform* transform = part.Transform.Get()) {
        Engine::Tweens::Kill(*transform);
    }
}

}  // namespace

// Takes plain values instead of scene objects. With a threshold of 0.5 and two free wheel slots at
// distances 0.3 and 0.2, the first sets best to 0 and the second replaces it with 1.
int Level159::SlotForDrop(int part, CarPartType type, glm::vec2 at, std::span<const SlotView> slots,
                          float threshold) {
    int best = -1;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i < slots.size(); ++i) {
        const SlotView& slot = slots[i];
        // A slot still held by the dropped part itself counts as free; one held by another part is
        // passed over, so a drop never pushes a seated part out.
        if (slot.type != type || (slot.heldPart != -1 && slot.heldPart != part)) {
            continue;
        }
        const float distance = Distance2D(at, slot.point);
        // The strict comparison with bestDistance keeps the earlier slot when two are equally
        // near.
        if (distance <= threshold && distance < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = distance;
        }
    }
    return best;
}

void Level159::Start() {
    // Without slots, CheckCompletion would find none empty and the first drop of the body would
    // finish the level.
    if (_parts.empty() || _bodies.empty()) {
        return;
    }
    if (Engine::Transform* body = _mainBody.Get()) {
        // Saved before the player can drag the body; OnCarAssembled brings the car back here
        // before it drives off.
        _mainBodyStartPos = body->Position();
    }
    const Engine::Ref<Level159> self(this);
    for (size_t i = 0; i < _parts.size(); ++i) {
        CarPart& part = _parts[i];
        Tools::Dragger* dragger = part.Dragger.Get();
        // A part without a Dragger is skipped whole, so its collisions are not listened to either.
        if (dragger == nullptr) {
            continue;
        }
        // The handlers keep the index, not a pointer to the element, because SetCarPart stores the
        // same index.
        const int index = static_cast<int>(i);
        if (Engine::Transform* transform = part.Transform.Get()) {
            part.InitialScale = transform->LocalScale();
        }
        // Dragging a part changes the seating of that part alone, while dragging the body moves
        // all the slots at once, so the two need different handlers.
        const bool isBody = part.Type == CarPartType::Body;
        dragger->onDragStarted.Subscribe([self, index, isBody] {
            if (Level159* level = self.Get()) {
                isBody ? level->OnBodyDragStart(index) : level->OnPartDragStart(index);
            }
        });
        dragger->onDragEnded.Subscribe([self, index, isBody] {
            if (Level159* level = self.Get()) {
                isBody ? level->OnBodyDragEnd(index) : level->OnPartDragEnd(index);
            }
        });
        if (Tools::TriggerEmitter* emitter = part.TriggerEmitter.Get()) {
            emitter->onCollisionEnter2D.Subscribe([self, index](const Engine::Collision2D& collision) {
                if (Level159* level = self.Get()) {
                    level->OnPartCollision(index, collision);
                }
            });
        }
    }
}

void Level159::OnDestroy() {
    for (const CarPart& part : _parts) {
        if (Tools::Dragger* dragger = part.Dragger.Get()) {
            dragger->onDragStarted.RemoveAllListeners();
            dragger->onDragEnded.RemoveAllListeners();
        }
    }
}

// A missing transform or point counts as infinitely far. In OnBodyDragEnd that both releases a
// seated part and keeps a loose one from being seated.
float Level159::DistanceToSlot(int part, const CarBody& slot) const {
    const Engine::Transform* transform = _parts[static_cast<size_t>(part)].Transform.Get();
    const Engine::Transform* point = slot.Point.Get();
    if (transform == nullptr || point == nullptr) {
        return std::numeric_limits<float>::infinity();
    }
    return Distance2D(glm::vec2(transform->Position()), glm::vec2(point->Position()));
}

// Seating is stored on the slot and not on the part, hence the search.
bool Level159::IsInSlot(int part) const {
    for (const CarBody& slot : _bodies) {
        if (slot.SetCarPart == part) {
            return true;
        }
    }
    return false;
}

// Picking a part up frees its slot at once, so a part that is in the hand never counts towards
// completion.
void Level159::OnPartDragStart(int part) {
    if (_isLevelCompleted) {
        return;
    }
    for (CarBody& slot : _bodies) {
        if (slot.SetCarPart == part) {
            slot.SetCarPart = -1;
        }
    }
    const CarPart& picked = _parts[static_cast<size_t>(part)];
    SetBodyType(picked, Engine::RigidbodyType2D::Dynamic);
    KillTweens(picked);
}

// The drop only records the part in a slot and leaves it where it lies; AssembleAndFinish moves it
// exactly onto the point. A part dropped out of range stays loose and can be picked up again.
void Level159::OnPartDragEnd(int part) {
    if (_isLevelCompleted) {
        return;
    }
    const CarPart& dropped = _parts[static_cast<size_t>(part)];
    KillTweens(dropped);
    SetBodyType(dropped, Engine::RigidbodyType2D::Kinematic);
    const Engine::Transform* transform = dropped.Transform.Get();
    if (transform == nullptr) {
        return;
    }
    // One view is made for each slot, in the order of _bodies, so the returned index fits _bodies.
    // A slot without a Point must still get a view, or the later indices would shift; placing it
    // at infinity keeps it out of range.
    std::vector<SlotView> views;
    for (const CarBody& slot : _bodies) {
        const Engine::Transform* point = slot.Point.Get();
        views.push_back({slot.Type, point != nullptr ? glm::vec2(point->Position()) : glm::vec2(INFINITY),
                         slot.SetCarPart});
    }
    const int slot = SlotForDrop(part, dropped.Type, glm::vec2(transform->Position()), views, _snapThreshold);
    if (slot < 0) {
        return;
    }
    _bodies[static_cast<size_t>(slot)].SetCarPart = part;
    CheckCompletion();
}

void Level159::OnBodyDragStart(int part) {
    SetBodyType(_parts[static_cast<size_t>(part)], Engine::RigidbodyType2D::Dynamic);
}

// Works out the seating afresh after the slots have moved, in two passes. Releasing comes first,
// since the second pass skips filled slots and seated parts. With a threshold of 0.5, a wheel now
// 0.6 from its slot is released and may then be taken by another wheel slot that has come within
// 0.5 of it.
void Level159::OnBodyDragEnd(int part) {
    if (_isLevelCompleted) {
        return;
    }
    SetBodyType(_parts[static_cast<size_t>(part)], Engine::RigidbodyType2D::Kinematic);
    for (CarBody& slot : _bodies) {
        if (slot.SetCarPart != -1 && DistanceToSlot(slot.SetCarPart, slot) > _snapThreshold) {
            slot.SetCarPart = -1;
        }
    }
    for (CarBody& slot : _bodies) {
        if (slot.SetCarPart != -1) {
            continue;
        }
        // Takes the first fitting part by index, not the nearest. If parts 1 and 2 are both in
        // range of two wheel slots, the earlier slot gets 1; IsInSlot(1) is then true, so the next
        // slot gets 2.
        for (size_t i = 0; i < _parts.size(); ++i) {
            const int candidate = static_cast<int>(i);
            if (_parts[i].Type == slot.Type && !IsInSlot(candidate) &&
                DistanceToSlot(candidate, slot) <= _snapThreshold) {
                slot.SetCarPart = candidate;
                break;
            }
        }
    }
    CheckCompletion();
}

void Level159::OnPartCollision(int part, const Engine::Collision2D& collision) {
    if (_isLevelCompleted) {
        return;
    }
    const glm::vec2 relative = collision.RelativeVelocity();
    // Speed counts whatever its direction: with a threshold of 3, a knock of (2, 2) is about 2.83
    // and ignored, while (3, 1) is about 3.16 and flashes the outline.
    if (std::hypot(relative.x, relative.y) < _collisionImpactThreshold) {
        return;
    }
    if (::AnimationTrigger* outline = _parts[static_cast<size_t>(part)].OutlineAnimation.Get()) {
        outline->TriggerAnimation();
    }
}

// Only the slots decide; leftover parts may lie anywhere.
void Level159::CheckCompletion() {
    for (const CarBody& slot : _bodies) {
        if (slot.SetCarPart == -1) {
            return;
        }
    }
    AssembleAndFinish();
}

// Needs every slot filled, because SetCarPart is used as an index here and in OnCarAssembled, and
// -1 would point outside _parts.
void Level159::AssembleAndFinish() {
    // Set first, so that drag events arriving from now on can no longer change a slot while the
    // tweens run.
    _isLevelCompleted = true;
    for (const CarPart& part : _parts) {
        if (Tools::Dragger* dragger = part.Dragger.Get()) {
            dragger->SetEnabled(false);
        }
    }
    // The joined tweens run side by side, so all parts settle together within SETTLE_SECONDS and
    // the callback comes once, after them.
    Engine::Sequence settle = Engine::Tweens::CreateSequence();
    for (const CarBody& slot : _bodies) {
        Engine::Transform* transform = _parts[static_cast<size_t>(slot.SetCarPart)].Transform.Get();
        const Engine::Transform* point = slot.Point.Get();
        if (transform == nullptr || point == nullptr) {
            continue;
        }
        settle.Join(Engine::TransformTweens::Move(*transform, point->Position(), SETTLE_SECONDS)
                        .SetEase(Engine::Ease::OutBack));
        settle.Join(Engine::TransformTweens::Rotate(*transform, point->EulerAngles(), SETTLE_SECONDS));
    }
    const Engine::Ref<Level159> self(this);
    settle.OnComplete([self] {
        if (Level159* level = self.Get()) {
            level->OnCarAssembled();
        }
    });
}

void Level159::OnCarAssembled() {
    Kit::PlaySoundOnce(carIgnitionSFX);
    PlayHaptic(HapticPresetType::Success);
    Engine::Transform* car = _mainBody.Get();
    // The seated parts become children of the car before its tween starts, so they travel with it.
    for (const CarBody& slot : _bodies) {
        if (Engine::Transform* transform = _parts[static_cast<size_t>(slot.SetCarPart)].Transform.Get();
            transform != nullptr && car != nullptr) {
            transform->SetParent(car, true);
        }
    }
    for (size_t i = 0; i < _parts.size(); ++i) {
        const CarPart& part = _parts[i];
        if (IsInSlot(static_cast<int>(i))) {
            // Only leftover parts of type Useless burst and fade. The body sits in no slot and has
            // its own type, so it passes through both branches untouched.
            SetBodyType(part, Engine::RigidbodyType2D::Kinematic);
        } else if (part.Type == CarPartType::Useless) {
            if (Engine::ParticleSystem* burst = part.ExplodeParticle.Get()) {
                burst->Play();
            }
            if (Engine::SpriteRenderer* sprite = part.SpriteView.Get()) {
                Engine::RendererTweens::Fade(*sprite, 0.0f, FADE_SECONDS);
            }
        }
    }
    for (const CarBody& slot : _bodies) {
        if (slot.Type != CarPartType::Wheel) {
            continue;
        }
        const CarPart& wheel = _parts[static_cast<size_t>(slot.SetCarPart)];
        if (Engine::Transform* transform = wheel.Transform.Get()) {
            // One turn takes 0.5 seconds, and the negative angle turns the wheel clockwise, as
            // when rolling right. Linear easing with endless incremental loops keeps the speed
            // even from one turn to the next.
            Engine::TransformTweens::LocalRotate(*transform, {0.0f, 0.0f, -360.0f}, SPIN_SECONDS,
                                                 Engine::RotateMode::FastBeyond360)
                .SetEase(Engine::Ease::Linear)
                .SetLoops(-1, Engine::LoopType::Incremental);
        }
        if (::AnimationTrigger* outline = wheel.OutlineAnimation.Get()) {
            outline->TriggerAnimation();
        }
    }
    if (car != nullptr) {
        // Read before the return tween moves the car, so the drive's end is measured from where
        // the car was dropped: at x = 1 the target is 16.
        const float startX = car->Position().x;
        const Engine::Ref<Level159> self(this);
        // The steps run in order: 0.3 seconds back to the start, trails on, a 0.8 second pause,
        // then haptics as the drive begins at about 1.1 seconds. Trails come on after the return
        // so that move leaves none.
        Engine::Tweens::CreateSequence()
            .Append(Engine::TransformTweens::Move(*car, _mainBodyStartPos, RETURN_SECONDS)
                        .SetEase(Engine::Ease::Linear))
            .AppendCallback([self] {
                if (Level159* level = self.Get()) {
                    for (const CarPart& part : level->_parts) {
                        if (Tools::TraceMaker* trace = part.TraceMaker.Get()) {
                            trace->SetEnabled(true);
                        }
                    }
                }
            })
            .AppendInterval(PAUSE_BEFORE_DRIVE)
            .AppendCallback([self] {
                if (Level159* level = self.Get()) {
                    level->MotorHapticRoutine(0.0f, MOTOR_HAPTIC_SECONDS);
                }
            })
            .Append(Engine::TransformTweens::MoveX(*car, startX + DRIVE_DISTANCE, _moveOutSpeed)
                        .SetEase(Engine::Ease::InQuad))
            .SetTarget(*car);
    }
    // Called right after the sequence is set up, not at its end, and also when there is no main
    // body to drive.
    Win(0.5f, 2.5f);
}

// Pulses once, then schedules itself with a larger elapsed until duration is reached. From 0 to
// 0.7 in steps of 0.1 this gives seven pulses, the last at about 0.6 seconds.
void Level159::MotorHapticRoutine(float elapsed, float duration) {
    if (elapsed >= duration) {
        return;
    }
    PlayHaptic(HapticPresetType::SoftImpact);
    ExtensionMethods::WaitAndDo(*this, MOTOR_PULSE_SECONDS, [this, elapsed, duration] {
        MotorHapticRoutine(elapsed + MOTOR_PULSE_SECONDS, duration);
    });
}

}  // namespace Plumwick::Levels
