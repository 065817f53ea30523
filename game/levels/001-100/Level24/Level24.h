#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class Transform;
}

namespace Plumwick::Tools {
class Toucher;
}

namespace Plumwick::Levels {

// Tap the shapes in their order: each right tap lets that shape fall, a wrong tap puts every shape
// back and the order starts again.
class Level24 final : public MainLevelBase {
public:
    struct Shape {
        // 1-based place in the order.
        int correctOrder = 1;
        Engine::Ref<Engine::Transform> shapeParentTransform;
        Engine::Ref<AnimationTrigger> shapeFallAnimation;
        Engine::Ref<Tools::Toucher> shapeToucher;
        // World position when the level started.
        glm::vec3 startPosition{0.0f};
    };

    std::vector<Shape> shapes;
    // Shapes tapped in order so far.
    int clickedIndex = 0;
    std::string wrongSFX;
    std::string dragSFX;

protected:
    void Start() override;

private:
    void OnShapeClicked(size_t index);
    void ResetLevel();

    // One tap handler per shape, in the order of `shapes`, kept so that it can be taken off again.
};

}  // namespace Plumwick::Levels
