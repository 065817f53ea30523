#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {
class Transform;
}

namespace Plumwick::Tools {
class Dragger;
}

namespace Plumwick::Levels {

// Keeps a dragged object within a circle about a centre point, after the drag has moved it.
class Level289_CircularDrag final : public Engine::Component {
public:
    Engine::Ref<Engine::Transform> centerPoint;
    float maxRadius = 1.2f;
    Engine::Ref<Tools::Dragger> _dragger;

    // The drag stops answering.
    void DeActive();

protected:
    void LateUpdate() override;
};

}  // namespace Plumwick::Levels
