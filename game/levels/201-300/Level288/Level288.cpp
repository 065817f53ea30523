/*
 * Handles a drop zone that accepts one piece of each of two tags. A contact with a dragged piece
 * goes to the handler for its tag, which glides the piece to its placed counterpart, swaps the two
 * and asks TryWin whether both counterparts are showing. After a first-tag piece, the remaining
 * ones also move aside and are replaced before that question is asked. _isBusy spans each of these
 * chains, so every path through the callbacks has to end by clearing it.
 */
#include "game/levels/201-300/Level288/Level288.h"

#include <memory>

#include "core/Animations/AnimationTrigger.h"
#include "core/Utilities/ExtensionMethods.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {

void Level288::Start() {
    if (Tools::TriggerEmitter* zone = _triggerEmitter.Get()) {
        Listen(zone->onTriggerEnter2D, &Level288::OnZoneEntered);
    }
    _isWinCalled = false;
    _tag1Placed = false;
    _tag2Placed = false;
    _isBusy = false;
    if (Engine::SceneObject* placed = _placedObject1.Get()) {
        placed->SetActive(false);
    }
    if (Engine::SceneObject* placed = _placedObject2.Get()) {
        placed->SetActive(false);
    }
    for (Tag1Item& item : _tag1Items) {
        item.isPlaced = false;
    }
}

void Level288::OnZoneEntered(Engine::Collider2D& other) {
    // A contact that comes during a glide is dropped, not stored, so nothing happens for it when
    // the glide ends.
    if (_isWinCalled || _isBusy) {
        return;
    }
    Engine::SceneObject& object = other.GetSceneObject();
    const Tools::Dragger* dragger = object.GetComponent<Tools::Dragger>();
    if (dragger == nullptr || !dragger->IsDragging()) {
        return;
    }
    if (object.CompareTag(_customTag1)) {
        HandleCustomTag1(&object);
    } else if (object.CompareTag(_customTag2)) {
        HandleCustomTag2(&object);
    }
}

void Level288::Glide(Engine::SceneObject& object, const Engine::SceneObject* placed,
                     std::function<void()> onArrived) {
    // The dragger is switched off first so that dragging and the tween do not compete for the
    // piece's position.
    if (Tools::Dragger* dragger = object.GetComponent<Tools::Dragger>()) {
        dragger->SetEnabled(false);
    }
    Engine::Transform& transform = object.GetTransform();
    // Without a placed object the piece glides to where it already is. The tween still completes
    // that way, and the callers need onArrived to clear _isBusy.
    const glm::vec3 target = placed != nullptr ? placed->GetTransform().Position() : transform.Position();
    Engine::TransformTweens::Move(transform, target, _moveDuration)
        .SetEase(_moveEase)
        .OnComplete(std::move(onArrived));
}

void Level288::HandleCustomTag1(Engine::SceneObject* object) {
    if (_tag1Placed || object == nullptr || !object->ActiveInHierarchy()) {
        return;
    }
    Kit::PlaySoundOnce(hit);
    PlayHaptic(HapticPresetType::LightImpact);
    for (Tag1Item& item : _tag1Items) {
        if (item.root.Get() != object || item.isPlaced) {
            continue;
        }
        _isBusy = true;
        _tag1Placed = true;
        item.isPlaced = true;
        Glide(*object, _placedObject1.Get(), [this, object] {
            if (Engine::SceneObject* placed = _placedObject1.Get()) {
                placed->SetActive(true);
            }
            // Has to come before the repositioning, which collects the roots that are still
            // active; otherwise the piece just taken would be sent aside as well.
            object->SetActive(false);
            // _isBusy stays true through this second round of movement, so a new contact cannot
            // start a glide while the leftovers are moving.
            RepositionRemainingTag1Objects([this] {
                _isBusy = false;
                TryWin();
            });
        });
        return;
    }
}

// Sends up to two active leftovers to the two side positions and calls onComplete once, when the
// last of them has arrived. Leftovers keep their list order: if the second of three pieces was
// taken, the first goes to _position1 and the third to _position2.
void Level288::RepositionRemainingTag1Objects(std::function<void()> onComplete) {
    std::vector<Engine::SceneObject*> remaining;
    for (const Tag1Item& item : _tag1Items) {
        if (Engine::SceneObject* root = item.root.Get(); root != nullptr && root->ActiveSelf()) {
            remaining.push_back(root);
        }
    }
    const Engine::Transform* positions[2] = {_position1.Get(), _position2.Get()};
    // The counter and the callback are shared because the tween callbacks run after this function
    // has returned. With two moves the counter goes from 2 to 1 to 0, and only the step to 0 calls
    // done.
    auto pending = std::make_shared<int>(0);
    auto done = std::make_shared<std::function<void()>>(std::move(onComplete));
    for (size_t i = 0; i < remaining.size() && i < 2; ++i) {
        if (positions[i] == nullptr) {
            continue;
        }
        ++*pending;
        Engine::SceneObject* piece = remaining[i];
        Engine::TransformTweens::Move(piece->GetTransform(), positions[i]->Position(), _moveDuration)
            .SetEase(_moveEase)
            .OnComplete([this, piece, i, pending, done] {
                // The replacement is chosen by the same index as the position, so _equalTo[0]
                // belongs to _position1. A missing replacement leaves the piece as it is but still
                // counts as arrived.
                if (i < _equalTo.size()) {
                    if (Engine::SceneObject* replacement = _equalTo[i].Get()) {
                        ExtensionMethods::ReplaceWith(*piece, *replacement);
                    }
                }
                if (--*pending == 0) {
                    (*done)();
                }
            });
    }
    // No move was started, so no tween will report back; without this call _isBusy would stay true
    // and the zone would take nothing more.
    if (*pending == 0) {
        (*done)();
    }
}

void Level288::HandleCustomTag2(Engine::SceneObject* object) {
    if (_tag2Placed || object == nullptr || !object->ActiveInHierarchy()) {
        return;
    }
    _tag2Placed = true;
    _isBusy = true;
    Kit::PlaySoundOnce(hit);
    PlayHaptic(HapticPresetType::LightImpact);
    Glide(*object, _placedObject2.Get(), [this, object] {
        if (Engine::SceneObject* placed = _placedObject2.Get()) {
            placed->SetActive(true);
        }
        object->SetActive(false);
        _isBusy = false;
        TryWin();
    });
}

void Level288::TryWin() {
    if (_isWinCalled) {
        return;
    }
    const Engine::SceneObject* first = _placedObject1.Get();
    const Engine::SceneObject* second = _placedObject2.Get();
    // A placed object that was never assigned does not hold up the win; one that exists must be
    // active. After the ball alone, the second is still inactive and the method returns.
    if ((first != nullptr && !first->ActiveSelf()) || (second != nullptr && !second->ActiveSelf())) {
        return;
    }
    // Set before the animation and Win, so a later call returns early and the level is won once.
    _isWinCalled = true;
    if (AnimationTrigger* animation = _animationTrigger.Get()) {
        animation->TriggerAnimation();
    }
    Win(0.5f, 2.0f);
}

}  // namespace Plumwick::Levels
