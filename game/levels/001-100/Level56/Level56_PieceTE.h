#pragma once

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Plumwick::Tools {
class TriggerEmitter;
}

namespace Plumwick::Levels {

// One attach place of a level-56 piece: where the piece goes under the small piece when it
// attaches here, and whether this is its right place.
class Level56_PieceTE final : public Engine::Component {
public:
    glm::vec3 AttachedLocalPosition{0.0f};
    Engine::Ref<Tools::TriggerEmitter> TriggerEmitter;
    bool isTrueAttachPlace = false;
};

}  // namespace Plumwick::Levels
