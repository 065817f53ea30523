/*
 * Runs level 13: hides the smileys, fades the circles in, and turns each circle dropped on a spot
 * into a find. A find passes through a chain of tween callbacks: OnSpotEntered locks the circle
 * and moves it, SettleOnSpot squeezes it, and OnFindCompleted counts it and wins at the third. The
 * spot's index travels along the chain and links the emitter to its smiley.
 */
#include "game/levels/001-100/Level13/Level13.h"

#include "core/Animations/AnimationTrigger.h"
#include "core/Utilities/ExtensionMethods.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/TransformTweens.h"
#include "game/common/Managers/HapticManager.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {

namespace {

constexpr float CIRCLE_FADE_DURATION = 0.5f;
// Shorter than the fade itself, so each circle begins 0.1 s before the one ahead of it is done.
constexpr float CIRCLE_FADE_STAGGER = 0.4f;
constexpr float MOVE_DURATION = 0.8f;
constexpr float SQUEEZE_SCALE = 0.18f;
// The scale the circles are built with in the scene; a different value would leave a found circle
// larger or smaller than the others.
constexpr float SETTLED_SCALE = 0.2f;
constexpr float SCALE_STEP_DURATION = 0.4f;
constexpr float HAPTIC_INTERVAL = 0.2f;

}  // namespace

// Smileys are matched to emitters by index, and a missing smiley or emitter is skipped. The
// listener captures the index by value, so one handler serves all spots.
void Level13::Start() {
    foundSmileySoundIndex = 0;
    for (size_t i = 0; i < smileyTriggerEmitters.size(); ++i) {
        if (i < smileys.size()) {
            if (Engine::SceneObject* smiley = smileys[i].Get()) {
                smiley->SetActive(false);
            }
        }
        if (Tools::TriggerEmitter* emitter = smileyTriggerEmitters[i].Get()) {
            Keep(emitter->onTriggerEnter2D.Listen(
                [this, i](Engine::Collider2D& other) { OnSpotEntered(i, other); }));
        }
    }
    StartCoroutine(IntroRoutine());
}

// Starts the fades without waiting for them to end: three circles start at 0, 0.4 and 0.8 s, and
// the last is opaque at 1.3 s. An empty reference still uses up its 0.4 s.
Engine::Routine Level13::IntroRoutine() {
    for (const Engine::Ref<Engine::SpriteRenderer>& circle : allCircleRenderers) {
        if (Engine::SpriteRenderer* renderer = circle.Get()) {
            Engine::Color color = renderer->GetColor();
            color.a = 0.0f;
            renderer->SetColor(color);
            Engine::RendererTweens::Fade(*renderer, 1.0f, CIRCLE_FADE_DURATION)
                .SetEase(Engine::Ease::OutQuad);
        }
        co_yield Engine::Wait::Seconds(CIRCLE_FADE_STAGGER);
    }
}

// Both the tag and a Dragger are required, so other colliders entering a spot are ignored before
// anything changes.
void Level13::OnSpotEntered(size_t index, Engine::Collider2D& other) {
    Engine::SceneObject& circleObject = other.GetSceneObject();
    Tools::Dragger* dragger = circleObject.GetComponent<Tools::Dragger>();
    if (circleObject.Tag() != CIRCLE_TAG || dragger == nullptr) {
        return;
    }
    // Switched off before the animation starts, so that the spot is claimed by one circle.
    if (Tools::TriggerEmitter* spot = smileyTriggerEmitters[index].Get()) {
        spot->isActive = false;
    }
    // The player must lose hold of the circle here, or dragging would compete with the move tween.
    // Its collider goes too, so it cannot set off another spot on the way.
    dragger->isActive = false;
    if (auto* collider = circleObject.GetComponent<Engine::Collider2D>()) {
        collider->SetEnabled(false);
    }
    if (index < smileys.size()) {
        if (Engine::SceneObject* smiley = smileys[index].Get()) {
            smiley->SetActive(true);
        }
    }

    PlayLaugh();
    PlayHaptic(HapticPresetType::SoftImpact);
    // With the immediate one above, this gives three taps at 0, 0.2 and 0.4 s.
    ExtensionMethods::WaitAndDo(*this, HAPTIC_INTERVAL, [] { PlayHaptic(HapticPresetType::SoftImpact); });
    ExtensionMethods::WaitAndDo(*this, 2.0f * HAPTIC_INTERVAL,
                                [] { PlayHaptic(HapticPresetType::SoftImpact); });

    // The tween finishes later, so the callback holds Refs and checks them instead of relying on
    // raw pointers.
    const Engine::Ref<Tools::Dragger> circle(dragger);
    const Engine::Ref<Level13> self(this);
    const glm::vec3 spotPosition = smileyTriggerEmitters[index]->GetTransform().Position();
    // OutBack carries the circle slightly past the spot and back.
    Engine::TransformTweens::Move(circleObject.GetTransform(), spotPosition, MOVE_DURATION)
        .SetEase(Engine::Ease::OutBack)
        .OnComplete([self, index, circle] {
            if (Level13* level = self.Get()) {
                level->SettleOnSpot(index, circle);
            }
        });
}

// The laugh follows the order of finds, not the spot: the first find plays laugh1SFX wherever it
// happens. Past the third the index is out of range and nothing plays.
void Level13::PlayLaugh() {
    const std::string* laughs[] = {&laugh1SFX, &laugh2SFX, &laugh3SFX};
    if (foundSmileySoundIndex >= 0 && foundSmileySoundIndex < 3) {
        Engine::Audio::PlaySound(*laughs[foundSmileySoundIndex]);
    }
    ++foundSmileySoundIndex;
}

// Runs when the move ends. From here the scale goes 0.2, 0.18, 0.2 in two steps of 0.4 s, so a
// find is counted about 1.6 s after the circle touched the spot.
void Level13::SettleOnSpot(size_t index, Engine::Ref<Tools::Dragger> circle) {
    Tools::Dragger* dragger = circle.Get();
    if (dragger == nullptr) {
        return;
    }
    Engine::Transform& circleTransform = dragger->GetTransform();
    if (index < smileys.size()) {
        if (Engine::SceneObject* smiley = smileys[index].Get()) {
            // Attached before the squeeze so that the face shrinks and grows with its circle.
            smiley->GetTransform().SetParent(&circleTransform, true);
        }
    }
    const Engine::Ref<Level13> self(this);
    Engine::TransformTweens::Scale(circleTransform, SQUEEZE_SCALE, SCALE_STEP_DURATION)
        .SetEase(Engine::Ease::OutQuad)
        .OnComplete([self, index, circle] {
            // Looked up again, as level or circle may have gone during the first step.
            Tools::Dragger* settled = circle.Get();
            if (self.Get() == nullptr || settled == nullptr) {
                return;
            }
            Engine::TransformTweens::Scale(settled->GetTransform(), SETTLED_SCALE, SCALE_STEP_DURATION)
                .SetEase(Engine::Ease::OutQuad)
                .OnComplete([self, index, circle] {
                    if (Level13* level = self.Get()) {
                        level->OnFindCompleted(index, circle);
                    }
                });
        });
}

void Level13::OnFindCompleted(size_t index, Engine::Ref<Tools::Dragger> circle) {
    if (Tools::Dragger* dragger = circle.Get()) {
        // Takes the first trigger found below the circle, so the order of its children decides
        // which effect plays.
        if (auto* effect = dragger->GetSceneObject().GetComponentInChildren<AnimationTrigger>()) {
            effect->TriggerAnimation();
        }
    }
    // Counted at the end of the animation, so the win waits for the last circle to settle even
    // when several finds overlap.
    ++foundSmileyCount;
    if (Tools::TriggerEmitter* spot = smileyTriggerEmitters[index].Get()) {
        if (auto* collider = spot->GetSceneObject().GetComponent<Engine::Collider2D>()) {
            collider->SetEnabled(false);
        }
    }
    // An exact comparison, so the success part runs once; a fourth find would return here as well.
    if (foundSmileyCount != FINDS_TO_WIN) {
        return;
    }
    for (const Engine::Ref<AnimationTrigger>& effect : allCircleEffects) {
        if (AnimationTrigger* trigger = effect.Get()) {
            trigger->TriggerAnimation();
        }
    }
    if (::LevelText* text = levelText.Get()) {
        text->ShowNextText();
        // The color change is optional: a text without the tween still shows its next line.
        if (auto* color = text->GetSceneObject().GetComponent<Tools::AutoColorTween>()) {
            color->SetToFinalColor();
        }
    }
    Win(0.2f, 2.0f);
}

}  // namespace Plumwick::Levels
