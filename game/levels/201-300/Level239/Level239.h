#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Plumwick::Tools {
class Dragger;
}

namespace Plumwick::Levels {

// Objects dragged up and down, never below where they started: each standing clearly higher than
// the next one in the list wins. Nothing is a wrong move.
class Level239 final : public MainLevelBase {
public:
    struct DraggableObject {
        Engine::Ref<AnimationTrigger> OutlineAnimation;
        Engine::Ref<Tools::Dragger> Dragger;
        // The position at scene start; its y is the lowest height allowed.
        glm::vec3 TargetY{0.0f};
    };

    static constexpr float WIN_AFTER = 0.7f;

    std::vector<DraggableObject> _draggableObjects;
    float _tolerance = 0.1f;

    // Every height is more than `tolerance` above the next one (true for one height or none).
    static bool IsStaircase(const std::vector<float>& heights, float tolerance);

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void OnObjectReleased(DraggableObject& object);
    void CheckWin();
};

}  // namespace Plumwick::Levels
