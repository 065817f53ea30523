/*
 * Runs the throwing loop of level 41: a press shrinks the thrower, the end of the shrink throws
 * the next box of boxTouchers, and the thrower then grows back. Its toucher stays off for that
 * whole cycle, so currentBoxIndex moves on by one for each accepted press. A box can be tapped
 * once it has landed, and a tap on the blue one wins.
 */
#include "game/levels/001-100/Level41/Level41.h"

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/Audio.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"

namespace Plumwick::Levels {
namespace {

constexpr float PRESSED_SCALE = 0.8f;
constexpr float SCALE_SECONDS = 0.2f;

}  // namespace

void Level41::Start() {
    if (Tools::Toucher* thrower = throwingBoxToucher.Get()) {
        // A press, not a click: the box throws as soon as the finger lands.
        Listen(thrower->onPress, &Level41::OnThrowingBoxPressed);
    }
    if (Tools::Toucher* blue = blueBoxToucher.Get()) {
        Listen(blue->onClick, &Level41::OnBlueBoxClicked);
    }
}

void Level41::OnThrowingBoxPressed() {
    Tools::Toucher* thrower = throwingBoxToucher.Get();
    // With all boxes out (index 4 of 4) a press ends here, before the toucher is switched off. The
    // check also covers the delayed lookup below, as no other press can move the index meanwhile.
    if (thrower == nullptr || currentBoxIndex >= static_cast<int>(boxTouchers.size())) {
        return;
    }
    thrower->isActive = false;
    Engine::TransformTweens::Scale(thrower->GetTransform(), PRESSED_SCALE, SCALE_SECONDS)
        .SetEase(Engine::Ease::OutBack)
        .OnComplete([this] {
            ThrowBox(boxTouchers[static_cast<size_t>(currentBoxIndex)]);
            // Counted before the sound is picked: throws 1 and 2 are not above BOLD_THROWS and
            // sound bold, throw 3 gives 3 > 2 and sounds high.
            ++currentBoxIndex;
            Engine::Audio::PlaySound(currentBoxIndex > BOLD_THROWS ? pianoHighSFX : pianoHitBoldSFX);
            PlayHaptic(HapticPresetType::LightImpact);
            Tools::Toucher* again = throwingBoxToucher.Get();
            if (again == nullptr) {
                return;
            }
            Engine::TransformTweens::Scale(again->GetTransform(), 1.0f, SCALE_SECONDS).OnComplete([this] {
                if (Tools::Toucher* ready = throwingBoxToucher.Get()) {
                    ready->isActive = true;
                }
                if (AnimationTrigger* animation = throwingBoxAnimation.Get()) {
                    animation->TriggerAnimation();
                }
            });
        });
}

void Level41::ThrowBox(const UnitBox& box) {
    if (Engine::Transform* parent = box.boxParent.Get()) {
        parent->GetSceneObject().SetActive(true);
    }
    // Captures the box by value, because the toss ends long after ThrowBox has returned.
    const auto landed = [box] {
        if (Tools::Toucher* toucher = box.boxToucher.Get()) {
            toucher->isActive = true;
        }
        if (AnimationTrigger* outer = box.BoxOuterAnimation.Get()) {
            outer->TriggerAnimation();
        }
    };
    if (AnimationTrigger* throwing = box.boxAnimation.Get()) {
        throwing->TriggerAnimation(landed);
    } else {
        // Without a toss animation the box counts as landed at once, so it can still be tapped.
        landed();
    }
}

void Level41::OnBlueBoxClicked() {
    if (Tools::Toucher* blue = blueBoxToucher.Get()) {
        // Switched off first, so that a second tap does not call Win again.
        blue->isActive = false;
    }
    Win(0.0f, 1.5f);
}

}  // namespace Plumwick::Levels
