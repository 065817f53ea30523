/*
 * Runs a puzzle in which two parts are turned and a third is dragged into a slot. Start subscribes
 * to both rotators and the slot's trigger, then launches the coroutine that fades the blocks in
 * and shows the text. A handler that accepts a part clears its `isActive` flag, tweens it to its
 * exact place and calls Count, so the same part cannot be counted twice. The third count wins,
 * whatever the order.
 */
#include "game/levels/001-100/Level53/Level53.h"

#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/ScalePulse.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/gesture/Rotator.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

constexpr float QUARTER = 90.0f;
constexpr float LOCK_SECONDS = 0.2f;
constexpr float SLOT_SECONDS = 0.3f;
constexpr float PULSE_SCALE = 0.9f;
constexpr float PULSE_SECONDS = 0.2f;

void Pulse(Engine::Transform& transform) {
    Kit::ScalePulse(transform, PULSE_SCALE, PULSE_SECONDS, Engine::Ease::InSine);
}

}  // namespace

// Limits are inclusive. With a tolerance of 10 the bottom locks at 90 for 80 to 100 and at -90 for
// -80 to -100: the sign is dropped for the test and read again for the result. The upper part
// keeps the sign, so -90 is 180 away from its target and yields none.
std::optional<float> Level53::LockedRotation(Part part, float angle, float tolerance) {
    if (part == Part::Bottom) {
        if (std::fabs(std::fabs(angle) - QUARTER) <= tolerance) {
            return angle > 0.0f ? QUARTER : -QUARTER;
        }
        return std::nullopt;
    }
    if (std::fabs(angle - QUARTER) <= tolerance) {
        return QUARTER;
    }
    return std::nullopt;
}

void Level53::Start() {
    if (Tools::TriggerEmitter* slot = middlePartTriggerEmitter.Get()) {
        Listen(slot->onTriggerEnter2D, &Level53::OnMiddleEntered);
    }
    if (Tools::Rotator* bottom = bottomPart.Get()) {
        Listen(bottom->onRotate, &Level53::OnBottomRotated);
    }
    if (Tools::Rotator* upper = upperPart.Get()) {
        Listen(upper->onRotate, &Level53::OnUpperRotated);
    }
    StartCoroutine(ShowRoutine());
}

// With three blocks the fades start at 0.2, 0.5 and 0.8 seconds and the text follows at 1.3. A
// fade lasts 1 second, so neighbours overlap and the last one is still running when the text
// appears.
Engine::Routine Level53::ShowRoutine() {
    co_yield Engine::Wait::Seconds(0.2f);
    if (!startSequenceSFX.empty()) {
        Engine::Audio::PlaySound(startSequenceSFX, 1.0f, std::nullopt, 1.0f);
    }
    for (const Engine::Ref<Engine::SpriteRenderer>& ref : blockSpriteRenderers) {
        if (Engine::SpriteRenderer* block = ref.Get()) {
            block->GetSceneObject().SetActive(true);
            Engine::RendererTweens::Fade(*block, 1.0f, 1.0f);
        }
        // Outside the check above, so an empty reference still takes up its 0.3 seconds.
        co_yield Engine::Wait::Seconds(0.3f);
    }
    co_yield Engine::Wait::Seconds(0.2f);
    if (::LevelText* text = levelText.Get()) {
        text->ShowText(0);
    }
}

void Level53::OnBottomRotated(float angle) {
    OnRotated(bottomPart.Get(), Part::Bottom, angle);
}

void Level53::OnUpperRotated(float angle) {
    OnRotated(upperPart.Get(), Part::Upper, angle);
}

void Level53::OnRotated(Tools::Rotator* rotator, Part part, float angle) {
    if (rotator == nullptr || !rotator->isActive) {
        return;
    }
    const std::optional<float> locked = LockedRotation(part, angle, rotatorToleranceAngle);
    if (!locked) {
        return;
    }
    // Cleared before the tween and the count, so later rotation events for this part return at the
    // first check.
    rotator->isActive = false;
    Engine::Transform& transform = rotator->GetTransform();
    // The tween outlives this call, so its callback looks the transform up again through a Ref
    // rather than keeping a pointer.
    const Engine::Ref<Engine::Transform> turned(&transform);
    Engine::TransformTweens::LocalRotate(transform, {0.0f, 0.0f, *locked}, LOCK_SECONDS).OnComplete([turned] {
        if (Engine::Transform* done = turned.Get()) {
            Pulse(*done);
        }
    });
    Count();
}

void Level53::OnMiddleEntered(Engine::Collider2D& other) {
    Engine::SceneObject& part = other.GetSceneObject();
    Tools::Dragger* dragger = part.GetComponent<Tools::Dragger>();
    // Colliders other than the middle part's may enter, so both the tag and the Dragger are
    // checked before `isActive` is read.
    if (!part.CompareTag(MIDDLE_PART_TAG) || dragger == nullptr || !dragger->isActive) {
        return;
    }
    dragger->isActive = false;
    Tools::TriggerEmitter* slot = middlePartTriggerEmitter.Get();
    const Engine::Ref<Engine::Transform> moved(&part.GetTransform());
    Engine::TransformTweens::Move(part.GetTransform(), slot->GetTransform().Position(), SLOT_SECONDS)
        .OnComplete([moved] {
            if (Engine::Transform* done = moved.Get()) {
                Pulse(*done);
            }
        });
    Count();
}

void Level53::Count() {
    ++_placedPartAmount;
    Engine::Audio::PlaySound(chimeSFX);
    PlayHaptic(HapticPresetType::MediumImpact);
    // Each of the three parts adds one, so this first holds at a total of 3.
    if (_placedPartAmount > 2) {
        Win(0.5f, 1.0f);
    }
}

}  // namespace Plumwick::Levels
