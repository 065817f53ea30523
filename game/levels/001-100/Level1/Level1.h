/*
 * Declares a level built from one snap and one button: the public references are the scene objects
 * it works on, and the private handlers follow each other from snap to settling to the play click.
 */
#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Subscription.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Plumwick::Tools {
class Dragger;
class Snapper;
class Toucher;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// Drag the triangle into the circle, then press play.
class Level1 final : public MainLevelBase {
public:
    // Becomes the triangle's parent once the triangle has settled.
    Engine::Ref<Tools::TriggerEmitter> circleTE;
    Engine::Ref<Tools::Dragger> triangleDragger;
    Engine::Ref<Tools::Snapper> triangleSnapper;
    Engine::Ref<Tools::AutoColorTween> triangleColorTween;
    // Triggered in list order, all in the same call, when the triangle settles; unset entries are
    // skipped.
    std::vector<Engine::Ref<AnimationTrigger>> circleEffects;
    Engine::Ref<Tools::Toucher> playButtonToucher;

protected:
    void Start() override;

private:
    void OnTriangleSnapped(Tools::TriggerEmitter& target);
    void OnTriangleSettled(Tools::TriggerEmitter& target);
    void OnPlayClicked();

    // The wait for the lerp's end. It is a member so that it outlives the snap handler that
    // creates it.
    Engine::Subscription _settled;
};

}  // namespace Plumwick::Levels
