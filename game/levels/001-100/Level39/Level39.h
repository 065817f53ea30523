#pragma once

#include <span>
#include <vector>

#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

namespace Engine {
class SceneObject;
}

namespace Plumwick::Tools {
class Dragger;
}

namespace Plumwick::Levels {

// Pieces to bring to one height; borders come up half a second in and hide the ends of the way.
// Only the stops at the ends make them exactly even.
class Level39 final : public MainLevelBase {
public:
    static constexpr float BORDERS_SECONDS = 0.5f;

    // The pieces.
    std::vector<Engine::Ref<Tools::Dragger>> _allDraggers;
    // Off until the borders come up.
    std::vector<Engine::Ref<Engine::SceneObject>> _borders;

    // Every height equals the released piece's, as floats compare approximately.
    static bool AllAtHeight(float released, std::span<const float> heights);

protected:
    void Start() override;

private:
    void OnReleased(size_t piece);
};

}  // namespace Plumwick::Levels
