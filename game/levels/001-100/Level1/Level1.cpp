/*
 * Plays the level as a chain of callbacks. Start leaves the play button inactive and listens for
 * the triangle's snap; the snap starts the colour tween and a wait for the snapper's lerp to end.
 * Only then do the circle's effects run, the triangle joins the circle and the button becomes
 * active, and its click wins the level. Scene references that are not set skip just their own
 * step.
 */
#include "game/levels/001-100/Level1/Level1.h"

#include "core/Animations/AnimationTrigger.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/common/Events/GameplayEvents.h"
#include "game/common/Events/SoundEventContainer.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/Snapper.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {

void Level1::Start() {
    if (Tools::Toucher* playButton = playButtonToucher.Get()) {
        // Inactive until OnTriangleSettled, otherwise a press could win the level before the
        // triangle is in place.
        playButton->isActive = false;
        Listen(playButton->onClick, &Level1::OnPlayClicked);
    }
    if (Tools::Snapper* snapper = triangleSnapper.Get()) {
        Listen(snapper->onSnapped, &Level1::OnTriangleSnapped);
    }
}

void Level1::OnTriangleSnapped(Tools::TriggerEmitter&) {
    if (Tools::AutoColorTween* colorTween = triangleColorTween.Get()) {
        colorTween->PlayColorTween(0.0f, true);
    }
    // The remaining steps hang on the end of the lerp rather than on the snap itself, so the
    // triangle is not given a new parent while it is still moving into place.
    if (Tools::Snapper* snapper = triangleSnapper.Get()) {
        // A new snap replaces the wait for the last one's lerp.
        _settled = snapper->onSnappedWithLerp.Listen(*this, &Level1::OnTriangleSettled);
    }
}

void Level1::OnTriangleSettled(Tools::TriggerEmitter&) {
    for (const Engine::Ref<AnimationTrigger>& effect : circleEffects) {
        if (AnimationTrigger* trigger = effect.Get()) {
            trigger->TriggerAnimation();
        }
    }
    if (Tools::Toucher* playButton = playButtonToucher.Get()) {
        playButton->isActive = true;
    }
    Tools::Snapper* snapper = triangleSnapper.Get();
    Tools::TriggerEmitter* circle = circleTE.Get();
    // The new parent needs both objects; without either one the triangle keeps its parent and the
    // level can still be finished.
    if (snapper != nullptr && circle != nullptr) {
        // From now on the triangle moves with the circle's effects.
        snapper->GetTransform().SetParent(&circle->GetTransform(), true);
    }
    ChangeLevelEndColorItems(0.5f);
}

void Level1::OnPlayClicked() {
    if (Tools::Toucher* playButton = playButtonToucher.Get()) {
        // Switched off before the win starts, so that a second tap does not win again.
        playButton->isActive = false;
    }
    Win(0.5f, 0.6f);
    GameEvents::GameplayEvents::Raise(GameEvents::Gameplay::SoundEventContainer::IngameGreenButtonClicked{});
}

}  // namespace Plumwick::Levels
