#pragma once

#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace Plumwick::Levels::Kit {

// A uniform pulse of the local scale: to `scale` in `halfSeconds` and back in as long again.
inline Engine::Tweener<glm::vec3> ScalePulse(Engine::Transform& transform, float scale, float halfSeconds,
                                             Engine::Ease ease) {
    return Engine::TransformTweens::Scale(transform, scale, halfSeconds)
        .SetEase(ease)
        .SetLoops(2, Engine::LoopType::Yoyo);
}

}  // namespace Plumwick::Levels::Kit
