#pragma once

#include "engine/render/Sprite.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/trace/TraceMaker.h"

namespace Plumwick::Levels::Kit {

// A ball's trail: faint circles a short way apart that fade out over `fadeSeconds`, and none while
// the ball stands still.
inline void SetUpBallTrail(Tools::TraceMaker& trace, float fadeSeconds) {
    trace.traceSprite = Engine::Sprite::Shape(Engine::SpriteShape::Circle);
    trace.traceInitialFade = 0.3f;
    trace.traceSpawningDistance = 0.3f;
    trace.stopTracesWhenNotMoving = true;
    trace.traceOutParams = {FadeOut(fadeSeconds)};
}

}  // namespace Plumwick::Levels::Kit
