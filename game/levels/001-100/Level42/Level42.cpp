/*
 * Wins level 42 when the tagged purple box enters the trigger of the blue point. The entry stops
 * the drag and turns the box and its outline blue; after ARRIVAL_SECONDS the box's tween is set up
 * for the end colours and Win is called.
 */
#include "game/levels/001-100/Level42/Level42.h"

#include "core/Animations/AnimationTrigger.h"
#include "core/Utilities/ExtensionMethods.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {

void Level42::Start() {
    if (Tools::TriggerEmitter* point = bluePointTriggerEmitter.Get()) {
        Listen(point->onTriggerEnter2D, &Level42::OnBluePointEntered);
        Listen(point->onTriggerExit2D, &Level42::OnBluePointExited);
    }
}

void Level42::OnBluePointEntered(Engine::Collider2D& other) {
    // Other colliders are ignored, and the flag lets the sequence run once even if the box enters
    // again.
    if (_isWinTriggered || !other.GetSceneObject().CompareTag(PURPLE_BOX_TAG)) {
        return;
    }
    _isWinTriggered = true;
    if (Tools::Dragger* dragger = purpleBoxDragger.Get()) {
        // The box can still be under the finger when it arrives, so dragging ends here and not at
        // release.
        dragger->isActive = false;
    }
    if (Tools::AutoColorTween* purple = purpleboxColorTween.Get()) {
        purple->PlayColorTween(blueColor, ARRIVAL_SECONDS, true);
    }
    for (const Engine::Ref<AnimationTrigger>& trigger : blueBoxOuterAnimationTriggers) {
        if (AnimationTrigger* animation = trigger.Get()) {
            animation->TriggerAnimation();
        }
    }
    for (const Engine::Ref<Tools::AutoColorTween>& tween : blueBoxOuterColorTweens) {
        if (Tools::AutoColorTween* outer = tween.Get()) {
            outer->PlayColorTween(blueColor, ARRIVAL_SECONDS, true);
        }
    }
    ExtensionMethods::WaitAndDo(*this, ARRIVAL_SECONDS, [this] {
        // The end colour change then runs from blue to green.
        if (Tools::AutoColorTween* purple = purpleboxColorTween.Get()) {
            // Set before Win, because the scene builds this tween as purple to green and the end
            // change would otherwise start from purple.
            purple->ChangeInitialColor(blueColor);
            purple->ChangeFinalColor(greenColor);
        }
        Win(0.5f, 2.0f);
    });
}

// Leaving the point undoes nothing: an arrival already counted still leads to the win.
void Level42::OnBluePointExited(Engine::Collider2D&) {}

}  // namespace Plumwick::Levels
