/*
 * Awake reuses an AnimationTrigger already on the object and adds one only when there is none,
 * replacing any earlier tweenAnimationTrigger reference.
 */
#include "core/LocalizationExtensions/LocalizedStaticText.h"

#include "core/Animations/AnimationTrigger.h"
#include "engine/scene/SceneObject.h"

void LocalizedStaticText::Awake() {
    AnimationTrigger* trigger = GetComponent<AnimationTrigger>();
    if (trigger == nullptr) {
        trigger = &GetSceneObject().AddComponent<AnimationTrigger>();
    }
    tweenAnimationTrigger = trigger;
}
