/*
 * Runs a level where dropping one question word on another releases boxes, which the player drags
 * onto places until all are filled. Start loads the question text, lays the word objects over it
 * and only then listens to the triggers. The word drop starts a coroutine that throws the boxes in
 * turn, and a box becomes draggable once its throw has ended. Arrivals on the places share one
 * counter, which decides the win.
 */
#include "game/levels/001-100/Level45/Level45.h"

#include <exception>

#include "core/Animations/AnimationTrigger.h"
#include "core/Utilities/LogInfo.h"
#include "engine/audio/Audio.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UIText.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/text/TrickyPlaceSetter.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {

using KerboStudio::Core::Utilities::LogInfo;

void Level45::Start() {
    StartAsync().Forget();
}

Engine::Task<> Level45::StartAsync() {
    // The scene may be unloaded while the texts load.
    const Engine::Ref<Level45> self(this);
    try {
        if (::LevelText* text = questionTextLevelText.Get()) {
            co_await text->InitializeAsync(-1);
        }
        if (!self) {
            co_return;
        }
        Tools::TrickyPlaceSetter* setter = trickyPlaceSetter.Get();
        if (Engine::UIText* question = questionText.Get(); setter != nullptr && question != nullptr) {
            setter->Initialize(*question);
        }
        // Listening starts a frame after the words are laid out, so contacts made before that
        // frame do not count as a drop.
        co_await Engine::NextFrame();
        if (!self) {
            co_return;
        }
        if (Tools::TriggerEmitter* word = boxesTextTriggerEmitter.Get()) {
            Keep(word->onTriggerEnter2D.Listen([this](Engine::Collider2D& other) { OnWordDropped(other); }));
        }
        // The index is captured by value because OnBoxPlaced uses it for both the place and its
        // animation.
        for (size_t i = 0; i < boxPlaces.size(); ++i) {
            if (Tools::TriggerEmitter* place = boxPlaces[i].Get()) {
                Keep(place->onTriggerEnter2D.Listen(
                    [this, i](Engine::Collider2D& other) { OnBoxPlaced(i, other); }));
            }
        }
    } catch (const std::exception& error) {
        // Nobody awaits this task, so a failure is logged here; the steps after the failing one,
        // listeners included, are skipped.
        Engine::Log::Error(LogInfo("Level45", "Start", error.what()).ToString());
    }
}

void Level45::OnWordDropped(Engine::Collider2D& other) {
    if (!other.GetSceneObject().CompareTag(WORD_TAG)) {
        return;
    }
    // Switching off both the trigger and the dragged word makes this a one-time step.
    if (Tools::TriggerEmitter* word = boxesTextTriggerEmitter.Get()) {
        word->isActive = false;
    }
    if (Tools::Dragger* dragger = moreTextDragger.Get()) {
        dragger->isActive = false;
    }
    Engine::Audio::PlaySound(poofSFX);
    PlayHaptic(HapticPresetType::MediumImpact);
    StartCoroutine(ThrowRoutine());
}

Engine::Routine Level45::ThrowRoutine() {
    for (const UnitBox& box : boxTouchers) {
        ThrowBox(box);
        co_yield Engine::Wait::Seconds(THROW_INTERVAL);
    }
}

void Level45::ThrowBox(const UnitBox& box) {
    if (Tools::Dragger* dragger = box.boxDragger.Get()) {
        dragger->isActive = false;
    }
    if (Engine::Transform* parent = box.boxParent.Get()) {
        parent->GetSceneObject().SetActive(true);
    }
    AnimationTrigger* throwing = box.boxAnimation.Get();
    if (throwing == nullptr) {
        return;
    }
    // The callback outlives this call, so it holds its own copy of the refs and checks each one
    // again before use.
    throwing->TriggerAnimation([box] {
        // Draggable only where it landed, and it glides back there when dropped off a place.
        if (Tools::Dragger* dragger = box.boxDragger.Get()) {
            dragger->isActive = true;
            dragger->UpdateAutoResetPosition();
            dragger->UpdateDragBounds();
        }
        const Engine::Ref<AnimationTrigger> outer = box.BoxOuterAnimation;
        if (AnimationTrigger* outline = outer.Get()) {
            outline->TriggerAnimation([outer] {
                if (AnimationTrigger* done = outer.Get()) {
                    done->GetSceneObject().SetActive(false);
                }
            });
        }
    });
}

void Level45::OnBoxPlaced(size_t place, Engine::Collider2D& other) {
    Engine::SceneObject& box = other.GetSceneObject();
    Tools::TriggerEmitter* emitter = boxPlaces[place].Get();
    if (!box.CompareTag(BOX_TAG) || emitter == nullptr) {
        return;
    }
    if (auto* dragger = box.GetComponent<Tools::Dragger>()) {
        dragger->isActive = false;
    }
    // With its collider off, a placed box cannot enter another place and be counted twice.
    other.SetEnabled(false);
    Engine::TransformTweens::Move(box.GetTransform(), emitter->GetTransform().Position(), PLACE_SECONDS);
    // A place takes one box.
    emitter->isActive = false;
    if (auto* collider = emitter->GetSceneObject().GetComponent<Engine::Collider2D>()) {
        collider->SetEnabled(false);
    }
    ++placedBoxIndexes;
    // The animation list may be shorter than the list of places; a place without an animation
    // still counts.
    if (place < boxPlaceAnimations.size()) {
        if (AnimationTrigger* animation = boxPlaceAnimations[place].Get()) {
            animation->TriggerAnimation();
        }
    }
    Engine::Audio::PlaySound(chimeSFX);
    // Only the number of arrivals matters, not which box went where. With three places, the third
    // arrival wins.
    if (placedBoxIndexes == static_cast<int>(boxPlaces.size())) {
        Win(0.5f, 1.0f);
    }
}

}  // namespace Plumwick::Levels
