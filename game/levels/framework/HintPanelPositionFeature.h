#pragma once

#include <cstdint>

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

// Where the hint popup stands when a level has exactly `hintCount` hints.
struct HintPanelPositionFeature final {
    int32_t hintCount = 0;
    Engine::Ref<Engine::Transform> targetTransform;
};
