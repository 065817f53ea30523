/*
 * Runs a tap-in-order puzzle: a tapped circle's CorrectClickIndex is compared with
 * currentCircleIndex, and a match lights the circle and moves the index on until it equals the
 * number of circles, which wins. clickedCircles remembers what is lit, so a wrong tap knows which
 * circles to drop. After a mistake the falls and the RESTART_DELAY wait run side by side. The
 * falls have to end first, because landing unlights a circle and the restart lights the first one
 * again.
 */
#include "game/levels/001-100/Level9/Level9.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "core/Utilities/ExtensionMethods.h"
#include "engine/audio/Audio.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/common/Managers/HapticManager.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"

namespace Plumwick::Levels {
namespace {

void SetToucherActive(const Level9::Circle& circle, bool active) {
    if (Tools::Toucher* toucher = circle.CircleToucher.Get()) {
        toucher->isActive = active;
    }
}

void SetEffectShown(const Level9::Circle& circle, bool shown) {
    if (Engine::SceneObject* effect = circle.CircleEffectParent.Get()) {
        effect->SetActive(shown);
    }
}

}  // namespace

void Level9::Start() {
    for (size_t i = 0; i < circles.size(); ++i) {
        Tools::Toucher* toucher = circles[i].CircleToucher.Get();
        if (toucher == nullptr) {
            continue;
        }
        // The listener captures the position in circles, which is also what clickedCircles stores
        // and DropCircle takes.
        Keep(toucher->onClick.Listen([this, i] { OnCircleClicked(i); }));
    }
    LightFirstCircle();
}

void Level9::LightFirstCircle() {
    // All touchers go on first, because LightCircle then turns the first circle's off again.
    for (const Circle& circle : circles) {
        SetToucherActive(circle, true);
    }
    for (size_t i = 0; i < circles.size(); ++i) {
        if (circles[i].CorrectClickIndex == 0) {
            // Recorded like a tapped circle, so a wrong first tap makes it fall too.
            clickedCircles.push_back(i);
            LightCircle(circles[i]);
            break;
        }
    }
    currentCircleIndex = 1;
}

void Level9::LightCircle(Circle& circle) {
    SetToucherActive(circle, false);
    SetEffectShown(circle, true);
    if (!circle.circleOuterAnimationTriggers.empty()) {
        if (AnimationTrigger* outer = circle.circleOuterAnimationTriggers.front().Get()) {
            outer->TriggerAnimation();
        }
    }
    if (AutoColorTween* colorTween = circle.circleColorTween.Get()) {
        colorTween->PlayColorTween(0.0f, true);
    }
}

void Level9::OnCircleClicked(size_t index) {
    Circle& circle = circles[index];
    if (circle.CorrectClickIndex != currentCircleIndex) {
        OnWrongTap();
        return;
    }
    LightCircle(circle);
    Engine::Audio::PlaySound(bubbleSFX, 1.0f);
    PlayHaptic(HapticPresetType::SoftImpact);
    clickedCircles.push_back(index);
    ++currentCircleIndex;

    // The index starts at 1 and grows by one per correct tap, so with five circles the fourth
    // correct tap brings it to 5 and wins.
    if (currentCircleIndex == static_cast<int>(circles.size())) {
        for (const Circle& each : circles) {
            SetEffectShown(each, true);
            for (const Engine::Ref<AnimationTrigger>& outer : each.circleOuterAnimationTriggers) {
                if (AnimationTrigger* trigger = outer.Get()) {
                    trigger->TriggerAnimation();
                }
            }
        }
        Win(0.5f, 1.5f);
    }
}

void Level9::OnWrongTap() {
    const Engine::SoundHandle staticSound = Engine::Audio::PlaySound(staticSFX, 1.0f);
    // Touchers go off before the drops, since DropCircle turns a circle's toucher back on at once
    // when it has no falling animation.
    for (const Circle& circle : circles) {
        SetToucherActive(circle, false);
    }
    for (const size_t index : clickedCircles) {
        DropCircle(index);
    }
    clickedCircles.clear();
    // Each wrong tap stops its own noise, so a second one within the second keeps its sound.
    ExtensionMethods::WaitAndDo(*this, RESTART_DELAY, [this, staticSound] {
        staticSound.Stop();
        LightFirstCircle();
    });
    PlayHaptic(HapticPresetType::Failure);
}

void Level9::DropCircle(size_t index) {
    AnimationTrigger* falling = circles[index].FallingAnimationTrigger.Get();
    // Runs when the fall ends, by which time the level may be gone, so it holds a Ref and an index
    // and checks both before touching the circle.
    const auto landed = [self = Engine::Ref<Level9>(this), index] {
        Level9* level = self.Get();
        if (level == nullptr || index >= level->circles.size()) {
            return;
        }
        const Circle& circle = level->circles[index];
        SetEffectShown(circle, false);
        if (AutoColorTween* colorTween = circle.circleColorTween.Get()) {
            colorTween->SetToInitialColor();
        }
        if (AnimationTrigger* trigger = circle.FallingAnimationTrigger.Get()) {
            trigger->StopAnimation(false);
            trigger->GetTransform().SetLocalPosition(glm::vec3(0.0f));
            // In glm's w, x, y, z order this is the identity rotation, which undoes the tumble.
            trigger->GetTransform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        }
        SetToucherActive(circle, true);
    };
    if (falling == nullptr) {
        landed();
        return;
    }
    falling->TriggerAnimation(landed);
}

}  // namespace Plumwick::Levels
