#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/Animations/AnimationTrigger.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/MainLevelBase.h"
#include "game/levels/framework/Toucher.h"

namespace Plumwick::Levels {

// Tap the circles in their hidden order; the first one is lit for the player. A wrong tap drops
// every lit circle and the level starts over.
class Level9 final : public MainLevelBase {
public:
    struct Circle final {
        Engine::Ref<Tools::Toucher> CircleToucher;
        // Its place in the order, 0 for the first.
        int CorrectClickIndex = 0;
        // Shown while the circle is lit.
        Engine::Ref<Engine::SceneObject> CircleEffectParent;
        // The first plays when the circle is lit, all of them at the win.
        std::vector<Engine::Ref<AnimationTrigger>> circleOuterAnimationTriggers;
        // Its object is the circle's moving part.
        Engine::Ref<AnimationTrigger> FallingAnimationTrigger;
        // From the unlit to the lit colour.
        Engine::Ref<AutoColorTween> circleColorTween;
    };

    // Seconds from a wrong tap to the start-over.
    static constexpr float RESTART_DELAY = 1.0f;

    std::vector<Circle> circles;
    // The places in `circles` of the circles lit since the last start-over, in the order they were
    // lit.
    std::vector<size_t> clickedCircles;
    // The index the next tap must have.
    int currentCircleIndex = 1;
    std::string staticSFX;
    std::string bubbleSFX;

protected:
    void Start() override;

private:
    void LightFirstCircle();
    void LightCircle(Circle& circle);
    void OnCircleClicked(size_t index);
    void OnWrongTap();
    void DropCircle(size_t index);
};

}  // namespace Plumwick::Levels
