/*
 * Turns dragged circles into slot placements and the full square into a button that has grown
 * wide. Start records each circle's home pose and subscribes to its drag and trigger events.
 * Trigger events keep IsInsideSquare current during a drag, and the end of the drag reads it to
 * choose between a slot and the way home. _slotOwners and each circle's SlotIndex hold the same
 * placement from two sides, so the drag handlers must change them together. The win comes from the
 * button's click, not from the last placement.
 */
#include "game/levels/101-200/Level102/Level102.h"

#include "core/Animations/AnimationTrigger.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

// Gates both trigger handlers: a contact reported while the circle is not being dragged leaves
// IsInsideSquare as it was.
bool IsDragging(const Level102::CircleData& circle) {
    const Tools::Dragger* dragger = circle.Dragger.Get();
    return dragger != nullptr && dragger->IsDragging();
}

}  // namespace

// The emitter's object stands for the circle, so without an emitter this is null and the pose
// methods below do nothing.
Engine::Transform* Level102::CircleData::Transform() const {
    Tools::TriggerEmitter* emitter = TriggerEmitter.Get();
    return emitter != nullptr ? &emitter->GetTransform() : nullptr;
}

void Level102::CircleData::SetDraggableStatus(bool status) {
    if (Tools::Dragger* dragger = Dragger.Get()) {
        dragger->isActive = status;
    }
}

void Level102::CircleData::CacheStart() {
    const Engine::Transform* transform = Transform();
    if (transform == nullptr) {
        return;
    }
    StartParent = transform->Parent();
    StartLocalPos = transform->LocalPosition();
    StartLocalRot = transform->LocalRotation();
}

void Level102::CircleData::SnapTo(Engine::Transform* slot) {
    Engine::Transform* transform = Transform();
    if (transform == nullptr || slot == nullptr) {
        return;
    }
    // Parent first, then pose, since the local values are relative to the slot. The quaternion is
    // the identity, as glm takes w first.
    transform->SetParent(slot, false);
    transform->SetLocalPosition({0.0f, 0.0f, 0.0f});
    transform->SetLocalRotation({1.0f, 0.0f, 0.0f, 0.0f});
}

void Level102::CircleData::ReturnToStart() {
    Engine::Transform* transform = Transform();
    if (transform == nullptr) {
        return;
    }
    if (Engine::Transform* parent = StartParent.Get()) {
        transform->SetParent(parent, false);
    } else {
        // A circle that began at the root goes back to the root.
        transform->SetParent(nullptr, false);
    }
    transform->SetLocalPosition(StartLocalPos);
    transform->SetLocalRotation(StartLocalRot);
}

void Level102::Start() {
    // Sized from _slots, so the slots must be filled in before Start runs.
    _slotOwners.assign(_slots.size(), NO_SLOT);
    for (CircleData& circle : _circles) {
        circle.CacheStart();
    }
    if (Tools::Toucher* ready = _readyBtn.Get()) {
        ready->onClick.Subscribe(*this, &Level102::OnReadyClicked);
    }
    for (size_t i = 0; i < _circles.size(); ++i) {
        Bind(i);
    }
}

// A circle lacking either component gets no handlers at all. The handlers capture the index
// because it stays valid if the vector's storage moves, and it is also the number written to
// _slotOwners.
void Level102::Bind(size_t circle) {
    Tools::Dragger* dragger = _circles[circle].Dragger.Get();
    Tools::TriggerEmitter* emitter = _circles[circle].TriggerEmitter.Get();
    if (dragger == nullptr || emitter == nullptr) {
        return;
    }
    emitter->onTriggerEnter2D.Subscribe(
        [this, circle](Engine::Collider2D& other) { OnCircleEntered(circle, other); });
    emitter->onTriggerExit2D.Subscribe(
        [this, circle](Engine::Collider2D& other) { OnCircleExited(circle, other); });
    dragger->onDragStarted.Subscribe([this, circle] { OnDragStarted(circle); });
    dragger->onDragEnded.Subscribe([this, circle] { OnDragEnded(circle); });
}

void Level102::OnCircleEntered(size_t circle, Engine::Collider2D& other) {
    if (IsDragging(_circles[circle]) && other.GetSceneObject().CompareTag(SQUARE_TAG)) {
        _circles[circle].IsInsideSquare = true;
    }
}

void Level102::OnCircleExited(size_t circle, Engine::Collider2D& other) {
    if (IsDragging(_circles[circle]) && other.GetSceneObject().CompareTag(SQUARE_TAG)) {
        _circles[circle].IsInsideSquare = false;
    }
}

void Level102::OnDragStarted(size_t circle) {
    PlaySound(whoosh_SFX);
    CircleData& data = _circles[circle];
    // Saved before the slot is given up, so a drop in the square can return to it. Lifting circle
    // 2 from slot 2 leaves PrevSlotIndex at 2, with SlotIndex and _slotOwners[2] at NO_SLOT.
    data.PrevSlotIndex = data.SlotIndex;
    const size_t slot = static_cast<size_t>(data.SlotIndex);
    if (data.SlotIndex >= 0 && slot < _slotOwners.size() && _slotOwners[slot] == static_cast<int>(circle)) {
        _slotOwners[slot] = NO_SLOT;
    }
    data.SlotIndex = NO_SLOT;
}

void Level102::OnDragEnded(size_t circle) {
    CircleData& data = _circles[circle];
    // The flag stays true after a successful drop, so a later drag that never leaves the square
    // still counts as inside without a new enter event.
    if (data.IsInsideSquare) {
        const size_t previous = static_cast<size_t>(data.PrevSlotIndex);
        // The old slot comes before an earlier free one: with slots 0 and 2 free and PrevSlotIndex
        // 2, the target is 2.
        const bool backToPrevious =
            data.PrevSlotIndex >= 0 && previous < _slotOwners.size() && _slotOwners[previous] == NO_SLOT;
        const int target = backToPrevious ? data.PrevSlotIndex : GetFirstEmptySlot();
        if (target != NO_SLOT) {
            data.SlotIndex = target;
            _slotOwners[static_cast<size_t>(target)] = static_cast<int>(circle);
            PlaySound(slide_SFX);
            PlayHaptic(HapticPresetType::SoftImpact);
            data.SnapTo(_slots[static_cast<size_t>(target)].Get());
            if (AnimationTrigger* place = data.placeAnimation.Get()) {
                place->TriggerAnimation();
            }
            data.PrevSlotIndex = NO_SLOT;
            if (IsComplete()) {
                LevelComplete();
                PlayAnimation();
            }
            return;
        }
        // No slot was free, so the circle goes home. The flag is cleared by hand because an exit
        // reported after the drag is ignored.
        data.IsInsideSquare = false;
    }
    data.ReturnToStart();
    data.PrevSlotIndex = NO_SLOT;
}

int Level102::GetFirstEmptySlot() const {
    for (size_t i = 0; i < _slotOwners.size(); ++i) {
        if (_slotOwners[i] == NO_SLOT) {
            return static_cast<int>(i);
        }
    }
    return NO_SLOT;
}

bool Level102::IsComplete() const {
    return GetFirstEmptySlot() == NO_SLOT;
}

// Only locks the circles; Win is left to OnReadyClicked.
void Level102::LevelComplete() {
    for (CircleData& circle : _circles) {
        circle.SetDraggableStatus(false);
    }
}

void Level102::PlayAnimation() {
    PlaySound(morph_transition_SFX);
    Engine::SpriteRenderer* sprite = _readySprite.Get();
    if (sprite == nullptr) {
        return;
    }
    const Engine::Ref<Engine::SpriteRenderer> body(sprite);
    // The button's collider grows with its body, so the wide button is tappable end to end.
    const auto setSize = [body](const glm::vec2& size) {
        if (Engine::SpriteRenderer* renderer = body.Get()) {
            renderer->SetSize(size);
            if (auto* box = renderer->GetComponent<Engine::BoxCollider2D>()) {
                box->SetSize(size);
            }
        }
    };
    const auto getSize = [body] {
        const Engine::SpriteRenderer* renderer = body.Get();
        return renderer != nullptr ? renderer->Size() : glm::vec2(0.0f);
    };
    // Two steps of 0.3 seconds take the body to 1.5 by 1.5, then to 5 by 1.5. The label is shown
    // after both, once the body is wide enough for it.
    const Engine::Ref<Engine::SceneObject> text = _readyTxt;
    Engine::Tweens::CreateSequence()
        .Append(Engine::Tweens::To<glm::vec2>(*sprite, getSize, setSize, MORPH_SQUARE, MORPH_STEP_SECONDS))
        .Append(Engine::Tweens::To<glm::vec2>(*sprite, getSize, setSize, MORPH_WIDE, MORPH_STEP_SECONDS))
        .OnComplete([text] {
            if (Engine::SceneObject* label = text.Get()) {
                label->SetActive(true);
            }
        })
        .SetTarget(*sprite);
}

// The slots are not consulted, so a tap wins even before the square is full.
void Level102::OnReadyClicked() {
    if (Tools::Toucher* ready = _readyBtn.Get()) {
        ready->isActive = false;
    }
    if (AnimationTrigger* anim = _btnAnim.Get()) {
        anim->TriggerAnimation();
    }
    for (const Engine::Ref<AnimationTrigger>& animation : _allCircleAnimations) {
        if (AnimationTrigger* trigger = animation.Get()) {
            trigger->TriggerAnimation();
        }
    }
    Win(0.5f, 2.0f);
}

void Level102::PlaySound(const std::string& group) {
    Kit::PlaySoundOnce(group);
}

}  // namespace Plumwick::Levels
